// The run-time state of the 33 elements: the only four operations through
// which the handlers change it, and the beat of a running timer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/layout.h"

namespace core {

// Milliseconds on the clock the caller runs the timers by.
using Millis = std::int64_t;

class Elements {
 public:
  // As the layout creates them: everything visible, texts from the table,
  // labels black, timers stopped.
  Elements();

  bool visible(El e) const { return state_[index(e)].visible; }
  const std::string& text(El e) const { return state_[index(e)].text; }
  Color textColor(El e) const { return state_[index(e)].color; }
  bool timerEnabled(El e) const { return nextTick(e).has_value(); }
  // When a running timer next ticks; nothing while it is stopped.
  std::optional<Millis> nextTick(El e) const { return state_[index(e)].nextTick; }

  void setVisible(El e, bool visible);
  void setText(El e, std::string_view text);
  void setTextColor(El e, Color color);
  // Started at `now`, a stopped timer first ticks one interval later; a
  // running one keeps its beat.
  void setTimerEnabled(El e, bool enabled, Millis now);

  // A running timer's tick, due at or before `now`, has been delivered: the
  // next one is due on its beat after `now`. A timer that fell behind by
  // several intervals so ticks once and then keeps its original beat.
  void tickDelivered(El e, Millis now);

  // Whether anything visible changed since the last clearDamaged().
  bool damaged() const { return damaged_; }
  void clearDamaged() { damaged_ = false; }

 private:
  struct State {
    bool visible = true;
    Color color = kBlack;
    std::string text;
    std::optional<Millis> nextTick;  // timers only: running exactly while set
  };
  std::array<State, kElementCount> state_;
  bool damaged_ = false;
};

}  // namespace core
