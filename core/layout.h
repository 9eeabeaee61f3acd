// The fixed table of the 33 elements of the game window, in rank order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace core {

enum class Kind : std::uint8_t { Label, PictureBox, PushButton, Timer };

// Every element, in z-order: the enumerator's index plus one is its rank, so
// a smaller value lies above a larger one.
// clang-format off
enum class El : std::uint8_t {
  Timer7, Timer6, Timer5, Timer4, Timer3, Timer2, Timer1,
  Command1,
  tree,
  Img1, Img7, Img6, Img5, Img4, Img3, Img2,
  id71, id61, id51, id41, id31, id21, id11,
  id12, id72, id64, id63, id62, id52, id42, id33, id32, id22,
};
// clang-format on
inline constexpr std::size_t kElementCount = 33;

constexpr std::size_t index(El e) { return static_cast<std::size_t>(e); }

// Left, top, width and height in twips from the client area's top-left corner.
struct TwipRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend constexpr bool operator==(const TwipRect&, const TwipRect&) = default;
};

// The word and syllable numbers here are the only statement of which element
// belongs to which word: the word catalogue is built from them.
struct LayoutRow {
  El el;
  std::string_view name;
  Kind kind;
  int word;      // 0 for Command1 and tree
  int syllable;  // 0 for anything but a syllable label
  TwipRect rect;
  std::string_view text;  // labels only
};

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

inline constexpr int kClientWidthTwips = 12240;
inline constexpr int kClientHeightTwips = 8850;
inline constexpr int kTimerIntervalMs = 300;
inline constexpr int kWordCount = 7;
inline constexpr int kTwipsPerInch = 1440;
// 96 dpi, the density the board and its pictures were made for.
inline constexpr int kReferenceTwipsPerPixel = 15;
// Labels are 36 pt: 720 twips of em.
inline constexpr int kLabelEmTwips = 720;

// Words are numbered 1 to kWordCount, as the elements' names have them; an
// array with one entry a word holds word W's at wordSlot(W).
constexpr std::size_t wordSlot(int word) { return static_cast<std::size_t>(word - 1); }
template <typename T>
using PerWord = std::array<T, kWordCount>;

// clang-format off
inline constexpr std::array<LayoutRow, kElementCount> kLayout{{
  {El::Timer7,   "Timer7",   Kind::Timer,      7, 0, {}, ""},
  {El::Timer6,   "Timer6",   Kind::Timer,      6, 0, {}, ""},
  {El::Timer5,   "Timer5",   Kind::Timer,      5, 0, {}, ""},
  {El::Timer4,   "Timer4",   Kind::Timer,      4, 0, {}, ""},
  {El::Timer3,   "Timer3",   Kind::Timer,      3, 0, {}, ""},
  {El::Timer2,   "Timer2",   Kind::Timer,      2, 0, {}, ""},
  {El::Timer1,   "Timer1",   Kind::Timer,      1, 0, {}, ""},
  {El::Command1, "Command1", Kind::PushButton, 0, 0, {11760, 8400, 255, 252}, ""},
  {El::tree,     "tree",     Kind::Label,      0, 0, {120, 120, 5655, 855}, ""},
  {El::Img1,     "Img1",     Kind::PictureBox, 1, 0, {0, 0, 12255, 8895}, ""},
  {El::Img7,     "Img7",     Kind::PictureBox, 7, 0, {0, 0, 12255, 8895}, ""},
  {El::Img6,     "Img6",     Kind::PictureBox, 6, 0, {0, 0, 12210, 10755}, ""},
  {El::Img5,     "Img5",     Kind::PictureBox, 5, 0, {0, 0, 12255, 8895}, ""},
  {El::Img4,     "Img4",     Kind::PictureBox, 4, 0, {0, 0, 12255, 8895}, ""},
  {El::Img3,     "Img3",     Kind::PictureBox, 3, 0, {0, 0, 12255, 8895}, ""},
  {El::Img2,     "Img2",     Kind::PictureBox, 2, 0, {0, 0, 12255, 8895}, ""},
  {El::id71,     "id71",     Kind::Label,      7, 1, {5880, 6360, 1575, 855}, "ДРЕ"},
  {El::id61,     "id61",     Kind::Label,      6, 1, {6240, 960, 1575, 855}, "ПАС"},
  {El::id51,     "id51",     Kind::Label,      5, 1, {6120, 3960, 1575, 855}, "НАД"},
  {El::id41,     "id41",     Kind::Label,      4, 1, {3360, 4200, 2055, 855}, "СВЕР"},
  {El::id31,     "id31",     Kind::Label,      3, 1, {8040, 2880, 1095, 855}, "ПИ"},
  {El::id21,     "id21",     Kind::Label,      2, 1, {9240, 720, 1695, 855}, "ЛОБ"},
  {El::id11,     "id11",     Kind::Label,      1, 1, {1560, 3480, 1335, 855}, "ШИ"},
  {El::id12,     "id12",     Kind::Label,      1, 2, {8520, 6480, 1095, 855}, "ЛО"},
  {El::id72,     "id72",     Kind::Label,      7, 2, {6360, 2160, 2295, 855}, "ЛЬ"},
  {El::id64,     "id64",     Kind::Label,      6, 4, {3840, 5640, 1335, 855}, "ЖИ"},
  {El::id63,     "id63",     Kind::Label,      6, 3, {7680, 5160, 975, 855}, "ТИ"},
  {El::id62,     "id62",     Kind::Label,      6, 2, {10200, 1920, 2895, 855}, "СА"},
  {El::id52,     "id52",     Kind::Label,      5, 2, {2640, 960, 2175, 855}, "ФИЛЬ"},
  {El::id42,     "id42",     Kind::Label,      4, 2, {840, 1800, 1215, 855}, "ЛО"},
  {El::id33,     "id33",     Kind::Label,      3, 3, {10080, 5400, 2055, 855}, "КА"},
  {El::id32,     "id32",     Kind::Label,      3, 2, {3720, 2280, 2055, 855}, "ЛОЧ"},
  {El::id22,     "id22",     Kind::Label,      2, 2, {9480, 3960, 1575, 855}, "ЗИК"},
}};
// clang-format on

constexpr const LayoutRow& layoutOf(El e) { return kLayout[index(e)]; }

static_assert(
    [] {
      for (std::size_t i = 0; i < kLayout.size(); ++i) {
        if (index(kLayout[i].el) != i) return false;
      }
      return true;
    }(),
    "the table must be in rank order");

// A rectangle in screen pixels.
struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  constexpr bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

constexpr PixelRect intersect(const PixelRect& a, const PixelRect& b) {
  const int x0 = a.x > b.x ? a.x : b.x;
  const int y0 = a.y > b.y ? a.y : b.y;
  const int x1 = a.x + a.w < b.x + b.w ? a.x + a.w : b.x + b.w;
  const int y1 = a.y + a.h < b.y + b.h ? a.y + a.h : b.y + b.h;
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

// How many twips make one pixel on the screen in use: 15 at 96 dpi, 12 at 120.
// Lengths are cut, not rounded, so the button's 252 twips are 16 pixels at 15.
struct Density {
  int twipsPerPixel = kReferenceTwipsPerPixel;

  constexpr int pixels(int twips) const { return twips / twipsPerPixel; }
  constexpr PixelRect pixels(const TwipRect& r) const {
    return {pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height)};
  }
  constexpr PixelRect client() const { return {0, 0, pixels(kClientWidthTwips), pixels(kClientHeightTwips)}; }
  constexpr int dpi() const { return kTwipsPerInch / twipsPerPixel; }
  // A length drawn one pixel a pixel at 96 dpi, scaled to this density and
  // rounded: the sky keeps covering the window at every density.
  constexpr int scaled(int referencePixels) const {
    return (referencePixels * kReferenceTwipsPerPixel + twipsPerPixel / 2) / twipsPerPixel;
  }
};

// An element's rectangle in pixels, cut at the client area: the part of it
// that can be seen and clicked.
constexpr PixelRect inClient(El e, const Density& d = {}) { return intersect(d.pixels(layoutOf(e).rect), d.client()); }

}  // namespace core
