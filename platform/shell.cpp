#include "platform/shell.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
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
  std::fprintf(stderr, "slogi: X protocol error: %s (request %d.%d, resource 0x%lx)\n", text, e->request_code,
               e->minor_code, e->resourceid);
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

}  // namespace

Shell::Shell() = default;

Shell::~Shell() {
  ending = true;
  if (cursor_) SDL_FreeCursor(cursor_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_Quit();
}

std::string Shell::open() {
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
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::string("cannot connect to an X display: ") + SDL_GetError();
  videoStarted_ = true;
  // Without a display SDL falls back to drivers that show nothing and would
  // leave the game waiting for clicks that can never come.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return "cannot connect to an X display: no X video driver";
  // The game takes clicks and two keys, never text.
  SDL_StopTextInput();
  window_ = SDL_CreateWindow("   ", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1, 1, SDL_WINDOW_HIDDEN);
  if (!window_) return std::string("cannot create the game's window: ") + SDL_GetError();
  // The layout follows the desktop's logical density where the desktop
  // states one (Xft.dpi); otherwise 96 dpi, 15 twips a pixel.
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (SDL_GetWindowWMInfo(window_, &wm) && wm.subsystem == SDL_SYSWM_X11) {
    if (const char* resources = XResourceManagerString(wm.info.x11.display)) {
      if (const auto dpi = core::xftDpi(resources)) density_ = core::densityForDpi(*dpi);
    }
    // Double-clicks by the desktop's time and distance, followed through the
    // X events that SDL passes on as SDL_SYSWMEVENT.
    settings_ = std::make_unique<DesktopSettings>(wm.info.x11.display, DefaultScreen(wm.info.x11.display));
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  }
  const core::PixelRect client = density_.client();
  SDL_SetWindowSize(window_, client.w, client.h);
  SDL_SetWindowMinimumSize(window_, client.w, client.h);
  SDL_SetWindowMaximumSize(window_, client.w, client.h);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  setIcon();
  // The plain arrow everywhere, also over the syllables that react.
  cursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  if (cursor_) SDL_SetCursor(cursor_);
  return {};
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
  if (surface) painter.paint(surface, form);
  if (!surface || SDL_UpdateWindowSurface(window_) != 0) {
    std::fprintf(stderr, "slogi: cannot draw in the window: %s\n", SDL_GetError());
    failed_ = true;
  }
  form.markPainted();
}

void Shell::dispatch(const SDL_Event& e, Form1& form, Millis now) {
  switch (e.type) {
    case SDL_QUIT: form.closeRequested(); break;
    case SDL_MOUSEMOTION: form.mouseMove(e.motion.x, e.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
      form.mousePress(e.button.x, e.button.y, buttonOf(e.button.button), e.button.timestamp);
      break;
    case SDL_MOUSEBUTTONUP: form.mouseRelease(e.button.x, e.button.y, buttonOf(e.button.button), now); break;
    case SDL_KEYDOWN:
      if (!e.key.repeat) form.keyPress(keyOf(e.key.keysym.sym), now);
      break;
    case SDL_SYSWMEVENT:
      if (settings_ && settings_->handle(e.syswm.msg->msg.x11.event)) form.setDoubleClick(settings_->doubleClick());
      break;
    default: break;
  }
}

int Shell::run(Form1& form, Painter& painter) {
  form.Form_Load();
  if (settings_) form.setDoubleClick(settings_->doubleClick());
  SDL_ShowWindow(window_);
  present(form, painter);
  while (!form.ended() && !failed_) {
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
