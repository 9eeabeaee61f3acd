#include "core/reveal.h"

namespace core {

void starterClick(Elements& board, SharedCount& shared, const WordEntry& row, Millis now) {
  shared.phase = 1;
  shared.counter = 1;
  board.setTimerEnabled(row.blinkTimer, true, now);
}

void tick(Elements& board, SharedCount& shared, const WordEntry& row, Millis now) {
  shared.counter += 1;
  if (shared.counter == kRevealCount) {
    board.setTimerEnabled(row.blinkTimer, false, now);
    board.setVisible(row.pictureBox, true);
    board.setText(El::tree, row.wholeWord);
    return;
  }
  // Five passes, an odd number: the tick ends in the colour that `phase`
  // chose at its start, with `phase` flipped. Only the last pass is ever seen.
  for (int pass = 0; pass < 5; ++pass) {
    if (shared.phase == 1) {
      for (const Syllable& s : row.syllables) board.setTextColor(s.label, kRed);
      shared.phase = 2;
    } else if (shared.phase == 2) {
      for (const Syllable& s : row.syllables) board.setTextColor(s.label, kBlack);
      shared.phase = 1;
    }
  }
}

void pictureClick(Elements& board, const WordEntry& row) {
  board.setVisible(row.pictureBox, false);
  for (const Syllable& s : row.syllables) board.setVisible(s.label, false);
  board.setText(El::tree, "");
}

}  // namespace core
