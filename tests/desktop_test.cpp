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

TEST(Desktop, TheWindowAndItsFrameFitTheWorkArea) {
  struct Case {
    const char* what;
    int wanted;
    core::Size work, frame;
    int twipsPerPixel;
  };
  const Case cases[] = {
      {"96 dpi on 1024 x 768", 15, {1024, 768}, {}, 15},
      {"144 dpi on 1024 x 768: 1224 x 885 would not fit", 10, {1024, 768}, {}, 12},
      {"120 dpi fits exactly without a frame", 12, {1020, 737}, {}, 12},
      {"one pixel short", 12, {1019, 737}, {}, 13},
      {"a frame counts", 12, {1024, 768}, {16, 48}, 13},
      {"a panel's share of the screen counts", 15, {1024, 568}, {}, 16},
      {"a screen too small for anything stops at 48 dpi", 15, {100, 100}, {}, 30},
      {"coarser than the screen needs stays as wanted", 20, {1920, 1080}, {}, 20},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(core::fittingDensity(core::Density{c.wanted}, c.work, c.frame).twipsPerPixel, c.twipsPerPixel)
        << c.what;
  }
}

TEST(Desktop, TheSkyScalesWithTheDensity) {
  struct Case {
    int twipsPerPixel, width, height;
  };
  for (const Case c : {Case{15, 824, 604}, Case{12, 1030, 755}, Case{10, 1236, 906}, Case{20, 618, 453}}) {
    const core::Density d{c.twipsPerPixel};
    EXPECT_EQ(d.scaled(824), c.width);
    EXPECT_EQ(d.scaled(604), c.height);
    EXPECT_GE(d.scaled(824), d.client().w) << "covers the window";
    EXPECT_GE(d.scaled(604), d.client().h);
  }
}

}  // namespace
