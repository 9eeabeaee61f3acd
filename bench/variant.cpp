// The game with start-up changes turned off, built for the benchmark alone:
// it measures what each change is worth by starting these side by side with
// the game itself.
#include "platform/start.h"

#ifndef SLOGI_OFF
#error "SLOGI_OFF must say which change to turn off"
#endif

int main() {
  platform::StartOptions o;
  constexpr int off = SLOGI_OFF;
  if (off == 1 || off == 0) o.skipComposeTable = false;
  if (off == 2 || off == 0) o.noBusLaunch = false;
  if (off == 3 || off == 0) o.windowAtFinalSize = false;
  if (off == 4 || off == 0) o.decodeForWindow = false;
  if (off == 5 || off == 0) o.cursorAfterFirstFrame = false;
  return platform::runGame(o);
}
