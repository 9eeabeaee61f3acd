// The real window against what any other client on the desktop can do: stop
// signals at any moment while the settings change, a settings "manager" that
// is the game's own window, floods of MANAGER messages, absurd frame extents
// and work areas, huge sizes, and the window destroyed. Run under the
// sanitizer build as well.
#include <gtest/gtest.h>
// clang-format off
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
// clang-format on
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <csignal>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ink.h"
#include "seed.h"
#include "x_session.h"

namespace {

using core::El;
using core::inClient;
using onscreen::Clock;
using onscreen::eventually;
using onscreen::Session;
using testing_support::isRed;
using namespace std::chrono_literals;

bool showsRed(Session& s, El e) {
  const core::PixelRect r = inClient(e, s.density());
  return eventually(
      [&] {
        const auto px = s.grab(r);
        return std::count_if(px.begin(), px.end(), isRed) > 30;
      },
      2s);
}

bool blinks(Session& s, El starter) {
  s.clickEl(starter);
  s.moveTo(2, s.density().client().h - 2);
  return showsRed(s, starter);
}

bool enterEndsWithZero(Session& s) {
  s.screen().key(s.window(), XK_Return);
  const auto st = s.game().waitExit(5s);
  return st && WIFEXITED(*st) && WEXITSTATUS(*st) == 0;
}

// A client of its own that plays the settings manager of screen 0: it owns
// the selection with `owner` and tells the root window so.
class FakeManager {
 public:
  explicit FakeManager(const std::string& display) : dpy_(XOpenDisplay(display.c_str())) {
    if (!dpy_) throw std::runtime_error("cannot connect to " + display);
    selection_ = XInternAtom(dpy_, "_XSETTINGS_S0", False);
    settings_ = XInternAtom(dpy_, "_XSETTINGS_SETTINGS", False);
    manager_ = XInternAtom(dpy_, "MANAGER", False);
    own_ = XCreateSimpleWindow(dpy_, DefaultRootWindow(dpy_), 0, 0, 1, 1, 0, 0, 0);
  }
  ~FakeManager() {
    stopChurning();
    XSetSelectionOwner(dpy_, selection_, None, CurrentTime);
    XDestroyWindow(dpy_, own_);
    XCloseDisplay(dpy_);
  }
  FakeManager(const FakeManager&) = delete;
  FakeManager& operator=(const FakeManager&) = delete;

  Window own() const { return own_; }

  void take(Window owner) {
    XSetSelectionOwner(dpy_, selection_, owner, CurrentTime);
    announce(owner, 1);
  }

  // `count` MANAGER messages naming `owner`, sent as fast as the connection
  // takes them.
  void announce(Window owner, int count) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = DefaultRootWindow(dpy_);
    e.xclient.message_type = manager_;
    e.xclient.format = 32;
    e.xclient.data.l[0] = CurrentTime;
    e.xclient.data.l[1] = static_cast<long>(selection_);
    e.xclient.data.l[2] = static_cast<long>(owner);
    for (int i = 0; i < count; ++i) XSendEvent(dpy_, DefaultRootWindow(dpy_), False, StructureNotifyMask, &e);
    XSync(dpy_, False);
  }

  // Publishes a fresh double-click time `perSecond` times a second from a
  // thread with a connection of its own, until stopChurning().
  void churn(const std::string& display, int perSecond) {
    take(own_);
    running_ = true;
    thread_ = std::thread([this, display, perSecond] {
      Display* d = XOpenDisplay(display.c_str());
      const Atom settings = XInternAtom(d, "_XSETTINGS_SETTINGS", False);
      const auto period = std::chrono::microseconds(1'000'000 / perSecond);
      std::uint32_t serial = 0;
      for (auto next = Clock::now(); running_; next += period) {
        ++serial;
        // One integer setting, least significant byte first.
        std::vector<unsigned char> b = {0, 0, 0, 0};
        for (std::uint32_t v : {serial, 1u}) {
          for (int k = 0; k < 4; ++k) b.push_back(static_cast<unsigned char>(v >> (8 * k)));
        }
        const std::string name = "Net/DoubleClickTime";
        for (int v : {0, 0, static_cast<int>(name.size()), 0}) b.push_back(static_cast<unsigned char>(v));
        b.insert(b.end(), name.begin(), name.end());
        b.push_back(0);  // padding to a multiple of four
        for (std::uint32_t v : {serial, 300u + serial % 200}) {
          for (int k = 0; k < 4; ++k) b.push_back(static_cast<unsigned char>(v >> (8 * k)));
        }
        XChangeProperty(d, own_, settings, settings, 8, PropModeReplace, b.data(), static_cast<int>(b.size()));
        XFlush(d);
        std::this_thread::sleep_until(next);
      }
      XCloseDisplay(d);
    });
  }
  void stopChurning() {
    running_ = false;
    if (thread_.joinable()) thread_.join();
  }

 private:
  Display* dpy_;
  Atom selection_, settings_, manager_;
  Window own_;
  std::atomic<bool> running_{false};
  std::thread thread_;
};

TEST(Hostile, SigtermAndSigintEndTheGameAtAnyMomentWhileTheSettingsChange) {
  const std::string& display = Session::sharedDisplay();
  FakeManager manager(display);
  manager.churn(display, 500);
  const std::uint64_t seed = testing_support::monkeySeed();
  std::mt19937_64 rng(seed);
  onscreen::Screen screen(display);
  for (int run = 0; run < 300; ++run) {
    const int sig = run % 2 ? SIGINT : SIGTERM;
    const auto delay = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 300'000)(rng));
    SCOPED_TRACE("run " + std::to_string(run) + ", " + (sig == SIGTERM ? "SIGTERM " : "SIGINT ") +
                 std::to_string(delay.count()) + " us into play, seed " + std::to_string(seed));
    onscreen::Game game(display);
    const Window w = screen.waitForWindow(game.pid());
    ASSERT_TRUE(w) << game.errors();
    // Play goes on meanwhile: a word blinks.
    int x = 0;
    int y = 0;
    screen.origin(w, x, y);
    const core::PixelRect lob = inClient(El::id21);
    screen.click(x + lob.x + lob.w / 2, y + lob.y + lob.h / 2);
    std::this_thread::sleep_for(delay);
    const auto st = game.stopBySignal(sig, 1s);
    ASSERT_TRUE(st) << "still running 1 s after the signal: killed";
    EXPECT_TRUE(WIFEXITED(*st) && WEXITSTATUS(*st) == 0);
    EXPECT_EQ(game.errors(), "");
    if (HasFatalFailure()) return;
  }
}

TEST(Hostile, TheGamesOwnWindowMadeTheSettingsOwnerLeavesItHearing) {
  Session s;
  FakeManager manager(Session::sharedDisplay());
  manager.take(s.window());
  std::this_thread::sleep_for(200ms);
  EXPECT_TRUE(blinks(s, El::id11)) << "no click reached the game";
  EXPECT_TRUE(enterEndsWithZero(s)) << s.game().errors();
  EXPECT_EQ(s.game().errors(), "");
}

TEST(Hostile, AHundredThousandManagerMessagesLoseNoInput) {
  Session s;
  FakeManager manager(Session::sharedDisplay());
  manager.take(manager.own());
  manager.announce(manager.own(), 50'000);
  manager.announce(s.window(), 25'000);
  manager.announce(DefaultRootWindow(s.screen().dpy()), 25'000);
  const auto burstEnded = Clock::now();
  EXPECT_TRUE(blinks(s, El::id21)) << "the click was lost";
  EXPECT_LT(Clock::now() - burstEnded, 2500ms) << "the game took the click late";
  EXPECT_TRUE(enterEndsWithZero(s)) << s.game().errors();
  EXPECT_EQ(s.game().errors(), "");
}

// A second client that answers _NET_REQUEST_FRAME_EXTENTS, as a window
// manager does, with whatever extents it is given; it also claims on the
// root window that a window manager runs.
class FrameAnswerer {
 public:
  FrameAnswerer(const std::string& display, std::vector<long> extents) : extents_(std::move(extents)) {
    dpy_ = XOpenDisplay(display.c_str());
    root_ = DefaultRootWindow(dpy_);
    check_ = XInternAtom(dpy_, "_NET_SUPPORTING_WM_CHECK", False);
    const long self = static_cast<long>(root_);
    XChangeProperty(dpy_, root_, check_, XA_WINDOW, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&self),
                    1);
    XSelectInput(dpy_, root_, SubstructureNotifyMask);
    XSync(dpy_, False);
    thread_ = std::thread([this] {
      const Atom request = XInternAtom(dpy_, "_NET_REQUEST_FRAME_EXTENTS", False);
      const Atom frame = XInternAtom(dpy_, "_NET_FRAME_EXTENTS", False);
      while (running_) {
        while (XPending(dpy_) > 0) {
          XEvent e;
          XNextEvent(dpy_, &e);
          if (e.type == ClientMessage && e.xclient.message_type == request) {
            XChangeProperty(dpy_, e.xclient.window, frame, XA_CARDINAL, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(extents_.data()), 4);
            XFlush(dpy_);
          }
        }
        std::this_thread::sleep_for(1ms);
      }
    });
  }
  ~FrameAnswerer() {
    running_ = false;
    thread_.join();
    XDeleteProperty(dpy_, root_, check_);
    XCloseDisplay(dpy_);
  }
  FrameAnswerer(const FrameAnswerer&) = delete;
  FrameAnswerer& operator=(const FrameAnswerer&) = delete;

 private:
  std::vector<long> extents_;
  Display* dpy_;
  Window root_;
  Atom check_;
  std::atomic<bool> running_{true};
  std::thread thread_;
};

// The window comes near the screen's size at 120 dpi, so the game asks for
// the frame: any extents leave it a board that fits, and it works.
TEST(Hostile, AbsurdFrameExtentsGiveABoardThatWorks) {
  struct Case {
    const char* what;
    std::vector<long> extents;  // left, right, top, bottom
  };
  const Case cases[] = {
      {"left 2147483647", {2147483647, 0, 0, 0}},
      {"right 2147483647", {0, 2147483647, 0, 0}},
      {"top 2147483647", {0, 0, 2147483647, 0}},
      {"bottom 2147483647", {0, 0, 0, 2147483647}},
      {"all four 2147483647", {2147483647, 2147483647, 2147483647, 2147483647}},
      {"-2147483648", {-2147483648L, -2147483648L, -2147483648L, -2147483648L}},
  };
  onscreen::Screen root(Session::sharedDisplay());
  struct Reset {
    onscreen::Screen& r;
    ~Reset() { r.setResources(""); }
  } reset{root};
  root.setResources("Xft.dpi:\t120\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FrameAnswerer wm(Session::sharedDisplay(), c.extents);
    Session s(std::nullopt);
    EXPECT_TRUE(blinks(s, El::id11));
    EXPECT_TRUE(enterEndsWithZero(s)) << s.game().errors();
    EXPECT_EQ(s.game().errors(), "");
  }
}

TEST(Hostile, AnAbsurdWorkAreaIsIgnored) {
  struct Case {
    const char* what;
    int format;
    std::vector<long> numbers;
  };
  const Case cases[] = {
      {"0 x 0", 32, {0, 0, 0, 0}},
      {"10 x 10", 32, {0, 0, 10, 10}},
      {"negative", 32, {0, 0, -1024, -768}},
      {"of format 8", 8, {}},
      {"of format 16", 16, {}},
  };
  onscreen::Screen root(Session::sharedDisplay());
  Display* dpy = root.dpy();
  const Atom workArea = XInternAtom(dpy, "_NET_WORKAREA", False);
  struct Reset {
    Display* d;
    Atom a;
    ~Reset() {
      XDeleteProperty(d, DefaultRootWindow(d), a);
      XSync(d, False);
    }
  } reset{dpy, workArea};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.format == 32) {
      XChangeProperty(dpy, DefaultRootWindow(dpy), workArea, XA_CARDINAL, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(c.numbers.data()), static_cast<int>(c.numbers.size()));
    } else {
      // Three bytes or shorts: a reader that takes them for longs reads past them.
      const unsigned char data[6] = {1, 0, 2, 0, 3, 0};
      XChangeProperty(dpy, DefaultRootWindow(dpy), workArea, XA_CARDINAL, c.format, PropModeReplace, data, 3);
    }
    XSync(dpy, False);
    Session s;  // the usual density: the screen's size stands in for the work area
    EXPECT_TRUE(blinks(s, El::id11));
    EXPECT_TRUE(enterEndsWithZero(s)) << s.game().errors();
    EXPECT_EQ(s.game().errors(), "");
  }
}

TEST(Hostile, AHugeWindowNeitherEndsNorBreaksTheGame) {
  struct Case {
    unsigned w, h;
  };
  for (const Case c : {Case{23200, 23200}, Case{32768, 32769}, Case{65535, 16385}}) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    Session s;
    onscreen::Screen other(Session::sharedDisplay());
    XResizeWindow(other.dpy(), s.window(), c.w, c.h);
    XSync(other.dpy(), False);
    // It paints at that size, tick after tick: a word blinks.
    s.clickEl(El::id21);
    std::this_thread::sleep_for(700ms);
    ASSERT_TRUE(s.game().alive()) << s.game().errors();
    XResizeWindow(other.dpy(), s.window(), 816, 590);
    XSync(other.dpy(), False);
    EXPECT_TRUE(showsRed(s, El::id21)) << "the word stopped blinking";
    EXPECT_TRUE(enterEndsWithZero(s)) << s.game().errors();
    EXPECT_EQ(s.game().errors(), "");
  }
}

TEST(Hostile, ADestroyedWindowEndsTheGameWithOneLine) {
  Session s;
  s.clickEl(El::id11);  // a word blinks: the game draws every 300 ms
  onscreen::Screen other(Session::sharedDisplay());
  XDestroyWindow(other.dpy(), s.window());
  XSync(other.dpy(), False);
  const auto st = s.game().waitExit(3s);
  ASSERT_TRUE(st) << "still running without a window";
  EXPECT_TRUE(WIFEXITED(*st) && WEXITSTATUS(*st) == 2);
  EXPECT_EQ(s.game().errors(), "slogi: another program destroyed the game's window; the game ends\n");
}

}  // namespace
