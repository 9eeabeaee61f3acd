// Decoding of JPEG pictures held in memory, all up front.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "base/failure.h"

namespace decode {

// How a decoded pixel lies in memory. BGRX is what a 24-bit X window's
// surface holds on a little-endian machine, so a picture decoded that way
// goes to the window without a conversion.
enum class Layout : std::uint8_t { RGB, BGRX };

constexpr int bytesPerPixel(Layout l) { return l == Layout::RGB ? 3 : 4; }

// Width and height from the frame header; 8-bit samples row by row, laid out
// as `layout` says.
class DecodedPicture {
 public:
  DecodedPicture() = default;
  // Room for width x height pixels, left unset: whoever makes the picture
  // writes every pixel, so zero-filling megabytes first would only cost time.
  DecodedPicture(int width, int height, Layout layout);

  int width() const { return width_; }
  int height() const { return height_; }
  Layout layout() const { return layout_; }
  int pitch() const { return width_ * bytesPerPixel(layout_); }

  std::span<std::uint8_t> bytes() { return {pixels_.get(), size()}; }
  std::span<const std::uint8_t> bytes() const { return {pixels_.get(), size()}; }
  std::uint8_t* data() { return pixels_.get(); }
  const std::uint8_t* data() const { return pixels_.get(); }
  // Red, green and blue of one pixel.
  std::array<std::uint8_t, 3> rgbAt(int x, int y) const;

 private:
  std::size_t size() const { return static_cast<std::size_t>(pitch()) * static_cast<std::size_t>(height_); }

  int width_ = 0;
  int height_ = 0;
  Layout layout_ = Layout::RGB;
  std::unique_ptr<std::uint8_t[]> pixels_;
};

// Baseline or progressive, any chroma sampling, with or without restart
// intervals. Metadata segments (Exif and its thumbnail, XMP, comments, ICC
// profiles) are skipped: no colour profile or orientation is applied.
base::Result<DecodedPicture> decodeJpeg(std::span<const unsigned char> bytes, Layout layout = Layout::RGB);

// One JPEG file in memory and the layout to decode it into.
struct Source {
  std::string_view name;  // for the message when it cannot be decoded
  std::span<const unsigned char> bytes;
  Layout layout = Layout::RGB;
};

// Every source, in their order, with one decoder; the failure names the first
// picture that could not be decoded.
base::Result<std::vector<DecodedPicture>> decodeAll(std::span<const Source> sources);

}  // namespace decode
