// The files built into the program.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/layout.h"

namespace assets {

using Bytes = std::span<const unsigned char>;

struct File {
  std::string_view name;  // the asset it was built from, for messages
  Bytes bytes;
};

// Which picture is the sky and which the photograph of each word is said here
// and nowhere else.
const File& sky();  // Form1.jpg
// Img1.jpg ... Img7.jpg: word W's is at core::wordSlot(W).
const std::array<File, core::kWordCount>& photographs();

Bytes font();  // Liberation Sans Regular: Arial's advance widths
Bytes icon();  // app.ico

}  // namespace assets
