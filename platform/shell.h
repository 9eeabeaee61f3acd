// The thin SDL layer: the window, the event loop, timers as deadlines on the
// one GUI thread, and presenting what the painter drew.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "base/failure.h"
#include "core/desktop.h"
#include "core/form.h"
#include "core/layout.h"
#include "platform/desktop.h"
#include "platform/options.h"
#include "platform/paint.h"

namespace platform {

using core::Form1;
using core::Key;
using core::Millis;
using core::MouseButton;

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
  // ended, a stop is requested or the window is lost. Returns the process's
  // exit status.
  int run(Form1& form, Painter& painter);

 private:
  void setIcon();
  void present(Form1& form, Painter& painter);
  void dispatch(const SDL_Event& e, Form1& form, Millis now);

  StartOptions options_;
  std::unique_ptr<Desktop> desktop_;
  SDL_Window* window_ = nullptr;
  SDL_Cursor* cursor_ = nullptr;
  core::Density density_;
  bool videoStarted_ = false;
};

}  // namespace platform
