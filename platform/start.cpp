#include "platform/start.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <csignal>
#include <cstdio>

#include "assets/assets.h"
#include "base/failure.h"
#include "core/form.h"
#include "platform/board_pictures.h"
#include "platform/paint.h"
#include "platform/picture_layer.h"

namespace platform {

namespace {

volatile std::sig_atomic_t stopRequested = 0;
volatile std::sig_atomic_t eventsReady = 0;

// SIGTERM and SIGINT end the game as the window system's close does, at any
// moment: during start-up the next step sees the flag; once the event loop
// runs, a quit event wakes it (SDL's own handler does the same).
void onStopSignal(int) {
  stopRequested = 1;
  if (eventsReady) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
  }
}

// The game has no error handling of its own: what failed is said in one
// line, and the game ends.
int fail(const base::Failure& f) {
  std::fprintf(stderr, "slogi: %s\n", f.what.c_str());
  return 1;
}

}  // namespace

int runGame(const StartOptions& options) {
  // First of all: SDL installs its own handlers only where it finds none.
  struct sigaction sa {};
  sa.sa_handler = onStopSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);

  // All eight pictures are decoded before anything is shown; nothing is
  // decoded during play. The sky goes to the window as it is decoded.
  const base::Result<BoardPictures> pictures =
      decodeBoardPictures(options.decodeForWindow ? decode::Layout::BGRX : decode::Layout::RGB);
  if (!pictures) return fail(pictures.failure());
  if (stopRequested) return 0;

  Shell shell(options);
  if (const base::Result<void> opened = shell.open(); !opened) return fail(opened.failure());
  eventsReady = 1;
  if (stopRequested) return 0;

  if (TTF_Init() != 0) return fail({std::string("cannot start the text renderer: ") + TTF_GetError()});
  int status = 0;
  {
    core::Form1 form(shell.density());
    PictureLayer layer(*pictures, form.density());
    base::Result<Painter> painter = Painter::open(assets::font(), form.density(), layer);
    if (!painter) return fail(painter.failure());
    status = shell.run(form, *painter, stopRequested);
  }
  TTF_Quit();
  return status;
}

}  // namespace platform
