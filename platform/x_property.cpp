/*
 * Reads window properties through XGetWindowProperty into a Property, narrows them to lists of
 * 32-bit numbers, and traps protocol errors while an ErrorTrap lives. readProperty copies Xlib's
 * buffer into vectors and frees it, so callers never hold Xlib memory; numbers32 is built on it.
 * ErrorTrap swaps the process-wide error handler on construction and puts the old one back on
 * destruction, with one XSync so the errors of earlier requests are in first. madeOn tests an ID
 * against the connection's resource base.
 */
#include "platform/x_property.h"

// For the connection's resource base and mask, which Xlib keeps in the
// display's private part.
#include <X11/Xlibint.h>

namespace platform::x11 {

std::optional<Property> readProperty(Display* dpy, ::Window window, Atom property, Atom type, long maxWords) {
  if (window == None || property == None) return std::nullopt;
  Atom actualType = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  // Reads from offset 0 and leaves the property in place (delete is False); the length is counted
  // in 32-bit words whatever the format.
  const int status = XGetWindowProperty(dpy, window, property, 0, maxWords, False, type, &actualType, &format, &items,
                                        &after, &data);
  std::optional<Property> out;
  // A property of another type comes back with its type and no data.
  if (status == Success && data && actualType != None && (type == AnyPropertyType || actualType == type)) {
    Property p;
    p.type = actualType;
    p.format = format;
    // A non-zero `after` means bytes remain past `maxWords`; the read part is still returned,
    // marked.
    p.cutShort = after != 0;
    switch (format) {
      case 8: p.bytes.assign(data, data + items); out = std::move(p); break;
      case 16: {
        const auto* v = reinterpret_cast<const short*>(data);
        p.numbers.assign(v, v + items);
        out = std::move(p);
        break;
      }
      case 32: {
        // Xlib hands 32-bit items out as longs, whatever a long's size.
        const auto* v = reinterpret_cast<const long*>(data);
        p.numbers.assign(v, v + items);
        out = std::move(p);
        break;
      }
      default: break;
    }
  }
  // Xlib's buffer is freed on every path, including a rejected type or format.
  if (data) XFree(data);
  return out;
}

std::vector<long> numbers32(Display* dpy, ::Window window, Atom property, Atom type, long maxWords) {
  std::optional<Property> p = readProperty(dpy, window, property, type, maxWords);
  if (!p || p->format != 32) return {};
  return std::move(p->numbers);
}

ErrorTrap::ErrorTrap(Display* dpy) : dpy_(dpy) {
  // The handler is a bare function with no user data, so the trapped display and the failure flag
  // are class-wide statics it can reach.
  trapped_ = dpy;
  failed_ = false;
  previous_ = XSetErrorHandler(record);
}

ErrorTrap::~ErrorTrap() {
  // Syncing before the old handler returns makes errors of the trapped requests still reach
  // record.
  if (!synced_) XSync(dpy_, False);
  XSetErrorHandler(previous_);
  trapped_ = nullptr;
}

bool ErrorTrap::failed() {
  if (!synced_) XSync(dpy_, False);
  // Marking the sync keeps the destructor from syncing a second time.
  synced_ = true;
  return failed_;
}

int ErrorTrap::record(Display* dpy, XErrorEvent* e) {
  // Errors of other connections go to the earlier handler; with none, they are dropped by
  // returning 0.
  if (dpy != trapped_) return previous_ ? previous_(dpy, e) : 0;
  failed_ = true;
  return 0;
}

// The bits outside resource_mask of every ID this client creates equal its resource_base.
bool madeOn(Display* dpy, XID id) { return (id & ~dpy->resource_mask) == dpy->resource_base; }

}  // namespace platform::x11
