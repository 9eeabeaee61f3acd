// The real window under trouble: a dying X server, a flood of clicks, a
// long run.
#include <gtest/gtest.h>
// clang-format off
#include <X11/keysym.h>
// clang-format on
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "core/words.h"
#include "ink.h"
#include "seed.h"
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
  const auto [px, py] = s.strokeOf(El::id11);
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

// Whether the process catches `sig`: from the first line of its main, not
// before (until then the dynamic loader runs, and a signal has its default
// effect, as in any program).
bool catches(pid_t pid, int sig) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (sig - 1)) & 1u;
  }
  return false;
}

TEST(Signals, SigtermAndSigintEndTheGameCleanlyAtAnyMomentOfStartUp) {
  const std::uint64_t seed = testing_support::monkeySeed();
  std::mt19937_64 rng(seed);
  const std::string& display = Session::sharedDisplay();
  for (int run = 0; run < 24; ++run) {
    const int sig = run % 2 ? SIGINT : SIGTERM;
    // From the moment the game takes the signal to well after its first
    // frame: decoding, connecting, the window, Form_Load, the event loop.
    const auto delay = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 100'000)(rng));
    SCOPED_TRACE(std::string(sig == SIGTERM ? "SIGTERM" : "SIGINT") + " " + std::to_string(delay.count()) +
                 " us after the game took it, seed " + std::to_string(seed));
    onscreen::Game game(display);
    ASSERT_TRUE(eventually([&] { return catches(game.pid(), sig) || !game.alive(); }, 5s));
    std::this_thread::sleep_for(delay);
    const auto st = game.stopBySignal(sig, 3s);
    ASSERT_TRUE(st) << "still running 3 s after the signal: killed";
    EXPECT_TRUE(WIFEXITED(*st)) << "ended by the signal itself";
    EXPECT_EQ(WEXITSTATUS(*st), 0);
    EXPECT_EQ(game.errors(), "");
  }
}

// The names of the processes running now, one entry each.
std::multiset<std::string> processNames() {
  std::multiset<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream comm(entry.path() / "comm");
    std::string name;
    if (std::getline(comm, name)) names.insert(name);
  }
  return names;
}

TEST(Processes, NothingTheGameStartsOutlivesItOnADisplayWithoutASessionBus) {
  const auto before = processNames();
  {
    onscreen::Game game(Session::sharedDisplay(), {}, onscreen::kGameExe,
                        {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"});
    onscreen::Screen screen(Session::sharedDisplay());
    const Window w = screen.waitForWindow(game.pid());
    ASSERT_TRUE(w);
    screen.key(w, XK_Return);
    const auto st = game.waitExit(3s);
    ASSERT_TRUE(st);
    EXPECT_TRUE(WIFEXITED(*st) && WEXITSTATUS(*st) == 0) << game.errors();
  }
  std::this_thread::sleep_for(500ms);
  const auto after = processNames();
  for (const char* name : {"dbus-launch", "dbus-daemon"}) {
    EXPECT_EQ(after.count(name), before.count(name)) << name;
  }
}

}  // namespace
