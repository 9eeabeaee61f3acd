// Reads the images of a Windows icon file, for the window's icon.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace decode {

struct IconImage {
  int width = 0;
  int height = 0;
  int bitCount = 0;  // 1 or 4: two or sixteen colours
  // Red, green, blue, alpha, row by row from the top; alpha is 0 or 255.
  std::vector<std::uint8_t> rgba;
};

// Every image of the file, in its order; empty if the file is not an icon
// made of uncompressed, palette-based bitmaps with their masks.
std::vector<IconImage> readIcon(std::span<const unsigned char> file);

}  // namespace decode
