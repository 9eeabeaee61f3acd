// Decoding of the built-in JPEG pictures, once, at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace decode {

// Width and height from the frame header; 8-bit red, green, blue, row by row.
struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};

struct DecodeResult {
  DecodedPicture picture;
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

// Baseline or progressive, any chroma sampling, with or without restart
// intervals. Metadata segments (Exif and its thumbnail, XMP, comments, ICC
// profiles) are skipped: no colour profile or orientation is applied.
DecodeResult decodeJpeg(std::span<const unsigned char> bytes);

// One JPEG file built into the program.
struct StoredPicture {
  std::string_view file;  // the asset it was built from, for messages
  std::span<const unsigned char> bytes;
};

struct Pictures {
  DecodedPicture background;
  std::array<DecodedPicture, 7> photos;  // word W's is photos[W - 1]
  std::string error;                     // names the picture that failed
};

// Decodes the sky and the seven photographs, in this order, all up front.
Pictures decodeAll(std::span<const StoredPicture, 8> stored);

}  // namespace decode
