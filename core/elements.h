// The run-time state of the 33 elements and the only four operations through
// which anything changes it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/layout.h"

namespace core {

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend constexpr bool operator==(const Color&, const Color&) = default;
};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kTeal{0, 128, 128};
// Stands in for the system colour of the active window's border, which shows
// only where the sky picture does not reach.
inline constexpr Color kWindowBackground{180, 180, 180};

class Elements {
 public:
  // As the layout creates them: everything visible, texts from the table,
  // labels black, timers stopped.
  Elements();

  bool visible(El e) const { return state_[index(e)].visible; }
  const std::string& text(El e) const { return state_[index(e)].text; }
  Color textColor(El e) const { return state_[index(e)].color; }
  bool timerEnabled(El e) const { return state_[index(e)].enabled; }

  void setVisible(El e, bool visible);
  void setText(El e, std::string_view text);
  void setTextColor(El e, Color color);
  void setTimerEnabled(El e, bool enabled);

  // Whether anything visible changed since the last clearDamaged().
  bool damaged() const { return damaged_; }
  void clearDamaged() { damaged_ = false; }

 private:
  struct State {
    bool visible = true;
    bool enabled = false;
    Color color = kBlack;
    std::string text;
  };
  std::array<State, kElementCount> state_;
  bool damaged_ = false;
};

}  // namespace core
