// A frame of the game window as a list of layers, each carrying all that its
// painting needs, so that the painter knows nothing of the window's state.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/layout.h"

namespace core {

// The exit button holds the keyboard focus from start to end, so its focus
// mark always shows; only the pressed look changes.
struct ButtonLook {
  bool pressed = false;
  friend constexpr bool operator==(const ButtonLook&, const ButtonLook&) = default;
};

// One layer of a frame, in painting order.
struct DrawItem {
  enum class What : std::uint8_t {
    WindowColor,  // the window's own colour, where the sky does not reach
    Sky,          // the background picture from the top-left corner
    Photograph,   // a word's photograph stretched to `rect`
    Label,        // `text` in `color` from the top-left corner of `rect`, cut at it
    Button,       // the exit button filling `rect`, looking as `look` says
  };
  What what;
  PixelRect rect{};
  std::optional<El> el{};    // the element drawn; none for the window's colour and the sky
  std::string text{};        // Label
  Color color{};             // Label
  std::size_t photograph{};  // Photograph: the word's slot
  ButtonLook look{};         // Button
};

struct DrawList {
  PixelRect client;  // the board; the window may be larger
  std::vector<DrawItem> items;
  // Photographs of cleared words, by word slot: they never show again, so
  // whatever was kept to draw them can go.
  std::bitset<kWordCount> spent;
};

}  // namespace core
