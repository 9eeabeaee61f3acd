// The layout table against the facts of the board that follow from it: the
// stacking groups, the 96-dpi rule for pixels, and the overlaps that the game
// relies on.
#include "core/layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using core::El;
using core::Kind;
using core::LayoutRow;
using core::TwipRect;

// Twips shared by two rectangles, or an empty rectangle.
TwipRect overlap(const TwipRect& a, const TwipRect& b) {
  // Right and bottom edges are exclusive: rectangles that only touch share nothing.
  const int l = std::max(a.left, b.left);
  const int t = std::max(a.top, b.top);
  const int r = std::min(a.left + a.width, b.left + b.width);
  const int btm = std::min(a.top + a.height, b.top + b.height);
  // An empty result is all zeros, so testing the width alone tells if two rectangles overlap.
  if (r <= l || btm <= t) return {};
  return {l, t, r - l, btm - t};
}

// Pointers into the static table, in the table's order.
std::vector<const LayoutRow*> rowsOf(Kind k) {
  std::vector<const LayoutRow*> out;
  for (const LayoutRow& r : core::kLayout) {
    if (r.kind == k) out.push_back(&r);
  }
  return out;
}

// Groups must not decrease along the table, so the table runs from the top of the stacking
// downwards.
TEST(Layout, StackingGoesTimersButtonCaptionPicturesStartersOtherSyllables) {
  // The group of each rank, from the top; within the pictures and the
  // syllables the order is the table's own.
  auto group = [](const LayoutRow& r) {
    if (r.kind == Kind::Timer) return 0;
    if (r.kind == Kind::PushButton) return 1;
    if (r.el == El::tree) return 2;
    if (r.kind == Kind::PictureBox) return 3;
    // Labels split into first syllables and the rest.
    return r.syllable == 1 ? 4 : 5;
  };
  for (std::size_t i = 1; i < core::kLayout.size(); ++i) {
    EXPECT_LE(group(core::kLayout[i - 1]), group(core::kLayout[i])) << core::kLayout[i].name;
  }
  EXPECT_EQ(rowsOf(Kind::Timer).size(), 7u);
  EXPECT_EQ(rowsOf(Kind::PictureBox).size(), 7u);
  EXPECT_EQ(rowsOf(Kind::Label).size(), 18u);
  EXPECT_EQ(core::kLayout[0].el, El::Timer7);
  EXPECT_LT(core::index(El::Img1), core::index(El::Img7)) << "Img1 lies on top of the pictures";
}

TEST(Layout, NamesCarryTheWordAndSyllableDigits) {
  std::set<std::string_view> names;
  for (const LayoutRow& r : core::kLayout) {
    SCOPED_TRACE(r.name);
    EXPECT_TRUE(names.insert(r.name).second) << "names are unique";
    std::string want;
    switch (r.kind) {
      case Kind::Timer: want = "Timer" + std::to_string(r.word); break;
      case Kind::PictureBox: want = "Img" + std::to_string(r.word); break;
      case Kind::PushButton: want = "Command1"; break;
      // Word 0 is the tree label; any other label is "id" plus the word and syllable digits, so
      // word 6, syllable 2 is "id62".
      case Kind::Label: want = r.word == 0 ? "tree" : "id" + std::to_string(r.word) + std::to_string(r.syllable); break;
    }
    EXPECT_EQ(r.name, want);
  }
}

TEST(Layout, PixelsAt96And120Dpi) {
  const core::Density at96;
  // 12240 by 8850 twips divided by 15.
  EXPECT_EQ(at96.client(), (core::PixelRect{0, 0, 816, 590}));
  EXPECT_EQ(at96.dpi(), 96);
  for (const LayoutRow* r : rowsOf(Kind::Label)) EXPECT_EQ(at96.pixels(r->rect).h, 57) << r->name;
  EXPECT_EQ(at96.pixels(core::layoutOf(El::Img6).rect), (core::PixelRect{0, 0, 814, 717}));
  EXPECT_EQ(at96.pixels(core::layoutOf(El::id62).rect), (core::PixelRect{680, 128, 193, 57}));
  // Cut, not rounded: the button's 252 twips are 16 pixels.
  EXPECT_EQ(at96.pixels(core::layoutOf(El::Command1).rect), (core::PixelRect{784, 560, 17, 16}));
  EXPECT_EQ(at96.pixels(core::layoutOf(El::tree).rect), (core::PixelRect{8, 8, 377, 57}));
  const core::Density at120{12};
  // At 12 twips per pixel the height is 8850/12 = 737.5, cut to 737.
  EXPECT_EQ(at120.client(), (core::PixelRect{0, 0, 1020, 737}));
  EXPECT_EQ(at120.dpi(), 120);
}

// Every pair is compared once, i before j, which is the table's order and so the upper element
// first.
TEST(Layout, OnlyTheDescribedLabelsOverlapOrOverhang) {
  const auto labels = rowsOf(Kind::Label);
  std::set<std::pair<std::string_view, std::string_view>> overlapping;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      const TwipRect o = overlap(labels[i]->rect, labels[j]->rect);
      if (o.width > 0) overlapping.insert({labels[i]->name, labels[j]->name});
    }
  }
  // Named upper element first.
  EXPECT_EQ(overlapping, (std::set<std::pair<std::string_view, std::string_view>>{{"tree", "id52"}, {"id31", "id72"}}));
  // A strip 15 twips high: one pixel at 96 dpi.
  EXPECT_EQ(overlap(core::layoutOf(El::tree).rect, core::layoutOf(El::id52).rect), (TwipRect{2640, 960, 2175, 15}))
      << "one pixel row";
  EXPECT_EQ(overlap(core::layoutOf(El::id31).rect, core::layoutOf(El::id72).rect), (TwipRect{8040, 2880, 615, 135}));

  const TwipRect client{0, 0, core::kClientWidthTwips, core::kClientHeightTwips};
  for (const LayoutRow* l : labels) {
    // A label overhangs when clipping to the client changes it.
    const bool overhangs = overlap(l->rect, client) != l->rect;
    EXPECT_EQ(overhangs, l->el == El::id62) << l->name;
    EXPECT_EQ(overlap(l->rect, core::layoutOf(El::Command1).rect).width, 0) << l->name;
  }
  // id62 runs from pixel 680 to 873, 57 pixels past the 816-pixel client: 855 twips.
  EXPECT_EQ(core::layoutOf(El::id62).rect.left + core::layoutOf(El::id62).rect.width - client.width, 855);
}

TEST(Layout, EveryPictureBoxCoversTheWindowButImg6sStrip) {
  const TwipRect client{0, 0, core::kClientWidthTwips, core::kClientHeightTwips};
  for (const LayoutRow* box : rowsOf(Kind::PictureBox)) {
    SCOPED_TRACE(box->name);
    const TwipRect covered = overlap(box->rect, client);
    if (box->el == El::Img6) {
      // Img6 is 814 pixels wide against the 816 of the client.
      EXPECT_EQ(client.width - covered.width, 30) << "a strip two pixels wide stays uncovered";
      EXPECT_EQ(covered.height, client.height);
      // 1905 twips is 127 pixels, the 717 of Img6 less the 590 of the client.
      EXPECT_EQ(box->rect.height - client.height, 1905);
    } else {
      EXPECT_EQ(covered, client);
      // One pixel wider and three pixels taller than the client at 96 dpi.
      EXPECT_EQ(box->rect.width - client.width, 15);
      EXPECT_EQ(box->rect.height - client.height, 45);
    }
    // Every label within the window lies under the box, except what of id62
    // lies in Img6's strip.
    for (const LayoutRow* l : rowsOf(Kind::Label)) {
      const TwipRect inWindow = overlap(l->rect, client);
      // Only the in-window part of a label is tested; id62's pixels 814 to 816 fall in Img6's
      // uncovered strip.
      const bool whole = overlap(inWindow, box->rect) == inWindow;
      EXPECT_EQ(whole, !(box->el == El::Img6 && l->el == El::id62)) << l->name;
    }
  }
}

TEST(Layout, InClientCutsAtTheWindowsEdges) {
  // 136 is 816 less 680: the part of id62 left of the window's right edge.
  EXPECT_EQ(core::inClient(El::id62), (core::PixelRect{680, 128, 136, 57}));
  EXPECT_EQ(core::inClient(El::Img6), (core::PixelRect{0, 0, 814, 590}));
  EXPECT_EQ(core::inClient(El::Img1), (core::PixelRect{0, 0, 816, 590}));
  EXPECT_EQ(core::inClient(El::id11), (core::PixelRect{104, 232, 89, 57}));
  EXPECT_EQ(core::inClient(El::Img1, core::Density{12}), (core::PixelRect{0, 0, 1020, 737}));
}

}  // namespace
