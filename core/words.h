// The seven words of the game and the board elements that carry each one.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/layout.h"

namespace core {

struct Syllable {
  El label;
  std::string_view text;
};

struct WordEntry {
  int number;
  std::string_view wholeWord;
  std::span<const Syllable> syllables;  // in reading order
  El starterLabel;
  El pictureBox;
  El blinkTimer;
};

// Rows ordered by number: word W is kWords[wordSlot(W)]. Everything but the
// whole words comes from the layout table's word and syllable numbers.
extern const PerWord<WordEntry> kWords;

const WordEntry& word(int number);

// The row whose starter label, picture box or blink timer is `e`; nullptr for
// any other element. Goes by element, never by text: "ЛО" is on two labels.
const WordEntry* wordOf(El e);

}  // namespace core
