// A long run of the real window: two words blinking for a minute.
#include <gtest/gtest.h>

#include <thread>

#include "x_session.h"

namespace {

using core::El;
using onscreen::Session;
using namespace std::chrono_literals;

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
