/*
 * Works out when narrated words and lines appear and how long they stay. Text is decoded to
 * scalars, classed and cut into word pieces; the number of pieces sets the reveal time and, with a
 * weight for each character, the reading time. `timeLines` chains those reading times into a
 * schedule, and the hop and walk functions turn a moment into an offset or position. Times are in
 * milliseconds, and the word pieces are views into the caller's text, which must outlive them.
 */
#include "agent/kit/onboarding/said_timing.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "agent/kit/onboarding/motion_kit.hpp"
#include "platform/text/characters.hpp"

namespace MarvaneDesign {

double wordStep(MVSaidPace pace) { return pace == MVSaidPace::brisk ? 65 : 95; }
double wordTime(MVSaidPace pace) { return pace == MVSaidPace::brisk ? 460 : 620; }
double hold(MVSaidPace pace) { return pace == MVSaidPace::brisk ? 260 : 380; }

namespace {

// One scalar of UTF-8 text and where it starts.
struct Scalar {
  char32_t value;
  std::size_t at;
};

// Decodes without building strings; a bad byte reads as U+FFFD and takes one byte.
std::vector<Scalar> scalarsOf(std::string_view s) {
  std::vector<Scalar> out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte gives the sequence length; 0 marks a byte that cannot start one, such as a
    // stray continuation byte.
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    char32_t v = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    // A sequence cut off by the end of the text fails here, before the loop could read past it.
    bool ok = n > 0 && i + n <= s.size();
    for (std::size_t k = 1; ok && k < n; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      ok = (c >> 6) == 2;
      v = (v << 6) | (c & 0x3F);
    }
    if (!ok) {
      out.push_back({0xFFFD, i});
      // Moving on by one byte lets decoding pick up at the next valid lead byte. A three-byte
      // character missing its last byte gives two U+FFFD.
      ++i;
      continue;
    }
    out.push_back({v, i});
    i += n;
  }
  return out;
}

// The word classes of the default word rules the pieces need.
enum class Kind {
  other,
  letter,
  number,
  katakana,
  ideograph,
  extend,
  midLetter,
  midNum,
  midBoth,
  join
};

// Hiragana (0x3040 to 0x309F) is counted here too, so each such character becomes a word of its
// own.
bool ideographic(char32_t c) {
  return (c >= 0x3040 && c <= 0x309F) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

// The order of the tests matters where ranges overlap. Marks come before the script ranges because
// U+3099, a combining mark, lies inside the hiragana block, and it must extend the character
// before it.
Kind kindOf(char32_t c) {
  using platform::text::GeneralCategory;
  if (c == '\'' || c == 0x2019 || c == 0x2018 || c == 0x2024 || c == 0xFE52 || c == 0xFF07 ||
      c == 0xFF0E)
    return Kind::midBoth;
  if (c == '.') return Kind::midBoth;
  if (c == ':' || c == 0x00B7 || c == 0x0387 || c == 0x05F4 || c == 0x2027 || c == 0xFE13 ||
      c == 0xFE55 || c == 0xFF1A)
    return Kind::midLetter;
  if (c == ',' || c == ';' || c == 0x037E || c == 0x066C || c == 0xFE50 || c == 0xFE54 ||
      c == 0xFF0C || c == 0xFF1B)
    return Kind::midNum;
  if (c == '_' || c == 0x203F || c == 0x2040 || c == 0x2054 || c == 0xFE33 || c == 0xFE34 ||
      c == 0xFE4D || c == 0xFE4E || c == 0xFE4F || c == 0xFF3F)
    return Kind::join;
  if (c == 0x200D || c == 0x200C || platform::text::isMark(c) || (c >= 0xFE00 && c <= 0xFE0F))
    return Kind::extend;
  if ((c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9D))
    return Kind::katakana;
  if (ideographic(c)) return Kind::ideograph;
  if (platform::text::generalCategory(c) == GeneralCategory::decimalNumber) return Kind::number;
  if (platform::text::isAlphabetic(c)) return Kind::letter;
  return Kind::other;
}

bool wordy(Kind k) {
  return k == Kind::letter || k == Kind::number || k == Kind::katakana || k == Kind::ideograph ||
         k == Kind::join;
}

// Whether the scalar at i continues the word that the scalar before it (of kind `prev`) is in.
bool continues(Kind prev, Kind now, Kind next) {
  if (now == Kind::ideograph || prev == Kind::ideograph) return false;
  const auto alnum = [](Kind k) { return k == Kind::letter || k == Kind::number; };
  if (alnum(prev) && alnum(now)) return true;
  if (prev == Kind::katakana && now == Kind::katakana) return true;
  // A joining character such as an underscore holds both sides together, so "snake_case" is one
  // word, though it cannot begin a word itself.
  if (now == Kind::join && wordy(prev)) return true;
  if (prev == Kind::join && (alnum(now) || now == Kind::katakana || now == Kind::join)) return true;
  (void)next;
  return false;
}

// The byte offsets at which words start.
std::vector<std::size_t> wordStarts(std::string_view text) {
  const std::vector<Scalar> s = scalarsOf(text);
  std::vector<Kind> kinds(s.size());
  // Marks and joiners take the kind of what they follow.
  for (std::size_t i = 0; i < s.size(); ++i) {
    kinds[i] = kindOf(s[i].value);
    // The kind before is already resolved, so a run of marks takes the kind of its base character.
    // A mark at the very start has no base and stays `extend`, which starts no word.
    if (kinds[i] == Kind::extend && i > 0) kinds[i] = kinds[i - 1];
  }
  std::vector<std::size_t> starts;
  bool inWord = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const Kind k = kinds[i];
    if (inWord) {
      const Kind prev = kinds[i - 1];
      // Asked of the scalar again because `kinds` now holds the inherited kind. Without this, a
      // mark on an ideograph would start a new word.
      const bool extendOf = kindOf(s[i].value) == Kind::extend;
      if (extendOf || continues(prev, k, i + 1 < s.size() ? kinds[i + 1] : Kind::other)) continue;
      // A middle mark between two letters (or two digits) keeps the word together.
      const bool mid = k == Kind::midBoth || k == Kind::midLetter || k == Kind::midNum;
      // "don't" and "3.14" stay whole, and so does "3,000", but "3:4" splits because a colon joins
      // only letters.
      if (mid && i + 1 < s.size()) {
        const Kind next = kinds[i + 1];
        const bool letters = prev == Kind::letter && next == Kind::letter &&
                             (k == Kind::midBoth || k == Kind::midLetter);
        const bool digits = prev == Kind::number && next == Kind::number &&
                            (k == Kind::midBoth || k == Kind::midNum);
        if (letters || digits) {
          // Together with the loop's own step this moves past both characters. In "3.14" the next
          // scalar looked at is "4", whose predecessor "1" is a number, so the word goes on.
          ++i;  // the mark and the character after it
          continue;
        }
      }
      // No `continue` here: the scalar that ended one word may start the next, as with two
      // ideographs in a row.
      inWord = false;
    }
    if (wordy(k) && k != Kind::join) {
      starts.push_back(s[i].at);
      inWord = true;
    }
  }
  return starts;
}

}  // namespace

// The pieces cover the text without gaps: each runs up to the next word's start and so carries the
// spaces and punctuation after its word. "Hi, Sam!" gives "Hi, " and "Sam!". Text without a word
// is a single piece, and empty text has none.
std::vector<std::string_view> saidWordPieces(std::string_view text) {
  if (text.empty()) return {};
  std::vector<std::size_t> starts = wordStarts(text);
  if (starts.empty()) return {text};
  // Gives leading punctuation, such as an opening quote, to the first piece.
  starts.front() = 0;
  std::vector<std::string_view> pieces;
  pieces.reserve(starts.size());
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
    pieces.push_back(text.substr(starts[i], end - starts[i]));
  }
  return pieces;
}

double spanProgress(double t, double start, double length) {
  // A span with no usable length, whether zero, negative or NaN, becomes a step from 0 to 1 at its
  // end and avoids the division.
  if (!(start + length > start)) return t >= start + length ? 1 : 0;
  const double p = (t - start) / length;
  if (!(p > 0)) return 0;
  return p > 1 ? 1 : p;
}

namespace MVSaidTiming {

double reveal(int words, MVSaidPace pace) {
  // The last word starts after `words - 1` steps and then needs its full time: four brisk words
  // take 3 * 65 + 460 = 655 ms. Zero words count as one.
  return std::max(words - 1, 0) * wordStep(pace) + wordTime(pace);
}

double reveal(std::string_view text, MVSaidPace pace) {
  return reveal(static_cast<int>(saidWordPieces(text).size()), pace);
}

}  // namespace MVSaidTiming

namespace MVSayTimes {

namespace {

int weight(char32_t c) {
  const bool cjk = (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3040 && c <= 0x30FF) ||
                   (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
                   (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF);
  if (cjk) return 3;
  return c >= 0x10000 ? 2 : 1;
}

}  // namespace

// Time grows with both pieces and characters and is held between a minimum and a maximum. Forty
// plain characters in eight pieces give a base of 915 ms, hence 1375 ms brisk and 1915 ms
// otherwise. "Hi Sam!" comes to 655 ms brisk and is raised to 800.
double readingTime(std::string_view text, MVSaidPace pace) {
  double units = 0;
  for (const Scalar& s : scalarsOf(text)) units += weight(s.value);
  const double n = static_cast<double>(saidWordPieces(text).size());
  // The same base serves both paces; they differ in the added time and in the limits.
  const double base = 65 * std::max(n - 1, 0.0) + 460;
  if (pace == MVSaidPace::brisk) return std::min(std::max(base + 60 + 10 * units, 800.0), 2000.0);
  return std::min(std::max(base + 200 + 20 * units, 1100.0), 3000.0);
}

double fade(double t) {
  double p = t / fadeTime;
  // Also turns NaN into 0, so the curve receives a value from 0 to 1.
  if (!(p > 0)) p = 0;
  return MVCurve::standard.value(std::min(p, 1.0));
}

double enter(double t, double start) {
  return MVCurve::arrive.value(spanProgress(t, start, enterTime));
}

}  // namespace MVSayTimes

MVTelling MVTelling::timeLines(const std::vector<std::string>& lines, MVSaidPace pace,
                               double start) {
  MVTelling out;
  double t = start;
  for (const std::string& line : lines) {
    const double d = MVSayTimes::readingTime(line, pace);
    out.said.push_back({line, t, t + d});
    // The next line starts after this one's reading time plus the hold and the gap, so the spans
    // of successive lines do not overlap.
    t += d + MVSayTimes::lineHold + MVSayTimes::lineGap;
  }
  return out;
}

double MVTelling::hop(double t) const {
  // Starts at 1, so the first line brings no hop. A later line's hop begins `hopLead` before the
  // line does and follows half a sine: 0 at the start, `-hopHeight` halfway, back towards 0 at the
  // end.
  for (std::size_t i = 1; i < said.size(); ++i) {
    const double a = said[i].at - hopLead;
    if (a <= t && t < a + hopTime)
      return -hopHeight * std::sin(std::numbers::pi * (t - a) / hopTime);
  }
  return 0;
}

// The count stops at 2, and `skipAtLeastOnce` raises 0 to 1 but never lowers a higher count.
void MVReadingPace::skip() { skipped = std::min(skipped + 1, 2); }
void MVReadingPace::skipAtLeastOnce() { skipped = std::max(skipped, 1); }

double MVWalk::progress(double t) const {
  return MVCurve::inOut.value(spanProgress(t, at, duration));
}

double MVWalk::position(double t) const { return from + (to - from) * progress(t); }

double MVWalk::lift(double t) const {
  // Also rules out dividing by a zero or NaN `reach`.
  if (!(reach > 0) || from == to) return 0;
  // Uses plain time, not the eased `progress`, so the top of the arc comes at half the duration.
  const double q = spanProgress(t, at, duration);
  // Negative values lift upwards. A walk of half the `reach` peaks at half of `arc`, and one
  // longer than `reach` gets the full arc.
  return std::sin(-std::numbers::pi * q) * std::min(std::abs(to - from) / reach, 1.0) * arc;
}

}  // namespace MarvaneDesign
