// slogi.exe on screen: the Windows build under Wine, on the harness's Xvfb,
// driven with XTest as the Linux build is. A Linux program; scripts/test-windows
// runs it with the Wine prefix and the Windows programs named in its
// environment:
//
//   SLOGI_WINEPREFIX         the prefix every Windows program here runs in
//   SLOGI_WINDOWS_EXE        the slogi.exe under test
//   SLOGI_WINDOW_PROBE       window_probe.exe: Windows' own view of the window,
//                            WM_CLOSE and the session's end
//   SLOGI_WINDOWS_SHORTCUT   the installed game's Start-menu shortcut (the
//                            shortcut's case is skipped without it)
//   SLOGI_WINDOWS_ARTIFACTS  where the board's comparison with the Linux build
//                            leaves its pictures (none without it)
//
// Under a bare Xvfb there is no window manager: Wine's windows are X windows
// of the client area alone, a closing window stalls about 2 s in SDL, and the
// tests give the keyboard focus themselves.
#include <gtest/gtest.h>
// clang-format off
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>
// clang-format on
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/desktop.h"
#include "core/layout.h"
#include "ink.h"
#include "platform/x_property.h"
#include "x_session.h"

#ifndef SLOGI_WINE_RUN
#error "SLOGI_WINE_RUN must name tests/windows/wine-run"
#endif

namespace {

using core::Color;
using core::El;
using core::inClient;
using core::PixelRect;
using onscreen::Clock;
using onscreen::eventually;
using onscreen::Screen;
using onscreen::Session;
using testing_support::isDark;
using testing_support::isRed;
using namespace std::chrono_literals;

std::string fromEnvironment(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

const std::string& prefix() {
  static const std::string p = fromEnvironment("SLOGI_WINEPREFIX");
  return p;
}
const std::string& gameExe() {
  static const std::string p = fromEnvironment("SLOGI_WINDOWS_EXE");
  return p;
}
const std::string& probeExe() {
  static const std::string p = fromEnvironment("SLOGI_WINDOW_PROBE");
  return p;
}

// The system colour of the active window's border, which the game shows
// where the board does not reach: one that no picture of the board holds, so
// that a pixel of it on the screen can only be the window showing through.
constexpr Color kBorder{255, 0, 255};

// A program started in a process group of its own, on the tests' X server,
// its output kept in a file: Wine runs a Windows program as a process of its
// own below the wrapper, and starts others (the desktop, services) beside it.
class Process {
 public:
  Process(const std::vector<std::string>& argv, const std::vector<std::pair<std::string, std::string>>& env = {}) {
    char tmpl[] = "/tmp/slogi-wine-XXXXXX";
    const int out = mkstemp(tmpl);
    if (out < 0) throw std::runtime_error("mkstemp");
    outFile_ = tmpl;
    const std::string display = Session::sharedDisplay();
    pid_ = fork();
    if (pid_ == 0) {
      setpgid(0, 0);
      dup2(out, 1);
      dup2(out, 2);
      const int devnull = open("/dev/null", O_RDONLY);
      dup2(devnull, 0);
      setenv("DISPLAY", display.c_str(), 1);
      for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
      std::vector<char*> args;
      for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      execvp(args[0], args.data());
      _exit(127);
    }
    close(out);
    if (pid_ < 0) throw std::runtime_error("fork");
    setpgid(pid_, pid_);
  }
  ~Process() {
    if (!status_) stop();
    std::remove(outFile_.c_str());
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t pid() const { return pid_; }

  // The wrapper's status once it has ended within `timeout`, as waitpid()
  // gives it: Wine's wrapper ends with the program's own status.
  std::optional<int> waitExit(std::chrono::milliseconds timeout) {
    eventually(
        [&] {
          int st = 0;
          if (!status_ && waitpid(pid_, &st, WNOHANG) == pid_) status_ = st;
          return status_.has_value();
        },
        timeout);
    return status_;
  }

  // Kills the whole group: the wrapper and the Windows program below it.
  void stop() {
    kill(-pid_, SIGKILL);
    waitExit(10s);
  }

  std::string output() const {
    std::ifstream in(outFile_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
  std::string outFile_;
};

bool exitedWithZero(std::optional<int> st) { return st && WIFEXITED(*st) && WEXITSTATUS(*st) == 0; }

// How a program ended, for a failure's message: a bare "failed" with
// nothing printed leaves no clue whether it ran at all.
std::string howItEnded(std::optional<int> st) {
  if (!st) return "still running when the wait ended";
  if (WIFEXITED(*st)) return "exit status " + std::to_string(WEXITSTATUS(*st));
  if (WIFSIGNALED(*st)) return std::string("killed by ") + strsignal(WTERMSIG(*st));
  return "waitpid status " + std::to_string(*st);
}

// A command as a failure's message shows it.
std::string commandLine(const std::vector<std::string>& args) {
  std::string line;
  for (const std::string& a : args) line += (line.empty() ? "" : " ") + a;
  return line;
}

// Runs a Windows program of the prefix (or one of Wine's own: reg, wineboot)
// to its end: its status as waitpid() gives it, and what it printed.
std::pair<std::optional<int>, std::string> runWine(std::vector<std::string> args) {
  args.insert(args.begin(), {SLOGI_WINE_RUN, prefix()});
  Process p(args);
  const auto st = p.waitExit(60s);
  return {st, p.output()};
}

// The same, a failure of the test unless it ends with status 0.
std::string wine(const std::vector<std::string>& args) {
  auto [st, out] = runWine(args);
  EXPECT_TRUE(exitedWithZero(st)) << commandLine(args) << ": " << howItEnded(st) << "\n" << out;
  return out;
}

// Wine's reg now and then ends with status 1 having printed nothing: twice
// in full test runs (adding LogPixels, deleting DoubleClickHeight, each just
// after a game had ended), never in some 350 runs of reg by the on-screen
// tests alone. The cause did not show, so reg is run up to three times,
// each failure logged; `settled` tells whether a run that failed did its
// work after all. False when all three failed.
bool regWithRetries(const std::vector<std::string>& args, const std::function<bool()>& settled) {
  for (int attempt = 1; attempt <= 3; ++attempt) {
    auto [st, out] = runWine(args);
    if (exitedWithZero(st)) return true;
    std::cout << commandLine(args) << " (attempt " << attempt << "): " << howItEnded(st)
              << (out.empty() ? ", nothing printed" : "\n" + out) << "\n";
    if (settled()) return true;
  }
  return false;
}

// A value in the prefix's registry for the life of the object, as a user
// would set it in the control panel; read by each program as it starts.
class RegistryValue {
 public:
  RegistryValue(std::string key, std::string name, const std::string& type, const std::string& value)
      : key_(std::move(key)), name_(std::move(name)) {
    // Writing again with /f does no harm, so a failed write is simply retried.
    written_ = regWithRetries({"reg", "add", key_, "/v", name_, "/t", type, "/d", value, "/f"}, [] { return false; });
    EXPECT_TRUE(written_) << name_ << " was not written";
  }
  ~RegistryValue() {
    if (!written_) return;
    // A delete that failed may still have deleted; then deleting again fails
    // for want of the value. Gone is what counts: reg query says so in words
    // (a query that fails silently proves nothing).
    const bool gone = regWithRetries({"reg", "delete", key_, "/v", name_, "/f"}, [&] {
      auto [st, out] = runWine({"reg", "query", key_, "/v", name_});
      return st && WIFEXITED(*st) && WEXITSTATUS(*st) == 1 && out.find("nable to find") != std::string::npos;
    });
    EXPECT_TRUE(gone) << name_ << " was left in the registry";
  }
  RegistryValue(const RegistryValue&) = delete;
  RegistryValue& operator=(const RegistryValue&) = delete;

 private:
  std::string key_;
  std::string name_;
  bool written_ = false;
};

// Windows' own view of the game's window (window_probe.exe geometry): each
// line a name and its numbers.
std::map<std::string, std::vector<long>> windowsView() {
  std::map<std::string, std::vector<long>> view;
  std::istringstream lines(wine({probeExe(), "geometry"}));
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    long n = 0;
    while (words >> n) view[name].push_back(n);
  }
  return view;
}

pid_t parentOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat;
  std::getline(in, stat);
  // "PID (NAME) STATE PPID ...": the name may hold spaces and parentheses.
  const auto close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream rest(stat.substr(close + 1));
  char state = 0;
  pid_t parent = 0;
  rest >> state >> parent;
  return parent;
}

bool descendsFrom(pid_t pid, pid_t ancestor) {
  for (int depth = 0; depth < 8 && pid > 1; ++depth) {
    if (pid == ancestor) return true;
    pid = parentOf(pid);
  }
  return false;
}

std::string commandLineOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline");
  std::string s;
  std::getline(in, s, '\0');
  return s;
}

// A viewable top-level window with the game's title ("   ", also the title
// of its message box): one whose process Wine runs below `wrapper` (a Windows
// program's _NET_WM_PID is that process's, not the wrapper's), or any one
// when `wrapper` is 0. Its process in `owner`; 0 while there is none.
Window findGameWindow(Screen& screen, pid_t wrapper, pid_t* owner = nullptr) {
  Display* dpy = screen.dpy();
  const Atom netWmPid = XInternAtom(dpy, "_NET_WM_PID", False);
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned n = 0;
  Window found = 0;
  if (!XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &n)) return 0;
  for (unsigned i = 0; i < n && !found; ++i) {
    const std::vector<long> pid = platform::x11::numbers32(dpy, children[i], netWmPid, XA_CARDINAL, 1);
    if (pid.size() != 1 || (wrapper != 0 && !descendsFrom(static_cast<pid_t>(pid[0]), wrapper))) continue;
    XWindowAttributes wa;
    if (XGetWindowAttributes(dpy, children[i], &wa) && wa.map_state == IsViewable &&
        screen.title(children[i]) == "   ") {
      found = children[i];
      if (owner) *owner = static_cast<pid_t>(pid[0]);
    }
  }
  if (children) XFree(children);
  return found;
}

// Keys to a window, the focus given first: no window manager gives it here.
void sendKeys(Screen& screen, Window w, std::initializer_list<KeySym> chord) {
  Display* dpy = screen.dpy();
  XSetInputFocus(dpy, w, RevertToParent, CurrentTime);
  XSync(dpy, False);
  // Wine makes the window the active one on the focus's arrival.
  std::this_thread::sleep_for(100ms);
  for (const KeySym k : chord) XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, k), True, CurrentTime);
  for (auto k = std::rbegin(chord); k != std::rend(chord); ++k) {
    XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, *k), False, CurrentTime);
  }
  XSync(dpy, False);
}

// The game under Wine, its window found, its first frame on the screen:
// coordinates in the helpers below are client-area pixels.
class WineSession {
 public:
  // Whose window is the game's: a process that Wine runs below the wrapper
  // (the game's _NET_WM_PID is that process's, not the wrapper's), or, for a
  // program that the shell starts on its own, any process.
  enum class Owner { BelowTheWrapper, Anyone };

  // `command`: what Wine runs; slogi.exe under test unless told otherwise.
  explicit WineSession(std::vector<std::string> command = {gameExe()}, Owner owner = Owner::BelowTheWrapper) {
    screen_ = std::make_unique<Screen>(Session::sharedDisplay());
    screen_->move(2, 2);
    command.insert(command.begin(), {SLOGI_WINE_RUN, prefix()});
    game_ = std::make_unique<Process>(command);
    const pid_t below = owner == Owner::BelowTheWrapper ? game_->pid() : 0;
    if (!eventually([&] { return (window_ = findGameWindow(*screen_, below, &windowsPid_)) != 0; }, 30s)) {
      throw std::runtime_error("the game's window did not appear: " + game_->output());
    }
    screen_->origin(window_, ox_, oy_);
    XWindowAttributes wa{};
    XGetWindowAttributes(screen_->dpy(), window_, &wa);
    width_ = wa.width;
    height_ = wa.height;
    density_ = onscreen::densityOfWidth(wa.width);
    if (!onscreen::firstFrameShows(*screen_, ox_, oy_, density_, 10s)) {
      throw std::runtime_error("the game's first frame did not appear");
    }
  }

  Screen& screen() { return *screen_; }
  Process& game() { return *game_; }
  Window window() const { return window_; }
  const core::Density& density() const { return density_; }
  int width() const { return width_; }
  int height() const { return height_; }
  int originX() const { return ox_; }
  int originY() const { return oy_; }
  pid_t windowsPid() const { return windowsPid_; }

  void click(int x, int y) { screen_->click(ox_ + x, oy_ + y); }
  void clickEl(El e) {
    const PixelRect r = inClient(e, density_);
    click(r.x + r.w / 2, r.y + r.h / 2);
  }
  void moveTo(int x, int y) { screen_->move(ox_ + x, oy_ + y); }
  std::vector<Color> grab(const PixelRect& r) { return screen_->grab(ox_ + r.x, oy_ + r.y, r.w, r.h); }
  int count(const PixelRect& r, bool (*pred)(Color)) {
    const auto px = grab(r);
    return static_cast<int>(std::count_if(px.begin(), px.end(), pred));
  }

  void keys(std::initializer_list<KeySym> chord) { sendKeys(*screen_, window_, chord); }

  // Ended within `timeout` with status 0.
  bool endsWithZero(std::chrono::milliseconds timeout = 15s) { return exitedWithZero(game_->waitExit(timeout)); }

 private:
  std::unique_ptr<Screen> screen_;
  std::unique_ptr<Process> game_;
  Window window_ = 0;
  pid_t windowsPid_ = 0;
  int ox_ = 0;
  int oy_ = 0;
  int width_ = 0;
  int height_ = 0;
  core::Density density_;
};

// One Wine server for every test, started on the tests' own X server: the
// desktop process that Wine starts beside the first program must draw on
// this display, and a running server starts each program in a tenth of a
// second. The system colour of the active border is one no picture holds.
class WineServer : public testing::Environment {
 public:
  void SetUp() override {
    for (const auto& [name, value] :
         {std::pair{"SLOGI_WINEPREFIX", prefix()}, std::pair{"SLOGI_WINDOWS_EXE", gameExe()},
          std::pair{"SLOGI_WINDOW_PROBE", probeExe()}}) {
      ASSERT_FALSE(value.empty()) << name << " is not set: scripts/test-windows runs these tests";
    }
    // A server of the prefix that runs already (the unit tests') knows
    // another display or none: it goes, and one of this display comes.
    server({"-k"}).waitExit(30s);
    Process keep = server({"-p"});
    ASSERT_TRUE(exitedWithZero(keep.waitExit(30s))) << keep.output();
    border_ = std::make_unique<RegistryValue>("HKCU\\Control Panel\\Colors", "ActiveBorder", "REG_SZ", "255 0 255");
  }
  void TearDown() override {
    border_.reset();
    server({"-k"}).waitExit(30s);
  }

 private:
  static Process server(const std::vector<std::string>& args) {
    std::vector<std::string> argv{"wineserver"};
    argv.insert(argv.end(), args.begin(), args.end());
    return Process(argv, {{"WINEPREFIX", prefix()}});
  }
  std::unique_ptr<RegistryValue> border_;
};

const auto* const kWineServer = testing::AddGlobalTestEnvironment(new WineServer);

TEST(Wine, TheWindowHasItsSizeAndTitle) {
  WineSession s;
  EXPECT_EQ(s.width(), 816);
  EXPECT_EQ(s.height(), 590);
  EXPECT_EQ(s.screen().title(s.window()), "   ");
  // Centred on the 1024 x 768 screen.
  EXPECT_EQ(s.originX(), (1024 - 816) / 2);
  EXPECT_EQ(s.originY(), (768 - 590) / 2);
  // As Windows sees it: 96 dpi, and a client area of the board's size.
  auto view = windowsView();
  EXPECT_EQ(view["dpi"], std::vector<long>{96});
  EXPECT_EQ(view["client"], (std::vector<long>{816, 590}));
  s.keys({XK_Return});
  EXPECT_TRUE(s.endsWithZero());
}

// What the pictures of the comparison show: both boards and, where they
// differ, the difference eight times over on black.
void writePpm(const std::string& path, const std::vector<Color>& px, int w, int h) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << w << " " << h << "\n255\n";
  for (const Color& c : px) out.put(static_cast<char>(c.r)).put(static_cast<char>(c.g)).put(static_cast<char>(c.b));
}

TEST(Wine, TheBoardAt96DpiIsTheLinuxBuildsBoard) {
  const PixelRect all{0, 0, 816, 590};
  std::vector<Color> onLinux;
  {
    Session s;
    onLinux = s.grab(all);
    s.screen().key(s.window(), XK_Return);
    ASSERT_TRUE(s.game().waitExit(10s));
  }
  std::vector<Color> windows;
  {
    WineSession s;
    windows = s.grab(all);
    s.keys({XK_Return});
    EXPECT_TRUE(s.endsWithZero());
  }
  ASSERT_EQ(onLinux.size(), windows.size());

  // The difference, eight times over on black, for the eye.
  std::vector<Color> diff(onLinux.size());
  int differing = 0;
  int largest = 0;
  for (std::size_t i = 0; i < onLinux.size(); ++i) {
    const Color a = onLinux[i];
    const Color b = windows[i];
    const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    if (d == 0) continue;
    ++differing;
    largest = std::max(largest, d);
    const auto amplified = static_cast<std::uint8_t>(std::min(255, d * 8));
    diff[i] = {amplified, amplified, amplified};
  }
  if (const std::string dir = fromEnvironment("SLOGI_WINDOWS_ARTIFACTS"); !dir.empty()) {
    writePpm(dir + "/board-linux.ppm", onLinux, all.w, all.h);
    writePpm(dir + "/board-windows.ppm", windows, all.w, all.h);
    writePpm(dir + "/board-difference.ppm", diff, all.w, all.h);
    std::cout << "pictures: " << dir << "/board-{linux,windows,difference}.ppm\n";
  }

  // Each syllable's ink (the dark pixels of its letters): how much, and the
  // rectangle around it.
  struct Ink {
    int pixels = 0;
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
  };
  const auto inkOf = [&](const std::vector<Color>& px, const PixelRect& r) {
    Ink ink;
    for (int y = r.y; y < r.y + r.h; ++y) {
      for (int x = r.x; x < r.x + r.w; ++x) {
        if (!isDark(px[static_cast<std::size_t>(y * all.w + x)])) continue;
        ++ink.pixels;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
    }
    return ink;
  };
  const auto inAnySyllable = [&](int x, int y) {
    return std::any_of(core::kLayout.begin(), core::kLayout.end(), [&](const core::LayoutRow& item) {
      return item.syllable != 0 && inClient(item.el).contains(x, y);
    });
  };
  int elsewhere = 0;
  for (std::size_t i = 0; i < onLinux.size(); ++i) {
    if (!(onLinux[i] == windows[i]) && !inAnySyllable(static_cast<int>(i) % all.w, static_cast<int>(i) / all.w)) {
      ++elsewhere;
    }
  }
  std::cout << "board at 96 dpi, slogi.exe under Wine against the Linux build: " << differing << " of "
            << onLinux.size() << " pixels differ, " << elsewhere << " outside the syllables; largest difference "
            << largest << " of 255 in a channel\n";
  for (const auto& item : core::kLayout) {
    if (item.syllable == 0) continue;
    const PixelRect r = inClient(item.el);
    const Ink a = inkOf(onLinux, r);
    const Ink b = inkOf(windows, r);
    bool same = true;
    for (int y = r.y; y < r.y + r.h && same; ++y) {
      const auto row = static_cast<std::ptrdiff_t>(y * all.w + r.x);
      same = std::equal(onLinux.begin() + row, onLinux.begin() + row + r.w, windows.begin() + row);
    }
    if (same) continue;
    std::cout << "  " << item.text << ": ink " << a.pixels << " and " << b.pixels << " pixels, from x " << a.left
              << " to " << a.right << " and from " << b.left << " to " << b.right << ", y " << a.top << "-" << a.bottom
              << " and " << b.top << "-" << b.bottom << "\n";
    // The same letters, as dark and as large, at most a pixel to the side.
    EXPECT_NEAR(a.pixels, b.pixels, a.pixels / 50) << item.text;
    EXPECT_LE(std::abs(a.left - b.left), 1) << item.text;
    EXPECT_LE(std::abs(a.right - b.right), 1) << item.text;
    EXPECT_EQ(a.top, b.top) << item.text;
    EXPECT_EQ(a.bottom, b.bottom) << item.text;
  }
  // The same pictures, the same decoder and the same font rasteriser: the
  // sky and the button are the same pixels. The letters are the same glyphs,
  // but the Linux build's SDL_ttf lays a line out with HarfBuzz, which kerns
  // by the font's GPOS table, and the Windows build's has no HarfBuzz: where
  // a pair is kerned (АС, АД, СА, ОЧ here), its second letter stands a pixel
  // further right, about 1100 pixels of the board in all.
  EXPECT_EQ(elsewhere, 0);
  EXPECT_LE(differing, 2000);
}

TEST(Wine, FindingAndClearingTheAwl) {
  WineSession s;
  const auto t0 = Clock::now();
  s.clickEl(El::id11);
  s.moveTo(300, 500);  // keep the pointer off the labels
  const auto redNow = [&] {
    return s.count(inClient(El::id11), isRed) > 150 && s.count(inClient(El::id12), isRed) > 150;
  };
  const auto blackNow = [&] {
    return s.count(inClient(El::id11), isDark) > 150 && s.count(inClient(El::id11), isRed) == 0;
  };
  ASSERT_TRUE(eventually(redNow, 3s)) << "red about 300 ms after the click";
  ASSERT_TRUE(eventually(blackNow, 3s)) << "then black";
  ASSERT_TRUE(eventually(redNow, 3s)) << "then red again";
  // The reveal: the photograph over the window, the word in the corner.
  const auto revealed = [&] {
    return s.count(inClient(El::id11), isRed) == 0 && s.count({8, 8, 377, 57}, isDark) > 300;
  };
  ASSERT_TRUE(eventually(revealed, 8s));
  const auto elapsed = Clock::now() - t0;
  EXPECT_GT(elapsed, 2500ms);
  EXPECT_LT(elapsed, 8000ms);
  const auto photo = s.grab(inClient(El::id11));

  s.click(400, 300);
  s.moveTo(2, 2);
  // The word is gone: the corner and its syllables' places show the sky.
  ASSERT_TRUE(eventually([&] { return s.count({8, 8, 377, 57}, isDark) == 0; }, 3s));
  EXPECT_TRUE(eventually([&] { return s.count(inClient(El::id21), isDark) > 150; }, 3s));
  EXPECT_EQ(s.count(inClient(El::id11), isDark), 0);
  EXPECT_EQ(s.count(inClient(El::id12), isDark), 0);
  EXPECT_NE(s.grab(inClient(El::id11)), photo);
  s.keys({XK_Return});
  EXPECT_TRUE(s.endsWithZero());
}

TEST(Wine, EveryWayOfEndingEndsWithStatusZero) {
  struct Way {
    const char* what;
    void (*act)(WineSession&);
  };
  const Way ways[] = {
      {"Enter", [](WineSession& s) { s.keys({XK_Return}); }},
      {"Space", [](WineSession& s) { s.keys({XK_space}); }},
      {"a click on the button", [](WineSession& s) { s.clickEl(El::Command1); }},
      {"Alt+F4",
       [](WineSession& s) {
         s.keys({XK_Alt_L, XK_F4});
       }},
      {"WM_CLOSE, as the task manager's \"End task\" sends it",
       [](WineSession&) {
         wine({probeExe(), "close"});
       }},
      {"the session's end: WM_QUERYENDSESSION, WM_ENDSESSION and no more",
       [](WineSession&) {
         EXPECT_EQ(wine({probeExe(), "end-session"}), "query 1\n") << "the game must let the session end";
       }},
      {"the session's end as Wine's wineboot brings it",
       [](WineSession&) {
         wine({"wineboot", "--end-session"});
       }},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.what);
    WineSession s;
    w.act(s);
    EXPECT_TRUE(s.endsWithZero()) << s.game().output();
  }
}

TEST(Wine, OtherKeysDoNotEnd) {
  WineSession s;
  s.keys({XK_Tab});
  s.keys({XK_Escape});
  s.keys({XK_a});
  std::this_thread::sleep_for(600ms);
  EXPECT_FALSE(s.game().waitExit(0ms));
  s.keys({XK_Return});
  EXPECT_TRUE(s.endsWithZero());
}

TEST(Wine, AFailureToStartIsOneLineInAMessageBoxAndStatusOne) {
  // SDL told to use a video driver that it does not have: the game cannot
  // start its video. With no console, the line must reach the user in a box.
  Process game({SLOGI_WINE_RUN, prefix(), gameExe()}, {{"SDL_VIDEODRIVER", "none"}});
  Screen screen(Session::sharedDisplay());
  Window box = 0;
  ASSERT_TRUE(eventually([&] { return (box = findGameWindow(screen, game.pid())) != 0; }, 30s))
      << "no message box: " << game.output();
  const std::string shown = wine({probeExe(), "message"});
  EXPECT_NE(shown.find("slogi: cannot start the video"), std::string::npos) << shown;
  EXPECT_FALSE(game.waitExit(500ms)) << "it must wait for the user to read the box";
  sendKeys(screen, box, {XK_Return});
  const auto st = game.waitExit(15s);
  ASSERT_TRUE(st) << "the box went, the game stayed";
  EXPECT_TRUE(WIFEXITED(*st) && WEXITSTATUS(*st) == 1) << *st;
  // The same one line on standard error, for whoever started it from a console.
  const std::string err = game.output();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(err.rfind("slogi: cannot start the video", 0), 0u) << err;
}

TEST(Wine, TheLayoutFollowsLogPixelsAndFitsTheWorkArea) {
  // The screen is 1024 x 768 with no taskbar: the work area is all of it.
  for (const int dpi : {120, 144}) {
    SCOPED_TRACE(dpi);
    RegistryValue logPixels("HKCU\\Control Panel\\Desktop", "LogPixels", "REG_DWORD", std::to_string(dpi));
    WineSession s;
    auto view = windowsView();
    // What a program that starts now is given. (The DPI of another
    // process's window, as Wine tells it, lagged a setting behind here.)
    EXPECT_EQ(view["system"], std::vector<long>{dpi});
    const core::Density d = s.density();
    ASSERT_EQ(view["client"], (std::vector<long>{d.client().w, d.client().h})) << "a size no density gives";
    // Finer than at 96 dpi, so the setting reached the game; never finer
    // than it asks for, and never coarser than fits: one step finer and the
    // window with its frame would not fit.
    EXPECT_LT(d.twipsPerPixel, core::Density{}.twipsPerPixel);
    EXPECT_GE(d.twipsPerPixel, core::densityForDpi(dpi).twipsPerPixel);
    const std::vector<long> w = view["window"];
    const std::vector<long> work = view["work"];
    ASSERT_EQ(w.size(), 4u);
    ASSERT_EQ(work.size(), 4u);
    EXPECT_GE(w[0], work[0]);
    EXPECT_GE(w[1], work[1]);
    EXPECT_LE(w[2], work[2]);
    EXPECT_LE(w[3], work[3]);
    if (d.twipsPerPixel > core::densityForDpi(dpi).twipsPerPixel) {
      const core::PixelRect finer = core::Density{d.twipsPerPixel - 1}.client();
      const long frameW = (w[2] - w[0]) - d.client().w;
      const long frameH = (w[3] - w[1]) - d.client().h;
      EXPECT_TRUE(finer.w + frameW > work[2] - work[0] || finer.h + frameH > work[3] - work[1])
          << "density " << d.twipsPerPixel << " where " << d.twipsPerPixel - 1 << " fits";
    }
    std::cout << "LogPixels " << dpi << ": " << d.twipsPerPixel << " twips a pixel, client " << s.width() << " x "
              << s.height() << ", window " << w[2] - w[0] << " x " << w[3] - w[1] << " in a work area of "
              << work[2] - work[0] << " x " << work[3] - work[1] << "\n";
    // On the X screen too.
    EXPECT_GE(s.originX(), 0);
    EXPECT_GE(s.originY(), 0);
    EXPECT_LE(s.originX() + s.width(), 1024);
    EXPECT_LE(s.originY() + s.height(), 768);
    // The sky covers the window: the window's own colour shows nowhere.
    ASSERT_EQ(view["colour"], (std::vector<long>{kBorder.r, kBorder.g, kBorder.b}));
    const auto all = s.grab({0, 0, s.width(), s.height()});
    EXPECT_EQ(std::count(all.begin(), all.end(), kBorder), 0);
    // The syllables are where the layout puts them at this density, and work.
    EXPECT_GT(s.count(inClient(El::id11, d), isDark), 100);
    s.clickEl(El::id11);
    s.moveTo(s.width() / 2, s.height() - 2);
    EXPECT_TRUE(eventually([&] { return s.count(inClient(El::id11, d), isRed) > 100; }, 3s));
    // The button is on the screen and ends the game.
    const PixelRect button = inClient(El::Command1, d);
    EXPECT_EQ(s.grab({button.x + button.w / 2, button.y + button.h / 2, 1, 1})[0], core::kTeal);
    s.clickEl(El::Command1);
    EXPECT_TRUE(s.endsWithZero());
  }
}

// A child misses "ШИ" by 10 pixels, on the sky to its left, and clicks it
// 0.3 s later: one double-click or two clicks, by the desktop's rectangle.
TEST(Wine, DoubleClicksFollowTheRegistrysTimeAndRectangle) {
  struct Case {
    const char* size;
    bool starts;  // the second press is a click of its own and starts the word
  };
  const Case cases[] = {{"40", false}, {"4", true}};
  const char* mouse = "HKCU\\Control Panel\\Mouse";
  RegistryValue time(mouse, "DoubleClickSpeed", "REG_SZ", "700");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("rectangle ") + c.size);
    RegistryValue width(mouse, "DoubleClickWidth", "REG_SZ", c.size);
    RegistryValue height(mouse, "DoubleClickHeight", "REG_SZ", c.size);
    WineSession s;
    const PixelRect shi = inClient(El::id11);
    const int y = shi.y + shi.h / 2;
    s.click(shi.x - 10, y);
    std::this_thread::sleep_for(300ms);
    s.click(shi.x, y);
    s.moveTo(300, 500);
    if (c.starts) {
      EXPECT_TRUE(eventually([&] { return s.count(shi, isRed) > 150; }, 3s)) << "the second click was not one";
    } else {
      const auto end = Clock::now() + 1500ms;
      bool red = false;
      while (Clock::now() < end && !red) {
        red = s.count(shi, isRed) > 0;
        std::this_thread::sleep_for(20ms);
      }
      EXPECT_FALSE(red) << "the second press of a double-click started the word";
      EXPECT_GT(s.count(shi, isDark), 150);
    }
    s.keys({XK_Return});
    EXPECT_TRUE(s.endsWithZero());
  }
}

TEST(Wine, TheStartMenuShortcutStartsTheInstalledGame) {
  const std::string shortcut = fromEnvironment("SLOGI_WINDOWS_SHORTCUT");
  if (shortcut.empty()) GTEST_SKIP() << "no installed game (SLOGI_WINDOWS_SHORTCUT)";
  ASSERT_TRUE(std::ifstream(shortcut).good()) << "no shortcut at " << shortcut;
  // As the Start menu opens it: through the shell, which follows the link
  // and starts the game as a process of its own, no child of the wrapper.
  WineSession s({"start", "/unix", shortcut}, WineSession::Owner::Anyone);
  const pid_t game = s.windowsPid();
  const std::string installed = commandLineOf(game);
  EXPECT_NE(installed.find("\\Programs\\Slogi\\slogi.exe"), std::string::npos) << installed;
  EXPECT_EQ(s.width(), 816);
  s.keys({XK_Return});
  // Its status is the shell's to see; that it ends is what counts here.
  EXPECT_TRUE(eventually([&] { return kill(game, 0) != 0; }, 15s)) << "the game did not end";
  if (kill(game, 0) == 0) kill(game, SIGKILL);
}

}  // namespace
