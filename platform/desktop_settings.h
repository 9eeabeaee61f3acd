// The desktop's XSETTINGS, as its settings manager (the settings daemon of
// GNOME, Xfce or KDE, or xsettingsd) publishes them, followed while the game
// runs: the double-click time and distance.
//
// The manager is found and its property read here with plain Xlib, and the
// property's bytes are parsed in the core (core::parseXSettings), rather than
// through Debian's libxsettings-client: that library is orphaned (kept by
// Debian's QA group), would be one more run-time dependency for two numbers,
// writes its complaints about a malformed property to standard error, and
// its parser cannot be tested without an X server, where the core's is
// tested on byte-for-byte fixtures.
#pragma once

#include <X11/Xlib.h>

#include "core/desktop.h"

namespace platform {

class DesktopSettings {
 public:
  // Reads the settings of the manager of `screen`, if one runs, and asks
  // the X server, on `dpy`, for the events that tell of a change: a new
  // manager (a MANAGER message on the root window), new settings (the
  // property changed) and the manager's end (its window destroyed). Those
  // events come to whoever reads `dpy`'s events, to be passed to handle().
  // Holds nothing that the connection must free, so it may outlive it.
  DesktopSettings(Display* dpy, int screen);

  // The desktop's settings, or the X desktops' defaults (400 ms, 5 pixels)
  // where no manager runs or its property cannot be read.
  core::DoubleClick doubleClick() const { return doubleClick_; }

  // Takes any event from the connection; true when it changed doubleClick().
  bool handle(const XEvent& e);

 private:
  // Finds the manager, follows its window and reads its settings.
  void findManager();
  core::DoubleClick read() const;

  Display* dpy_;
  Window root_;
  Atom selection_ = None;  // _XSETTINGS_S<screen>, owned by the manager
  Atom settings_ = None;   // _XSETTINGS_SETTINGS, the property on its window
  Atom manager_ = None;    // MANAGER, the message announcing a new owner
  Window owner_ = None;
  core::DoubleClick doubleClick_;
};

}  // namespace platform
