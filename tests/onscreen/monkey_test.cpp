// Random play on the real window, meant to run under the sanitizers: two
// minutes of clicks and double-clicks anywhere but on the exit button.
#include <gtest/gtest.h>
// clang-format off
#include <X11/keysym.h>
// clang-format on
#include <sys/wait.h>

#include <random>
#include <thread>

#include "core/words.h"
#include "seed.h"
#include "x_session.h"

namespace {

using core::El;
using core::inClient;
using core::PixelRect;
using onscreen::Clock;
using onscreen::Session;
using namespace std::chrono_literals;

TEST(Monkey, TwoMinutesOfRandomClicksThenEnter) {
  const std::uint64_t seed = testing_support::monkeySeed();
  std::mt19937_64 rng(seed);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  Session s;
  const PixelRect button = inClient(El::Command1);
  const auto end = Clock::now() + 120s;
  long clicks = 0;
  while (Clock::now() < end) {
    int x = 0;
    int y = 0;
    do {
      // Half the time at a word's own elements, so that words are found.
      if (pick(0, 1)) {
        const core::WordEntry& row = core::word(pick(1, core::kWordCount));
        const PixelRect r = inClient(pick(0, 1) ? row.starterLabel : row.pictureBox);
        x = r.x + pick(0, r.w - 1);
        y = r.y + pick(0, r.h - 1);
      } else {
        x = pick(0, 815);
        y = pick(0, 589);
      }
    } while (button.contains(x, y) || (x > button.x - 30 && y > button.y - 30));
    const int times = pick(0, 3) == 0 ? 2 : 1;  // double-clicks too
    for (int i = 0; i < times; ++i, ++clicks) s.click(x, y);
    std::this_thread::sleep_for(std::chrono::milliseconds(pick(5, 400)));
    ASSERT_TRUE(s.game().alive()) << "seed " << seed << ": " << s.game().errors();
  }
  s.screen().key(s.window(), XK_Return);
  const auto st = s.game().waitExit(1s);
  ASSERT_TRUE(st) << "seed " << seed << ": still running a second after Enter";
  EXPECT_TRUE(WIFEXITED(*st) && WEXITSTATUS(*st) == 0) << "seed " << seed << ": " << s.game().errors();
  EXPECT_EQ(s.game().errors(), "") << "seed " << seed;
  EXPECT_GT(clicks, 300);
}

}  // namespace
