// Runs the real game under a private Xvfb and drives it with real X input
// events (XTest), reading the screen's pixels back.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/elements.h"
#include "core/layout.h"

namespace onscreen {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// An X server of our own, started with -displayfd so that it picks a free
// display number. Stopped when destroyed.
class Xvfb {
 public:
  Xvfb();
  ~Xvfb();
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;
  const std::string& display() const { return display_; }
  // Kills the server outright, as a crash would.
  void kill();

 private:
  pid_t pid_ = -1;
  std::string display_;
};

extern const std::string kGameExe;

// One run of the game executable, its standard error kept in a file.
class Game {
 public:
  // Starts `exe` (the game unless told otherwise) on `display`; with no
  // display at all when `display` is empty.
  // `unset` names environment variables the game starts without.
  explicit Game(const std::string& display, std::vector<std::string> args = {}, const std::string& exe = kGameExe,
                const std::vector<std::string>& unset = {});
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  pid_t pid() const { return pid_; }
  // The exit status once the process has ended within `timeout`: the status
  // as waitpid() gives it.
  std::optional<int> waitExit(std::chrono::milliseconds timeout);
  bool alive();
  // Ends the game by `sig` and waits for it, at most `deadline`; past that it
  // is killed. Returns the exit status, or nothing when it had to be killed.
  std::optional<int> stopBySignal(int sig, std::chrono::milliseconds deadline);
  std::string errors() const;
  // From /proc/PID/status, a figure given in kB: "VmRSS" (resident memory
  // now), "VmHWM" (its peak), ...; -1 where there is none.
  long statusKb(std::string_view field) const;
  long residentKb() const { return statusKb("VmRSS"); }

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
  std::string errFile_;
};

// A client connection for looking at the screen and sending input.
class Screen {
 public:
  explicit Screen(const std::string& display);
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  Display* dpy() const { return dpy_; }

  // The viewable top-level window of this process, waited for.
  Window waitForWindow(pid_t pid, std::chrono::milliseconds timeout = 10s);
  // The client area's top-left corner on the screen.
  void origin(Window w, int& x, int& y);

  // Screen pixels of a rectangle, row by row.
  std::vector<core::Color> grab(int x, int y, int w, int h);
  core::Color pixel(int x, int y);
  // A pixel in the middle of a stroke of the letters in `r`: the darkest one,
  // away from the antialiased edges that mix with the sky; {-1, -1} where
  // nothing in `r` is dark.
  std::pair<int, int> strokeIn(const core::PixelRect& r);

  void move(int x, int y);
  void press();
  void release();
  void click(int x, int y);
  // Many clicks at one point, sent together and flushed once.
  void burst(int x, int y, int clicks);
  void key(Window w, unsigned long keysym);
  void requestClose(Window w);
  std::string title(Window w);
  // The width and height of the first image in the window's _NET_WM_ICON.
  std::pair<long, long> iconSize(Window w);
  // Sets the X resource database on the root window, as xrdb does; an empty
  // text removes it.
  void setResources(const std::string& text);

 private:
  Display* dpy_ = nullptr;
};

// The density a window of this client width is laid out at; the usual one
// where no density gives that width.
core::Density densityOfWidth(int width);

// Waits until the first frame is on screen, which is when the button's teal
// face is: it is painted last in the same frame as everything else. `x` and
// `y` are the client area's corner on the screen.
bool firstFrameShows(Screen& screen, int x, int y, const core::Density& density, std::chrono::milliseconds timeout);

// The game on its own X server, its window found: coordinates in the
// helpers below are client-area pixels.
class Session {
 public:
  // `density`: what the game is expected to lay its window out at, or
  // nullopt for whatever its window's width says; `args`: its command line.
  explicit Session(std::optional<core::Density> density = core::Density{}, std::vector<std::string> args = {});
  // The display of the X server that every session of this process uses.
  static const std::string& sharedDisplay() { return shared()->display(); }
  Screen& screen() { return *screen_; }
  Game& game() { return *game_; }
  Window window() const { return window_; }
  const core::Density& density() const { return density_; }

  void click(int x, int y) { screen_->click(ox_ + x, oy_ + y); }
  void clickEl(core::El e);
  // Screen::strokeIn for the label `e`, in client-area pixels.
  std::pair<int, int> strokeOf(core::El e);
  void moveTo(int x, int y) { screen_->move(ox_ + x, oy_ + y); }
  std::vector<core::Color> grab(const core::PixelRect& r) { return screen_->grab(ox_ + r.x, oy_ + r.y, r.w, r.h); }
  int originX() const { return ox_; }
  int originY() const { return oy_; }

 private:
  static std::unique_ptr<Xvfb>& shared();
  std::unique_ptr<Xvfb>& xvfb_ = shared();
  std::unique_ptr<Screen> screen_;
  std::unique_ptr<Game> game_;
  core::Density density_;
  Window window_ = 0;
  int ox_ = 0;
  int oy_ = 0;
};

// Waits, checking every few milliseconds, until `ok` holds or time is up.
template <typename F>
bool eventually(F ok, std::chrono::milliseconds timeout) {
  const auto end = Clock::now() + timeout;
  while (Clock::now() < end) {
    if (ok()) return true;
    struct timespec ts {
      0, 5'000'000
    };
    nanosleep(&ts, nullptr);
  }
  return ok();
}

}  // namespace onscreen
