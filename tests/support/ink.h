// What the tests count as the ink of a syllable on the screen or on a
// surface: black letters and red letters, each with a margin for the
// antialiased edges and for the sky showing through them.
#pragma once

#include "core/elements.h"

namespace testing_support {

inline bool isDark(core::Color c) { return c.r < 70 && c.g < 70 && c.b < 70; }
inline bool isRed(core::Color c) { return c.r > 190 && c.g < 70 && c.b < 70; }

}  // namespace testing_support
