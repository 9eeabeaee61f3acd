// What the desktop's settings mean for the game: the logical density, as the
// X resource database states it, and the double-click time and distance.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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

// How close in time and place a press must follow a click's press to be the
// second press of a double-click. The defaults are the X desktops' common
// ones, for a desktop that runs no settings manager.
struct DoubleClick {
  int timeMs = 400;
  int distancePixels = 5;
  bool operator==(const DoubleClick&) const = default;
};

// One setting as an XSETTINGS manager (the settings daemon of GNOME, Xfce,
// KDE, or xsettingsd) publishes it in the _XSETTINGS_SETTINGS property.
struct XSettingColor {
  std::uint16_t red, green, blue, alpha;
  bool operator==(const XSettingColor&) const = default;
};
struct XSetting {
  std::string name;
  std::variant<std::int32_t, std::string, XSettingColor> value;
  bool operator==(const XSetting&) const = default;
};

// The settings in the property's bytes, in their order; nullopt when the
// bytes are not a whole property: shorter than the settings they announce,
// a byte-order byte that is neither 0 (least significant byte first) nor 1,
// or a setting of an unknown type, whose length cannot be known. Bytes after
// the last announced setting are ignored.
std::optional<std::vector<XSetting>> parseXSettings(std::span<const std::uint8_t> bytes);

// The double-click time and distance among the settings: Net/DoubleClickTime
// and Net/DoubleClickDistance where given as integers (the last of each, if
// given twice), the defaults for the ones not given.
DoubleClick doubleClickFrom(const std::vector<XSetting>& settings);

}  // namespace core
