// The layout table against the board as it is meant to be, row by row.
#include "board/layout.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "app/density.h"

namespace {

using board::El;
using board::Kind;

struct Row {
  El el;
  const char* name;
  Kind kind;
  int left, top, width, height;
  int px, py, pw, ph;  // the same rectangle in pixels at 96 dpi
  const char* text;
  int tabIndex;
};

// clang-format off
const Row kExpected[] = {
  {El::Command1, "Command1", Kind::PushButton, 11760, 8400, 255, 252, 784, 560, 17, 16, "", 0},
  {El::tree, "tree", Kind::Label, 120, 120, 5655, 855, 8, 8, 377, 57, "", 7},
  {El::Img1, "Img1", Kind::PictureBox, 0, 0, 12255, 8895, 0, 0, 817, 593, "", -1},
  {El::Img7, "Img7", Kind::PictureBox, 0, 0, 12255, 8895, 0, 0, 817, 593, "", -1},
  {El::Img6, "Img6", Kind::PictureBox, 0, 0, 12210, 10755, 0, 0, 814, 717, "", -1},
  {El::Img5, "Img5", Kind::PictureBox, 0, 0, 12255, 8895, 0, 0, 817, 593, "", -1},
  {El::Img4, "Img4", Kind::PictureBox, 0, 0, 12255, 8895, 0, 0, 817, 593, "", -1},
  {El::Img3, "Img3", Kind::PictureBox, 0, 0, 12255, 8895, 0, 0, 817, 593, "", -1},
  {El::Img2, "Img2", Kind::PictureBox, 0, 0, 12255, 8895, 0, 0, 817, 593, "", -1},
  {El::id71, "id71", Kind::Label, 5880, 6360, 1575, 855, 392, 424, 105, 57, "ДРЕ", 6},
  {El::id61, "id61", Kind::Label, 6240, 960, 1575, 855, 416, 64, 105, 57, "ПАС", 5},
  {El::id51, "id51", Kind::Label, 6120, 3960, 1575, 855, 408, 264, 105, 57, "НАД", 4},
  {El::id41, "id41", Kind::Label, 3360, 4200, 2055, 855, 224, 280, 137, 57, "СВЕР", 3},
  {El::id31, "id31", Kind::Label, 8040, 2880, 1095, 855, 536, 192, 73, 57, "ПИ", 2},
  {El::id21, "id21", Kind::Label, 9240, 720, 1695, 855, 616, 48, 113, 57, "ЛОБ", 1},
  {El::id11, "id11", Kind::Label, 1560, 3480, 1335, 855, 104, 232, 89, 57, "ШИ", 18},
  {El::id12, "id12", Kind::Label, 8520, 6480, 1095, 855, 568, 432, 73, 57, "ЛО", 17},
  {El::id72, "id72", Kind::Label, 6360, 2160, 2295, 855, 424, 144, 153, 57, "ЛЬ", 16},
  {El::id64, "id64", Kind::Label, 3840, 5640, 1335, 855, 256, 376, 89, 57, "ЖИ", 15},
  {El::id63, "id63", Kind::Label, 7680, 5160, 975, 855, 512, 344, 65, 57, "ТИ", 14},
  {El::id62, "id62", Kind::Label, 10200, 1920, 2895, 855, 680, 128, 193, 57, "СА", 13},
  {El::id52, "id52", Kind::Label, 2640, 960, 2175, 855, 176, 64, 145, 57, "ФИЛЬ", 12},
  {El::id42, "id42", Kind::Label, 840, 1800, 1215, 855, 56, 120, 81, 57, "ЛО", 11},
  {El::id33, "id33", Kind::Label, 10080, 5400, 2055, 855, 672, 360, 137, 57, "КА", 10},
  {El::id32, "id32", Kind::Label, 3720, 2280, 2055, 855, 248, 152, 137, 57, "ЛОЧ", 9},
  {El::id22, "id22", Kind::Label, 9480, 3960, 1575, 855, 632, 264, 105, 57, "ЗИК", 8},
};
// clang-format on

TEST(Layout, EveryElementHasItsRankRectangleTextAndTabIndex) {
  const board::Density at96;
  int rank = 8;  // the seven timers take ranks 1 to 7
  for (const Row& r : kExpected) {
    SCOPED_TRACE(r.name);
    const board::LayoutRow& s = board::layoutOf(r.el);
    EXPECT_EQ(board::rank(r.el), rank++);
    EXPECT_EQ(s.name, r.name);
    EXPECT_EQ(s.kind, r.kind);
    EXPECT_EQ(s.rect.left, r.left);
    EXPECT_EQ(s.rect.top, r.top);
    EXPECT_EQ(s.rect.width, r.width);
    EXPECT_EQ(s.rect.height, r.height);
    EXPECT_EQ(at96.pixels(s.rect), (board::PixelRect{r.px, r.py, r.pw, r.ph}));
    EXPECT_EQ(s.text, r.text);
    EXPECT_EQ(s.tabIndex, r.tabIndex);
  }
}

TEST(Layout, TimersTakeTheTopSevenRanksOneForEachWord) {
  const El timers[] = {El::Timer7, El::Timer6, El::Timer5, El::Timer4, El::Timer3, El::Timer2, El::Timer1};
  for (int i = 0; i < 7; ++i) {
    const board::LayoutRow& s = board::layoutOf(timers[i]);
    EXPECT_EQ(board::rank(timers[i]), i + 1);
    EXPECT_EQ(s.kind, Kind::Timer);
    EXPECT_EQ(s.word, 7 - i);
    EXPECT_EQ(s.name, "Timer" + std::to_string(7 - i));
  }
  std::set<std::string_view> names;
  for (const auto& s : board::kLayout) names.insert(s.name);
  EXPECT_EQ(names.size(), board::kLayout.size()) << "names are unique";
}

TEST(Layout, DensityScalesTheClientAndTheEm) {
  struct Case {
    int twipsPerPixel, width, height, em, dpi;
  };
  for (const Case c : {Case{15, 816, 590, 48, 96}, Case{12, 1020, 737, 60, 120}}) {
    const board::Density d{c.twipsPerPixel};
    EXPECT_EQ(d.client(), (board::PixelRect{0, 0, c.width, c.height}));
    EXPECT_EQ(d.labelEmPixels(), c.em);
    EXPECT_EQ(d.dpi(), c.dpi);
  }
}

TEST(Layout, TheDesktopsLogicalDensityComesFromXftDpi) {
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
  for (const Case& c : cases) EXPECT_EQ(app::xftDpi(c.resources), c.dpi) << c.resources;

  struct Scale {
    double dpi;
    int twipsPerPixel;
  };
  for (const Scale s :
       {Scale{96, 15}, Scale{120, 12}, Scale{144, 10}, Scale{192, 8}, Scale{72, 20}, Scale{1, 30}, Scale{100000, 3}}) {
    EXPECT_EQ(app::densityForDpi(s.dpi).twipsPerPixel, s.twipsPerPixel) << s.dpi;
  }
}

}  // namespace
