// Reads an X window property whole, with every check done once: another
// client may have written it in any type and format, or removed it, or the
// window may be gone.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::x11 {

struct Property {
  Atom type = None;
  int format = 0;  // 8, 16 or 32
  std::vector<std::uint8_t> bytes;  // format 8
  std::vector<long> numbers;        // format 16 and 32, as Xlib hands them out
  bool cutShort = false;            // longer than asked for
};

// The property of `window`, at most `maxWords` 32-bit words of it; nothing
// where it is missing, of another type than `type` (unless AnyPropertyType),
// or cannot be read. Errors (a window that no longer exists) reach the
// connection's error handler as any other.
std::optional<Property> readProperty(Display* dpy, ::Window window, Atom property, Atom type, long maxWords);

// A property of 32-bit numbers of `type` (CARDINAL, WINDOW, ...), or an empty
// list where it has another type or format.
std::vector<long> numbers32(Display* dpy, ::Window window, Atom property, Atom type, long maxWords);

// Catches the protocol errors of the requests on `dpy` made while it lives:
// another client may remove a window or refuse a request at any moment, and
// that only means "no", not a fault worth reporting. The handler is the
// process's, for every connection: errors of other connections go on to the
// handler that was there before. One sync, at the end: every reply and
// error of the trapped requests is in by then.
class ErrorTrap {
 public:
  explicit ErrorTrap(Display* dpy);
  ~ErrorTrap();
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;

  // Whether a trapped request failed; ends the trap's requests first.
  bool failed();

 private:
  static int record(Display* dpy, XErrorEvent* e);
  static inline bool failed_ = false;
  static inline Display* trapped_ = nullptr;
  static inline XErrorHandler previous_ = nullptr;
  Display* dpy_;
  bool synced_ = false;
};

// Whether `id` (a window, say) was made by the client on `dpy`: every
// resource a client makes carries that connection's own base.
bool madeOn(Display* dpy, XID id);

}  // namespace platform::x11
