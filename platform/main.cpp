// The game's entry point: decodes the built-in pictures, opens the window,
// runs Form_Load, shows the window and runs the event loop until the exit
// button or the window system ends it.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>

#include "assets/assets.h"
#include "core/form.h"
#include "decode/pictures.h"
#include "platform/paint.h"
#include "platform/picture_layer.h"
#include "platform/shell.h"

namespace {

int fail(const char* what, const char* detail) {
  std::fprintf(stderr, "slogi: %s%s%s\n", what, detail && *detail ? ": " : "", detail ? detail : "");
  return 1;
}

}  // namespace

int main(int, char**) {
  // All eight pictures are decoded before anything is shown; nothing is
  // decoded during play.
  const decode::Pictures pictures = decode::decodeAll(assets::pictures());
  if (!pictures.error.empty()) return fail(pictures.error.c_str(), nullptr);

  platform::Shell shell;
  if (const std::string error = shell.open(); !error.empty()) return fail(error.c_str(), nullptr);

  if (TTF_Init() != 0) return fail("cannot start the text renderer", TTF_GetError());
  int status = 0;
  {
    core::Form1 form(shell.density());
    platform::PictureLayer layer(pictures.background, pictures.photos);
    platform::Painter painter(assets::font(), form.density(), layer);
    if (!painter.ok()) return fail("cannot load the built-in font", TTF_GetError());
    status = shell.run(form, painter);
  }
  TTF_Quit();
  return status;
}
