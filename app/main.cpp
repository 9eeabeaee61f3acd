// The game's entry point: decodes the built-in pictures, opens the window,
// runs Form_Load, shows the window and runs the event loop until the exit
// button or the window system ends it.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>

#include "app/form.h"
#include "app/paint.h"
#include "app/shell.h"
#include "assets/assets.h"
#include "board/picture_layer.h"
#include "board/pictures.h"

namespace {

int fail(const char* what, const char* detail) {
  std::fprintf(stderr, "slogi: %s%s%s\n", what, detail && *detail ? ": " : "", detail ? detail : "");
  return 1;
}

}  // namespace

int main(int, char**) {
  // All eight pictures are decoded before anything is shown; nothing is
  // decoded during play.
  const board::Pictures pictures = board::decodeAll(assets::pictures());
  if (!pictures.error.empty()) return fail(pictures.error.c_str(), nullptr);

  app::Shell shell;
  if (const char* error = shell.open()) {
    std::fprintf(stderr, "slogi: cannot open an X display to show the game on (%s)\n", error);
    return 1;
  }

  if (TTF_Init() != 0) return fail("cannot start the text renderer", TTF_GetError());
  int status = 0;
  {
    app::Form1 form(shell.density());
    board::PictureLayer layer(pictures.background, pictures.photos);
    app::Painter painter(assets::font(), form.density(), layer);
    if (!painter.ok()) return fail("cannot load the built-in font", TTF_GetError());
    status = shell.run(form, painter);
  }
  TTF_Quit();
  return status;
}
