/*
 * Starts a private X server and the game as child processes and drives them through an Xlib
 * connection. Xvfb forks the server and learns the display number it picked through a pipe. Game
 * forks the executable with its standard error sent to a temporary file, and caches the exit
 * status once it has reaped the child. Screen finds a process's window by its _NET_WM_PID, reads
 * pixels back with XGetImage and sends input through XTest. Session puts these together on one
 * Xvfb per test process: it opens the Screen and parks the pointer before it starts the Game, then
 * waits for the window and the first frame.
 */
#include "x_session.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "ink.h"
#include "platform/x_property.h"

#ifndef SLOGI_EXE
#error "SLOGI_EXE must name the game executable"
#endif

namespace onscreen {

using core::Color;

// --- Xvfb -------------------------------------------------------------------

Xvfb::Xvfb() {
  // Xvfb writes the display number it chose, then a newline, to the write end named by -displayfd,
  // and this process reads it from the other end.
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe");
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    const int devnull = open("/dev/null", O_RDWR);
    dup2(devnull, 1);
    dup2(devnull, 2);
    const std::string fd = std::to_string(fds[1]);
    // -noreset keeps the server from resetting when its last client disconnects, because test
    // connections come and go between sessions.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset",
           static_cast<char*>(nullptr));
    // Reached only if exec fails; the write end closes with the exit, so the parent's read sees
    // end of file.
    _exit(127);
  }
  // The parent must drop its own write end, or the read below would block forever when Xvfb dies
  // without writing anything.
  close(fds[1]);
  std::string number;
  char c = 0;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) throw std::runtime_error("Xvfb did not start (is the package xvfb installed?)");
  display_ = ":" + number;
}

Xvfb::~Xvfb() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
}

void Xvfb::kill() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    // Cleared so that the destructor never signals a pid that has been reaped and may already be
    // reused.
    pid_ = -1;
  }
}

// --- Game -------------------------------------------------------------------

const std::string kGameExe = SLOGI_EXE;

Game::Game(const std::string& display, std::vector<std::string> args, const std::string& exe,
           const std::vector<std::string>& unset) {
  // mkstemp replaces the XXXXXX and opens the file; the same descriptor becomes the child's
  // standard error.
  char tmpl[] = "/tmp/slogi-stderr-XXXXXX";
  const int err = mkstemp(tmpl);
  if (err < 0) throw std::runtime_error("mkstemp");
  errFile_ = tmpl;
  // Taken before the fork so that the child can tell whether its parent died before the death
  // signal was armed.
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ == 0) {
    // A test that dies leaves nothing of its own running on the X server.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // If the parent died between fork and prctl, the child has been reparented and the death
    // signal will never come, so it exits at once.
    if (getppid() != parent) _exit(127);
    dup2(err, 2);
    // An empty display unsets both variables, so the game starts with no display at all.
    if (display.empty()) {
      unsetenv("DISPLAY");
      unsetenv("WAYLAND_DISPLAY");
    } else {
      setenv("DISPLAY", display.c_str(), 1);
    }
    // Runs after DISPLAY is set, so naming DISPLAY in `unset` still removes it.
    for (const std::string& name : unset) unsetenv(name.c_str());
    // argv[0] is the executable itself; `args` is a by-value copy, so its buffers stay writable
    // and alive until execvp.
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execvp(exe.c_str(), argv.data());
    _exit(127);
  }
  // The parent no longer needs the descriptor; errors() reopens the file by name.
  close(err);
}

Game::~Game() {
  // A cached status means the child was already reaped; otherwise it is killed and reaped so that
  // no zombie is left.
  if (!status_ && pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  std::remove(errFile_.c_str());
}

// Polls waitpid with WNOHANG every few milliseconds; the status is cached, so later calls return
// at once and never wait on a reaped pid. A zero timeout gives a single check.
std::optional<int> Game::waitExit(std::chrono::milliseconds timeout) {
  eventually(
      [&] {
        if (status_) return true;
        int st = 0;
        if (waitpid(pid_, &st, WNOHANG) == pid_) status_ = st;
        return status_.has_value();
      },
      timeout);
  return status_;
}

bool Game::alive() { return !waitExit(0ms); }

std::optional<int> Game::stopBySignal(int sig, std::chrono::milliseconds deadline) {
  // An ended game is not signalled again.
  if (!status_) kill(pid_, sig);
  if (const auto st = waitExit(deadline)) return st;
  // Past the deadline it is killed; waitExit still caches that status, so the destructor does not
  // kill it a second time, but the caller gets nullopt.
  kill(pid_, SIGKILL);
  waitExit(5s);
  return std::nullopt;
}

long Game::statusKb(std::string_view field) const {
  std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
  const std::string label = std::string(field) + ":";
  std::string line;
  while (std::getline(in, line)) {
    // stol skips the tab and spaces and stops at " kB"; "VmRSS:\t  12345 kB" gives 12345. The
    // result is -1 when the field is missing or the process is gone.
    if (line.rfind(label, 0) == 0) return std::stol(line.substr(label.size()));
  }
  return -1;
}

std::string Game::errors() const {
  // Reads the whole file again on each call, so it holds whatever the game has written so far.
  std::ifstream in(errFile_);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// --- Screen -----------------------------------------------------------------

Screen::Screen(const std::string& display) {
  dpy_ = XOpenDisplay(display.c_str());
  if (!dpy_) throw std::runtime_error("cannot connect to " + display);
}

Screen::~Screen() {
  if (dpy_) XCloseDisplay(dpy_);
}

// Each poll lists only the root's direct children. A window matches when it has exactly one
// _NET_WM_PID value equal to `pid` and is viewable, so a window that is created but not yet mapped
// keeps the wait going; the result is 0 on timeout.
Window Screen::waitForWindow(pid_t pid, std::chrono::milliseconds timeout) {
  const Atom netWmPid = XInternAtom(dpy_, "_NET_WM_PID", False);
  Window found = 0;
  eventually(
      [&] {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned n = 0;
        if (!XQueryTree(dpy_, DefaultRootWindow(dpy_), &root, &parent, &children, &n)) return false;
        for (unsigned i = 0; i < n && !found; ++i) {
          const std::vector<long> owner = platform::x11::numbers32(dpy_, children[i], netWmPid, XA_CARDINAL, 1);
          if (owner.size() == 1 && static_cast<pid_t>(owner[0]) == pid) {
            XWindowAttributes wa;
            if (XGetWindowAttributes(dpy_, children[i], &wa) && wa.map_state == IsViewable) found = children[i];
          }
        }
        if (children) XFree(children);
        return found != 0;
      },
      timeout);
  return found;
}

void Screen::origin(Window w, int& x, int& y) {
  Window child = 0;
  // Translates the window's own (0,0) into root coordinates.
  XTranslateCoordinates(dpy_, w, DefaultRootWindow(dpy_), 0, 0, &x, &y, &child);
}

std::vector<core::Color> Screen::grab(int x, int y, int w, int h) {
  std::vector<core::Color> out;
  // Reads the root window, so the pixels are whatever is on screen at that spot, whichever window
  // shows there.
  XImage* img = XGetImage(dpy_, DefaultRootWindow(dpy_), x, y, static_cast<unsigned>(w), static_cast<unsigned>(h),
                          AllPlanes, ZPixmap);
  // Empty when XGetImage gives no image; pixel() then throws through at(0).
  if (!img) return out;
  out.reserve(static_cast<std::size_t>(w * h));
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      const unsigned long p = XGetPixel(img, i, j);
      // The shifts suit masks at bits 16 to 23, 8 to 15 and 0 to 7.
      out.push_back({static_cast<std::uint8_t>((p & img->red_mask) >> 16),
                     static_cast<std::uint8_t>((p & img->green_mask) >> 8),
                     static_cast<std::uint8_t>(p & img->blue_mask)});
    }
  }
  XDestroyImage(img);
  return out;
}

core::Color Screen::pixel(int x, int y) { return grab(x, y, 1, 1).at(0); }

std::pair<int, int> Screen::strokeIn(const core::PixelRect& r) {
  const auto px = grab(r.x, r.y, r.w, r.h);
  const auto darkest =
      std::min_element(px.begin(), px.end(), [](Color a, Color b) { return a.r + a.g + a.b < b.r + b.g + b.b; });
  if (darkest == px.end() || !testing_support::isDark(*darkest)) return {-1, -1};
  const auto i = static_cast<int>(darkest - px.begin());
  // Row-major index back to coordinates: with r.w 10 and i 23, the pixel is (r.x + 3, r.y + 2).
  return {r.x + i % r.w, r.y + i / r.w};
}

void Screen::move(int x, int y) {
  XTestFakeMotionEvent(dpy_, -1, x, y, CurrentTime);
  // XSync waits until the server has processed the event, so a pixel read or input sent afterwards
  // sees its effect.
  XSync(dpy_, False);
}

void Screen::press() {
  XTestFakeButtonEvent(dpy_, 1, True, CurrentTime);
  XSync(dpy_, False);
}

void Screen::release() {
  XTestFakeButtonEvent(dpy_, 1, False, CurrentTime);
  XSync(dpy_, False);
}

void Screen::click(int x, int y) {
  move(x, y);
  press();
  release();
}

void Screen::burst(int x, int y, int clicks) {
  // Only one motion event, then every press and release pair back to back.
  XTestFakeMotionEvent(dpy_, -1, x, y, CurrentTime);
  for (int i = 0; i < clicks; ++i) {
    XTestFakeButtonEvent(dpy_, 1, True, CurrentTime);
    XTestFakeButtonEvent(dpy_, 1, False, CurrentTime);
  }
  // XFlush sends them all at once without waiting for the server to process them, unlike the
  // single-event helpers.
  XFlush(dpy_);
}

void Screen::key(Window w, unsigned long keysym) {
  // No window manager gives the focus here: the test does.
  XSetInputFocus(dpy_, w, RevertToParent, CurrentTime);
  const KeyCode code = XKeysymToKeycode(dpy_, keysym);
  XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
  XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
  XSync(dpy_, False);
}

void Screen::requestClose(Window w) {
  // What a window manager sends when the user closes a window.
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(dpy_, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy_, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  // With an empty event mask, the event goes to the client that created `w`.
  XSendEvent(dpy_, w, False, NoEventMask, &e);
  XSync(dpy_, False);
}

std::string Screen::title(Window w) {
  const auto p = platform::x11::readProperty(dpy_, w, XInternAtom(dpy_, "_NET_WM_NAME", False),
                                             XInternAtom(dpy_, "UTF8_STRING", False), 1024);
  // Empty when the property is missing or not 8-bit.
  return p && p->format == 8 ? std::string(p->bytes.begin(), p->bytes.end()) : std::string();
}

std::pair<long, long> Screen::iconSize(Window w) {
  const std::vector<long> v =
      platform::x11::numbers32(dpy_, w, XInternAtom(dpy_, "_NET_WM_ICON", False), XA_CARDINAL, 2);
  // The first two CARDINALs of _NET_WM_ICON; {0, 0} when there are fewer.
  return v.size() == 2 ? std::pair{v[0], v[1]} : std::pair<long, long>{0, 0};
}

void Screen::setResources(const std::string& text) {
  const Window root = DefaultRootWindow(dpy_);
  if (text.empty()) {
    XDeleteProperty(dpy_, root, XA_RESOURCE_MANAGER);
  } else {
    XChangeProperty(dpy_, root, XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  }
  // Synced so that a game started next finds the database already set or gone.
  XSync(dpy_, False);
}

// --- Session ----------------------------------------------------------------

std::unique_ptr<Xvfb>& Session::shared() {
  // Created on the first call and shared by every Session; destroyed at exit, which stops the
  // server.
  static std::unique_ptr<Xvfb> x = std::make_unique<Xvfb>();
  return x;
}

Session::Session(std::optional<core::Density> density, std::vector<std::string> args) {
  screen_ = std::make_unique<Screen>(xvfb_->display());
  // Park the pointer away from where the window will be.
  screen_->move(2, 2);
  // The game starts only after the pointer is parked, so no stray motion reaches its window.
  game_ = std::make_unique<Game>(xvfb_->display(), std::move(args));
  window_ = screen_->waitForWindow(game_->pid());
  // The game's standard error explains most failures to appear, so it goes into the message.
  if (!window_) throw std::runtime_error("the game's window did not appear: " + game_->errors());
  screen_->origin(window_, ox_, oy_);
  if (density) {
    // A given density is taken as is; only nullopt makes the window's width decide it.
    density_ = *density;
  } else {
    XWindowAttributes wa{};
    XGetWindowAttributes(screen_->dpy(), window_, &wa);
    density_ = densityOfWidth(wa.width);
  }
  if (!firstFrameShows(*screen_, ox_, oy_, density_, 5s)) throw std::runtime_error("the game's first frame did not appear");
}

core::Density densityOfWidth(int width) {
  // The first t from 1 to 30 whose client width matches wins; Density{} when none does.
  for (int t = 1; t <= 30; ++t) {
    if (core::Density{t}.client().w == width) return core::Density{t};
  }
  return {};
}

bool firstFrameShows(Screen& screen, int x, int y, const core::Density& density, std::chrono::milliseconds timeout) {
  const core::PixelRect button = density.pixels(core::layoutOf(core::El::Command1).rect);
  // Samples the centre of Command1's rectangle and needs it to equal kTeal exactly; a rectangle at
  // (10, 20) of 80 by 30 is sampled at (x + 50, y + 35).
  return eventually([&] { return screen.pixel(x + button.x + button.w / 2, y + button.y + button.h / 2) == core::kTeal; },
                    timeout);
}

void Session::clickEl(core::El e) {
  const core::PixelRect r = core::inClient(e, density_);
  // Session::click adds the window origin, so this centre is in client-area pixels.
  click(r.x + r.w / 2, r.y + r.h / 2);
}

std::pair<int, int> Session::strokeOf(core::El e) {
  const core::PixelRect r = core::inClient(e, density_);
  const auto [x, y] = screen_->strokeIn({ox_ + r.x, oy_ + r.y, r.w, r.h});
  // Passes -1 through unchanged instead of shifting it by the origin.
  if (x < 0) return {-1, -1};
  return {x - ox_, y - oy_};
}

}  // namespace onscreen
