#include "platform/start.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>

#include "assets/assets.h"
#include "base/failure.h"
#include "core/form.h"
#include "platform/board_pictures.h"
#include "platform/desktop.h"
#include "platform/paint.h"
#include "platform/picture_layer.h"

namespace platform {

namespace {

// The game has no error handling of its own: what failed is said in one
// line, and the game ends.
int fail(const base::Failure& f) {
  reportFailure("slogi: " + f.what);
  return 1;
}

}  // namespace

int runGame(const StartOptions& options) {
  // First of all, so that a stop request ends the game cleanly at any moment:
  // during start-up the next step sees it, in the event loop it wakes the loop.
  catchStopRequests();

  // All eight pictures are decoded before anything is shown; nothing is
  // decoded during play. The sky goes to the window as it is decoded.
  const base::Result<BoardPictures> pictures =
      decodeBoardPictures(options.decodeForWindow ? decode::Layout::BGRX : decode::Layout::RGB);
  if (!pictures) return fail(pictures.failure());
  if (stopRequested()) return 0;

  Shell shell(options);
  if (const base::Result<void> opened = shell.open(); !opened) return fail(opened.failure());
  if (stopRequested()) return 0;

  if (TTF_Init() != 0) return fail({std::string("cannot start the text renderer: ") + TTF_GetError()});
  int status = 0;
  {
    core::Form1 form(shell.density());
    PictureLayer layer(*pictures, form.density());
    base::Result<Painter> painter = Painter::open(assets::font(), form.density(), layer);
    if (!painter) return fail(painter.failure());
    status = shell.run(form, *painter);
  }
  TTF_Quit();
  return status;
}

}  // namespace platform
