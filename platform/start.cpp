#include "platform/start.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>

#include "assets/assets.h"
#include "core/form.h"
#include "decode/pictures.h"
#include "platform/desktop.h"
#include "platform/paint.h"
#include "platform/picture_layer.h"

namespace platform {

namespace {

int fail(const char* what, const char* detail) {
  std::fprintf(stderr, "slogi: %s%s%s\n", what, detail && *detail ? ": " : "", detail ? detail : "");
  return 1;
}

}  // namespace

int runGame(const StartOptions& options) {
  // First of all, so that a stop request ends the game cleanly at any moment:
  // during start-up the next step sees it, in the event loop it wakes the loop.
  catchStopRequests();

  // All eight pictures are decoded before anything is shown; nothing is
  // decoded during play. The sky goes to the window as it is decoded; the
  // photographs are stretched first anyway, and three bytes a pixel are
  // quicker to write than four.
  const decode::Pictures pictures = decode::decodeAll(
      assets::pictures(), options.decodeForWindow ? decode::Layout::BGRX : decode::Layout::RGB, decode::Layout::RGB);
  if (!pictures.error.empty()) return fail(pictures.error.c_str(), nullptr);
  if (stopRequested()) return 0;

  Shell shell(options);
  if (const std::string error = shell.open(); !error.empty()) return fail(error.c_str(), nullptr);
  if (stopRequested()) return 0;

  if (TTF_Init() != 0) return fail("cannot start the text renderer", TTF_GetError());
  int status = 0;
  {
    core::Form1 form(shell.density());
    PictureLayer layer(pictures.background, pictures.photos, form.density());
    Painter painter(assets::font(), form.density(), layer);
    if (!painter.ok()) return fail("cannot load the built-in font", TTF_GetError());
    status = shell.run(form, painter);
  }
  TTF_Quit();
  return status;
}

}  // namespace platform
