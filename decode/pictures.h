// Decoding of the built-in JPEG pictures, once, at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace decode {

// How a decoded pixel lies in memory. BGRX is what a 24-bit X window's
// surface holds on a little-endian machine, so a picture decoded that way
// goes to the window without a conversion.
enum class Layout : std::uint8_t { RGB, BGRX };

constexpr int bytesPerPixel(Layout l) { return l == Layout::RGB ? 3 : 4; }

// A byte that a vector leaves as it is when it grows: the decoder writes every
// pixel, so zero-filling megabytes first would only cost time.
struct Byte {
  std::uint8_t v;
  Byte() {}  // NOLINT: deliberately leaves v as it is
  Byte(std::uint8_t x) : v(x) {}
  friend bool operator==(Byte a, Byte b) { return a.v == b.v; }
};

// Width and height from the frame header; 8-bit samples row by row, laid out
// as `layout` says.
struct DecodedPicture {
  int width = 0;
  int height = 0;
  Layout layout = Layout::RGB;
  std::vector<Byte> pixels;

  int pitch() const { return width * bytesPerPixel(layout); }
  std::uint8_t* data() { return &pixels.data()->v; }
  const std::uint8_t* data() const { return &pixels.data()->v; }
  // Red, green and blue of one pixel.
  std::array<std::uint8_t, 3> rgbAt(int x, int y) const;
};

struct DecodeResult {
  DecodedPicture picture;
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

// Baseline or progressive, any chroma sampling, with or without restart
// intervals. Metadata segments (Exif and its thumbnail, XMP, comments, ICC
// profiles) are skipped: no colour profile or orientation is applied.
DecodeResult decodeJpeg(std::span<const unsigned char> bytes, Layout layout = Layout::RGB);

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

// Decodes the sky and the seven photographs, in this order, all up front,
// with one decoder: the sky laid out as `background` says, the photographs as
// `photos` says.
Pictures decodeAll(std::span<const StoredPicture, 8> stored, Layout background = Layout::RGB,
                   Layout photos = Layout::RGB);

}  // namespace decode
