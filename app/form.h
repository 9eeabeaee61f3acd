// The game window Form1 without any toolkit: it owns the elements and the
// shared count, routes clicks and keys to the handlers, keeps the timers'
// deadlines and says what to paint. The SDL shell feeds it events and a clock.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/elements.h"
#include "board/layout.h"
#include "game/reveal.h"

namespace app {

using Millis = std::int64_t;

enum class Key : std::uint8_t { Space, Enter, KeypadEnter, Tab, Escape, Other };

enum class MouseButton : std::uint8_t { Primary, Other };

// One layer of a frame, in painting order.
struct DrawItem {
  enum class What : std::uint8_t { BackgroundColor, BackgroundPicture, Label, PictureBox, Button };
  What what;
  board::El el;  // for Label and PictureBox; Command1 for Button
  board::PixelRect rect;
};

struct ButtonLook {
  bool pressed = false;
  bool focused = true;
};

class Form1 {
 public:
  explicit Form1(board::Density density = {});

  // Runs once, before the window is first shown.
  void Form_Load();

  // Input, in client-area pixels. `clicks` is the toolkit's count of quick
  // successive presses: 2 is the second press of a double-click.
  void mouseMove(int x, int y);
  void mousePress(int x, int y, MouseButton button, int clicks, Millis now);
  void mouseRelease(int x, int y, MouseButton button, Millis now);
  void keyPress(Key key, Millis now);
  void closeRequested();

  // Timers. Deadlines live on the GUI thread's clock; the event loop sleeps
  // until nextDeadline() or the next input, whichever comes first.
  std::optional<Millis> nextDeadline() const;
  // Delivers the earliest tick that is due at `now`, if any, and returns
  // the timer that ticked. Ticks due at the same moment go by word number, Timer1
  // first. A timer that fell behind by several periods ticks once and then
  // keeps to its original beat.
  std::optional<board::El> deliverDueTick(Millis now);

  bool ended() const { return ended_; }

  // What receives a press at this point: nullopt is the window itself.
  std::optional<board::El> hitTest(int x, int y) const;

  std::vector<DrawItem> drawList() const;
  ButtonLook buttonLook() const;
  // Whether the window needs painting since the last markPainted().
  bool needsPaint() const { return elements_.damaged() || lookChanged_; }
  void markPainted();

  const board::Elements& elements() const { return elements_; }
  const game::SharedCount& shared() const { return shared_; }
  const board::Density& density() const { return density_; }
  board::PixelRect client() const { return density_.client(); }
  board::PixelRect pixelRect(board::El e) const { return density_.pixels(board::layoutOf(e).rect); }

  // The handlers. The seven of one kind differ only in their word's row.
  void Command1_Click();
  void id11_Click();
  void id21_Click();
  void id31_Click();
  void id41_Click();
  void id51_Click();
  void id61_Click();
  void id71_Click();
  void Timer1_Timer();
  void Timer2_Timer();
  void Timer3_Timer();
  void Timer4_Timer();
  void Timer5_Timer();
  void Timer6_Timer();
  void Timer7_Timer();
  void Img1_Click();
  void Img2_Click();
  void Img3_Click();
  void Img4_Click();
  void Img5_Click();
  void Img6_Click();
  void Img7_Click();

 private:
  void click(board::El e);
  void tick(board::El timer);
  // Brings the deadlines in line with the timers' enabled flags after a handler.
  void syncTimers(Millis now);
  bool overButton(int x, int y) const;
  void setButtonLook(bool pressed);

  board::Density density_;
  board::Elements elements_;
  game::SharedCount shared_;
  // Indexed by word number - 1.
  std::array<std::optional<Millis>, 7> deadline_{};
  bool ended_ = false;

  bool buttonCaptured_ = false;  // the primary button went down on Command1
  bool buttonPressedLook_ = false;
  bool lookChanged_ = false;
  bool inDoubleClick_ = false;  // the release after an ignored second press
  std::optional<board::El> pressTarget_;
};

}  // namespace app
