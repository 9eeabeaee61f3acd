// Decoding of the built-in JPEG pictures, once, at start-up.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace board {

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

}  // namespace board
