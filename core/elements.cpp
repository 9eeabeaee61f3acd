/*
 * Holds each element's visibility, text, colour and timer due time, and raises one damage flag
 * when a change could show on screen. Text and colour changes to hidden labels leave the flag
 * clear, but any visibility change raises it.
 */
#include "core/elements.h"

#include <cassert>

namespace core {

Elements::Elements() {
  for (const LayoutRow& s : kLayout) state_[index(s.el)].text = s.text;
}

// A value set to what it already holds changes nothing, so it repaints nothing.

void Elements::setVisible(El e, bool visible) {
  assert(layoutOf(e).kind == Kind::Label || layoutOf(e).kind == Kind::PictureBox);
  State& s = state_[index(e)];
  if (s.visible == visible) return;
  s.visible = visible;
  damaged_ = true;
}

void Elements::setText(El e, std::string_view text) {
  assert(layoutOf(e).kind == Kind::Label);
  State& s = state_[index(e)];
  if (s.text == text) return;
  s.text = text;
  damaged_ = damaged_ || s.visible;
}

void Elements::setTextColor(El e, Color color) {
  assert(layoutOf(e).kind == Kind::Label);
  State& s = state_[index(e)];
  if (s.color == color) return;
  s.color = color;
  damaged_ = damaged_ || s.visible;
}

void Elements::setTimerEnabled(El e, bool enabled, Millis now) {
  assert(layoutOf(e).kind == Kind::Timer);
  std::optional<Millis>& next = state_[index(e)].nextTick;
  if (!enabled) {
    next.reset();
  } else if (!next) {
    // A running timer keeps its due time, so it stays on its beat.
    next = now + kTimerIntervalMs;
  }
}

void Elements::tickDelivered(El e, Millis now) {
  std::optional<Millis>& next = state_[index(e)].nextTick;
  assert(next && *next <= now);
  constexpr Millis period = kTimerIntervalMs;
  *next += period;
  // Skips all missed beats at once. With 300 ms, due 1000 and now 1950, the first step gives 1300,
  // then (650/300+1)*300 = 900 more gives 2200.
  if (*next <= now) *next += ((now - *next) / period + 1) * period;
}

}  // namespace core
