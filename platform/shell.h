// The thin SDL layer: the window, the event loop, timers as deadlines on the
// one GUI thread, and presenting what the painter drew.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "core/form.h"
#include "core/layout.h"
#include "platform/paint.h"

namespace platform {

using core::ButtonLook;
using core::DrawItem;
using core::Form1;
using core::Key;
using core::Millis;
using core::MouseButton;
using core::PixelRect;

class DesktopSettings;

class Shell {
 public:
  Shell();
  ~Shell();
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // Connects to the display and creates the window, hidden. Returns an empty
  // text on success, otherwise what failed.
  std::string open();

  // The desktop's density, decided by open().
  core::Density density() const { return density_; }

  // Runs Form_Load, shows the window and delivers events until the form has
  // ended. Returns the process's exit status.
  int run(Form1& form, Painter& painter);

 private:
  void setIcon();
  void present(Form1& form, Painter& painter);
  void dispatch(const SDL_Event& e, Form1& form, Millis now);

  SDL_Window* window_ = nullptr;
  SDL_Cursor* cursor_ = nullptr;
  std::unique_ptr<DesktopSettings> settings_;
  core::Density density_;
  bool videoStarted_ = false;
  bool failed_ = false;
};

}  // namespace platform
