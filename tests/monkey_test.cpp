// A long seeded stream of random input against the window's core, with the
// game's invariants checked after every event.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <string>

#include "core/words.h"
#include "form_driver.h"
#include "seed.h"

namespace {

using core::El;
using core::Key;
using core::MouseButton;
using core::WordEntry;
using testing_support::Driver;

class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : rng_(seed) {}

  // Returns an empty string, or what went wrong and at which event.
  std::string run(long events) {
    for (long n = 0; n < events; ++n) {
      // A cleared board has nothing left to find: start a fresh one.
      if (std::ranges::all_of(snapshot().cleared, [](bool c) { return c; })) {
        d_ = Driver();
      }
      const std::string step = act();
      if (std::string fault = check(step); !fault.empty()) {
        return "event " + std::to_string(n) + " (" + step + "): " + fault;
      }
    }
    return {};
  }

  int reveals() const { return reveals_; }
  int clears() const { return clears_; }

 private:
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  // Anywhere, also outside the client area, but never on the exit button:
  // ending the game would end the run.
  std::pair<int, int> point() {
    const core::PixelRect button = d_.form.pixelRect(El::Command1);
    for (;;) {
      const int x = pick(-40, 860);
      const int y = pick(-40, 630);
      if (!button.contains(x, y)) return {x, y};
    }
  }

  // Presses aimed at a word's own elements now and then, so that words get
  // found and cleared and not only hit by chance.
  std::pair<int, int> target() {
    if (pick(0, 3) > 0) return point();
    const WordEntry& row = core::word(pick(1, core::kWordCount));
    const El e = pick(0, 1) ? row.starterLabel : row.pictureBox;
    return Driver::middle(e);
  }

  // A few pixels from `p`, off the exit button.
  std::pair<int, int> near(std::pair<int, int> p) {
    const core::PixelRect button = d_.form.pixelRect(El::Command1);
    const int x = p.first + pick(-7, 7);
    const int y = p.second + pick(-7, 7);
    return button.contains(x, y) ? p : std::pair{x, y};
  }

  std::string act() {
    before_ = snapshot();
    tickedWord_ = 0;
    const int what = pick(0, 99);
    if (what < 40) {
      // Now and then a press close to the last one, often quick enough to be
      // a double-click's second press.
      const bool again = lastPress_ && pick(0, 4) == 0;
      const auto [x, y] = again ? near(*lastPress_) : target();
      lastPress_ = {x, y};
      pressed_ = d_.form.hitTest(x, y);
      d_.form.mousePress(x, y, MouseButton::Primary, d_.now);
      const auto [rx, ry] = pick(0, 9) == 0 ? point() : std::pair{x, y};  // sometimes a drag
      d_.form.mouseRelease(rx, ry, MouseButton::Primary, d_.now);
      return std::string(again ? "again " : "") + "press " + std::to_string(x) + "," + std::to_string(y) + " release " +
             std::to_string(rx) + "," + std::to_string(ry) + " at " + std::to_string(d_.now);
    }
    pressed_.reset();
    if (what < 45) {
      const auto [x, y] = point();
      d_.form.mouseMove(x, y);
      return "move";
    }
    if (what < 50) {
      const Key keys[] = {Key::Tab, Key::Escape, Key::Other};
      d_.form.keyPress(keys[pick(0, 2)]);
      return "key";
    }
    if (what < 53) {
      d_.form.mousePress(300, 300, MouseButton::Other, d_.now);
      d_.form.mouseRelease(300, 300, MouseButton::Other, d_.now);
      return "other button";
    }
    // Time passes: at most one tick per event, so each can be checked.
    const core::Millis until = d_.now + pick(0, 400);
    const auto due = d_.form.nextDeadline();
    if (due && *due <= until) {
      d_.now = *due;
      if (const auto timer = d_.form.deliverDueTick(d_.now)) tickedWord_ = core::layoutOf(*timer).word;
      return "tick at " + std::to_string(d_.now);
    }
    d_.now = until;
    return "wait";
  }

  struct Snapshot {
    core::PerWord<bool> shown{};
    core::PerWord<bool> cleared{};
  };

  Snapshot snapshot() const {
    Snapshot s;
    const auto& e = d_.form.elements();
    for (const WordEntry& row : core::kWords) {
      const std::size_t i = core::wordSlot(row.number);
      s.shown[i] = e.visible(row.pictureBox);
      s.cleared[i] = !e.visible(row.starterLabel);
    }
    return s;
  }

  std::string check(const std::string&) {
    const auto& e = d_.form.elements();
    if (d_.form.ended()) return "the game ended";
    if (pressed_ && !e.visible(*pressed_) && before_.cleared == snapshot().cleared) {
      // Only the click itself may hide what it landed on.
      return "a click went to a hidden element";
    }
    const Snapshot now = snapshot();
    int shown = 0;
    for (const WordEntry& row : core::kWords) {
      const std::size_t i = core::wordSlot(row.number);
      shown += now.shown[i];
      if (now.shown[i] && e.text(El::tree) != row.wholeWord) return "tree does not hold the shown word";
      if (before_.cleared[i]) {
        for (const core::Syllable& s : row.syllables) {
          if (e.visible(s.label)) return "a cleared word's syllable shows again";
        }
        if (e.timerEnabled(row.blinkTimer)) return "a cleared word's timer runs";
        if (now.shown[i]) return "a cleared word's photograph shows";
      }
      if (now.shown[i] && !before_.shown[i]) {
        ++reveals_;
        if (row.number != revealedBy()) return "revealed by something other than its own tick";
        if (d_.form.shared().counter != core::kRevealCount) return "revealed with counter not 11";
      }
      if (now.cleared[i] && !before_.cleared[i]) ++clears_;
    }
    if (shown > 1) return "two photographs at once";
    if (shown == 0 && !e.text(El::tree).empty()) return "tree holds a word with no photograph shown";
    return {};
  }

  // The word whose timer ticked in the last event, 0 if none did.
  int revealedBy() const { return tickedWord_; }

  std::mt19937_64 rng_;
  Driver d_;
  Snapshot before_;
  std::optional<El> pressed_;
  std::optional<std::pair<int, int>> lastPress_;
  int tickedWord_ = 0;
  int reveals_ = 0;
  int clears_ = 0;
};

TEST(Monkey, AMillionRandomEventsKeepEveryRule) {
  // A failing run prints its seed; SLOGI_MONKEY_SEED replays it.
  const std::uint64_t seed = testing_support::monkeySeed();
  Monkey m(seed);
  const std::string fault = m.run(1'000'000);
  EXPECT_EQ(fault, "") << "replay with seed " << seed;
  // The stream did reach the interesting states.
  EXPECT_GT(m.reveals(), 1000) << "seed " << seed;
  EXPECT_GT(m.clears(), 1000) << "seed " << seed;
}

}  // namespace
