/*
 * Turns an icon file's bytes into RGBA images: readIcon checks the header, walks the 16-byte
 * directory entries and hands each entry's bytes to decodeDib, returning nothing at the first
 * entry that is out of bounds or fails to decode.
 */
#include "decode/icon.h"

namespace decode {

namespace {

// Little-endian value of n bytes at `at`: the highest byte goes in first, so bytes 01 02 give
// 0x0201; callers check the bounds.
std::uint32_t le(std::span<const unsigned char> b, std::size_t at, int n) {
  std::uint32_t v = 0;
  for (int k = n - 1; k >= 0; --k) v = v << 8 | b[at + static_cast<std::size_t>(k)];
  return v;
}

// Rows of a bitmap are padded to whole 32-bit words.
std::size_t stride(int width, int bits) { return static_cast<std::size_t>((width * bits + 31) / 32 * 4); }

bool decodeDib(std::span<const unsigned char> dib, IconImage& img) {
  if (dib.size() < 40 || le(dib, 0, 4) != 40) return false;
  const auto w = static_cast<int>(le(dib, 4, 4));
  const auto h2 = static_cast<int>(le(dib, 8, 4));  // colour bitmap and mask together
  const auto bits = static_cast<int>(le(dib, 14, 2));
  // Offset 16 is the compression, which must be none; the height counts the mask rows too, so only
  // square images up to 256 pixels wide pass.
  if (le(dib, 16, 4) != 0 || (bits != 1 && bits != 4) || w <= 0 || w > 256 || h2 != 2 * w) return false;
  const int h = h2 / 2;
  const std::size_t colours = std::size_t{1} << bits;
  const std::size_t palette = 40;
  const std::size_t xorAt = palette + colours * 4;
  const std::size_t andAt = xorAt + stride(w, bits) * static_cast<std::size_t>(h);
  // At width 32 and 4 bits, colour rows of 16 bytes start at 104 and mask rows of 4 bytes at 616,
  // so 744 bytes are needed; this one check covers every read below.
  if (andAt + stride(w, 1) * static_cast<std::size_t>(h) > dib.size()) return false;
  img.width = w;
  img.height = h;
  img.bitCount = bits;
  img.rgba.assign(static_cast<std::size_t>(w * h * 4), 0);
  for (int y = 0; y < h; ++y) {
    // Bitmaps are stored bottom row first.
    const std::size_t row = static_cast<std::size_t>(h - 1 - y);
    for (int x = 0; x < w; ++x) {
      const auto ux = static_cast<std::size_t>(x);
      const unsigned char packed = dib[xorAt + row * stride(w, bits) + ux * static_cast<std::size_t>(bits) / 8];
      // The leftmost pixel sits in a byte's high bits: bit 7-x%8 at one bit, or the high nibble
      // for an even x at four bits.
      const unsigned index = bits == 1 ? (packed >> (7 - x % 8)) & 1u : (x % 2 ? packed & 15u : packed >> 4);
      const bool transparent = (dib[andAt + row * stride(w, 1) + ux / 8] >> (7 - x % 8)) & 1u;
      std::uint8_t* px = &img.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + ux) * 4];
      const std::size_t entry = palette + index * 4;  // blue, green, red, reserved
      px[0] = dib[entry + 2];
      px[1] = dib[entry + 1];
      px[2] = dib[entry];
      px[3] = transparent ? 0 : 255;
    }
  }
  return true;
}

}  // namespace

std::vector<IconImage> readIcon(std::span<const unsigned char> file) {
  std::vector<IconImage> images;
  if (file.size() < 6 || le(file, 0, 2) != 0 || le(file, 2, 2) != 1) return {};
  const std::size_t count = le(file, 4, 2);
  if (file.size() < 6 + 16 * count) return {};
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entry = 6 + 16 * i;
    const std::size_t size = le(file, entry + 8, 4);
    const std::size_t offset = le(file, entry + 12, 4);
    if (offset > file.size() || size > file.size() - offset) return {};
    IconImage img;
    if (!decodeDib(file.subspan(offset, size), img)) return {};
    images.push_back(std::move(img));
  }
  return images;
}

}  // namespace decode
