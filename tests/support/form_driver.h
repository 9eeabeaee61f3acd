// Drives a Form1 the way the event loop does, with a simulated clock.
#pragma once

#include "core/form.h"
#include "core/layout.h"

namespace testing_support {

struct Driver {
  core::Form1 form;
  core::Millis now = 0;

  explicit Driver(core::Density d = {}) : form(d) {
    form.Form_Load();
    form.markPainted();
  }

  // A press and a release at `now`. Two clicks at the same moment and place
  // are a double-click: tests that mean two clicks let time pass between.
  void click(int x, int y) {
    form.mousePress(x, y, core::MouseButton::Primary, now);
    form.mouseRelease(x, y, core::MouseButton::Primary, now);
  }

  // The middle of the part of the element's rectangle that lies in the window.
  static std::pair<int, int> middle(core::El e) {
    const core::PixelRect r = core::inClient(e);
    return {r.x + r.w / 2, r.y + r.h / 2};
  }

  void click(core::El e) {
    const auto [x, y] = middle(e);
    click(x, y);
  }

  // Delivers every tick that falls due up to `until`, each at its deadline.
  // Returns how many.
  int advanceTo(core::Millis until) {
    int ticks = 0;
    for (auto d = form.nextDeadline(); d && *d <= until; d = form.nextDeadline()) {
      now = *d;
      if (form.deliverDueTick(now)) ++ticks;
    }
    now = until;
    return ticks;
  }
  int advanceBy(core::Millis ms) { return advanceTo(now + ms); }

  // Forget what changed so far, to see what a following step changes.
  void markClean() { form.markPainted(); }

  bool visible(core::El e) const { return form.elements().visible(e); }
  core::Color color(core::El e) const { return form.elements().textColor(e); }
  const std::string& tree() const { return form.elements().text(core::El::tree); }
};

}  // namespace testing_support
