#include "platform/desktop_settings.h"

#include <span>
#include <string>

namespace platform {

namespace {

// The manager may go away between any two requests: the errors that follow
// (a window that no longer exists) are expected, must not reach the game's
// own handler, which reports protocol errors, and only mean "no settings".
class ErrorTrap {
 public:
  explicit ErrorTrap(Display* dpy) : dpy_(dpy) {
    XSync(dpy_, False);  // earlier requests' errors go to the handler they belong to
    failed_ = false;
    previous_ = XSetErrorHandler(record);
  }
  ~ErrorTrap() {
    XSync(dpy_, False);
    XSetErrorHandler(previous_);
  }
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;

  static bool failed() { return failed_; }

 private:
  static int record(Display*, XErrorEvent*) {
    failed_ = true;
    return 0;
  }
  static inline bool failed_ = false;
  Display* dpy_;
  XErrorHandler previous_;
};

// Far more than any desktop publishes; a property beyond it is read cut
// short, and so rejected.
constexpr long kMaxWords = 1L << 18;

}  // namespace

DesktopSettings::DesktopSettings(Display* dpy, int screen) : dpy_(dpy), root_(RootWindow(dpy, screen)) {
  std::string selection = "_XSETTINGS_S" + std::to_string(screen);
  char* names[] = {selection.data(), const_cast<char*>("_XSETTINGS_SETTINGS"), const_cast<char*>("MANAGER")};
  Atom atoms[3] = {None, None, None};
  XInternAtoms(dpy_, names, 3, False, atoms);
  selection_ = atoms[0];
  settings_ = atoms[1];
  manager_ = atoms[2];
  // A new manager announces itself with a message to the root window, sent
  // to the clients that select StructureNotify there. Whatever else this
  // connection selects on the root window stays selected.
  XWindowAttributes root{};
  if (XGetWindowAttributes(dpy_, root_, &root)) XSelectInput(dpy_, root_, root.your_event_mask | StructureNotifyMask);
  findManager();
}

void DesktopSettings::findManager() {
  {
    ErrorTrap trap(dpy_);
    owner_ = XGetSelectionOwner(dpy_, selection_);
    if (owner_ != None) XSelectInput(dpy_, owner_, PropertyChangeMask | StructureNotifyMask);
  }
  // Gone already: its DestroyNotify will not come, but a successor's
  // MANAGER message will.
  if (ErrorTrap::failed()) owner_ = None;
  doubleClick_ = read();
}

core::DoubleClick DesktopSettings::read() const {
  if (owner_ == None) return {};
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  ErrorTrap trap(dpy_);
  const int status = XGetWindowProperty(dpy_, owner_, settings_, 0, kMaxWords, False, settings_, &type, &format, &items,
                                        &after, &data);
  std::optional<std::vector<core::XSetting>> settings;
  if (status == Success && data && type == settings_ && format == 8) {
    settings = core::parseXSettings(std::span<const std::uint8_t>(data, items));
  }
  if (data) XFree(data);
  return settings ? core::doubleClickFrom(*settings) : core::DoubleClick{};
}

bool DesktopSettings::handle(const XEvent& e) {
  const core::DoubleClick before = doubleClick_;
  switch (e.type) {
    case ClientMessage:
      if (e.xclient.window == root_ && e.xclient.message_type == manager_ &&
          static_cast<Atom>(e.xclient.data.l[1]) == selection_) {
        findManager();
      }
      break;
    case PropertyNotify:
      if (owner_ != None && e.xproperty.window == owner_ && e.xproperty.atom == settings_) doubleClick_ = read();
      break;
    case DestroyNotify:
      // Another manager may own the selection already.
      if (owner_ != None && e.xdestroywindow.window == owner_) findManager();
      break;
    default: break;
  }
  return doubleClick_ != before;
}

}  // namespace platform
