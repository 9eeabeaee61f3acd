// What the game takes from the desktop's settings.
#include "core/desktop.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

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
  };
  for (const Case& c : cases) EXPECT_EQ(core::xftDpi(c.resources), c.dpi) << c.resources;

  struct Scale {
    double dpi;
    int twipsPerPixel;
  };
  for (const Scale s :
       {Scale{96, 15}, Scale{120, 12}, Scale{144, 10}, Scale{192, 8}, Scale{72, 20}, Scale{1, 30}, Scale{100000, 3}}) {
    EXPECT_EQ(core::densityForDpi(s.dpi).twipsPerPixel, s.twipsPerPixel) << s.dpi;
  }
}

}  // namespace
