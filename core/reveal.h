// The reveal cycle: what a starter click, a blink tick and a picture click do
// to one word's elements and to the count that all words share.
#pragma once

#include <cstdint>

#include "core/elements.h"
#include "core/words.h"

namespace core {

// One pair for the whole board, owned by the window. Every starter click, of
// any word, resets both; that is what makes a second blinking word overtake
// the first.
struct SharedCount {
  std::int64_t counter = 0;  // only rises while a timer runs; never wraps
  int phase = 0;             // 1: the next pass paints red; 2: black
};

inline constexpr std::int64_t kRevealCount = 11;

// `now` is when the handler runs, on the timers' clock: a timer started then
// first ticks one interval later.
void starterClick(Elements& board, SharedCount& shared, const WordEntry& row, Millis now);
void tick(Elements& board, SharedCount& shared, const WordEntry& row, Millis now);
void pictureClick(Elements& board, const WordEntry& row);

// A cleared word's syllables never come back, so it can never be found again
// and its photograph never shows again: whatever was kept to draw it can go.
inline bool cleared(const Elements& board, const WordEntry& row) { return !board.visible(row.starterLabel); }

}  // namespace core
