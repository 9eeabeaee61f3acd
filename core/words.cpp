#include "core/words.h"

#include <cassert>

namespace core {

namespace {

// The whole words, stored as texts of their own: word W's at wordSlot(W).
constexpr PerWord<std::string_view> kWholeWords{"ШИЛО", "ЛОБЗИК", "ПИЛОЧКА", "СВЕРЛО", "НАДФИЛЬ", "ПАССАТИЖИ", "ДРЕЛЬ"};

// The row of that kind, word and syllable; kLayout.size() where none is.
constexpr std::size_t find(Kind kind, int word, int syllable = 0) {
  std::size_t i = 0;
  while (i < kLayout.size() &&
         !(kLayout[i].kind == kind && kLayout[i].word == word && kLayout[i].syllable == syllable)) {
    ++i;
  }
  return i;
}
constexpr bool has(Kind kind, int word, int syllable) { return find(kind, word, syllable) < kLayout.size(); }

constexpr std::size_t kSyllableCount = [] {
  std::size_t n = 0;
  for (const LayoutRow& r : kLayout) n += r.syllable > 0;
  return n;
}();

// Every syllable label, word by word, each word's in reading order: the
// storage that the rows' syllable lists are views of.
constexpr std::array<Syllable, kSyllableCount> kSyllables = [] {
  std::array<Syllable, kSyllableCount> out{};
  std::size_t n = 0;
  for (int w = 1; w <= kWordCount; ++w) {
    for (int s = 1; has(Kind::Label, w, s); ++s) {
      const LayoutRow& r = kLayout[find(Kind::Label, w, s)];
      out[n++] = {r.el, r.text};
    }
  }
  return out;
}();

constexpr PerWord<WordEntry> rows() {
  PerWord<WordEntry> out{};
  std::size_t first = 0;
  for (int w = 1; w <= kWordCount; ++w) {
    std::size_t count = 0;
    while (has(Kind::Label, w, static_cast<int>(count) + 1)) ++count;
    const std::span<const Syllable> syllables(kSyllables.data() + first, count);
    out[wordSlot(w)] = {w,
                        kWholeWords[wordSlot(w)],
                        syllables,
                        syllables.front().label,
                        kLayout[find(Kind::PictureBox, w)].el,
                        kLayout[find(Kind::Timer, w)].el};
    first += count;
  }
  return out;
}

// The catalogue's invariants, checked as the program is built.
constexpr bool holdsTogether(const PerWord<WordEntry>& words) {
  std::size_t syllables = 0;
  for (const WordEntry& row : words) {
    // The syllables, read in order, spell the whole word.
    std::string_view rest = row.wholeWord;
    for (const Syllable& s : row.syllables) {
      if (!rest.starts_with(s.text)) return false;
      rest.remove_prefix(s.text.size());
    }
    if (!rest.empty() || row.syllables.size() < 2) return false;
    syllables += row.syllables.size();
  }
  // Every syllable label belongs to a word.
  return syllables == kSyllableCount;
}

}  // namespace

constexpr PerWord<WordEntry> kWords = rows();
static_assert(holdsTogether(kWords), "every word's syllables spell it, and every syllable is in a word");

const WordEntry& word(int number) {
  assert(number >= 1 && number <= kWordCount);
  return kWords[wordSlot(number)];
}

const WordEntry* wordOf(El e) {
  const int w = layoutOf(e).word;
  if (w == 0) return nullptr;
  const WordEntry& entry = word(w);
  if (e == entry.starterLabel || e == entry.pictureBox || e == entry.blinkTimer) return &entry;
  return nullptr;
}

}  // namespace core
