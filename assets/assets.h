// The files built into the program.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace assets {

using Bytes = std::span<const unsigned char>;

struct StoredPicture {
  std::string_view file;  // the asset it was built from, for messages
  Bytes bytes;
};

// The sky first, then the photographs of words 1 to 7.
const std::array<StoredPicture, 8>& pictures();

Bytes font();  // Liberation Sans Regular: Arial's advance widths
Bytes icon();  // app.ico

}  // namespace assets
