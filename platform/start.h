// The whole run of the game, from the first line of main to the exit status.
#pragma once

#include "platform/shell.h"

namespace platform {

// Decodes the built-in pictures, opens the window, runs Form_Load, shows the
// window and runs the event loop until the exit button, the window system,
// SIGTERM or SIGINT ends the game. Returns the process's exit status.
int runGame(const StartOptions& options);

}  // namespace platform
