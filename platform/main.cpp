// The game's entry point. It takes no arguments and reads no file: everything
// it shows is built in.
#define SDL_MAIN_HANDLED  // the game's own main, on every desktop
#include <SDL.h>

#include "platform/start.h"

int main() {
  SDL_SetMainReady();
  return platform::runGame({});
}
