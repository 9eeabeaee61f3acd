// What the shell needs of the desktop it runs on beyond what SDL gives: how
// the program is asked to stop, the density, the double-click settings, the
// window's own colour, where and when a press happened, how to wait for the
// next event, and how a frame reaches the window. One file per desktop
// implements it (desktop_x11.cpp), chosen at build time; nothing of the
// desktop's own API shows here.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "base/failure.h"
#include "core/desktop.h"
#include "core/elements.h"
#include "core/form.h"
#include "core/layout.h"
#include "platform/options.h"

namespace platform {

// From the first line of main: the requests to end the game that may come at
// any moment (SIGTERM and SIGINT on X), which only set a flag and wake the
// event loop.
void catchStopRequests();
bool stopRequested();

// Says in one line what kept the game from running: on standard error, and
// where the desktop gives a program no console (Windows), in a message box.
void reportFailure(const std::string& line);

class Desktop {
 public:
  explicit Desktop(const StartOptions& options);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // Starts SDL's video on this desktop.
  base::Result<void> startVideo();
  // Takes the game's window, made and still hidden.
  base::Result<void> attach(SDL_Window* window);

  // The density to lay the board out at: the desktop's own, or the largest
  // at which the window and its frame fit the work area.
  core::Density density();
  // Where the board does not reach.
  core::Color windowColour() const;
  // The desktop's double-click time and distance, as they are now.
  core::DoubleClick doubleClick() const;

  // The next event, waiting at most `timeoutMs` (for ever with nullopt).
  // False when none came: the time ran out, a stop was asked for, or the
  // desktop's settings changed.
  bool wait(SDL_Event& e, std::optional<core::Millis> timeoutMs);
  // Sees every event before the shell does.
  void see(const SDL_Event& e);

  struct Press {
    int x, y;
    core::Millis time;  // on the clock the double-click time is measured on
  };
  // Where and when the press or release in `e` happened, as the desktop
  // tells it.
  Press place(const SDL_MouseButtonEvent& e);

  // Another program destroyed the game's window.
  bool windowLost() const;

  // A surface of the board's size to paint a frame into; nullptr while none
  // can be had (tried again at the next frame).
  SDL_Surface* frame(const core::PixelRect& board);
  // Puts the frame at the window's top-left corner, and the window's colour
  // wherever the window reaches beyond it.
  void present();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
