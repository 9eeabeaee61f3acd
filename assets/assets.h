// The files built into the program.
#pragma once

#include <array>
#include <span>

#include "decode/pictures.h"

namespace assets {

using Bytes = std::span<const unsigned char>;

// The sky first, then the photographs of words 1 to 7.
const std::array<decode::StoredPicture, 8>& pictures();

Bytes font();  // Liberation Sans Regular: Arial's advance widths
Bytes icon();  // app.ico

}  // namespace assets
