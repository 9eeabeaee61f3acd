// Click routing, keys and the exit button, through the same entry points the
// event loop uses.
#include <gtest/gtest.h>

#include <optional>

#include "form_driver.h"

namespace {

using core::El;
using core::Key;
using core::MouseButton;
using testing_support::Driver;

enum class Board { Start, Word3Cleared, Img6Shown, Img1Shown };

// Brings a fresh board into the state, by clicks and ticks only.
void prepare(Driver& d, Board b) {
  switch (b) {
    case Board::Start: break;
    case Board::Word3Cleared:
      d.click(El::id31);
      d.advanceBy(3000);
      d.click(El::Img3);
      break;
    case Board::Img6Shown:
      d.click(El::id61);
      d.advanceBy(3000);
      break;
    case Board::Img1Shown:
      d.click(El::id11);
      d.advanceBy(3000);
      break;
  }
}

struct HitCase {
  const char* what;
  Board board;
  int x, y;
  std::optional<El> expected;  // nullopt: the window itself
};

const HitCase kHits[] = {
    {"blank right end of a starter's rectangle", Board::Start, 192, 288, El::id11},
    {"id31 lies over id72 where they overlap", Board::Start, 536, 192, El::id31},
    {"last pixel of the overlap", Board::Start, 576, 200, El::id31},
    {"id72 outside the overlap", Board::Start, 430, 150, El::id72},
    {"the row tree shares with id52 goes to tree", Board::Start, 200, 64, El::tree},
    {"just below the shared row", Board::Start, 200, 65, El::id52},
    {"right of the letters inside id62", Board::Start, 800, 150, El::id62},
    {"last column of the client area inside id62", Board::Start, 815, 150, El::id62},
    {"past the right edge, where id62's rectangle overhangs", Board::Start, 816, 150, std::nullopt},
    {"the button", Board::Start, 784, 560, El::Command1},
    {"the button's last pixel", Board::Start, 800, 575, El::Command1},
    {"just below the button", Board::Start, 790, 576, std::nullopt},
    {"empty sky", Board::Start, 20, 500, std::nullopt},
    {"a hidden starter passes the click to id72", Board::Word3Cleared, 540, 195, El::id72},
    {"a hidden syllable leaves the window", Board::Word3Cleared, 300, 180, std::nullopt},
    {"Img6 covers a starter", Board::Img6Shown, 104, 232, El::Img6},
    {"Img6's right strip shows id62", Board::Img6Shown, 814, 150, El::id62},
    {"Img6's right strip outside id62", Board::Img6Shown, 815, 300, std::nullopt},
    {"Img6's last column", Board::Img6Shown, 813, 300, El::Img6},
    {"tree stays above a photograph", Board::Img6Shown, 100, 30, El::tree},
    {"the button stays above a photograph", Board::Img6Shown, 790, 565, El::Command1},
    {"tree's last pixel", Board::Img1Shown, 384, 64, El::tree},
    {"just right of tree", Board::Img1Shown, 385, 64, El::Img1},
    {"the photograph's bottom-right pixel in the window", Board::Img1Shown, 815, 589, El::Img1},
    {"below the client area", Board::Img1Shown, 400, 590, std::nullopt},
};

TEST(Routing, ThePressFindsTheTopmostVisibleElement) {
  for (const HitCase& c : kHits) {
    SCOPED_TRACE(c.what);
    Driver d;
    prepare(d, c.board);
    EXPECT_EQ(d.form.hitTest(c.x, c.y), c.expected);
  }
}

TEST(Routing, ClicksWithoutAHandlerChangeNothing) {
  // A syllable that does not start a word, the caption, the sky.
  for (El e : {El::id12, El::id72, El::id62, El::tree}) {
    Driver d;
    d.click(e);
    EXPECT_FALSE(d.form.nextDeadline()) << core::layoutOf(e).name;
    EXPECT_FALSE(d.form.elements().damaged()) << core::layoutOf(e).name;
  }
}

TEST(Routing, APressAndAReleaseOnDifferentElementsIsNoClick) {
  Driver d;
  const auto [x, y] = Driver::middle(El::id11);
  d.form.mousePress(x, y, MouseButton::Primary, 1, 0);
  d.form.mouseRelease(20, 500, MouseButton::Primary, 0);
  EXPECT_FALSE(d.form.nextDeadline());
  // A press that ends on the same element is a click wherever it wandered.
  d.form.mousePress(x, y, MouseButton::Primary, 1, 0);
  d.form.mouseMove(20, 500);
  d.form.mouseRelease(x + 3, y, MouseButton::Primary, 0);
  EXPECT_EQ(d.form.nextDeadline(), 300);
}

TEST(Routing, OnlyThePrimaryButtonClicks) {
  Driver d;
  const auto [x, y] = Driver::middle(El::id11);
  d.form.mousePress(x, y, MouseButton::Other, 1, 0);
  d.form.mouseRelease(x, y, MouseButton::Other, 0);
  EXPECT_FALSE(d.form.nextDeadline());
}

TEST(Routing, TheSecondPressOfADoubleClickIsNotAClick) {
  Driver d;
  prepare(d, Board::Img1Shown);
  // The first click dismisses the photograph; the second press lands where
  // word 2 starts now that nothing covers it, and must not start it.
  const auto [x, y] = Driver::middle(El::id21);
  d.click(x, y, 1);
  EXPECT_FALSE(d.visible(El::Img1));
  d.click(x, y, 2);
  EXPECT_FALSE(d.form.nextDeadline());
  // A third quick press is a click again.
  d.click(x, y, 3);
  EXPECT_TRUE(d.form.nextDeadline());
}

TEST(ExitButton, KeysThatActivateItAndKeysThatDoNot) {
  struct Case {
    Key key;
    bool ends;
  };
  for (const Case c : {Case{Key::Space, true}, Case{Key::Enter, true}, Case{Key::KeypadEnter, true},
                       Case{Key::Tab, false}, Case{Key::Escape, false}, Case{Key::Other, false}}) {
    Driver d;
    d.form.keyPress(c.key, 0);
    EXPECT_EQ(d.form.ended(), c.ends) << static_cast<int>(c.key);
  }
}

TEST(ExitButton, ClickHappensOnReleaseOverIt) {
  Driver d;
  d.form.mousePress(790, 565, MouseButton::Primary, 1, 0);
  EXPECT_TRUE(d.form.buttonLook().pressed);
  EXPECT_FALSE(d.form.ended());
  // Dragged off, it pops up; back on, it is pressed again.
  d.form.mouseMove(700, 500);
  EXPECT_FALSE(d.form.buttonLook().pressed);
  d.form.mouseMove(790, 565);
  EXPECT_TRUE(d.form.buttonLook().pressed);
  d.form.mouseRelease(791, 566, MouseButton::Primary, 0);
  EXPECT_TRUE(d.form.ended());
}

TEST(ExitButton, APressReleasedElsewhereDoesNothing) {
  Driver d;
  d.form.mousePress(790, 565, MouseButton::Primary, 1, 0);
  d.form.mouseRelease(700, 500, MouseButton::Primary, 0);
  EXPECT_FALSE(d.form.ended());
  EXPECT_FALSE(d.form.buttonLook().pressed);
  // Nor does a press elsewhere released on the button.
  d.form.mousePress(700, 500, MouseButton::Primary, 1, 0);
  d.form.mouseRelease(790, 565, MouseButton::Primary, 0);
  EXPECT_FALSE(d.form.ended());
}

TEST(ExitButton, EndingStopsEveryTimerAndEveryHandler) {
  Driver d;
  d.click(El::id11);
  d.advanceBy(900);
  d.form.closeRequested();
  EXPECT_TRUE(d.form.ended());
  EXPECT_FALSE(d.form.nextDeadline());
  const auto counter = d.form.shared().counter;
  EXPECT_FALSE(d.form.deliverDueTick(100000));
  d.click(El::id21);
  EXPECT_EQ(d.form.shared().counter, counter);
}

TEST(StartUp, FormLoadHidesEveryPictureBoxAndNothingElse) {
  core::Form1 form;
  for (int w = 1; w <= 7; ++w) {
    EXPECT_TRUE(form.elements().visible(core::kLayout[core::index(El::Img1) + w - 1].el));
  }
  form.Form_Load();
  for (const core::LayoutRow& s : core::kLayout) {
    SCOPED_TRACE(s.name);
    if (s.kind == core::Kind::Timer) {
      EXPECT_FALSE(form.elements().timerEnabled(s.el));
    } else {
      EXPECT_EQ(form.elements().visible(s.el), s.kind != core::Kind::PictureBox);
    }
    if (s.kind == core::Kind::Label) {
      EXPECT_EQ(form.elements().textColor(s.el), core::kBlack);
    }
  }
  EXPECT_EQ(form.elements().text(El::tree), "");
  EXPECT_FALSE(form.nextDeadline());
}

TEST(Painting, DrawingOrderIsBackgroundThenLargestRankFirstThenTheButton) {
  using What = core::DrawItem::What;
  Driver d;
  auto items = d.form.drawList();
  ASSERT_EQ(items.size(), 2u + 17u + 1u);  // an empty tree draws nothing
  EXPECT_EQ(items[0].what, What::BackgroundColor);
  EXPECT_EQ(items[1].what, What::BackgroundPicture);
  EXPECT_EQ(items[2].el, El::id22);
  EXPECT_EQ(items[18].el, El::id71);
  for (std::size_t i = 3; i < 19; ++i) EXPECT_GT(core::index(items[i - 1].el), core::index(items[i].el));
  EXPECT_EQ(items.back().what, What::Button);

  prepare(d, Board::Img6Shown);
  items = d.form.drawList();
  ASSERT_GE(items.size(), 3u);
  EXPECT_EQ(items[items.size() - 3].el, El::Img6);
  EXPECT_EQ(items[items.size() - 2].el, El::tree);
  EXPECT_EQ(items.back().what, What::Button);
}

}  // namespace
