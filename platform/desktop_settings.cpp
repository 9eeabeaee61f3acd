#include "platform/desktop_settings.h"

#include <span>
#include <string>

#include "platform/x_property.h"

namespace platform {

namespace {

// Far more than any desktop publishes; a property beyond it is read cut
// short, and so rejected.
constexpr long kMaxWords = 1L << 18;

}  // namespace

DesktopSettings::DesktopSettings(const char* displayName, int screen, std::function<bool(::Window)> ours)
    : ours_(std::move(ours)) {
  dpy_ = XOpenDisplay(displayName);
  if (!dpy_) return;
  root_ = RootWindow(dpy_, screen);
  std::string selection = "_XSETTINGS_S" + std::to_string(screen);
  char* names[] = {selection.data(), const_cast<char*>("_XSETTINGS_SETTINGS"), const_cast<char*>("MANAGER")};
  Atom atoms[3] = {None, None, None};
  XInternAtoms(dpy_, names, 3, False, atoms);
  selection_ = atoms[0];
  settings_ = atoms[1];
  manager_ = atoms[2];
  // A new manager announces itself with a message to the root window, sent
  // to the clients that select StructureNotify there.
  XSelectInput(dpy_, root_, StructureNotifyMask);
  findManager();
}

DesktopSettings::~DesktopSettings() {
  if (dpy_) XCloseDisplay(dpy_);
}

int DesktopSettings::fd() const { return dpy_ ? ConnectionNumber(dpy_) : -1; }

void DesktopSettings::findManager() {
  // The manager may go away between any two requests: the errors that follow
  // only mean "no settings".
  x11::ErrorTrap trap(dpy_);
  owner_ = XGetSelectionOwner(dpy_, selection_);
  // Any client can make any window the owner, the game's own among them:
  // the game publishes no settings, so that is no manager.
  if (owner_ != None && ours_ && ours_(owner_)) owner_ = None;
  if (owner_ != None) {
    XSelectInput(dpy_, owner_, PropertyChangeMask | StructureNotifyMask);
    doubleClick_ = read();
  }
  // Gone already: its DestroyNotify will not come, but a successor's
  // MANAGER message will.
  if (owner_ == None || trap.failed()) {
    owner_ = None;
    doubleClick_ = {};
  }
}

core::DoubleClick DesktopSettings::read() {
  if (owner_ == None) return {};
  const std::optional<x11::Property> p = x11::readProperty(dpy_, owner_, settings_, settings_, kMaxWords);
  std::optional<std::vector<core::XSetting>> settings;
  if (p && p->format == 8 && !p->cutShort) settings = core::parseXSettings(p->bytes);
  return settings ? core::doubleClickFrom(*settings) : core::DoubleClick{};
}

void DesktopSettings::process() {
  if (!dpy_) return;
  bool newManager = false;
  bool newSettings = false;
  while (XPending(dpy_) > 0) {
    XEvent e;
    XNextEvent(dpy_, &e);
    switch (e.type) {
      case ClientMessage:
        // The message names the new owner: one already followed is no news.
        if (e.xclient.window == root_ && e.xclient.message_type == manager_ &&
            static_cast<Atom>(e.xclient.data.l[1]) == selection_ &&
            static_cast<::Window>(e.xclient.data.l[2]) != owner_) {
          newManager = true;
        }
        break;
      case PropertyNotify:
        if (owner_ != None && e.xproperty.window == owner_ && e.xproperty.atom == settings_) newSettings = true;
        break;
      case DestroyNotify:
        // Another manager may own the selection already.
        if (owner_ != None && e.xdestroywindow.window == owner_) newManager = true;
        break;
      default: break;
    }
  }
  if (newManager) {
    findManager();
  } else if (newSettings) {
    x11::ErrorTrap trap(dpy_);
    doubleClick_ = read();
  }
}

}  // namespace platform
