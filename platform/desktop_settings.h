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

#include <functional>

#include "core/desktop.h"

namespace platform {

class DesktopSettings {
 public:
  // Opens a connection of its own to `displayName`, reads the settings of the
  // manager of `screen`, if one runs, and asks for the events that tell of a
  // change: a new manager (a MANAGER message on the root window), new
  // settings (the property changed) and the manager's end (its window
  // destroyed). On its own connection, whatever another client sends about
  // settings never queues among the game's input, and what it selects never
  // changes what the game's connection selects. `ours` tells the game's own
  // windows, which are never taken for a manager.
  DesktopSettings(const char* displayName, int screen, std::function<bool(::Window)> ours);
  ~DesktopSettings();
  DesktopSettings(const DesktopSettings&) = delete;
  DesktopSettings& operator=(const DesktopSettings&) = delete;

  // The connection's descriptor, to wait on; -1 without a connection.
  int fd() const;

  // Takes every event that has come on the connection and acts on them
  // once: a burst of changes costs one reading of the property.
  void process();

  // The desktop's settings, or the X desktops' defaults (400 ms, 5 pixels)
  // where no manager runs or its property cannot be read.
  core::DoubleClick doubleClick() const { return doubleClick_; }

 private:
  // Finds the manager, follows its window and reads its settings.
  void findManager();
  core::DoubleClick read();

  Display* dpy_ = nullptr;
  ::Window root_ = None;
  Atom selection_ = None;
  Atom settings_ = None;
  Atom manager_ = None;
  ::Window owner_ = None;
  std::function<bool(::Window)> ours_;
  core::DoubleClick doubleClick_;
};

}  // namespace platform
