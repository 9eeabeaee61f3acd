// The Windows desktop: the window's DPI, the work area of its monitor and
// the frame Windows draws at that DPI, the double-click time and rectangle,
// the system colour of the active window's border, the session's end, and
// frames through SDL's window surface.
#include <SDL_syswm.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/desktop.h"

namespace platform {

namespace {

// Functions of newer Windows (10, version 1607 on), looked up at run time so
// that the game still starts where they are missing.
template <typename F>
F user32(const char* name) {
  HMODULE user = GetModuleHandleW(L"user32.dll");
  return user ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(user, name))) : nullptr;
}

// SDL's window procedure, which the game's own runs before.
WNDPROC sdlWindowProc = nullptr;

// The end of the session (log-off, shut-down) ends the game at once, as the
// close box does; SDL says nothing of it. Windows sends the message, never
// posts it, so only the window procedure sees it (SDL's message hook sees
// posted messages alone). Once the handler returns, Windows may end the
// process at any moment and with a status of its own choosing; the game has
// nothing to save, so it ends here, with 0.
LRESULT CALLBACK gameWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ENDSESSION && wParam) {
    std::fflush(nullptr);
    ExitProcess(0);
  }
  return CallWindowProcW(sdlWindowProc, hwnd, message, wParam, lParam);
}

}  // namespace

// A program without a console is asked to stop through its window alone: the
// close box, Alt+F4 and "End task" as WM_CLOSE, which SDL turns into its quit
// event, and the session's end, which the window procedure above takes.
void catchStopRequests() {}

bool stopRequested() { return false; }

void reportFailure(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  // SDL's message box needs no video and no window of the game's.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "   ", line.c_str(), nullptr);
}

struct Desktop::Impl {
  StartOptions options;
  SDL_Window* window = nullptr;
  HWND hwnd = nullptr;
  SDL_Surface* own = nullptr;  // the board, where the window's surface is another size
  core::PixelRect board;
};

Desktop::Desktop(const StartOptions& options) : impl_(std::make_unique<Impl>()) { impl_->options = options; }

Desktop::~Desktop() {
  if (impl_->own) SDL_FreeSurface(impl_->own);
}

base::Result<void> Desktop::startVideo() {
  // A click that also activates the window still counts: a child clicks a
  // syllable once and expects it to blink.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The manifest says so too: Windows must never stretch the board as a
  // bitmap, on any monitor.
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return base::Failure{std::string("cannot start the video: ") + SDL_GetError()};
  return {};
}

base::Result<void> Desktop::attach(SDL_Window* window) {
  impl_->window = window;
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_WINDOWS) {
    return base::Failure{"cannot reach the game's window"};
  }
  impl_->hwnd = wm.info.win.window;
  sdlWindowProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(impl_->hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gameWindowProc)));
  if (!sdlWindowProc) return base::Failure{"cannot reach the game's window procedure"};
  return {};
}

core::Density Desktop::density() {
  Impl& d = *impl_;
  using DpiForWindow = UINT(WINAPI*)(HWND);
  using DpiForSystem = UINT(WINAPI*)();
  using AdjustForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
  UINT dpi = 0;
  if (const auto forWindow = user32<DpiForWindow>("GetDpiForWindow")) dpi = forWindow(d.hwnd);
  if (dpi == 0) {
    if (const auto forSystem = user32<DpiForSystem>("GetDpiForSystem")) dpi = forSystem();
  }
  // The same rule as the X desktop's Xft.dpi: a density no screen has is none.
  core::Density wanted;
  if (dpi >= core::kLowestDpi && dpi <= core::kHighestDpi) wanted = core::densityForDpi(dpi);

  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  core::Size work{1024, 768};
  if (GetMonitorInfoW(MonitorFromWindow(d.hwnd, MONITOR_DEFAULTTOPRIMARY), &monitor)) {
    const RECT& r = monitor.rcWork;
    const long numbers[4] = {r.left, r.top, r.right - r.left, r.bottom - r.top};
    const RECT& m = monitor.rcMonitor;
    const core::Size screen{static_cast<int>(m.right - m.left), static_cast<int>(m.bottom - m.top)};
    // Work-area corners may be negative on a monitor left of the main one:
    // only the size counts.
    const long size[4] = {0, 0, numbers[2], numbers[3]};
    work = core::workAreaFrom(size, 0, screen).value_or(screen);
  }
  const auto style = static_cast<DWORD>(GetWindowLongW(d.hwnd, GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(GetWindowLongW(d.hwnd, GWL_EXSTYLE));
  RECT frame{0, 0, 0, 0};
  const auto adjust = user32<AdjustForDpi>("AdjustWindowRectExForDpi");
  if (!(adjust && dpi ? adjust(&frame, style, FALSE, exStyle, dpi) : AdjustWindowRectEx(&frame, style, FALSE, exStyle))) {
    frame = {};
  }
  const long extents[4] = {-frame.left, frame.right, -frame.top, frame.bottom};
  return core::fittingDensity(wanted, work, core::frameFrom(extents, work));
}

core::Color Desktop::windowColour() const {
  const DWORD c = GetSysColor(COLOR_ACTIVEBORDER);
  return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

core::DoubleClick Desktop::doubleClick() const {
  // Asked every time: cheap, and a change the user makes in the settings
  // counts from the next press on.
  return core::doubleClickOf(static_cast<int>(GetDoubleClickTime()), GetSystemMetrics(SM_CXDOUBLECLK),
                             GetSystemMetrics(SM_CYDOUBLECLK));
}

bool Desktop::wait(SDL_Event& e, std::optional<core::Millis> timeoutMs) {
  if (!timeoutMs) return SDL_WaitEvent(&e) != 0;
  return SDL_WaitEventTimeout(&e, static_cast<int>(std::clamp<core::Millis>(*timeoutMs, 0, 1 << 30))) != 0;
}

void Desktop::see(const SDL_Event&) {}

Desktop::Press Desktop::place(const SDL_MouseButtonEvent& e) {
  return {e.x, e.y, static_cast<core::Millis>(e.timestamp)};
}

bool Desktop::windowLost() const { return false; }

SDL_Surface* Desktop::frame(const core::PixelRect& board) {
  Impl& d = *impl_;
  d.board = board;
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(d.window, &w, &h);
  if (w == board.w && h == board.h) {
    if (SDL_Surface* window = SDL_GetWindowSurface(d.window)) return window;
  }
  // Another size (another program resized the window): the board is drawn
  // apart and put at the top-left corner.
  if (!d.own || d.own->w != board.w || d.own->h != board.h) {
    if (d.own) SDL_FreeSurface(d.own);
    d.own = SDL_CreateRGBSurfaceWithFormat(0, board.w, board.h, 32, SDL_PIXELFORMAT_XRGB8888);
  }
  return d.own;
}

void Desktop::present() {
  Impl& d = *impl_;
  // A window that another program made huge gets no surface of that size:
  // the frame waits until the window is back to a size a screen has.
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(d.window, &w, &h);
  constexpr int kLargest = 16384;
  if (w > kLargest || h > kLargest) return;
  SDL_Surface* window = SDL_GetWindowSurface(d.window);
  if (!window) return;
  if ((window->w != d.board.w || window->h != d.board.h) && d.own) {
    const core::Color c = windowColour();
    SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, c.r, c.g, c.b));
    SDL_BlitSurface(d.own, nullptr, window, nullptr);
  }
  SDL_UpdateWindowSurface(d.window);
}

}  // namespace platform
