// The thin SDL layer: the window, the event loop, timers as deadlines on the
// one GUI thread, and presenting what the painter drew.
#pragma once

#include <SDL.h>
#include <X11/Xlib.h>

#include <csignal>
#include <memory>
#include <string>

#include "base/failure.h"
#include "core/desktop.h"
#include "core/form.h"
#include "core/layout.h"
#include "platform/paint.h"

namespace platform {

using core::Form1;
using core::Key;
using core::Millis;
using core::MouseButton;

// What start-up does to reach the first frame sooner. All of them are on in
// the game; the benchmark builds variants with one turned off to measure
// what each is worth.
struct StartOptions {
  // The X input method reads the locale's Compose table (several ms) for
  // text input the game never takes: point it at an empty one while SDL
  // starts, unless the user chose a Compose file of their own.
  bool skipComposeTable = true;
  // With no session bus, libdbus would launch one (and leave it running
  // after the game) only for SDL to find no input method on it.
  bool noBusLaunch = true;
  // Create the window at its final size instead of resizing it after.
  bool windowAtFinalSize = true;
  // Decode the sky in the window's pixel layout, so that it goes to the
  // window without a conversion.
  bool decodeForWindow = true;
  // Load the arrow cursor from the theme after the first frame, not before.
  bool cursorAfterFirstFrame = true;
};

class DesktopSettings;

class Shell {
 public:
  explicit Shell(const StartOptions& options = {});
  ~Shell();
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // Connects to the display and creates the window, hidden, at the size the
  // desktop's density gives.
  base::Result<void> open();

  // The density the window is laid out at, decided by open().
  core::Density density() const { return density_; }

  // Runs Form_Load, shows the window and delivers events until the form has
  // ended or `stop` is set by a signal. Returns the process's exit status.
  int run(Form1& form, Painter& painter, const volatile std::sig_atomic_t& stop);

 private:
  void setIcon();
  core::Size frameExtents(const core::PixelRect& client);
  void present(Form1& form, Painter& painter);
  void dispatch(const SDL_Event& e, Form1& form, Millis now);

  StartOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Cursor* cursor_ = nullptr;
  Display* display_ = nullptr;  // SDL's connection
  ::Window xwindow_ = 0;
  std::unique_ptr<DesktopSettings> settings_;
  core::Density density_;
  bool videoStarted_ = false;
  bool failed_ = false;
  // Where the X server says the last button press or release happened. SDL
  // reports the pointer's last position it saw a motion for, which is stale
  // after the pointer moved while another client grabbed it.
  bool rawButton_ = false;
  int rawX_ = 0;
  int rawY_ = 0;
  ::Time rawTime_ = 0;  // milliseconds of the X server's clock
};

}  // namespace platform
