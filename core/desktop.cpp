#include "core/desktop.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace core {

std::optional<double> xftDpi(std::string_view resources) {
  constexpr std::string_view kName = "Xft.dpi:";
  std::optional<double> found;
  while (!resources.empty()) {
    const std::size_t end = resources.find('\n');
    std::string_view line = resources.substr(0, end);
    resources = end == std::string_view::npos ? std::string_view{} : resources.substr(end + 1);
    if (!line.starts_with(kName)) continue;
    line.remove_prefix(kName.size());
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    double dpi = 0;
    const auto [rest, ec] = std::from_chars(line.data(), line.data() + line.size(), dpi);
    (void)rest;
    if (ec == std::errc{} && dpi > 0) found = dpi;  // the last one counts, as in the database
  }
  return found;
}

Density densityForDpi(double dpi) {
  // Between 48 and 480 dpi; anything else is a broken setting, not a screen.
  const double twips = 1440.0 / std::clamp(dpi, 48.0, 480.0);
  return Density{static_cast<int>(std::lround(twips))};
}

Density fittingDensity(Density wanted, Size workArea, Size frame) {
  // densityForDpi() never goes coarser than 48 dpi; neither does this.
  constexpr int kCoarsest = kTwipsPerInch / 48;
  Density d = wanted;
  for (; d.twipsPerPixel < kCoarsest; ++d.twipsPerPixel) {
    const PixelRect c = d.client();
    if (c.w + frame.width <= workArea.width && c.h + frame.height <= workArea.height) break;
  }
  return d;
}

}  // namespace core
