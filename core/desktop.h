// What the desktop's settings mean for the game: the logical density, as the
// X resource database states it, and the double-click time and distance.
#pragma once

#include <optional>
#include <string_view>

#include "core/layout.h"

namespace core {

// The value of "Xft.dpi" in the resource database's text, if it has one.
std::optional<double> xftDpi(std::string_view resources);

// Whole twips per pixel for a density in dots per inch: 15 at 96, 12 at 120.
Density densityForDpi(double dpi);

// How close in time and place a press must follow a click's press to be the
// second press of a double-click. The defaults are the X desktops' common
// ones, for a desktop that runs no settings manager.
struct DoubleClick {
  int timeMs = 400;
  int distancePixels = 5;
  bool operator==(const DoubleClick&) const = default;
};

}  // namespace core
