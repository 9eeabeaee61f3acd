#include "platform/start.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <csignal>
#include <cstdio>

#include "assets/assets.h"
#include "core/form.h"
#include "decode/pictures.h"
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

int fail(const char* what, const char* detail) {
  std::fprintf(stderr, "slogi: %s%s%s\n", what, detail && *detail ? ": " : "", detail ? detail : "");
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
  // decoded during play. The sky goes to the window as it is decoded; the
  // photographs are stretched first anyway, and three bytes a pixel are
  // quicker to write than four.
  const decode::Pictures pictures = decode::decodeAll(
      assets::pictures(), options.decodeForWindow ? decode::Layout::BGRX : decode::Layout::RGB, decode::Layout::RGB);
  if (!pictures.error.empty()) return fail(pictures.error.c_str(), nullptr);
  if (stopRequested) return 0;

  Shell shell(options);
  if (const std::string error = shell.open(); !error.empty()) return fail(error.c_str(), nullptr);
  eventsReady = 1;
  if (stopRequested) return 0;

  if (TTF_Init() != 0) return fail("cannot start the text renderer", TTF_GetError());
  int status = 0;
  {
    core::Form1 form(shell.density());
    PictureLayer layer(pictures.background, pictures.photos, form.density());
    Painter painter(assets::font(), form.density(), layer);
    if (!painter.ok()) return fail("cannot load the built-in font", TTF_GetError());
    status = shell.run(form, painter, stopRequested);
  }
  TTF_Quit();
  return status;
}

}  // namespace platform
