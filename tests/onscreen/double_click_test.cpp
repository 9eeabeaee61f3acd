// Double-clicks on the real window: the desktop's time and distance, read
// from XSETTINGS where a settings manager runs (xsettingsd here), the X
// desktops' defaults (400 ms, 5 pixels) where none does.
#include <gtest/gtest.h>
// clang-format off
#include <X11/Xlib.h>
// clang-format on
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>

#include "core/desktop.h"
#include "ink.h"
#include "platform/x_property.h"
#include "x_session.h"

namespace {

using core::DoubleClick;
using core::El;
using core::inClient;
using core::PixelRect;
using onscreen::Clock;
using onscreen::eventually;
using onscreen::Session;
using testing_support::isDark;
using testing_support::isRed;
using namespace std::chrono_literals;

// xsettingsd on the tests' X server, publishing a config file of its own.
// Stopped when destroyed (and, as every child of the harness, when the test
// process dies first), so that no manager outlives its test on the shared
// server.
class SettingsManager {
 public:
  SettingsManager(const std::string& display, const std::string& config) {
    char name[] = "/tmp/slogi-xsettingsd-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) throw std::runtime_error("mkstemp");
    close(fd);
    file_ = name;
    write(config);
    daemon_ = std::make_unique<onscreen::Game>(display, std::vector<std::string>{"-c", file_}, "xsettingsd");
  }
  ~SettingsManager() {
    stop();
    std::remove(file_.c_str());
  }
  SettingsManager(const SettingsManager&) = delete;
  SettingsManager& operator=(const SettingsManager&) = delete;

  // xsettingsd reads its file again on SIGHUP and publishes what changed.
  void reload(const std::string& config) {
    write(config);
    ::kill(daemon_->pid(), SIGHUP);
  }

  void stop() { daemon_->stopBySignal(SIGTERM, 5s); }

 private:
  void write(const std::string& config) { std::ofstream(file_) << config; }
  std::string file_;
  std::unique_ptr<onscreen::Game> daemon_;
};

const char kWide[] = "Net/DoubleClickDistance 40\nNet/DoubleClickTime 700\n";

// The double-click settings that the manager of screen 0 publishes now, as
// the game reads them; nullopt while no manager runs.
std::optional<DoubleClick> published(Display* dpy) {
  const Window owner = XGetSelectionOwner(dpy, XInternAtom(dpy, "_XSETTINGS_S0", False));
  if (owner == None) return std::nullopt;
  const Atom settings = XInternAtom(dpy, "_XSETTINGS_SETTINGS", False);
  // The manager may be ending: a window gone is no settings, not a failure.
  XSync(dpy, False);
  const platform::x11::ErrorTrap trap(dpy);
  const auto p = platform::x11::readProperty(dpy, owner, settings, settings, 1 << 16);
  std::optional<std::vector<core::XSetting>> parsed;
  if (p && p->format == 8) parsed = core::parseXSettings(p->bytes);
  return parsed ? std::optional(core::doubleClickFrom(*parsed)) : std::nullopt;
}

// Waits until the manager of screen 0 publishes `want`, or until none runs
// when `want` is nullopt.
bool publishes(onscreen::Screen& x, std::optional<DoubleClick> want) {
  return eventually([&] { return published(x.dpy()) == want; }, 10s);
}

// Whether a MANAGER message announcing a new settings manager has come to
// the root window since the last call; `dpy` selects StructureNotify there.
bool managerAnnounced(Display* dpy) {
  const Atom manager = XInternAtom(dpy, "MANAGER", False);
  XEvent e;
  bool seen = false;
  while (XCheckTypedWindowEvent(dpy, DefaultRootWindow(dpy), ClientMessage, &e)) {
    seen = seen || e.xclient.message_type == manager;
  }
  return seen;
}

// A child misses "ШИ" by 10 pixels, on the sky to its left, and clicks it
// 0.3 s later.
void skyThenShi(Session& s) {
  const PixelRect shi = inClient(El::id11);
  const int y = shi.y + shi.h / 2;
  s.click(shi.x - 10, y);
  std::this_thread::sleep_for(300ms);
  s.click(shi.x, y);
  s.moveTo(300, 500);  // off the label, not to hide its letters
}

int redIn(Session& s, const PixelRect& r) {
  const auto px = s.grab(r);
  return static_cast<int>(std::count_if(px.begin(), px.end(), isRed));
}

bool shiTurnsRed(Session& s) {
  return eventually([&] { return redIn(s, inClient(El::id11)) > 150; }, 3s);
}

bool shiStaysBlack(Session& s, std::chrono::milliseconds span) {
  const PixelRect shi = inClient(El::id11);
  const auto end = Clock::now() + span;
  while (Clock::now() < end) {
    if (redIn(s, shi) > 0) return false;
    std::this_thread::sleep_for(20ms);
  }
  const auto px = s.grab(shi);
  return std::count_if(px.begin(), px.end(), isDark) > 150;
}

TEST(DoubleClickOnScreen, WithoutASettingsManagerTenPixelsApartAreTwoClicks) {
  onscreen::Screen x(Session::sharedDisplay());
  ASSERT_EQ(published(x.dpy()), std::nullopt) << "a settings manager left running";
  Session s;
  skyThenShi(s);
  EXPECT_TRUE(shiTurnsRed(s)) << "the press on \"ШИ\" was taken for a double-click's second";
}

TEST(DoubleClickOnScreen, AManagersDistanceMakesThemOneDoubleClickUntilItEnds) {
  onscreen::Screen x(Session::sharedDisplay());
  SettingsManager manager(Session::sharedDisplay(), kWide);
  ASSERT_TRUE(publishes(x, DoubleClick{700, 40, 40}))
      << "xsettingsd did not take _XSETTINGS_S0 (is the package xsettingsd installed?)";
  Session s;
  skyThenShi(s);
  ASSERT_TRUE(shiStaysBlack(s, 1500ms)) << "the second press of a double-click started the word";
  // Its window goes with it, and the game hears of that before the presses
  // that follow.
  manager.stop();
  ASSERT_TRUE(publishes(x, std::nullopt));
  skyThenShi(s);
  EXPECT_TRUE(shiTurnsRed(s)) << "the manager's settings outlived it";
}

// The settings change while the game runs: a manager starts (its MANAGER
// message), then publishes a new distance (its property changes). Each
// change reaches the game's connection before the presses that follow it, so
// the game has taken it in before it sees them.
TEST(DoubleClickOnScreen, TheGameFollowsTheSettingsWhileItRuns) {
  onscreen::Screen x(Session::sharedDisplay());
  ASSERT_EQ(published(x.dpy()), std::nullopt) << "a settings manager left running";
  Session s;
  XSelectInput(x.dpy(), DefaultRootWindow(x.dpy()), StructureNotifyMask);
  SettingsManager manager(Session::sharedDisplay(), kWide);
  ASSERT_TRUE(eventually([&] { return managerAnnounced(x.dpy()); }, 10s))
      << "xsettingsd did not announce itself (is the package xsettingsd installed?)";
  ASSERT_TRUE(publishes(x, DoubleClick{700, 40, 40}));
  skyThenShi(s);
  ASSERT_TRUE(shiStaysBlack(s, 1500ms)) << "a manager that started after the game went unheard";

  manager.reload("Net/DoubleClickDistance 5\nNet/DoubleClickTime 700\n");
  ASSERT_TRUE(publishes(x, DoubleClick{700, 5, 5}));
  skyThenShi(s);
  EXPECT_TRUE(shiTurnsRed(s)) << "a changed setting went unheard";
}

}  // namespace
