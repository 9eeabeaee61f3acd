// The real window under trouble: a dying X server, a flood of clicks, a
// long run.
#include <gtest/gtest.h>
// clang-format off
#include <X11/keysym.h>
// clang-format on
#include <sys/wait.h>

#include <algorithm>
#include <thread>

#include "core/words.h"
#include "ink.h"
#include "x_session.h"

namespace {

using core::Color;
using core::El;
using core::inClient;
using core::PixelRect;
using onscreen::Clock;
using onscreen::eventually;
using onscreen::Session;
using testing_support::isDark;
using testing_support::isRed;
using namespace std::chrono_literals;

// A pixel in the middle of a stroke of the label's letters: the darkest one,
// away from the antialiased edges that mix with the sky.
std::pair<int, int> strokeOf(Session& s, El e) {
  const PixelRect r = inClient(e);
  const auto px = s.grab(r);
  const auto darkest =
      std::min_element(px.begin(), px.end(), [](Color a, Color b) { return a.r + a.g + a.b < b.r + b.g + b.b; });
  if (darkest == px.end() || !isDark(*darkest)) return {-1, -1};
  const auto i = static_cast<int>(darkest - px.begin());
  return {r.x + i % r.w, r.y + i / r.w};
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
    const char now = isRed(c) ? 'r' : isDark(c) ? 'k' : '?';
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

}  // namespace
