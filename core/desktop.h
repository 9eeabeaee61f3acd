// The desktop's logical density, as the X resource database states it.
#pragma once

#include <optional>
#include <string_view>

#include "core/layout.h"

namespace core {

// The value of "Xft.dpi" in the resource database's text, if it has one.
std::optional<double> xftDpi(std::string_view resources);

// Whole twips per pixel for a density in dots per inch: 15 at 96, 12 at 120.
Density densityForDpi(double dpi);

struct Size {
  int width = 0;
  int height = 0;
};

// The density to lay the window out at: the desktop's own where the client
// area and the window manager's frame fit in the work area, else the largest
// (fewest whole twips per pixel) at which they fit, so that every element,
// the exit button included, is on the screen.
Density fittingDensity(Density wanted, Size workArea, Size frame);

}  // namespace core
