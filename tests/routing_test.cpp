// Click routing, keys and the exit button, through the same entry points the
// event loop uses.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "form_driver.h"

namespace {

using core::El;
using core::Key;
using core::MouseButton;
using testing_support::Driver;

// Board states that prepare() can reach. Every test builds a fresh Driver, whose constructor has
// already run Form_Load and marked the board painted.
enum class Board { Start, Word3Cleared, Img6Shown, Img1Shown };

// Brings a fresh board into the state, by clicks and ticks only.
void prepare(Driver& d, Board b) {
  // Each state after Start clicks the middle of an element's rectangle and then lets 3000
  // simulated ms pass. advanceBy delivers each tick at its own deadline, so the timers run just as
  // the event loop would run them.
  switch (b) {
    case Board::Start: break;
    case Board::Word3Cleared:
      d.click(El::id31);
      d.advanceBy(3000);
      // The second click, on Img3 after its word has run, is what the Word3Cleared cases rely on.
      // In that state kHits expects id31's area to fall through to id72, and a syllable's area to
      // fall through to the window.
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

// One hit-test expectation. It gives a point in client-area pixels, the board state that judges
// it, and the element expected on top.
struct HitCase {
  const char* what;
  Board board;
  int x, y;
  std::optional<El> expected;  // nullopt: the window itself
};

// Many points sit on an edge. The button is hit at 800,575 but not at 790,576, so 575 is its last
// row. The client area is 816 x 590, so x 816 and y 590 miss even where a rectangle overhangs.
// Where id31 overlaps id72, id31 wins. On row 64, which tree shares with id52, tree wins, and y 65
// goes to id52.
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

// A fresh Driver per case stops one case's press from pairing with the next into a double-click.
// SCOPED_TRACE names the failing case.
TEST(Routing, ThePressFindsTheTopmostVisibleElement) {
  for (const HitCase& c : kHits) {
    SCOPED_TRACE(c.what);
    Driver d;
    prepare(d, c.board);
    EXPECT_EQ(d.form.hitTest(c.x, c.y), c.expected);
  }
}

// An empty nextDeadline() means no timer was started. damaged() false means nothing needs
// repainting since the constructor's markPainted().
TEST(Routing, ClicksWithoutAHandlerChangeNothing) {
  // A syllable that does not start a word, the caption, the sky.
  for (El e : {El::id12, El::id72, El::id62, El::tree}) {
    Driver d;
    d.click(e);
    EXPECT_FALSE(d.form.nextDeadline()) << core::layoutOf(e).name;
    EXPECT_FALSE(d.form.elements().damaged()) << core::layoutOf(e).name;
  }
}

// The press on id11 is released over the sky: no click, so no timer.
TEST(Routing, APressAndAReleaseOnDifferentElementsIsNoClick) {
  Driver d;
  const auto [x, y] = Driver::middle(El::id11);
  d.form.mousePress(x, y, MouseButton::Primary, 0);
  d.form.mouseRelease(20, 500, MouseButton::Primary, 0);
  EXPECT_FALSE(d.form.nextDeadline());
  // A press that ends on the same element is a click wherever it wandered.
  d.form.mousePress(x, y, MouseButton::Primary, 1000);
  d.form.mouseMove(20, 500);
  d.form.mouseRelease(x + 3, y, MouseButton::Primary, 1000);
  // A click on a starter arms its first tick 300 ms after the release's time: 1000 + 300 = 1300.
  EXPECT_EQ(d.form.nextDeadline(), 1300);
}

TEST(Routing, OnlyThePrimaryButtonClicks) {
  Driver d;
  const auto [x, y] = Driver::middle(El::id11);
  // Press and release with a button other than Primary never click, even on the same element.
  d.form.mousePress(x, y, MouseButton::Other, 0);
  d.form.mouseRelease(x, y, MouseButton::Other, 0);
  EXPECT_FALSE(d.form.nextDeadline());
}

TEST(Routing, TheSecondPressOfADoubleClickIsNotAClick) {
  Driver d;
  prepare(d, Board::Img1Shown);
  // The first click dismisses the photograph; the second press lands where
  // word 2 starts now that nothing covers it, and must not start it.
  const auto [x, y] = Driver::middle(El::id21);
  // now is 3000 after prepare, so the click happens at 3000 and hides Img1 at once.
  d.click(x, y);
  EXPECT_FALSE(d.visible(El::Img1));
  d.now += 200;
  // 200 ms later and 2 px across, 1 px down lies within the default 400 ms and 5 px. The press
  // pairs with the first one and starts nothing.
  d.click(x + 2, y - 1);
  EXPECT_FALSE(d.form.nextDeadline());
  // A third quick press is a click again.
  d.now += 200;
  // A pair ends at its second press, so this third press begins a new pair and clicks.
  d.click(x, y);
  EXPECT_TRUE(d.form.nextDeadline());
}

// A child clicks the sky just beside "ШИ", then "ШИ" itself.
TEST(Routing, TwoPressesFurtherApartThanTheDesktopsDistanceAreTwoClicks) {
  // The first press lands 10 px left of id11, on the sky. The asserts confirm both points on the
  // board before the settings are tried.
  const int x = 104;  // the left edge of id11's rectangle
  const int y = 260;
  ASSERT_EQ(Driver().form.hitTest(x, y), El::id11);
  ASSERT_EQ(Driver().form.hitTest(x - 10, y), std::nullopt);
  struct Case {
    core::DoubleClick settings;
    bool starts;
  };
  // Each setting is {timeMs, across, down}. The 300 ms gap is inside every time here, so distance
  // decides: |dx| 10 against across and |dy| 0 against down, each inclusive. For example
  // {400,10,0} pairs because 10 <= 10 and 0 <= 0, while {400,9,40} gives two clicks because 10 >
  // 9.
  for (const Case c : {Case{{}, true}, Case{{400, 9, 9}, true}, Case{{400, 10, 10}, false}, Case{{700, 40, 40}, false},
                       Case{{400, 10, 0}, false}, Case{{400, 9, 40}, true}}) {
    SCOPED_TRACE(::testing::Message() << c.settings.timeMs << " ms, " << c.settings.across << " x "
                                      << c.settings.down << " px");
    Driver d;
    d.form.setDoubleClick(c.settings);
    d.click(x - 10, y);
    d.now += 300;
    d.click(x, y);
    EXPECT_EQ(d.form.nextDeadline().has_value(), c.starts);
  }
}

// Each press lands on the exit button and is released off it: the button
// looks pressed exactly when the press begins a click, and nothing ends.
TEST(DoubleClick, WhichPressesBeginAClick) {
  struct Press {
    int dx, dy;  // from the button's middle
    core::Millis at;
    MouseButton button;
    bool clicks;
  };
  // buttonLook().pressed right after a press shows whether that press began a click. The release
  // at 700,500 is off the button, so the game never ends.
  constexpr MouseButton L = MouseButton::Primary;
  constexpr MouseButton R = MouseButton::Other;
  struct Case {
    const char* what;
    core::DoubleClick settings;
    std::vector<Press> presses;
  };
  // The defaults read off these cases are 400 ms and 5 px each way, inclusive: 1400 pairs with
  // 1000, 1401 does not, and offset 5 pairs while 6 does not. A press of another button parts a
  // pair. A time setting of 0 pairs only equal times, and a negative one pairs nothing.
  const Case cases[] = {
      {"the first press ever, at the clock's start", {}, {{0, 0, 0, L, true}}},
      {"the first press ever, late", {}, {{0, 0, 90'000'000, L, true}}},
      {"at the same moment and place", {}, {{0, 0, 1000, L, true}, {0, 0, 1000, L, false}}},
      {"time just inside", {}, {{0, 0, 1000, L, true}, {0, 0, 1400, L, false}}},
      {"time just outside", {}, {{0, 0, 1000, L, true}, {0, 0, 1401, L, true}}},
      {"distance inside, a square's corner", {}, {{0, 0, 1000, L, true}, {5, -5, 1100, L, false}}},
      {"the other corner", {}, {{0, 0, 1000, L, true}, {-5, 5, 1100, L, false}}},
      {"distance outside across", {}, {{0, 0, 1000, L, true}, {-6, 0, 1100, L, true}}},
      {"distance outside down", {}, {{0, 0, 1000, L, true}, {0, 6, 1100, L, true}}},
      {"odd presses click, even ones do not",
       {},
       {{0, 0, 1000, L, true}, {0, 0, 1100, L, false}, {0, 0, 1200, L, true}, {0, 0, 1300, L, false}}},
      {"a press too far begins a new pair", {}, {{0, 0, 1000, L, true}, {6, 0, 1100, L, true}, {6, 1, 1200, L, false}}},
      {"a press too late begins a new pair",
       {},
       {{0, 0, 1000, L, true}, {0, 0, 1500, L, true}, {0, 0, 1800, L, false}}},
      {"another button in between parts the pair",
       {},
       {{0, 0, 1000, L, true}, {0, 0, 1100, R, false}, {0, 0, 1200, L, true}, {0, 0, 1300, L, false}}},
      {"another button first is no first press",
       {},
       {{0, 0, 1000, R, false}, {0, 0, 1100, L, true}, {0, 0, 1200, L, false}}},
      {"the X server's clock wrapped between the presses", {}, {{0, 0, 4'294'967'000, L, true}, {0, 0, 100, L, true}}},
      {"a desktop's wider setting", {700, 40, 40}, {{0, 0, 1000, L, true}, {-7, 7, 1700, L, false}}},
      {"no time at all", {0, 5, 5}, {{0, 0, 1000, L, true}, {0, 0, 1000, L, false}, {0, 0, 1001, L, true}}},
      {"no distance at all", {400, 0, 0}, {{0, 0, 1000, L, true}, {1, 0, 1000, L, true}, {1, 0, 1000, L, false}}},
      {"a negative time makes no double-clicks", {-1, 5, 5}, {{0, 0, 1000, L, true}, {0, 0, 1000, L, true}}},
      {"a rectangle wider than high, as Windows has it", {500, 20, 2},
       {{0, 0, 1000, L, true}, {20, 2, 1100, L, false}, {0, 0, 1200, L, true}, {0, 3, 1300, L, true}}},
  };
  const auto [mx, my] = Driver::middle(El::Command1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Driver d;
    d.form.setDoubleClick(c.settings);
    // Each release uses the same button as its press, so only the press decides.
    for (std::size_t i = 0; i < c.presses.size(); ++i) {
      const Press& p = c.presses[i];
      d.form.mousePress(mx + p.dx, my + p.dy, p.button, p.at);
      EXPECT_EQ(d.form.buttonLook().pressed, p.clicks) << "press " << i + 1;
      d.form.mouseRelease(700, 500, p.button, p.at);
    }
    EXPECT_FALSE(d.form.ended());
  }
}

// The first click comes under one setting and the second, 600 ms later and 10 px right, under the
// other. Widened to 700 ms and 40 px, 600 <= 700 pairs the presses and nothing starts. Narrowed to
// the default 400 ms, they are two clicks and the word starts.
TEST(DoubleClick, ANewSettingJudgesTheNextPress) {
  // The sky beside "ШИ", then "ШИ", 600 ms apart, the setting changed between.
  for (const bool widened : {true, false}) {
    SCOPED_TRACE(widened ? "widened" : "narrowed");
    const core::DoubleClick narrow{};
    const core::DoubleClick wide{700, 40, 40};
    Driver d;
    d.form.setDoubleClick(widened ? narrow : wide);
    d.click(94, 260);
    d.form.setDoubleClick(widened ? wide : narrow);
    d.now += 600;
    d.click(104, 260);
    EXPECT_EQ(d.form.nextDeadline().has_value(), !widened);
  }
}

TEST(ExitButton, KeysThatActivateItAndKeysThatDoNot) {
  struct Case {
    Key key;
    bool ends;
  };
  // Space, Enter and KeypadEnter end the game through the exit button. Tab, Escape and other keys
  // leave it running.
  for (const Case c : {Case{Key::Space, true}, Case{Key::Enter, true}, Case{Key::KeypadEnter, true},
                       Case{Key::Tab, false}, Case{Key::Escape, false}, Case{Key::Other, false}}) {
    Driver d;
    d.form.keyPress(c.key);
    EXPECT_EQ(d.form.ended(), c.ends) << static_cast<int>(c.key);
  }
}

// While the primary button is held, the button's pressed look follows whether the pointer is over
// it. The click happens only if the release lands on it.
TEST(ExitButton, ClickHappensOnReleaseOverIt) {
  Driver d;
  d.form.mousePress(790, 565, MouseButton::Primary, 0);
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

// The failed press leaves the button popped up. A press elsewhere released over it does not end
// the game either.
TEST(ExitButton, APressReleasedElsewhereDoesNothing) {
  Driver d;
  d.form.mousePress(790, 565, MouseButton::Primary, 0);
  d.form.mouseRelease(700, 500, MouseButton::Primary, 0);
  EXPECT_FALSE(d.form.ended());
  EXPECT_FALSE(d.form.buttonLook().pressed);
  // Nor does a press elsewhere released on the button.
  d.form.mousePress(700, 500, MouseButton::Primary, 0);
  d.form.mouseRelease(790, 565, MouseButton::Primary, 0);
  EXPECT_FALSE(d.form.ended());
}

// At 900 ms the word's timers are still running. After closeRequested no deadline is left, a due
// tick delivers nothing, and a click on id21 leaves the shared counter unchanged.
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
    // The loop reads kLayout[index(Img1) + w - 1] for w 1 to 7. It therefore relies on the seven
    // picture boxes sitting one after another from Img1, all visible before Form_Load.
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
  auto items = d.form.drawList().items;
  // 2 background items, 17 elements and 1 button. The count relies on tree being empty, since an
  // empty tree draws nothing.
  ASSERT_EQ(items.size(), 2u + 17u + 1u);  // an empty tree draws nothing
  EXPECT_EQ(items[0].what, What::WindowColor);
  EXPECT_EQ(items[1].what, What::Sky);
  EXPECT_EQ(items[2].el, El::id22);
  EXPECT_EQ(items[18].el, El::id71);
  // Items 2 to 18 fall strictly in layout index, from id22 down to id71.
  for (std::size_t i = 3; i < 19; ++i) EXPECT_GT(core::index(*items[i - 1].el), core::index(*items[i].el));
  EXPECT_EQ(items.back().what, What::Button);

  // With Img6 showing, the photograph is drawn before tree and the button. That order matches the
  // hit tests where tree and the button stay above a photograph.
  prepare(d, Board::Img6Shown);
  items = d.form.drawList().items;
  ASSERT_GE(items.size(), 3u);
  EXPECT_EQ(items[items.size() - 3].el, El::Img6);
  EXPECT_EQ(items[items.size() - 2].el, El::tree);
  EXPECT_EQ(items.back().what, What::Button);
}

}  // namespace
