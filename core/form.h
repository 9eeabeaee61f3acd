// The game window Form1 without any toolkit: it owns the elements and the
// shared count, routes clicks and keys to the handlers, delivers the timers'
// ticks and says what to paint. The SDL shell feeds it events and a clock.
#pragma once

#include <cstdint>
#include <optional>

#include "core/desktop.h"
#include "core/draw_list.h"
#include "core/elements.h"
#include "core/layout.h"
#include "core/reveal.h"

namespace core {

enum class Key : std::uint8_t { Space, Enter, KeypadEnter, Tab, Escape, Other };

enum class MouseButton : std::uint8_t { Primary, Other };

class Form1 {
 public:
  explicit Form1(Density density = {});

  // Runs once, before the window is first shown.
  void Form_Load();

  // Input, in client-area pixels. A press's `now` is the press's own time,
  // on the clock that the double-click time is measured on (the X server's,
  // as the desktop measures it); other input's is the timers' clock.
  void mouseMove(int x, int y);
  void mousePress(int x, int y, MouseButton button, Millis now);
  void mouseRelease(int x, int y, MouseButton button, Millis now);
  void keyPress(Key key);
  void closeRequested();

  // The desktop's double-click time and distance; they may change at any
  // time, and the next press is judged by the new ones.
  void setDoubleClick(DoubleClick settings) { doubleClick_ = settings; }
  // The window's background colour, the desktop's system colour for the
  // active window's border; it shows only where the sky does not reach.
  void setWindowColor(Color c) { windowColor_ = c; }

  // Timers. Their ticks fall due on the GUI thread's clock; the event loop
  // sleeps until nextDeadline() or the next input, whichever comes first.
  std::optional<Millis> nextDeadline() const;
  // Delivers the earliest tick that is due at `now`, if any, and returns
  // the timer that ticked. Ticks due at the same moment go by word number, Timer1
  // first. A timer that fell behind by several periods ticks once and then
  // keeps to its original beat.
  std::optional<El> deliverDueTick(Millis now);

  bool ended() const { return ended_; }

  // What receives a press at this point: nullopt is the window itself.
  std::optional<El> hitTest(int x, int y) const;

  DrawList drawList() const;
  ButtonLook buttonLook() const;
  // Whether the window needs painting since the last markPainted().
  bool needsPaint() const { return elements_.damaged() || lookChanged_; }
  void markPainted();

  const Elements& elements() const { return elements_; }
  const SharedCount& shared() const { return shared_; }
  const Density& density() const { return density_; }
  PixelRect client() const { return density_.client(); }
  PixelRect pixelRect(El e) const { return density_.pixels(layoutOf(e).rect); }

 private:
  // The exit button's click handler: ends the program at once.
  void Command1_Click();
  // A click that reached `e` at `now`. The seven words' starter syllables and
  // picture boxes share one path through the word table; every other element
  // has no handler and swallows the click.
  void click(El e, Millis now);
  bool overButton(int x, int y) const;
  void setButtonLook(bool pressed);
  // Whether a primary press here and now is the second press of a
  // double-click, and so no click; remembers it for the next press.
  bool secondPressOfADoubleClick(int x, int y, Millis now);

  Density density_;
  Elements elements_;
  SharedCount shared_;
  bool ended_ = false;

  bool buttonCaptured_ = false;  // the primary button went down on Command1
  bool buttonPressedLook_ = false;
  bool lookChanged_ = false;
  bool inDoubleClick_ = false;  // the release after an ignored second press
  std::optional<El> pressTarget_;

  struct Press {
    int x, y;
    Millis at;
  };
  DoubleClick doubleClick_;
  Color windowColor_ = kWindowBackground;
  // The last primary press that began a click, while a second press may
  // still make a double-click of it.
  std::optional<Press> clickPress_;
};

}  // namespace core
