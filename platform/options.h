// What start-up does to reach the first frame sooner. All of them are on in
// the game; the benchmark builds variants with one turned off to measure
// what each is worth.
#pragma once

namespace platform {

struct StartOptions {
  // The X input method reads the locale's Compose table (several ms) for
  // text input the game never takes: point it at an empty one while SDL
  // starts, unless the user chose a Compose file of their own.
  bool skipComposeTable = true;
  // With no session bus, libdbus would launch one (and leave it running
  // after the game) only for SDL to find no input method on it.
  bool noBusLaunch = true;
  // Create the window at its final size instead of resizing it after.
  bool windowAtFinalSize = true;
  // Decode the sky in the window's pixel layout, so that it goes to the
  // window without a conversion.
  bool decodeForWindow = true;
  // Load the arrow cursor from the theme after the first frame, not before.
  bool cursorAfterFirstFrame = true;
};

}  // namespace platform
