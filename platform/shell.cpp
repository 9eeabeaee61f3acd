#include "platform/shell.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "assets/assets.h"
#include "decode/icon.h"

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

MouseButton buttonOf(Uint8 b) { return b == SDL_BUTTON_LEFT ? MouseButton::Primary : MouseButton::Other; }

// The status of a game whose display went away under it.
constexpr int kDisplayLost = 2;

}  // namespace

Shell::Shell(const StartOptions& options) : options_(options), desktop_(std::make_unique<Desktop>(options)) {}

Shell::~Shell() {
  // What the desktop holds lives on SDL's connection: it goes first.
  desktop_.reset();
  if (cursor_) SDL_FreeCursor(cursor_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_Quit();
}

base::Result<void> Shell::open() {
  const base::Result<void> video = desktop_->startVideo();
  videoStarted_ = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  if (!video) return video;
  // The game takes clicks and two keys, never text.
  SDL_StopTextInput();
  // Made at 96 dpi, the usual density; non-resizable, SDL fixes its size
  // for the window manager too.
  const core::PixelRect usual = density_.client();
  const int w0 = options_.windowAtFinalSize ? usual.w : 1;
  const int h0 = options_.windowAtFinalSize ? usual.h : 1;
  window_ = SDL_CreateWindow("   ", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w0, h0, SDL_WINDOW_HIDDEN);
  if (!window_) return base::Failure{std::string("cannot create the game's window: ") + SDL_GetError()};
  if (base::Result<void> attached = desktop_->attach(window_); !attached) return attached;

  density_ = desktop_->density();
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
  // Without a surface this frame is skipped, not the game: the next one
  // tries again.
  SDL_Surface* frame = desktop_->frame(form.client());
  if (!frame) return;
  painter.paint(frame, form.drawList());
  desktop_->present();
  form.markPainted();
}

void Shell::dispatch(const SDL_Event& e, Form1& form, Millis now) {
  desktop_->see(e);
  switch (e.type) {
    case SDL_QUIT: form.closeRequested(); break;
    case SDL_MOUSEMOTION: form.mouseMove(e.motion.x, e.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const Desktop::Press p = desktop_->place(e.button);
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        form.mousePress(p.x, p.y, buttonOf(e.button.button), p.time);
      } else {
        form.mouseRelease(p.x, p.y, buttonOf(e.button.button), now);
      }
      break;
    }
    case SDL_KEYDOWN:
      if (!e.key.repeat) form.keyPress(keyOf(e.key.keysym.sym));
      break;
    default: break;
  }
}

int Shell::run(Form1& form, Painter& painter) {
  form.Form_Load();
  form.setWindowColor(desktop_->windowColour());
  form.setDoubleClick(desktop_->doubleClick());
  if (stopRequested()) return 0;
  SDL_ShowWindow(window_);
  present(form, painter);
  if (options_.cursorAfterFirstFrame) {
    // The plain arrow everywhere, also over the syllables that react.
    cursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (cursor_) SDL_SetCursor(cursor_);
  }
  while (!form.ended() && !stopRequested()) {
    if (desktop_->windowLost()) {
      std::fputs("slogi: another program destroyed the game's window; the game ends\n", stderr);
      return kDisplayLost;
    }
    // A tick that fell due goes first, one at a time, each followed by its
    // repaint, so a burst of clicks cannot hold the blinking back.
    if (form.deliverDueTick(clock())) {
      if (form.needsPaint()) present(form, painter);
      continue;
    }
    SDL_Event e;
    std::optional<Millis> wait;
    if (const auto deadline = form.nextDeadline()) wait = std::max<Millis>(*deadline - clock(), 0);
    const bool got = desktop_->wait(e, wait);
    // A change of the desktop's settings counts from the next press on.
    form.setDoubleClick(desktop_->doubleClick());
    if (!got) continue;
    const bool exposed = e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED;
    dispatch(e, form, clock());
    if (!form.ended() && (exposed || form.needsPaint())) present(form, painter);
  }
  return 0;
}

}  // namespace platform
