// The word catalogue and the reveal cycle, driven through the window's click
// routing and timer schedule with a simulated clock.
#include "core/reveal.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "core/words.h"
#include "form_driver.h"

namespace {

using core::El;
using core::kBlack;
using core::kRed;
using core::WordEntry;
using testing_support::Driver;

TEST(Catalogue, ALookupGoesByElementNeverByText) {
  for (const WordEntry& row : core::kWords) {
    SCOPED_TRACE(row.wholeWord);
    for (El e : {row.starterLabel, row.pictureBox, row.blinkTimer}) EXPECT_EQ(core::wordOf(e), &row);
    EXPECT_EQ(&core::word(row.number), &row);
  }
  // "ЛО" stands on two labels, neither of them a starter.
  EXPECT_EQ(core::wordOf(El::id12), nullptr);
  EXPECT_EQ(core::wordOf(El::id42), nullptr);
  EXPECT_EQ(core::wordOf(El::tree), nullptr);
  EXPECT_EQ(core::wordOf(El::Command1), nullptr);
}

// What one word alone does, tick by tick, for every word.
TEST(Reveal, OneWordAloneBlinksNineTimesAndRevealsOnTheTenthTick) {
  struct Step {
    std::int64_t counter;
    int phase;
    core::Color labels;
  };
  const Step kSteps[] = {
      {2, 2, kRed},   {3, 1, kBlack}, {4, 2, kRed},   {5, 1, kBlack}, {6, 2, kRed},
      {7, 1, kBlack}, {8, 2, kRed},   {9, 1, kBlack}, {10, 2, kRed},  {11, 2, kRed},
  };
  for (const WordEntry& row : core::kWords) {
    SCOPED_TRACE(row.wholeWord);
    Driver d;
    d.click(row.starterLabel);
    EXPECT_EQ(d.form.shared().counter, 1);
    EXPECT_EQ(d.form.shared().phase, 1);
    for (int tick = 1; tick <= 10; ++tick) {
      SCOPED_TRACE(tick);
      const Step& s = kSteps[tick - 1];
      EXPECT_EQ(d.advanceTo(300 * tick - 1), 0);
      EXPECT_EQ(d.advanceTo(300 * tick), 1);
      EXPECT_EQ(d.form.shared().counter, s.counter);
      EXPECT_EQ(d.form.shared().phase, s.phase);
      for (const core::Syllable& syl : row.syllables) EXPECT_EQ(d.color(syl.label), s.labels);
      const bool revealed = tick == 10;
      EXPECT_EQ(d.visible(row.pictureBox), revealed);
      EXPECT_EQ(d.tree(), revealed ? row.wholeWord : "");
      EXPECT_EQ(d.form.elements().timerEnabled(row.blinkTimer), !revealed);
    }
    EXPECT_EQ(d.advanceBy(60'000), 0) << "no tick after the reveal";
    // The picture click takes the photograph, every syllable and the word.
    d.click(row.pictureBox);
    EXPECT_FALSE(d.visible(row.pictureBox));
    for (const core::Syllable& syl : row.syllables) EXPECT_FALSE(d.visible(syl.label));
    EXPECT_EQ(d.tree(), "");
    EXPECT_EQ(d.form.shared().counter, 11) << "a picture click leaves the count alone";
  }
}

TEST(Reveal, ClickingABlinkingStarterAgainRestartsTheCount) {
  Driver d;
  d.click(El::id11);
  d.advanceTo(700);  // two ticks: red, then black
  EXPECT_EQ(d.color(El::id11), kBlack);
  d.click(El::id11);
  EXPECT_EQ(d.form.shared().counter, 1);
  EXPECT_EQ(d.form.nextDeadline(), 900) << "the timer keeps its beat";
  d.advanceTo(3300);  // nine ticks after the second click
  EXPECT_FALSE(d.visible(El::Img1));
  d.advanceTo(3600);
  EXPECT_TRUE(d.visible(El::Img1));
}

// Word A (1) clicked at 0 ms, word B (2) at 1000 ms.
TEST(Reveal, ASecondWordOvertakesTheFirst) {
  struct Step {
    core::Millis at;
    std::int64_t counter;
    core::Color a, b;
    bool bRevealed;
  };
  const Step kSteps[] = {
      {1200, 2, kRed, kBlack, false},   {1300, 3, kRed, kBlack, false},   {1500, 4, kRed, kBlack, false},
      {1600, 5, kRed, kBlack, false},   {1800, 6, kRed, kBlack, false},   {1900, 7, kRed, kBlack, false},
      {2100, 8, kRed, kBlack, false},   {2200, 9, kRed, kBlack, false},   {2400, 10, kRed, kBlack, false},
      {2500, 11, kRed, kBlack, true},   {2700, 12, kBlack, kBlack, true}, {3000, 13, kRed, kBlack, true},
      {3300, 14, kBlack, kBlack, true},
  };
  Driver d;
  d.click(El::id11);
  d.advanceTo(1000);
  d.click(El::id21);
  EXPECT_EQ(d.form.shared().counter, 1);
  for (const Step& s : kSteps) {
    SCOPED_TRACE(s.at);
    EXPECT_EQ(d.advanceTo(s.at), 1);
    EXPECT_EQ(d.form.shared().counter, s.counter);
    EXPECT_EQ(d.color(El::id11), s.a);
    EXPECT_EQ(d.color(El::id12), s.a);
    EXPECT_EQ(d.color(El::id21), s.b);
    EXPECT_EQ(d.visible(El::Img2), s.bRevealed);
    EXPECT_FALSE(d.visible(El::Img1));
  }
  EXPECT_EQ(d.tree(), "ЛОБЗИК");

  // Dismissing B leaves A blinking in view; a click on "ШИ" starts it afresh.
  d.click(El::Img2);
  EXPECT_TRUE(d.form.elements().timerEnabled(El::Timer1));
  EXPECT_EQ(d.advanceTo(3600), 1);
  EXPECT_EQ(d.form.shared().counter, 15);
  d.click(El::id11);
  EXPECT_EQ(d.advanceBy(2700), 9);
  EXPECT_FALSE(d.visible(El::Img1));
  EXPECT_EQ(d.advanceBy(300), 1);
  EXPECT_TRUE(d.visible(El::Img1));
  EXPECT_EQ(d.tree(), "ШИЛО");
}

TEST(Reveal, WhileAPhotographShowsOnlyItsOwnClickClearsIt) {
  Driver d;
  d.click(El::id11);
  d.advanceBy(3000);
  ASSERT_TRUE(d.visible(El::Img1));
  // Inside tree: tree has no handler and lies above the photograph.
  d.click(100, 30);
  EXPECT_TRUE(d.visible(El::Img1));
  // Every starter lies under the photograph: a click on one clears word 1
  // and starts nothing.
  d.click(El::id21);
  EXPECT_FALSE(d.visible(El::Img1));
  EXPECT_FALSE(d.visible(El::id11));
  EXPECT_FALSE(d.form.nextDeadline());
  EXPECT_TRUE(d.visible(El::id21));
}

TEST(Reveal, Img6LeavesAStripThatDoesNotDismissIt) {
  Driver d;
  d.click(El::id61);
  d.advanceBy(3000);
  ASSERT_TRUE(d.visible(El::Img6));
  d.click(814, 150);  // id62, no handler
  d.click(815, 400);  // the window
  EXPECT_TRUE(d.visible(El::Img6));
  EXPECT_EQ(d.tree(), "ПАССАТИЖИ");
  d.advanceBy(1000);  // a click of its own, not the second press of a double-click
  d.click(813, 400);
  EXPECT_FALSE(d.visible(El::Img6));
  for (El e : {El::id61, El::id62, El::id63, El::id64}) EXPECT_FALSE(d.visible(e));
}

TEST(Reveal, AClearedStarterNoLongerCoversTheLabelBelow) {
  Driver d;
  d.click(El::id31);
  d.advanceBy(3000);
  d.click(El::Img3);
  d.markClean();
  d.click(540, 195);  // where id31 overlapped id72
  EXPECT_FALSE(d.form.nextDeadline());
  EXPECT_FALSE(d.form.elements().damaged());
}

TEST(Reveal, APictureClickLeavesAnotherRunningTimerRunning) {
  Driver d;
  d.click(El::id41);
  d.advanceBy(600);
  d.click(El::id51);  // overtakes word 4
  d.advanceBy(1500);
  ASSERT_TRUE(d.visible(El::Img5));
  d.click(El::Img5);
  EXPECT_TRUE(d.form.elements().timerEnabled(El::Timer4));
  const core::Color before = d.color(El::id41);
  EXPECT_EQ(d.advanceBy(300), 1);
  EXPECT_NE(d.color(El::id41), before) << "word 4 blinks on in view";
}

TEST(Reveal, WithEveryWordClearedOnlyTheExitButtonReacts) {
  Driver d;
  for (const WordEntry& row : core::kWords) {
    d.click(row.starterLabel);
    d.advanceBy(3000);
    d.click(row.pictureBox);
  }
  d.markClean();
  for (int y = 0; y < 590; y += 7) {
    for (int x = 0; x < 816; x += 7) {
      if (d.form.hitTest(x, y) != El::Command1) d.click(x, y);
    }
  }
  EXPECT_FALSE(d.form.elements().damaged());
  EXPECT_FALSE(d.form.nextDeadline());
  EXPECT_FALSE(d.form.ended());
  d.click(El::Command1);
  EXPECT_TRUE(d.form.ended());
}

TEST(Timers, ScheduleKeepsTheBeatAndNeverDoublesATick) {
  Driver d;
  d.click(El::id11);
  EXPECT_EQ(d.form.nextDeadline(), 300) << "first tick one interval after the click";
  // The loop was held up for over three periods: one tick, then the old beat.
  EXPECT_TRUE(d.form.deliverDueTick(1000));
  EXPECT_FALSE(d.form.deliverDueTick(1000));
  EXPECT_EQ(d.form.shared().counter, 2);
  EXPECT_EQ(d.form.nextDeadline(), 1200);
  // A tick handled late does not shift the ones after it.
  EXPECT_TRUE(d.form.deliverDueTick(1230));
  EXPECT_EQ(d.form.nextDeadline(), 1500);
}

TEST(Timers, TicksDueTogetherGoInWordOrder) {
  Driver d;
  d.click(El::id71);
  d.click(El::id21);
  d.click(El::id11);
  // All three fall due at 300 ms: Timer1, Timer2, Timer7, one per call.
  EXPECT_TRUE(d.form.deliverDueTick(300));
  EXPECT_EQ(d.color(El::id11), kRed);
  EXPECT_EQ(d.color(El::id21), kBlack);
  EXPECT_TRUE(d.form.deliverDueTick(300));
  EXPECT_EQ(d.color(El::id21), kBlack);  // phase was flipped by Timer1
  EXPECT_EQ(d.color(El::id71), kBlack);
  EXPECT_TRUE(d.form.deliverDueTick(300));
  EXPECT_EQ(d.color(El::id71), kRed);
  EXPECT_FALSE(d.form.deliverDueTick(300));
}

TEST(Timers, AnOvertakenTimerKeepsTickingForADayWithoutAReveal) {
  Driver d;
  d.click(El::id11);
  d.advanceTo(1000);
  d.click(El::id21);
  d.advanceTo(2500);
  ASSERT_TRUE(d.visible(El::Img2));
  d.click(El::Img2);
  const std::int64_t counter = d.form.shared().counter;
  constexpr core::Millis kDay = 24LL * 3600 * 1000;
  const int ticks = d.advanceBy(kDay);
  EXPECT_EQ(ticks, kDay / 300);
  EXPECT_EQ(d.form.shared().counter, counter + ticks);
  EXPECT_FALSE(d.visible(El::Img1));
  EXPECT_EQ(d.tree(), "");
}

// At one tick every 300 ms a count of 32 bits runs out after about twenty
// years: the count must go past it, not wrap to a negative number.
TEST(Timers, TheSharedCountGoesPastTheThirtyTwoBitLimit) {
  core::Elements board;
  const core::WordEntry& row = core::word(1);
  core::SharedCount shared{std::numeric_limits<std::int32_t>::max() - 3, 1};
  board.setVisible(row.pictureBox, false);
  board.setTimerEnabled(row.blinkTimer, true, 0);
  for (int i = 1; i <= 8; ++i) {
    core::tick(board, shared, row, 300 * i);
    EXPECT_EQ(board.textColor(El::id11), i % 2 ? kRed : kBlack);
  }
  EXPECT_EQ(shared.counter, std::int64_t{std::numeric_limits<std::int32_t>::max()} + 5);
  EXPECT_TRUE(board.timerEnabled(row.blinkTimer));
  EXPECT_FALSE(board.visible(row.pictureBox));
  EXPECT_EQ(board.text(El::tree), "");
}

}  // namespace
