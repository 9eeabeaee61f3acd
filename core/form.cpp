#include "core/form.h"

#include <cstdlib>
#include <utility>

namespace core {

namespace {

constexpr std::size_t slot(const WordEntry& row) { return static_cast<std::size_t>(row.number - 1); }

}  // namespace

Form1::Form1(Density density) : density_(density) {}

void Form1::Form_Load() {
  for (El box : {El::Img1, El::Img2, El::Img3, El::Img4, El::Img5, El::Img6, El::Img7}) {
    elements_.setVisible(box, false);
  }
}

// --- handlers -------------------------------------------------------------

void Form1::Command1_Click() {
  ended_ = true;
  deadline_.fill(std::nullopt);
}

void Form1::click(El e) {
  if (e == El::Command1) {
    Command1_Click();
    return;
  }
  // What the handlers id11_Click ... id71_Click and Img1_Click ... Img7_Click
  // do: the same work on their word's row.
  const WordEntry* row = wordOf(e);
  if (!row) return;
  if (e == row->starterLabel) starterClick(elements_, shared_, *row);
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
                      std::abs(x - first->x) <= doubleClick_.distancePixels &&
                      std::abs(y - first->y) <= doubleClick_.distancePixels;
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
  click(*target);
  syncTimers(now);
}

void Form1::keyPress(Key key, Millis) {
  if (ended_) return;
  // Command1 holds the focus from start to end, so these always reach it.
  if (key == Key::Space || key == Key::Enter || key == Key::KeypadEnter) Command1_Click();
}

void Form1::closeRequested() { Command1_Click(); }

// --- timers ---------------------------------------------------------------

void Form1::syncTimers(Millis now) {
  for (const WordEntry& row : kWords) {
    std::optional<Millis>& d = deadline_[slot(row)];
    if (!elements_.timerEnabled(row.blinkTimer)) {
      d.reset();
    } else if (!d) {
      // A timer that already runs keeps its beat.
      d = now + kTimerIntervalMs;
    }
  }
}

std::optional<Millis> Form1::nextDeadline() const {
  std::optional<Millis> next;
  for (const auto& d : deadline_) {
    if (d && (!next || *d < *next)) next = d;
  }
  return next;
}

std::optional<El> Form1::deliverDueTick(Millis now) {
  if (ended_) return std::nullopt;
  std::size_t due = deadline_.size();
  for (std::size_t i = 0; i < deadline_.size(); ++i) {
    if (deadline_[i] && *deadline_[i] <= now && (due == deadline_.size() || *deadline_[i] < *deadline_[due])) {
      due = i;
    }
  }
  if (due == deadline_.size()) return std::nullopt;
  constexpr Millis period = kTimerIntervalMs;
  Millis next = *deadline_[due] + period;
  if (next <= now) next += ((now - next) / period + 1) * period;
  deadline_[due] = next;
  // Timer1_Timer ... Timer7_Timer: one tick of the word's row.
  tick(elements_, shared_, kWords[due]);
  syncTimers(now);
  return kWords[due].blinkTimer;
}

// --- painting -------------------------------------------------------------

std::vector<DrawItem> Form1::drawList() const {
  std::vector<DrawItem> items;
  items.reserve(kElementCount + 2);
  items.push_back({DrawItem::What::BackgroundColor, El::Command1, client()});
  items.push_back({DrawItem::What::BackgroundPicture, El::Command1, client()});
  for (auto it = kLayout.rbegin(); it != kLayout.rend(); ++it) {
    const LayoutRow& s = *it;
    if (s.kind == Kind::Label) {
      if (elements_.visible(s.el) && !elements_.text(s.el).empty()) {
        items.push_back({DrawItem::What::Label, s.el, density_.pixels(s.rect)});
      }
    } else if (s.kind == Kind::PictureBox) {
      if (elements_.visible(s.el)) items.push_back({DrawItem::What::PictureBox, s.el, density_.pixels(s.rect)});
    }
  }
  items.push_back({DrawItem::What::Button, El::Command1, pixelRect(El::Command1)});
  return items;
}

ButtonLook Form1::buttonLook() const { return {buttonPressedLook_}; }

void Form1::markPainted() {
  elements_.clearDamaged();
  lookChanged_ = false;
}

}  // namespace core
