// The real window under trouble: a dying X server, a flood of clicks, a
// long run.
#include <gtest/gtest.h>
// clang-format off
#include <X11/keysym.h>
// clang-format on
#include <sys/wait.h>

#include <algorithm>
#include <thread>

#include "game/words.h"
#include "x_session.h"

namespace {

using board::Color;
using board::El;
using board::PixelRect;
using onscreen::Clock;
using onscreen::eventually;
using onscreen::rectOf;
using onscreen::Session;
using namespace std::chrono_literals;

bool isRed(Color c) { return c.r > 190 && c.g < 70 && c.b < 70; }
bool isBlack(Color c) { return c.r < 40 && c.g < 40 && c.b < 40; }

// A pixel on a stroke of the label's letters.
std::pair<int, int> strokeOf(Session& s, El e) {
  const PixelRect r = rectOf(e);
  const auto px = s.grab(r);
  for (int i = 0; i < static_cast<int>(px.size()); ++i) {
    if (isBlack(px[static_cast<std::size_t>(i)])) return {r.x + i % r.w, r.y + i / r.w};
  }
  return {-1, -1};
}

TEST(Faults, TheXServerGoingAwayEndsTheGameWithOneLine) {
  onscreen::Xvfb x;
  onscreen::Game game(x.display());
  {
    // The test's own connection goes first: it would die with the server.
    onscreen::Screen screen(x.display());
    ASSERT_TRUE(screen.waitForWindow(game.pid()));
  }
  x.kill();
  const auto st = game.waitExit(5s);
  ASSERT_TRUE(st) << "it must not hang";
  EXPECT_TRUE(WIFEXITED(*st)) << "no crash, no core dump";
  EXPECT_NE(WEXITSTATUS(*st), 0);
  const std::string err = game.errors();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("X display"), std::string::npos) << err;
}

TEST(Faults, AThousandClicksAtOnceNeitherStopNorDoubleTheBlinking) {
  Session s;
  const auto [px, py] = strokeOf(s, El::id11);
  ASSERT_GE(px, 0);
  s.clickEl(El::id11);
  const auto t0 = Clock::now();
  s.moveTo(20, 450);
  ASSERT_TRUE(eventually([&] { return isRed(s.grab({px, py, 1, 1})[0]); }, 1s));
  // The flood lands on empty sky, in the middle of the blinking.
  s.screen().burst(s.originX() + 20, s.originY() + 450, 1000);
  std::vector<double> changes;
  char last = 'r';
  while (Clock::now() - t0 < 2850ms) {
    const Color c = s.grab({px, py, 1, 1})[0];
    const char now = isRed(c) ? 'r' : isBlack(c) ? 'k' : '?';
    if (now != last) {
      changes.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
      last = now;
    }
    std::this_thread::sleep_for(2ms);
  }
  // Ticks 2 to 9 at 600 ... 2700 ms: each one colour change, none doubled,
  // none lost, each near its beat.
  ASSERT_EQ(changes.size(), 8u) << "changes seen: " << ::testing::PrintToString(changes);
  for (std::size_t i = 0; i < changes.size(); ++i) {
    EXPECT_NEAR(changes[i], 600.0 + 300.0 * static_cast<double>(i), 120.0) << i;
  }
  EXPECT_TRUE(s.game().alive());
  // And the word is still revealed on the tenth tick.
  EXPECT_TRUE(eventually([&] { return !isRed(s.grab({px, py, 1, 1})[0]); }, 1s));
}

TEST(LongRun, TwoWordsBlinkingForAMinuteDoNotGrowInMemory) {
  Session s;
  s.clickEl(El::id11);
  s.clickEl(El::id21);
  s.moveTo(20, 450);
  std::this_thread::sleep_for(3s);
  const long start = s.game().residentKb();
  // A starter click every second keeps the shared count below the reveal.
  for (int i = 0; i < 57; ++i) {
    std::this_thread::sleep_for(1s);
    s.clickEl(i % 2 ? El::id21 : El::id11);
    s.moveTo(20, 450);
  }
  const long end = s.game().residentKb();
  ASSERT_GT(start, 0);
  EXPECT_LE(end - start, 256) << start << " kB at first, " << end << " kB after a minute";
  EXPECT_TRUE(s.game().alive());
}

}  // namespace
