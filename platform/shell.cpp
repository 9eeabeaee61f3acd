#include "platform/shell.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "assets/assets.h"
#include "core/desktop.h"
#include "decode/icon.h"
#include "platform/desktop_settings.h"

namespace platform {

namespace {

Millis clock() { return static_cast<Millis>(SDL_GetTicks64()); }

Key keyOf(SDL_Keycode k) {
  switch (k) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: return Key::Enter;
    case SDLK_KP_ENTER: return Key::KeypadEnter;
    case SDLK_TAB: return Key::Tab;
    case SDLK_ESCAPE: return Key::Escape;
    default: return Key::Other;
  }
}

// Set once the game has begun to end: from then on the window and SDL's
// connections are torn down, and a late reply about a window already gone
// (as when SDL's second connection wakes the destroyed window) is expected.
bool ending = false;

// Xlib's own handler ends the process on any protocol error. A late error
// while ending must not turn a clean exit into a failure; any other one is a
// fault worth a line on standard error, but not worth ending a child's game.
int protocolError(Display* dpy, XErrorEvent* e) {
  if (ending) return 0;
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

MouseButton buttonOf(Uint8 b) { return b == SDL_BUTTON_LEFT ? MouseButton::Primary : MouseButton::Other; }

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

// A window's property of 32-bit numbers, as longs, or nothing.
std::vector<long> cardinals(Display* dpy, ::Window w, Atom atom, long count) {
  Atom type = 0;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::vector<long> out;
  if (atom == 0) return out;
  if (XGetWindowProperty(dpy, w, atom, 0, count, False, AnyPropertyType, &type, &format, &items, &after, &data) ==
          Success &&
      data) {
    if (format == 32) out.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + items);
    XFree(data);
  }
  return out;
}

}  // namespace

Shell::Shell(const StartOptions& options) : options_(options) {}

Shell::~Shell() {
  ending = true;
  if (cursor_) SDL_FreeCursor(cursor_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_Quit();
}

base::Result<void> Shell::open() {
  // The board is a static picture: SDL's GPU-backed window surface only
  // costs start-up time and memory, the X server's shared memory does not.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A click that also activates the window still counts: a child clicks a
  // syllable once and expects it to blink.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // X11 only (Wayland desktops run X clients too): probing for a Wayland
  // compositor that is not there prints noise of its own on standard error.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  // Before SDL_Init: SDL keeps the handler it finds and puts it back as it
  // closes its connections, which is just when late errors arrive.
  XSetErrorHandler(protocolError);
  XSetIOErrorHandler(connectionLost);
  {
    const UnsetOnlyWhile compose("XCOMPOSEFILE", "/dev/null", options_.skipComposeTable);
    const UnsetOnlyWhile bus("DBUS_SESSION_BUS_ADDRESS", sessionBus(), options_.noBusLaunch);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      return base::Failure{std::string("cannot connect to an X display: ") + SDL_GetError()};
    }
    videoStarted_ = true;
    // Without a display SDL falls back to drivers that show nothing and
    // would leave the game waiting for clicks that can never come.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) {
      return base::Failure{"cannot connect to an X display: no X video driver"};
    }
    // The game takes clicks and two keys, never text.
    SDL_StopTextInput();
    // Made at 96 dpi, the usual density; non-resizable, SDL fixes its size
    // for the window manager too.
    const core::PixelRect usual = density_.client();
    const int w = options_.windowAtFinalSize ? usual.w : 1;
    const int h = options_.windowAtFinalSize ? usual.h : 1;
    window_ = SDL_CreateWindow("   ", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_HIDDEN);
    if (!window_) return base::Failure{std::string("cannot create the game's window: ") + SDL_GetError()};
  }
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (!SDL_GetWindowWMInfo(window_, &wm) || wm.subsystem != SDL_SYSWM_X11) {
    return base::Failure{"cannot reach the game's window on the X display"};
  }
  display_ = wm.info.x11.display;
  xwindow_ = wm.info.x11.window;
  // Button presses with the position and time the X server gives them, and
  // double-clicks by the desktop's time and distance, followed as they change.
  settings_ = std::make_unique<DesktopSettings>(display_, DefaultScreen(display_));
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);

  // The layout follows the desktop's logical density where the desktop
  // states one (Xft.dpi); otherwise 96 dpi, 15 twips a pixel. Where the
  // window would not fit the screen at that, the largest density that fits.
  core::Density wanted;
  if (const char* resources = XResourceManagerString(display_)) {
    if (const auto dpi = core::xftDpi(resources)) wanted = core::densityForDpi(*dpi);
  }
  SDL_Rect work{};
  if (SDL_GetDisplayUsableBounds(0, &work) != 0) SDL_GetDisplayBounds(0, &work);
  density_ = core::fittingDensity(wanted, {work.w, work.h}, frameExtents(wanted.client()));
  const core::PixelRect client = density_.client();
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w != client.w || h != client.h) {
    SDL_SetWindowSize(window_, client.w, client.h);
    SDL_SetWindowMinimumSize(window_, client.w, client.h);
    SDL_SetWindowMaximumSize(window_, client.w, client.h);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  setIcon();
  if (!options_.cursorAfterFirstFrame) {
    cursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (cursor_) SDL_SetCursor(cursor_);
  }
  return {};
}

core::Size Shell::frameExtents(const core::PixelRect& client) {
  // The frame counts only when the window comes near the screen's size; only
  // then is it worth asking the X server whether a window manager runs, and
  // the window manager how large its frame is.
  SDL_Rect screen{};
  SDL_GetDisplayBounds(0, &screen);
  constexpr int kRoomy = 160;
  if (client.w + kRoomy <= screen.w && client.h + kRoomy <= screen.h) return {};
  const ::Window root = DefaultRootWindow(display_);
  if (cardinals(display_, root, XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", True), 1).empty()) return {};
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = xwindow_;
  e.xclient.message_type = XInternAtom(display_, "_NET_REQUEST_FRAME_EXTENTS", False);
  e.xclient.format = 32;
  XSendEvent(display_, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XFlush(display_);
  const Atom extents = XInternAtom(display_, "_NET_FRAME_EXTENTS", False);
  for (int tries = 0; tries < 20; ++tries) {
    // Left, right, top, bottom.
    const std::vector<long> v = cardinals(display_, xwindow_, extents, 4);
    if (v.size() == 4) return {static_cast<int>(v[0] + v[1]), static_cast<int>(v[2] + v[3])};
    SDL_Delay(5);
  }
  // A window manager that does not say: a frame as most draw one.
  return {16, 48};
}

void Shell::setIcon() {
  // The 16-colour 32 x 32 image: the richest of the three.
  std::vector<decode::IconImage> images = decode::readIcon(assets::icon());
  for (decode::IconImage& img : images) {
    if (img.width != 32 || img.bitCount != 4) continue;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(img.rgba.data(), img.width, img.height, 32, img.width * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (s) {
      SDL_SetWindowIcon(window_, s);  // copies the pixels
      SDL_FreeSurface(s);
    }
    return;
  }
}

void Shell::present(Form1& form, Painter& painter) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface) painter.paint(surface, form.drawList());
  if (!surface || SDL_UpdateWindowSurface(window_) != 0) {
    std::fprintf(stderr, "slogi: cannot draw in the window: %s\n", SDL_GetError());
    failed_ = true;
  }
  form.markPainted();
}

void Shell::dispatch(const SDL_Event& e, Form1& form, Millis now) {
  switch (e.type) {
    case SDL_QUIT: form.closeRequested(); break;
    case SDL_SYSWMEVENT: {
      // Comes just before SDL's own event for the same X event.
      const XEvent& x = e.syswm.msg->msg.x11.event;
      if ((x.type == ButtonPress || x.type == ButtonRelease) && x.xbutton.window == xwindow_) {
        rawButton_ = true;
        rawX_ = x.xbutton.x;
        rawY_ = x.xbutton.y;
        rawTime_ = x.xbutton.time;
      }
      if (settings_ && settings_->handle(x)) form.setDoubleClick(settings_->doubleClick());
      break;
    }
    case SDL_MOUSEMOTION: form.mouseMove(e.motion.x, e.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // A touch's position and time come with the touch itself; a mouse
      // button's from the X server's event, whose time also tells two quick
      // presses apart when the game was too busy to take them at once.
      const bool raw = std::exchange(rawButton_, false) && e.button.which != SDL_TOUCH_MOUSEID;
      const int x = raw ? rawX_ : e.button.x;
      const int y = raw ? rawY_ : e.button.y;
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        form.mousePress(x, y, buttonOf(e.button.button), raw ? static_cast<Millis>(rawTime_) : e.button.timestamp);
      } else {
        form.mouseRelease(x, y, buttonOf(e.button.button), now);
      }
      break;
    }
    case SDL_KEYDOWN:
      if (!e.key.repeat) form.keyPress(keyOf(e.key.keysym.sym));
      break;
    default: break;
  }
}

int Shell::run(Form1& form, Painter& painter, const volatile std::sig_atomic_t& stop) {
  form.Form_Load();
  if (settings_) form.setDoubleClick(settings_->doubleClick());
  if (stop) return 0;
  SDL_ShowWindow(window_);
  present(form, painter);
  if (options_.cursorAfterFirstFrame) {
    // The plain arrow everywhere, also over the syllables that react.
    cursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (cursor_) SDL_SetCursor(cursor_);
  }
  while (!form.ended() && !failed_ && !stop) {
    // A tick that fell due goes first, one at a time, each followed by its
    // repaint, so a burst of clicks cannot hold the blinking back.
    if (form.deliverDueTick(clock())) {
      if (form.needsPaint()) present(form, painter);
      continue;
    }
    SDL_Event e;
    int got = 0;
    if (const auto deadline = form.nextDeadline()) {
      const Millis wait = *deadline - clock();
      got = wait > 0 ? SDL_WaitEventTimeout(&e, static_cast<int>(wait)) : SDL_PollEvent(&e);
    } else {
      got = SDL_WaitEvent(&e);
    }
    if (!got) continue;
    bool exposed = e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED;
    dispatch(e, form, clock());
    if (!form.ended() && (exposed || form.needsPaint())) present(form, painter);
  }
  ending = true;
  return failed_ ? 1 : 0;
}

}  // namespace platform
