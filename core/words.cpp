#include "core/words.h"

#include <cassert>

namespace core {

namespace {

// A syllable's text is the one its label carries on the board.
constexpr Syllable syl(El e) { return {e, layoutOf(e).text}; }

constexpr std::array<Syllable, 2> kWord1{syl(El::id11), syl(El::id12)};
constexpr std::array<Syllable, 2> kWord2{syl(El::id21), syl(El::id22)};
constexpr std::array<Syllable, 3> kWord3{syl(El::id31), syl(El::id32), syl(El::id33)};
constexpr std::array<Syllable, 2> kWord4{syl(El::id41), syl(El::id42)};
constexpr std::array<Syllable, 2> kWord5{syl(El::id51), syl(El::id52)};
constexpr std::array<Syllable, 4> kWord6{syl(El::id61), syl(El::id62), syl(El::id63), syl(El::id64)};
constexpr std::array<Syllable, 2> kWord7{syl(El::id71), syl(El::id72)};

template <std::size_t N>
constexpr WordEntry row(int number, std::string_view whole, const std::array<Syllable, N>& syllables, El picture,
                        El timer) {
  return {number, whole, syllables, syllables.front().label, picture, timer};
}

}  // namespace

const std::array<WordEntry, kWordCount> kWords{{
    row(1, "ШИЛО", kWord1, El::Img1, El::Timer1),
    row(2, "ЛОБЗИК", kWord2, El::Img2, El::Timer2),
    row(3, "ПИЛОЧКА", kWord3, El::Img3, El::Timer3),
    row(4, "СВЕРЛО", kWord4, El::Img4, El::Timer4),
    row(5, "НАДФИЛЬ", kWord5, El::Img5, El::Timer5),
    row(6, "ПАССАТИЖИ", kWord6, El::Img6, El::Timer6),
    row(7, "ДРЕЛЬ", kWord7, El::Img7, El::Timer7),
}};

const WordEntry& word(int number) {
  assert(number >= 1 && number <= kWordCount);
  return kWords[static_cast<std::size_t>(number - 1)];
}

const WordEntry* wordOf(El e) {
  const int w = layoutOf(e).word;
  if (w == 0) return nullptr;
  const WordEntry& entry = word(w);
  if (e == entry.starterLabel || e == entry.pictureBox || e == entry.blinkTimer) return &entry;
  return nullptr;
}

}  // namespace core
