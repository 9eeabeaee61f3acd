// The X desktop: signals, the resource database's density, the work area and
// the window manager's frame, XSETTINGS, presses as the X server dates them,
// and frames put on the window through the X server's shared memory.
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop.h"
#include "platform/desktop_settings.h"
#include "platform/x_property.h"

namespace platform {

namespace {

// --- stop requests ----------------------------------------------------------

volatile std::sig_atomic_t stopFlag = 0;
// Written by the signal handler, watched by the event loop: the loop wakes
// without the handler touching Xlib or SDL, whose locks the interrupted
// code may hold.
int wakePipe[2] = {-1, -1};

void onStopSignal(int) {
  const int saved = errno;
  stopFlag = 1;
  if (wakePipe[1] >= 0) {
    const char byte = 1;
    const ssize_t written = write(wakePipe[1], &byte, 1);  // full pipe: already awake
    (void)written;
  }
  errno = saved;
}

// --- X errors ---------------------------------------------------------------

// Set once the game has begun to end: from then on the window and SDL's
// connections are torn down, and a late reply about a window already gone
// (as when SDL's second connection wakes the destroyed window) is expected.
bool ending = false;
// The game's window, and whether a request found it gone.
::Window watched = None;
bool watchedGone = false;

// Xlib's own handler ends the process on any protocol error. A late error
// while ending must not turn a clean exit into a failure, and one about the
// game's own window, destroyed by another client, ends the game in the loop;
// any other one is a fault worth a line on standard error, but not worth
// ending a child's game.
int protocolError(Display* dpy, XErrorEvent* e) {
  if (ending) return 0;
  if (watched != None && e->resourceid == watched && (e->error_code == BadWindow || e->error_code == BadDrawable)) {
    watchedGone = true;
    return 0;
  }
  char text[160] = "";
  XGetErrorText(dpy, e->error_code, text, sizeof text);
  // The core requests have names in Xlib's database; an extension's do not.
  char request[80] = "";
  const std::string number = std::to_string(e->request_code);
  XGetErrorDatabaseText(dpy, "XRequest", number.c_str(), "", request, sizeof request);
  std::fprintf(stderr, "slogi: X protocol error: %s in %s%s%d.%d on 0x%lx\n", text, request,
               *request ? " " : "request ", e->request_code, e->minor_code, e->resourceid);
  return 0;
}

// The X server went away (it was stopped, or the connection broke). Xlib
// would print several lines and exit; this says it in one and exits at once,
// since there is no window left to draw in and nothing to save.
int connectionLost(Display*) {
  static const char kMessage[] = "slogi: lost the connection to the X display; the game ends\n";
  const ssize_t written = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
  (void)written;
  std::_Exit(2);
}

// --- start-up ---------------------------------------------------------------

// Sets an environment variable that is unset, for as long as SDL starts, and
// unsets it again after: what the user set is never changed.
class UnsetOnlyWhile {
 public:
  UnsetOnlyWhile(const char* name, const std::string& value, bool wanted) : name_(name) {
    active_ = wanted && !std::getenv(name) && setenv(name, value.c_str(), 1) == 0;
  }
  ~UnsetOnlyWhile() {
    if (active_) unsetenv(name_);
  }
  UnsetOnlyWhile(const UnsetOnlyWhile&) = delete;
  UnsetOnlyWhile& operator=(const UnsetOnlyWhile&) = delete;

 private:
  const char* name_;
  bool active_ = false;
};

// The session bus libdbus would use, or one that refuses at once. Unset, the
// address makes libdbus look for the bus of the user's runtime directory and
// else launch one (dbus-launch, which leaves a dbus-daemon running after the
// game has ended).
std::string sessionBus() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
    const std::string bus = std::string(runtime) + "/bus";
    struct stat st {};
    if (stat(bus.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) return "unix:path=" + bus;
  }
  return "unix:path=/nonexistent/slogi-no-session-bus";
}

// A pixel value of `c` in a TrueColor visual's masks.
unsigned long pixelOf(const Visual* v, core::Color c) {
  const auto channel = [](unsigned long mask, std::uint8_t value) {
    if (mask == 0) return 0ul;
    int shift = 0;
    while (!((mask >> shift) & 1ul)) ++shift;
    int bits = 0;
    while ((mask >> (shift + bits)) & 1ul) ++bits;
    const unsigned long scaled = bits >= 8 ? static_cast<unsigned long>(value) << (bits - 8) : value >> (8 - bits);
    return (scaled << shift) & mask;
  };
  return channel(v->red_mask, c.r) | channel(v->green_mask, c.g) | channel(v->blue_mask, c.b);
}

}  // namespace

void catchStopRequests() {
  if (wakePipe[0] < 0 && pipe2(wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) wakePipe[0] = wakePipe[1] = -1;
  struct sigaction sa {};
  sa.sa_handler = onStopSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
}

bool stopRequested() { return stopFlag != 0; }

void reportFailure(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

// --- the frame --------------------------------------------------------------

// The board's pixels where the X server reads them: in shared memory where
// the server offers it, else in the game's own memory, sent with each frame.
// Never larger than the board, however large another client makes the window.
class Frame {
 public:
  Frame(Display* dpy, Visual* visual, int depth, int w, int h) : dpy_(dpy) {
    if (XShmQueryExtension(dpy)) {
      image_ = XShmCreateImage(dpy, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, &shm_,
                               static_cast<unsigned>(w), static_cast<unsigned>(h));
      if (image_) attachShared();
    }
    if (!image_) {
      image_ = XCreateImage(dpy, visual, static_cast<unsigned>(depth), ZPixmap, 0, nullptr, static_cast<unsigned>(w),
                            static_cast<unsigned>(h), 32, 0);
      if (image_) image_->data = static_cast<char*>(std::malloc(static_cast<std::size_t>(image_->bytes_per_line) *
                                                                static_cast<std::size_t>(h)));
      if (image_ && !image_->data) {
        XDestroyImage(image_);
        image_ = nullptr;
      }
    }
    if (!image_) return;
    const Uint32 format = SDL_MasksToPixelFormatEnum(image_->bits_per_pixel, static_cast<Uint32>(image_->red_mask),
                                                     static_cast<Uint32>(image_->green_mask),
                                                     static_cast<Uint32>(image_->blue_mask), 0);
    surface_ = SDL_CreateRGBSurfaceWithFormatFrom(image_->data, w, h, image_->bits_per_pixel, image_->bytes_per_line,
                                                  format);
  }
  ~Frame() {
    if (surface_) SDL_FreeSurface(surface_);
    if (shared_) {
      XShmDetach(dpy_, &shm_);
      XSync(dpy_, False);
      shmdt(shm_.shmaddr);
      image_->data = nullptr;
    }
    if (image_) XDestroyImage(image_);
  }
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  SDL_Surface* surface() const { return surface_; }

  void put(::Window window, GC gc) {
    if (shared_) {
      XShmPutImage(dpy_, window, gc, image_, 0, 0, 0, 0, static_cast<unsigned>(image_->width),
                   static_cast<unsigned>(image_->height), False);
    } else {
      XPutImage(dpy_, window, gc, image_, 0, 0, 0, 0, static_cast<unsigned>(image_->width),
                static_cast<unsigned>(image_->height));
    }
  }

 private:
  void attachShared() {
    const std::size_t bytes = static_cast<std::size_t>(image_->bytes_per_line) * static_cast<std::size_t>(image_->height);
    shm_.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (shm_.shmid >= 0) {
      shm_.shmaddr = image_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
      shm_.readOnly = False;
      if (shm_.shmaddr != reinterpret_cast<char*>(-1)) {
        // The server refuses a segment it cannot reach (another machine's
        // server): then the plain image serves.
        x11::ErrorTrap trap(dpy_);
        XShmAttach(dpy_, &shm_);
        shared_ = !trap.failed();
        if (!shared_) shmdt(shm_.shmaddr);
      }
      // Freed with the last process that has it attached, however the game ends.
      shmctl(shm_.shmid, IPC_RMID, nullptr);
    }
    if (!shared_) {
      image_->data = nullptr;
      XDestroyImage(image_);
      image_ = nullptr;
    }
  }

  Display* dpy_;
  XShmSegmentInfo shm_{};
  XImage* image_ = nullptr;
  bool shared_ = false;
  SDL_Surface* surface_ = nullptr;
};

// --- the desktop ------------------------------------------------------------

struct Desktop::Impl {
  StartOptions options;
  SDL_Window* window = nullptr;
  Display* dpy = nullptr;  // SDL's connection
  ::Window xwindow = None;
  Visual* visual = nullptr;
  int depth = 0;
  GC gc = nullptr;
  std::unique_ptr<DesktopSettings> settings;
  std::unique_ptr<Frame> frame;
  core::PixelRect board;
  bool destroyed = false;
  // Where the X server says the last button press or release happened. SDL
  // reports the pointer's last position it saw a motion for, which is stale
  // after the pointer moved while another client grabbed it.
  bool rawButton = false;
  int rawX = 0;
  int rawY = 0;
  ::Time rawTime = 0;  // milliseconds of the X server's clock

  enum AtomName { kWorkArea, kCurrentDesktop, kWmCheck, kRequestExtents, kFrameExtents, kAtomCount };
  Atom atoms[kAtomCount] = {};

  core::Size screen() const {
    SDL_Rect r{};
    SDL_GetDisplayBounds(0, &r);
    return {r.w, r.h};
  }
  core::Size workArea();
  core::Size frameExtents(const core::PixelRect& client);
};

Desktop::Desktop(const StartOptions& options) : impl_(std::make_unique<Impl>()) { impl_->options = options; }

Desktop::~Desktop() {
  ending = true;
  impl_->frame.reset();
  if (impl_->gc) XFreeGC(impl_->dpy, impl_->gc);
  impl_->settings.reset();
}

base::Result<void> Desktop::startVideo() {
  // A click that also activates the window still counts: a child clicks a
  // syllable once and expects it to blink.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // X11 only (Wayland desktops run X clients too): probing for a Wayland
  // compositor that is not there prints noise of its own on standard error.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  // SIGTERM and SIGINT are the game's own (catchStopRequests).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The X server already sends a held button's motion and release to the
  // window it was pressed in. SDL's own capture on top of that costs three
  // round trips to the server a click, and a child hammering the mouse then
  // holds the blinking back for as long as they take.
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
  // Before SDL_Init: SDL keeps the handler it finds and puts it back as it
  // closes its connections, which is just when late errors arrive.
  XSetErrorHandler(protocolError);
  XSetIOErrorHandler(connectionLost);
  const UnsetOnlyWhile compose("XCOMPOSEFILE", "/dev/null", impl_->options.skipComposeTable);
  const UnsetOnlyWhile bus("DBUS_SESSION_BUS_ADDRESS", sessionBus(), impl_->options.noBusLaunch);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    return base::Failure{std::string("cannot connect to an X display: ") + SDL_GetError()};
  }
  // Without a display SDL falls back to drivers that show nothing and
  // would leave the game waiting for clicks that can never come.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return base::Failure{"cannot connect to an X display: no X video driver"};
  return {};
}

base::Result<void> Desktop::attach(SDL_Window* window) {
  Impl& d = *impl_;
  d.window = window;
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) {
    return base::Failure{"cannot reach the game's window on the X display"};
  }
  d.dpy = wm.info.x11.display;
  d.xwindow = wm.info.x11.window;
  watched = d.xwindow;
  char* names[] = {const_cast<char*>("_NET_WORKAREA"), const_cast<char*>("_NET_CURRENT_DESKTOP"),
                   const_cast<char*>("_NET_SUPPORTING_WM_CHECK"), const_cast<char*>("_NET_REQUEST_FRAME_EXTENTS"),
                   const_cast<char*>("_NET_FRAME_EXTENTS")};
  XInternAtoms(d.dpy, names, Impl::kAtomCount, False, d.atoms);
  XWindowAttributes wa{};
  if (!XGetWindowAttributes(d.dpy, d.xwindow, &wa)) return base::Failure{"cannot reach the game's window on the X display"};
  d.visual = wa.visual;
  d.depth = wa.depth;
  d.gc = XCreateGC(d.dpy, d.xwindow, 0, nullptr);
  XSetForeground(d.dpy, d.gc, pixelOf(d.visual, windowColour()));
  // Button presses with the position and time the X server gives them, and
  // the window's end if another client destroys it.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  Display* game = d.dpy;
  d.settings = std::make_unique<DesktopSettings>(DisplayString(game), DefaultScreen(game),
                                                 [game](::Window w) { return x11::madeOn(game, w); });
  return {};
}

core::Size Desktop::Impl::workArea() {
  const ::Window root = DefaultRootWindow(dpy);
  // Read with the game's own checks, not SDL's: another client writes it.
  const std::vector<long> numbers = x11::numbers32(dpy, root, atoms[kWorkArea], XA_CARDINAL, 4 * 64);
  const std::vector<long> current = x11::numbers32(dpy, root, atoms[kCurrentDesktop], XA_CARDINAL, 1);
  const core::Size s = screen();
  return core::workAreaFrom(numbers, current.empty() ? 0 : current[0], s).value_or(s);
}

core::Size Desktop::Impl::frameExtents(const core::PixelRect& client) {
  // The frame counts only when the window comes near the screen's size; only
  // then is it worth asking the X server whether a window manager runs, and
  // the window manager how large its frame is.
  const core::Size s = screen();
  constexpr int kRoomy = 160;
  if (client.w + kRoomy <= s.width && client.h + kRoomy <= s.height) return {};
  const ::Window root = DefaultRootWindow(dpy);
  if (x11::numbers32(dpy, root, atoms[kWmCheck], XA_WINDOW, 1).empty()) return {};
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = xwindow;
  e.xclient.message_type = atoms[kRequestExtents];
  e.xclient.format = 32;
  XSendEvent(dpy, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XFlush(dpy);
  for (int tries = 0; tries < 20; ++tries) {
    const std::vector<long> v = x11::numbers32(dpy, xwindow, atoms[kFrameExtents], XA_CARDINAL, 4);
    if (v.size() == 4) return core::frameFrom(v, s);
    SDL_Delay(5);
  }
  // A window manager that does not say: a frame as most draw one.
  return {16, 48};
}

core::Density Desktop::density() {
  Impl& d = *impl_;
  // The layout follows the desktop's logical density where the desktop
  // states one (Xft.dpi); otherwise 96 dpi, 15 twips a pixel. Where the
  // window would not fit the screen at that, the largest density that fits.
  core::Density wanted;
  if (const char* resources = XResourceManagerString(d.dpy)) {
    if (const auto dpi = core::xftDpi(resources)) wanted = core::densityForDpi(*dpi);
  }
  return core::fittingDensity(wanted, d.workArea(), d.frameExtents(wanted.client()));
}

core::Color Desktop::windowColour() const { return core::kWindowBackground; }

core::DoubleClick Desktop::doubleClick() const {
  return impl_->settings ? impl_->settings->doubleClick() : core::DoubleClick{};
}

bool Desktop::wait(SDL_Event& e, std::optional<core::Millis> timeoutMs) {
  Impl& d = *impl_;
  const core::DoubleClick before = doubleClick();
  const Uint64 start = SDL_GetTicks64();
  for (;;) {
    // Settings first: a change that came before a press is taken in before
    // the press is judged, although they come on two connections.
    if (d.settings) d.settings->process();
    if (doubleClick() != before || stopFlag) return false;
    if (SDL_PollEvent(&e)) {
      if (e.type == SDL_MOUSEBUTTONDOWN && d.settings) d.settings->process();
      return true;
    }
    int wait = -1;
    if (timeoutMs) {
      const auto spent = static_cast<core::Millis>(SDL_GetTicks64() - start);
      if (spent >= *timeoutMs) return false;
      wait = static_cast<int>(std::min<core::Millis>(*timeoutMs - spent, INT_MAX));
    }
    // Events Xlib has read already wait in its queue, not on the socket.
    if (XEventsQueued(d.dpy, QueuedAfterFlush) > 0) continue;
    pollfd fds[3] = {{ConnectionNumber(d.dpy), POLLIN, 0},
                     {wakePipe[0], POLLIN, 0},
                     {d.settings ? d.settings->fd() : -1, POLLIN, 0}};
    if (poll(fds, 3, wait) > 0 && (fds[1].revents & POLLIN)) {
      char drain[64];
      while (read(wakePipe[0], drain, sizeof drain) > 0) {
      }
    }
  }
}

void Desktop::see(const SDL_Event& e) {
  Impl& d = *impl_;
  if (e.type != SDL_SYSWMEVENT) return;
  // Comes just before SDL's own event for the same X event.
  const XEvent& x = e.syswm.msg->msg.x11.event;
  if ((x.type == ButtonPress || x.type == ButtonRelease) && x.xbutton.window == d.xwindow) {
    d.rawButton = true;
    d.rawX = x.xbutton.x;
    d.rawY = x.xbutton.y;
    d.rawTime = x.xbutton.time;
  }
  if (x.type == DestroyNotify && x.xdestroywindow.window == d.xwindow) d.destroyed = true;
}

Desktop::Press Desktop::place(const SDL_MouseButtonEvent& e) {
  Impl& d = *impl_;
  // A touch's position and time come with the touch itself; a mouse
  // button's from the X server's event, whose time also tells two quick
  // presses apart when the game was too busy to take them at once.
  const bool raw = std::exchange(d.rawButton, false) && e.which != SDL_TOUCH_MOUSEID;
  if (raw) return {d.rawX, d.rawY, static_cast<core::Millis>(d.rawTime)};
  return {e.x, e.y, static_cast<core::Millis>(e.timestamp)};
}

bool Desktop::windowLost() const { return impl_->destroyed || watchedGone; }

SDL_Surface* Desktop::frame(const core::PixelRect& board) {
  Impl& d = *impl_;
  if (!d.frame || !d.frame->surface() || d.board.w != board.w || d.board.h != board.h) {
    d.frame.reset();
    d.board = board;
    d.frame = std::make_unique<Frame>(d.dpy, d.visual, d.depth, board.w, board.h);
  }
  return d.frame->surface();
}

void Desktop::present() {
  Impl& d = *impl_;
  if (!d.frame || !d.frame->surface()) return;
  d.frame->put(d.xwindow, d.gc);
  // A window manager that ignores the fixed size, or another client, may
  // make the window larger than the board: the X server fills the rest with
  // the window's colour, and the game allocates nothing for it.
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(d.window, &w, &h);
  constexpr int kLargest = 65535;  // the protocol's limit of a window's side
  w = std::clamp(w, 0, kLargest);
  h = std::clamp(h, 0, kLargest);
  if (w > d.board.w) XFillRectangle(d.dpy, d.xwindow, d.gc, d.board.w, 0, static_cast<unsigned>(w - d.board.w),
                                    static_cast<unsigned>(h));
  if (h > d.board.h) XFillRectangle(d.dpy, d.xwindow, d.gc, 0, d.board.h, static_cast<unsigned>(std::min(w, d.board.w)),
                                    static_cast<unsigned>(h - d.board.h));
  // The server has read the shared pixels before the next frame changes them.
  XSync(d.dpy, False);
}

}  // namespace platform
