// Drives a Form1 the way the event loop does, with a simulated clock.
#pragma once

#include "app/form.h"
#include "board/layout.h"

namespace testing_support {

struct Driver {
  app::Form1 form;
  app::Millis now = 0;

  explicit Driver(board::Density d = {}) : form(d) {
    form.Form_Load();
    form.markPainted();
  }

  void click(int x, int y, int clicks = 1) {
    form.mousePress(x, y, app::MouseButton::Primary, clicks, now);
    form.mouseRelease(x, y, app::MouseButton::Primary, now);
  }

  // The middle of the part of the element's rectangle that lies in the window.
  static std::pair<int, int> middle(board::El e) {
    const board::Density d;
    const board::PixelRect r = board::intersect(d.pixels(board::layoutOf(e).rect), d.client());
    return {r.x + r.w / 2, r.y + r.h / 2};
  }

  void click(board::El e) {
    const auto [x, y] = middle(e);
    click(x, y);
  }

  // Delivers every tick that falls due up to `until`, each at its deadline.
  // Returns how many.
  int advanceTo(app::Millis until) {
    int ticks = 0;
    for (auto d = form.nextDeadline(); d && *d <= until; d = form.nextDeadline()) {
      now = *d;
      if (form.deliverDueTick(now)) ++ticks;
    }
    now = until;
    return ticks;
  }
  int advanceBy(app::Millis ms) { return advanceTo(now + ms); }

  // Forget what changed so far, to see what a following step changes.
  void markClean() { form.markPainted(); }

  bool visible(board::El e) const { return form.elements().visible(e); }
  board::Color color(board::El e) const { return form.elements().textColor(e); }
  const std::string& tree() const { return form.elements().text(board::El::tree); }
};

}  // namespace testing_support
