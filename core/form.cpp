#include "core/form.h"

#include <cstdlib>
#include <utility>

namespace core {

Form1::Form1(Density density) : density_(density) {}

void Form1::Form_Load() {
  for (El box : {El::Img1, El::Img2, El::Img3, El::Img4, El::Img5, El::Img6, El::Img7}) {
    elements_.setVisible(box, false);
  }
}

// --- handlers -------------------------------------------------------------

void Form1::Command1_Click() {
  ended_ = true;
  // The end of the program stops every timer: no tick comes after it.
  for (const WordEntry& row : kWords) elements_.setTimerEnabled(row.blinkTimer, false, 0);
}

void Form1::click(El e, Millis now) {
  if (e == El::Command1) {
    Command1_Click();
    return;
  }
  // What the handlers id11_Click ... id71_Click and Img1_Click ... Img7_Click
  // do: the same work on their word's row.
  const WordEntry* row = wordOf(e);
  if (!row) return;
  if (e == row->starterLabel) starterClick(elements_, shared_, *row, now);
  if (e == row->pictureBox) pictureClick(elements_, *row);
}

// --- clicks and keys ------------------------------------------------------

bool Form1::overButton(int x, int y) const { return pixelRect(El::Command1).contains(x, y); }

std::optional<El> Form1::hitTest(int x, int y) const {
  if (!client().contains(x, y)) return std::nullopt;
  if (overButton(x, y)) return El::Command1;
  for (const LayoutRow& s : kLayout) {
    if (s.kind != Kind::Label && s.kind != Kind::PictureBox) continue;
    if (!elements_.visible(s.el)) continue;
    if (density_.pixels(s.rect).contains(x, y)) return s.el;
  }
  return std::nullopt;
}

void Form1::setButtonLook(bool pressed) {
  if (buttonPressedLook_ == pressed) return;
  buttonPressedLook_ = pressed;
  lookChanged_ = true;
}

void Form1::mouseMove(int x, int y) {
  if (ended_) return;
  // Like any push button: pressed while the mouse button is held on it,
  // raised again while the pointer strays off it.
  if (buttonCaptured_) setButtonLook(overButton(x, y));
}

bool Form1::secondPressOfADoubleClick(int x, int y, Millis now) {
  const std::optional<Press> first = std::exchange(clickPress_, std::nullopt);
  // Within the time: the interval between the two presses is at most the
  // setting, which names the longest pause that still makes a double-click.
  // A press that seems to come before the first (the X server's 32-bit clock
  // wrapped, once in 49 days) starts anew: one click too many is harmless.
  // Within the distance: both |dx| and |dy| at most the setting, a square
  // around the first press, as GTK reads the setting.
  const bool second = first && now >= first->at && now - first->at <= doubleClick_.timeMs &&
                      std::abs(x - first->x) <= doubleClick_.across && std::abs(y - first->y) <= doubleClick_.down;
  // A second press ends the pair: the third press begins a click and may
  // pair with a fourth, so odd presses click and even ones do not.
  if (!second) clickPress_ = Press{x, y, now};
  return second;
}

void Form1::mousePress(int x, int y, MouseButton button, Millis now) {
  if (ended_) return;
  if (button != MouseButton::Primary) {
    // Another button's press between two primary presses makes them two
    // clicks, as GTK counts them.
    clickPress_.reset();
    return;
  }
  // The second press of a double-click is not a click; no element handles
  // double-clicks, so a double-click acts as a single click.
  inDoubleClick_ = secondPressOfADoubleClick(x, y, now);
  if (inDoubleClick_) return;
  if (overButton(x, y)) {
    buttonCaptured_ = true;
    setButtonLook(true);
    return;
  }
  pressTarget_ = hitTest(x, y);
}

void Form1::mouseRelease(int x, int y, MouseButton button, Millis now) {
  if (ended_ || button != MouseButton::Primary) return;
  if (std::exchange(inDoubleClick_, false)) return;
  if (std::exchange(buttonCaptured_, false)) {
    setButtonLook(false);
    if (overButton(x, y)) Command1_Click();
    return;
  }
  const std::optional<El> target = std::exchange(pressTarget_, std::nullopt);
  // A click is a press and a release on the same element. Requiring both
  // also keeps a photograph that appeared between them from passing the
  // click on to the syllable it now covers.
  if (!target || hitTest(x, y) != target) return;
  click(*target, now);
}

void Form1::keyPress(Key key) {
  if (ended_) return;
  // Command1 holds the focus from start to end, so these always reach it.
  if (key == Key::Space || key == Key::Enter || key == Key::KeypadEnter) Command1_Click();
}

void Form1::closeRequested() { Command1_Click(); }

// --- timers ---------------------------------------------------------------

std::optional<Millis> Form1::nextDeadline() const {
  std::optional<Millis> next;
  for (const WordEntry& row : kWords) {
    const std::optional<Millis> t = elements_.nextTick(row.blinkTimer);
    if (t && (!next || *t < *next)) next = t;
  }
  return next;
}

std::optional<El> Form1::deliverDueTick(Millis now) {
  if (ended_) return std::nullopt;
  // The earliest due; of several due at once, the first in word order.
  const WordEntry* due = nullptr;
  Millis dueAt = 0;
  for (const WordEntry& row : kWords) {
    const std::optional<Millis> t = elements_.nextTick(row.blinkTimer);
    if (t && *t <= now && (!due || *t < dueAt)) {
      due = &row;
      dueAt = *t;
    }
  }
  if (!due) return std::nullopt;
  elements_.tickDelivered(due->blinkTimer, now);
  // Timer1_Timer ... Timer7_Timer: one tick of the word's row.
  tick(elements_, shared_, *due, now);
  return due->blinkTimer;
}

// --- painting -------------------------------------------------------------

DrawList Form1::drawList() const {
  DrawList list;
  list.client = client();
  list.items.reserve(kElementCount + 2);
  list.items.push_back({.what = DrawItem::What::WindowColor, .rect = client(), .color = windowColor_});
  list.items.push_back({.what = DrawItem::What::Sky, .rect = client()});
  for (auto it = kLayout.rbegin(); it != kLayout.rend(); ++it) {
    const LayoutRow& s = *it;
    if ((s.kind != Kind::Label && s.kind != Kind::PictureBox) || !elements_.visible(s.el)) continue;
    const PixelRect rect = density_.pixels(s.rect);
    if (s.kind == Kind::PictureBox) {
      list.items.push_back(
          {.what = DrawItem::What::Photograph, .rect = rect, .el = s.el, .photograph = wordSlot(s.word)});
    } else if (!elements_.text(s.el).empty()) {
      list.items.push_back({.what = DrawItem::What::Label,
                            .rect = rect,
                            .el = s.el,
                            .text = elements_.text(s.el),
                            .color = elements_.textColor(s.el)});
    }
  }
  list.items.push_back(
      {.what = DrawItem::What::Button, .rect = pixelRect(El::Command1), .el = El::Command1, .look = buttonLook()});
  for (const WordEntry& row : kWords) list.spent[wordSlot(row.number)] = cleared(elements_, row);
  return list;
}

ButtonLook Form1::buttonLook() const { return {buttonPressedLook_}; }

void Form1::markPainted() {
  elements_.clearDamaged();
  lookChanged_ = false;
}

}  // namespace core
