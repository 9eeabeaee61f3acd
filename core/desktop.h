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

// The densities a screen can have, in dots per inch. Anything outside is a
// broken setting, not a screen: it is ignored, as if the desktop stated none.
inline constexpr double kLowestDpi = 48;
inline constexpr double kHighestDpi = 480;

// The value of "Xft.dpi" in the resource database's text, if it has one
// between kLowestDpi and kHighestDpi (the last one counts, as in the database).
std::optional<double> xftDpi(std::string_view resources);

// Whole twips per pixel for a density in dots per inch: 15 at 96, 12 at 120;
// held between kLowestDpi and kHighestDpi.
Density densityForDpi(double dpi);

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

// The board at the coarsest density the game lays out at (kLowestDpi).
inline constexpr Density kCoarsestDensity{static_cast<int>(kTwipsPerInch / kLowestDpi)};

// The work area in the desktop's numbers (_NET_WORKAREA: left, top, width
// and height of each virtual desktop, `desktop` the current one), cut to
// the screen; nullopt where they say nothing usable: too few numbers,
// negative ones, or an area that cannot hold even the coarsest board.
std::optional<Size> workAreaFrom(std::span<const long> numbers, long desktop, Size screen);

// The window manager's frame from its extents (left, right, top, bottom),
// each held between 0 and the screen's size: another program writes them.
Size frameFrom(std::span<const long> extents, Size screen);

// The density to lay the window out at: the desktop's own where the client
// area and the window manager's frame fit in the work area, else the largest
// (fewest whole twips per pixel) at which they fit, so that every element,
// the exit button included, is on the screen.
Density fittingDensity(Density wanted, Size workArea, Size frame);

// How close in time and place a press must follow a click's press to be the
// second press of a double-click: at most `timeMs` later, at most `across`
// pixels to either side and `down` pixels above or below. The defaults are
// the X desktops' common ones, for a desktop that runs no settings manager.
struct DoubleClick {
  // Above this, Windows' own ceiling, a desktop's time would
  // turn a child's second click seconds later into half of a double-click.
  static constexpr int kLongestTimeMs = 5000;
  int timeMs = 400;
  int across = 5;
  int down = 5;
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
// given twice), the defaults for the ones not given; a time above
// DoubleClick::kLongestTimeMs is taken as that.
DoubleClick doubleClickFrom(const std::vector<XSetting>& settings);

// Windows' double-click settings: the time, and the rectangle centred on the
// first press that the second must fall in. A time of 0 or less (no setting)
// is the default's; one above DoubleClick::kLongestTimeMs is taken as that,
// as on X; a rectangle of no size is the default's.
DoubleClick doubleClickOf(int timeMs, int rectangleWidth, int rectangleHeight);

}  // namespace core
