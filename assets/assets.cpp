/*
 * Hands out the files built into the program as byte spans, each running from a begin symbol to an
 * end symbol. The sky and the photographs are paired with their file names for messages, built
 * once on the first call and returned by reference, so the references stay valid for the whole
 * run.
 */
#include "assets/assets.h"

// Declares name_begin and name_end with C linkage so the names match the built-in symbols exactly;
// a file's length is only the distance between the two.
#define SLOGI_ASSET(name) extern "C" const unsigned char name##_begin[], name##_end[];
SLOGI_ASSET(slogi_Form1)
SLOGI_ASSET(slogi_Img1)
SLOGI_ASSET(slogi_Img2)
SLOGI_ASSET(slogi_Img3)
SLOGI_ASSET(slogi_Img4)
SLOGI_ASSET(slogi_Img5)
SLOGI_ASSET(slogi_Img6)
SLOGI_ASSET(slogi_Img7)
SLOGI_ASSET(slogi_icon)
SLOGI_ASSET(slogi_font)
#undef SLOGI_ASSET

namespace assets {

namespace {
Bytes span(const unsigned char* begin, const unsigned char* end) {
  return {begin, static_cast<std::size_t>(end - begin)};
}
}  // namespace

#define SLOGI_BYTES(name) span(name##_begin, name##_end)

const File& sky() {
  static const File kSky{"Form1.jpg", SLOGI_BYTES(slogi_Form1)};
  return kSky;
}

const std::array<File, core::kWordCount>& photographs() {
  static const std::array<File, core::kWordCount> kPhotographs{{
      {"Img1.jpg", SLOGI_BYTES(slogi_Img1)},
      {"Img2.jpg", SLOGI_BYTES(slogi_Img2)},
      {"Img3.jpg", SLOGI_BYTES(slogi_Img3)},
      {"Img4.jpg", SLOGI_BYTES(slogi_Img4)},
      {"Img5.jpg", SLOGI_BYTES(slogi_Img5)},
      {"Img6.jpg", SLOGI_BYTES(slogi_Img6)},
      {"Img7.jpg", SLOGI_BYTES(slogi_Img7)},
  }};
  return kPhotographs;
}

Bytes font() { return SLOGI_BYTES(slogi_font); }
Bytes icon() { return SLOGI_BYTES(slogi_icon); }

#undef SLOGI_BYTES

}  // namespace assets
