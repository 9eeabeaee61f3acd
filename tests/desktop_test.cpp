// What the game takes from the desktop's settings: the density and the
// double-click time and distance from XSETTINGS.
#include "core/desktop.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Only the exact key `Xft.dpi` counts, and the last valid line wins: 96 then 192 gives 192, while
// a later invalid 0 leaves 120. Accepted values lie from 48 to 480 inclusive.
TEST(Desktop, TheLogicalDensityComesFromXftDpi) {
  struct Case {
    const char* resources;
    std::optional<double> dpi;
  };
  const Case cases[] = {
      {"Xft.dpi:\t120\n", 120.0},
      {"Xcursor.size:\t24\nXft.dpi:\t96\nXft.antialias:\t1\n", 96.0},
      {"Xft.dpi: 144.5", 144.5},
      {"Xft.dpi:\t96\nXft.dpi:\t192\n", 192.0},
      {"Xft.dpix:\t120\n*Xft.dpi:\t120\n", std::nullopt},
      {"Xft.dpi:\tlots\n", std::nullopt},
      {"", std::nullopt},
      // One rule for every density no screen has: the setting is ignored.
      {"Xft.dpi:\t48\n", 48.0},
      {"Xft.dpi:\t480\n", 480.0},
      {"Xft.dpi:\t47.9\n", std::nullopt},
      {"Xft.dpi:\t1\n", std::nullopt},
      {"Xft.dpi:\t0\n", std::nullopt},
      {"Xft.dpi:\t-96\n", std::nullopt},
      {"Xft.dpi:\t480.5\n", std::nullopt},
      {"Xft.dpi:\t1e308\n", std::nullopt},
      {"Xft.dpi:\tinf\n", std::nullopt},
      {"Xft.dpi:\tnan\n", std::nullopt},
      {"Xft.dpi:\t120\nXft.dpi:\t0\n", 120.0},
  };
  for (const Case& c : cases) EXPECT_EQ(core::xftDpi(c.resources), c.dpi) << c.resources;

  struct Scale {
    double dpi;
    int twipsPerPixel;
  };
  // Twips per pixel is 1440 divided by the dpi (96 gives 15, 120 gives 12), held to 3 through 30,
  // so 1 dpi gives 30 and 100000 dpi gives 3.
  for (const Scale s :
       {Scale{96, 15}, Scale{120, 12}, Scale{144, 10}, Scale{192, 8}, Scale{72, 20}, Scale{1, 30}, Scale{100000, 3}}) {
    EXPECT_EQ(core::densityForDpi(s.dpi).twipsPerPixel, s.twipsPerPixel) << s.dpi;
  }
}

TEST(Desktop, TheWindowAndItsFrameFitTheWorkArea) {
  struct Case {
    const char* what;
    int wanted;
    core::Size work, frame;
    int twipsPerPixel;
  };
  // The result is the finest twips per pixel, at or coarser than `wanted`, at which the client
  // area plus the frame fits. The 96-dpi client is 12240 by 8850 twips: at 12 that is 1020 by 737,
  // so one pixel less of width pushes it to 13 (941 by 680).
  const Case cases[] = {
      {"96 dpi on 1024 x 768", 15, {1024, 768}, {}, 15},
      {"144 dpi on 1024 x 768: 1224 x 885 would not fit", 10, {1024, 768}, {}, 12},
      {"120 dpi fits exactly without a frame", 12, {1020, 737}, {}, 12},
      {"one pixel short", 12, {1019, 737}, {}, 13},
      {"a frame counts", 12, {1024, 768}, {16, 48}, 13},
      {"a panel's share of the screen counts", 15, {1024, 568}, {}, 16},
      {"a screen too small for anything stops at 48 dpi", 15, {100, 100}, {}, 30},
      {"coarser than the screen needs stays as wanted", 20, {1920, 1080}, {}, 20},
      {"the largest frame extents cannot overflow", 15, {1024, 768}, {INT_MAX, INT_MAX}, 30},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(core::fittingDensity(core::Density{c.wanted}, c.work, c.frame).twipsPerPixel, c.twipsPerPixel)
        << c.what;
  }
}

// Other programs write the work area and the frame extents: whatever they
// say, the game gets a size it can lay the board out in.
TEST(Desktop, TheWorkAreaIsTakenOnlyWhereItCanHoldTheBoard) {
  // The work area property holds four numbers (x, y, width, height) per desktop.
  constexpr core::Size screen{1024, 768};
  struct Case {
    const char* what;
    std::vector<long> numbers;
    long desktop;
    std::optional<core::Size> area;
  };
  // The smallest accepted area, 408 by 295, is the client at 30 twips per pixel: 12240/30 and
  // 8850/30.
  const Case cases[] = {
      {"a panel at the top", {0, 32, 1024, 736}, 0, core::Size{1024, 736}},
      {"the current desktop's", {0, 0, 1024, 768, 0, 0, 800, 600}, 1, core::Size{800, 600}},
      {"a current desktop past the list: the first", {0, 0, 900, 700}, 3, core::Size{900, 700}},
      {"a negative current desktop: the first", {0, 0, 900, 700}, -1, core::Size{900, 700}},
      {"larger than the screen: cut to it", {0, 0, 40000, 40000}, 0, screen},
      {"exactly the coarsest board", {0, 0, 408, 295}, 0, core::Size{408, 295}},
      {"too narrow for the coarsest board", {0, 0, 407, 600}, 0, std::nullopt},
      {"too low for the coarsest board", {0, 0, 800, 294}, 0, std::nullopt},
      {"empty", {0, 0, 0, 0}, 0, std::nullopt},
      {"ten by ten", {0, 0, 10, 10}, 0, std::nullopt},
      {"negative", {0, 0, -1024, -768}, 0, std::nullopt},
      {"a negative corner", {-5, 0, 1024, 768}, 0, std::nullopt},
      {"the smallest long", {0, 0, LONG_MIN, LONG_MIN}, 0, std::nullopt},
      {"too few numbers", {0, 0, 1024}, 0, std::nullopt},
      {"none", {}, 0, std::nullopt},
  };
  // An index outside the list falls back to the first desktop; an area past the screen is cut to
  // it.
  for (const Case& c : cases) EXPECT_EQ(core::workAreaFrom(c.numbers, c.desktop, screen), c.area) << c.what;
}

TEST(Desktop, FrameExtentsAreHeldToTheScreen) {
  constexpr core::Size screen{1024, 768};
  struct Case {
    const char* what;
    std::vector<long> extents;  // left, right, top, bottom
    core::Size frame;
  };
  // Each side is clamped to 0 through the screen's matching dimension before the pairs are summed,
  // so four maximal sides give 1024+1024 and 768+768.
  const Case cases[] = {
      {"a usual frame", {4, 4, 30, 4}, {8, 34}},
      {"none", {0, 0, 0, 0}, {0, 0}},
      {"the largest 32-bit left", {2147483647, 0, 0, 0}, {1024, 0}},
      {"the largest on every side", {2147483647, 2147483647, 2147483647, 2147483647}, {2048, 1536}},
      {"the largest long on every side", {LONG_MAX, LONG_MAX, LONG_MAX, LONG_MAX}, {2048, 1536}},
      {"the smallest 32-bit number", {-2147483648L, 0, -2147483648L, 0}, {0, 0}},
      {"not four numbers", {4, 4, 30}, {0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(core::frameFrom(c.extents, screen), c.frame) << c.what;
}

TEST(Desktop, TheSkyScalesWithTheDensity) {
  struct Case {
    int twipsPerPixel, width, height;
  };
  // The sky's 824 by 604 pixels scale by 15 over the density: at 12, 824*15/12 is 1030. At 20 the
  // 618 by 453 still covers the 612 by 442 client.
  for (const Case c : {Case{15, 824, 604}, Case{12, 1030, 755}, Case{10, 1236, 906}, Case{20, 618, 453}}) {
    const core::Density d{c.twipsPerPixel};
    EXPECT_EQ(d.scaled(824), c.width);
    EXPECT_EQ(d.scaled(604), c.height);
    EXPECT_GE(d.scaled(824), d.client().w) << "covers the window";
    EXPECT_GE(d.scaled(604), d.client().h);
  }
}

}  // namespace

namespace xsettings {

using core::DoubleClick;
using core::XSetting;
using core::XSettingColor;
using Bytes = std::vector<std::uint8_t>;

// Each int is cut to its low byte, so 0xff and 0xfa go in as single bytes.
void put(Bytes& b, std::initializer_list<int> v) {
  for (int x : v) b.push_back(static_cast<std::uint8_t>(x));
}
// The text goes in without a terminator; the tables add padding themselves.
void put(Bytes& b, std::string_view text) { b.insert(b.end(), text.begin(), text.end()); }

// The same four settings as a manager on a little-endian machine writes
// them, byte by byte: names of 19, 13, 4 and 23 letters, each padded to a
// multiple of four, a string of 7 letters padded too.
Bytes leastSignificantFirst() {
  Bytes b;
  // Byte 0 chooses the byte order of everything after it; the three following bytes are unused.
  put(b, {0, 0, 0, 0, /*serial*/ 7, 0, 0, 0, /*settings*/ 4, 0, 0, 0});
  put(b, {/*integer*/ 0, 0, 19, 0});
  put(b, "Net/DoubleClickTime");
  // The lone zero pads the 19-letter name to 20 bytes.
  put(b, {0, /*last change*/ 1, 0, 0, 0, /*250*/ 0xfa, 0, 0, 0});
  put(b, {/*string*/ 1, 0, 13, 0});
  put(b, "Net/ThemeName");
  put(b, {0, 0, 0, /*last change*/ 0, 0, 0, 0, /*length*/ 7, 0, 0, 0});
  put(b, "Adwaita");
  // The 7-letter value is padded to 8.
  put(b, {0});
  put(b, {/*colour*/ 2, 0, 4, 0});
  put(b, "Tint");
  // The colour's four 16-bit channels are written low byte first and must read back as kFour's
  // Tint.
  put(b, {/*last change*/ 0, 0, 0, 0, 0x34, 0x12, 0x78, 0x56, 0xbc, 0x9a, 0xff, 0xff});
  put(b, {/*integer*/ 0, 0, 23, 0});
  put(b, "Net/DoubleClickDistance");
  put(b, {0, /*last change*/ 2, 0, 0, 0, /*-12*/ 0xf4, 0xff, 0xff, 0xff});
  return b;
}

// The same, as a big-endian machine writes them.
Bytes mostSignificantFirst() {
  Bytes b;
  // Byte order 1 puts the serial's and the count's significant bytes first.
  put(b, {1, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 4});
  put(b, {0, 0, 0, 19});
  put(b, "Net/DoubleClickTime");
  put(b, {0, 0, 0, 0, 1, 0, 0, 0, 0xfa});
  put(b, {1, 0, 0, 13});
  put(b, "Net/ThemeName");
  put(b, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7});
  put(b, "Adwaita");
  put(b, {0});
  put(b, {2, 0, 0, 4});
  put(b, "Tint");
  put(b, {0, 0, 0, 0, 0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc, 0xff, 0xff});
  put(b, {0, 0, 0, 23});
  put(b, "Net/DoubleClickDistance");
  // The same -12 as the little-endian table, with its bytes reversed.
  put(b, {0, 0, 0, 0, 2, 0xff, 0xff, 0xff, 0xf4});
  return b;
}

// What both tables must parse to, in the order written; values keep their types (integer, string,
// colour).
const std::vector<XSetting> kFour = {
    {"Net/DoubleClickTime", std::int32_t{250}},
    {"Net/ThemeName", std::string("Adwaita")},
    {"Tint", XSettingColor{0x1234, 0x5678, 0x9abc, 0xffff}},
    {"Net/DoubleClickDistance", std::int32_t{-12}},
};

TEST(XSettings, BothByteOrdersReadAlike) {
  for (const Bytes& b : {leastSignificantFirst(), mostSignificantFirst()}) {
    // The trace names the byte order being tested.
    SCOPED_TRACE(static_cast<int>(b[0]));
    EXPECT_EQ(core::parseXSettings(b), kFour);
    // What follows the announced settings is not read.
    Bytes longer = b;
    // Bytes past the announced count are ignored, even when they do not make a whole setting.
    put(longer, {3, 0, 0, 0, 9, 9});
    EXPECT_EQ(core::parseXSettings(longer), kFour);
  }
}

TEST(XSettings, APropertyCutShortAnywhereIsRejected) {
  for (const Bytes& whole : {leastSignificantFirst(), mostSignificantFirst()}) {
    // Every prefix, from 0 bytes to one short of the whole, must be rejected, so no field may be
    // read past the end.
    for (std::size_t n = 0; n < whole.size(); ++n) {
      const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
      EXPECT_EQ(core::parseXSettings(cut), std::nullopt) << n << " of " << whole.size() << " bytes";
    }
  }
}

TEST(XSettings, MalformedPropertiesAreRejected) {
  struct Case {
    const char* what;
    Bytes bytes;
  };
  // Only 0 and 1 are byte orders; unknown setting types, a count the bytes cannot hold and a
  // string past the end each reject the whole property.
  const Case cases[] = {
      {"byte order 2", {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"byte order 'l', as in the X connection's setup", {'l', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"byte order 'B'", {'B', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"a setting of type 3", {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 3, 0, 1, 0, 'a', 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0}},
      {"four thousand million settings in twelve bytes", {0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff}},
      {"a string longer than the property",
       {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 'a', 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 'x'}},
  };
  // A zero count gives an empty list, unlike a rejected property's nullopt.
  for (const Case& c : cases) EXPECT_EQ(core::parseXSettings(c.bytes), std::nullopt) << c.what;
  // A manager with nothing to say.
  EXPECT_EQ(core::parseXSettings(Bytes{1, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0}), std::vector<XSetting>{});
}

TEST(XSettings, TheDoubleClickSettings) {
  struct Case {
    const char* what;
    std::vector<XSetting> settings;
    DoubleClick expected;
  };
  // The defaults are 400 ms and 5 pixels; the one distance fills both axes, even when negative.
  // Only integer settings with the exact name count, the last one given wins, and the time is
  // capped at 5000 ms.
  const Case cases[] = {
      {"none", {}, {400, 5, 5}},
      {"both, among others", kFour, {250, -12, -12}},
      {"only the time", {{"Net/DoubleClickTime", std::int32_t{700}}}, {700, 5, 5}},
      {"only the distance", {{"Net/DoubleClickDistance", std::int32_t{40}}}, {400, 40, 40}},
      {"given twice: the last counts",
       {{"Net/DoubleClickTime", std::int32_t{700}}, {"Net/DoubleClickTime", std::int32_t{300}}},
       {300, 5, 5}},
      {"as a string, not an integer", {{"Net/DoubleClickTime", std::string("700")}}, {400, 5, 5}},
      {"names are case-sensitive", {{"net/doubleclicktime", std::int32_t{700}}}, {400, 5, 5}},
      {"five seconds at most", {{"Net/DoubleClickTime", std::int32_t{5001}}}, {5000, 5, 5}},
      {"five seconds at most, also from the largest", {{"Net/DoubleClickTime", INT32_MAX}}, {5000, 5, 5}},
  };
  for (const Case& c : cases) EXPECT_EQ(core::doubleClickFrom(c.settings), c.expected) << c.what;
}

// Windows gives a time and a rectangle centred on the first press.
TEST(WindowsDoubleClick, TheTimeAndTheRectangle) {
  struct Case {
    const char* what;
    int time, width, height;
    DoubleClick expected;
  };
  // Each distance is half its side, rounded down (5 gives 2, 9 gives 4). A time of 0 or less falls
  // back to 400, and a zero side in either direction falls back to 5 by 5.
  const Case cases[] = {
      {"Windows' defaults", 500, 4, 4, {500, 2, 2}},
      {"a wide rectangle", 500, 40, 40, {500, 20, 20}},
      {"an odd side", 500, 5, 9, {500, 2, 4}},
      {"a time of 0: the default", 0, 4, 4, {400, 2, 2}},
      {"a negative time: the default", -5, 4, 4, {400, 2, 2}},
      {"a minute: five seconds", 60000, 4, 4, {5000, 2, 2}},
      {"no rectangle: the default", 500, 0, 0, {500, 5, 5}},
      {"half a rectangle: the default", 500, 40, 0, {500, 5, 5}},
  };
  for (const Case& c : cases) EXPECT_EQ(core::doubleClickOf(c.time, c.width, c.height), c.expected) << c.what;
}

}  // namespace xsettings
