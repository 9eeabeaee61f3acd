/*
 * Turns what other programs publish into the game's settings: Xft.dpi in the resource text becomes
 * a density, the work area and the window manager's frame choose a density at which the window
 * fits, and the XSETTINGS property's bytes give the double-click limits. None of these inputs are
 * taken as given: each function clamps them or rejects them. workAreaFrom and frameFrom supply
 * fittingDensity's inputs; parseXSettings supplies doubleClickFrom's.
 */
#include "core/desktop.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <utility>

namespace core {

std::optional<double> xftDpi(std::string_view resources) {
  constexpr std::string_view kName = "Xft.dpi:";
  std::optional<double> found;
  // Every line is read, so a later usable Xft.dpi replaces an earlier one, while an unreadable or
  // out-of-range value leaves the earlier one standing. from_chars stops at the first character
  // that is not part of the number, so "Xft.dpi: 96 extra" still gives 96.
  while (!resources.empty()) {
    const std::size_t end = resources.find('\n');
    std::string_view line = resources.substr(0, end);
    // A last line without a newline is taken whole, and the emptied view ends the loop.
    resources = end == std::string_view::npos ? std::string_view{} : resources.substr(end + 1);
    if (!line.starts_with(kName)) continue;
    line.remove_prefix(kName.size());
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    double dpi = 0;
    const auto [rest, ec] = std::from_chars(line.data(), line.data() + line.size(), dpi);
    (void)rest;
    if (ec == std::errc{} && dpi >= kLowestDpi && dpi <= kHighestDpi) found = dpi;
  }
  return found;
}

Density densityForDpi(double dpi) {
  const double twips = kTwipsPerInch / std::clamp(dpi, kLowestDpi, kHighestDpi);
  // lround rounds to the nearest whole twip, and a quotient ending in .5 goes to the coarser
  // count.
  return Density{static_cast<int>(std::lround(twips))};
}

Density fittingDensity(Density wanted, Size workArea, Size frame) {
  // densityForDpi() never goes coarser than kLowestDpi; neither does this.
  Density d = wanted;
  // Each pass makes the density one twip per pixel coarser until the client area and the frame fit
  // in the work area. If none fits, d stops at kCoarsestDensity, which is returned without being
  // checked. A wanted density that is already that coarse or coarser comes back unchanged.
  for (; d.twipsPerPixel < kCoarsestDensity.twipsPerPixel; ++d.twipsPerPixel) {
    const PixelRect c = d.client();
    // In 64 bits: the frame and the work area are other programs' numbers.
    if (std::int64_t{c.w} + frame.width <= workArea.width && std::int64_t{c.h} + frame.height <= workArea.height) break;
  }
  return d;
}

std::optional<Size> workAreaFrom(std::span<const long> numbers, long desktop, Size screen) {
  // A current desktop that has no area of its own: the first one's.
  if (desktop < 0 || static_cast<std::size_t>(desktop) >= numbers.size() / 4) desktop = 0;
  if (numbers.size() < 4) return std::nullopt;
  const std::span<const long> area = numbers.subspan(static_cast<std::size_t>(desktop) * 4, 4);
  if (std::any_of(area.begin(), area.end(), [](long v) { return v < 0; })) return std::nullopt;
  // Left and top are checked only for being non-negative. Width and height are cut to the screen's
  // size.
  const Size cut{static_cast<int>(std::min<long>(area[2], screen.width)),
                 static_cast<int>(std::min<long>(area[3], screen.height))};
  const PixelRect smallest = kCoarsestDensity.client();
  if (cut.width < smallest.w || cut.height < smallest.h) return std::nullopt;
  return cut;
}

Size frameFrom(std::span<const long> extents, Size screen) {
  if (extents.size() != 4) return {};
  // Extents of {5, 5, 30, -2} on a 1024 x 768 screen give a frame of 10 x 30. Any count other than
  // four gives no frame at all.
  const auto held = [](long v, int most) { return static_cast<int>(std::clamp<long>(v, 0, most)); };
  return {held(extents[0], screen.width) + held(extents[1], screen.width),
          held(extents[2], screen.height) + held(extents[3], screen.height)};
}

namespace {

// Reads the property front to back; every read checks that the bytes are
// there, so a property cut short anywhere fails instead of reading past it.
class XSettingsReader {
 public:
  XSettingsReader(std::span<const std::uint8_t> bytes, bool msbFirst) : bytes_(bytes), msbFirst_(msbFirst) {}

  bool skip(std::size_t n) {
    // The size is compared with what is left rather than pos_ + n, so a huge n cannot wrap around.
    if (n > bytes_.size() - pos_) return false;
    pos_ += n;
    return true;
  }

  template <typename T>
  bool number(T& out) {
    if (sizeof(T) > bytes_.size() - pos_) return false;
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
      // With the low byte first, the bytes are read from the last to the first. The two bytes 01
      // 02 of a 16-bit number then give 0x0201.
      const std::size_t at = msbFirst_ ? i : sizeof(T) - 1 - i;
      v = (v << 8) | bytes_[pos_ + at];
    }
    pos_ += sizeof(T);
    out = static_cast<T>(v);
    return true;
  }

  // `n` bytes of text, then the padding that brings them to a multiple of 4.
  bool text(std::size_t n, std::string& out) {
    // A length of 5 takes 8 bytes, 4 takes 4, and 0 takes none.
    const std::size_t padded = n + (4 - n % 4) % 4;
    if (n > bytes_.size() - pos_ || padded > bytes_.size() - pos_) return false;
    out.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    pos_ += padded;
    return true;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  bool msbFirst_;
  std::size_t pos_ = 0;
};

}  // namespace

std::optional<std::vector<XSetting>> parseXSettings(std::span<const std::uint8_t> bytes) {
  if (bytes.empty() || bytes[0] > 1) return std::nullopt;
  XSettingsReader in(bytes, bytes[0] == 1);
  std::uint32_t serial = 0;
  std::uint32_t count = 0;
  // The four skipped bytes are the byte-order byte and the three that follow it.
  if (!in.skip(4) || !in.number(serial) || !in.number(count)) return std::nullopt;
  std::vector<XSetting> out;
  // No reserve(count): the count is the property's word, the bytes are the truth.
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint8_t type = 0;
    std::uint16_t nameLength = 0;
    std::uint32_t lastChange = 0;
    XSetting s;
    // Each setting starts with a type byte, one skipped byte, the name's 16-bit length, the padded
    // name and a 32-bit change serial. The value comes after these.
    if (!in.number(type) || !in.skip(1) || !in.number(nameLength) || !in.text(nameLength, s.name) ||
        !in.number(lastChange)) {
      return std::nullopt;
    }
    switch (type) {
      case 0: {
        std::uint32_t v = 0;
        if (!in.number(v)) return std::nullopt;
        // The 32 bits are kept as a signed integer.
        s.value = static_cast<std::int32_t>(v);
        break;
      }
      case 1: {
        std::uint32_t length = 0;
        std::string v;
        if (!in.number(length) || !in.text(length, v)) return std::nullopt;
        s.value = std::move(v);
        break;
      }
      case 2: {
        XSettingColor c{};
        if (!in.number(c.red) || !in.number(c.green) || !in.number(c.blue) || !in.number(c.alpha)) {
          return std::nullopt;
        }
        s.value = c;
        break;
      }
      default: return std::nullopt;
    }
    out.push_back(std::move(s));
  }
  return out;
}

DoubleClick doubleClickFrom(const std::vector<XSetting>& settings) {
  DoubleClick d;
  for (const XSetting& s : settings) {
    const auto* v = std::get_if<std::int32_t>(&s.value);
    if (!v) continue;
    if (s.name == "Net/DoubleClickTime") d.timeMs = std::min(*v, DoubleClick::kLongestTimeMs);
    if (s.name == "Net/DoubleClickDistance") d.across = d.down = *v;
  }
  return d;
}

DoubleClick doubleClickOf(int timeMs, int rectangleWidth, int rectangleHeight) {
  DoubleClick d;
  if (timeMs > 0) d.timeMs = std::min(timeMs, DoubleClick::kLongestTimeMs);
  if (rectangleWidth > 0 && rectangleHeight > 0) {
    // Windows' rectangle is centred on the first press, so each distance is half of a side. A
    // 5-pixel-wide rectangle gives 2 pixels across.
    d.across = rectangleWidth / 2;
    d.down = rectangleHeight / 2;
  }
  return d;
}

}  // namespace core
