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

}  // namespace core
