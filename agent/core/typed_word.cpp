#include "agent/core/typed_word.hpp"

#include "platform/text/characters.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneCore {
namespace {

using platform::text::GeneralCategory;

const TypedWordCheck kEmpty{};

bool isKept(GeneralCategory c) {
  switch (c) {
    case GeneralCategory::uppercaseLetter:
    case GeneralCategory::lowercaseLetter:
    case GeneralCategory::titlecaseLetter:
    case GeneralCategory::modifierLetter:
    case GeneralCategory::otherLetter:
    case GeneralCategory::decimalNumber:
      return true;
    default:
      return false;
  }
}

bool isLatin(char32_t v) {
  return (v >= 0x61 && v <= 0x7A) || (v >= 0xC0 && v <= 0x24F) || (v >= 0x1E00 && v <= 0x1EFF);
}

bool isInvisible(char32_t v) {
  return (v >= 0x200B && v <= 0x200F) || (v >= 0x202A && v <= 0x202E) ||
         (v >= 0x2066 && v <= 0x2069) || v == 0xFEFF;
}

char32_t chilluConsonant(char32_t v) {
  switch (v) {
    case 0x0D7A:
      return 0x0D23;
    case 0x0D7B:
      return 0x0D28;
    case 0x0D7C:
      return 0x0D30;
    case 0x0D7D:
      return 0x0D32;
    case 0x0D7E:
      return 0x0D33;
    default:
      return 0x0D15;
  }
}

bool isPrefix(const std::u32string& p, const std::u32string& q) {
  return p.size() <= q.size() && q.compare(0, p.size(), p) == 0;
}

double ratio(std::size_t part, std::size_t whole) {
  return static_cast<double>(part) / static_cast<double>(whole);
}

}  // namespace

const TypedWordCheck TypedWordCheck::empty = kEmpty;

std::u32string TypedWord::normalized(std::string_view text) {
  const std::string prepared = platform::text::lowercased(platform::text::toNFD(text));
  std::u32string out;
  bool afterLatin = false;
  for (const char32_t v : platform::text::scalars(prepared)) {
    const GeneralCategory c = platform::text::generalCategory(v);
    if (platform::text::isMark(v)) {
      if (afterLatin) continue;
      if ((v >= 0x064B && v <= 0x065F) || v == 0x0670) continue;
      if (v == 0x093C) continue;
      out.push_back(v == 0x0901 ? char32_t{0x0902} : v);
      continue;
    }
    if (isLatin(v)) {
      if (v == 0x0131) {
        out.push_back(U'i');
      } else if (isKept(c)) {
        out.push_back(v);
      }
      afterLatin = true;
      continue;
    }
    afterLatin = false;
    if (v == 0x00AD || isInvisible(v)) continue;
    if (v >= 0x0D7A && v <= 0x0D7F) {
      out.push_back(chilluConsonant(v));
      out.push_back(0x0D4D);
    } else if (v >= 0x3041 && v <= 0x3096) {
      out.push_back(v + 0x60);
    } else if (v == 0x30FC || isKept(c)) {
      out.push_back(v);
    }
  }
  return out;
}

TypedWord::TypedWord(std::string word, std::optional<std::string> alt)
    : word(std::move(word)), alt(std::move(alt)), target(normalized(this->word)) {
  if (this->alt) {
    std::u32string a = normalized(*this->alt);
    if (!a.empty() && a != target) altTarget = std::move(a);
  }
}

bool TypedWord::mapsOneToOne() const {
  return !target.empty() && target.size() == platform::text::scalars(word).size();
}

TypedWordCheck TypedWord::check(std::string_view typed,
                                const std::optional<std::string>& fallback) const {
  const std::size_t n = target.size();
  if (n == 0) return TypedWordCheck::empty;
  const auto total = static_cast<int>(platform::text::characterCount(word));
  // The leading characters of the word covered by s scalars, when the
  // target maps one to one onto the word's scalars.
  auto covered = [&](std::size_t s) {
    if (n != platform::text::scalars(word).size()) return 0;
    int count = 0;
    std::size_t running = 0;
    for (const auto& character : platform::text::characters(word)) {
      running += platform::text::scalars(character).size();
      if (running > s) break;
      ++count;
    }
    return count;
  };
  const std::u32string t = normalized(typed);
  if (t.empty()) return TypedWordCheck{.total = total};
  if (t == target || (altTarget && t == *altTarget)) {
    return TypedWordCheck{.matched = total, .total = total, .fraction = 1.0, .done = true};
  }
  if (isPrefix(t, target))
    return TypedWordCheck{
        .matched = covered(t.size()), .total = total, .fraction = ratio(t.size(), n)};
  if (altTarget && isPrefix(t, *altTarget)) {
    return TypedWordCheck{.total = total, .fraction = ratio(t.size(), altTarget->size())};
  }
  if (!fallback) return TypedWordCheck{.total = total, .wrong = true};
  const std::u32string u = normalized(*fallback);
  if (isPrefix(u, target))
    return TypedWordCheck{
        .matched = covered(u.size()), .total = total, .fraction = ratio(u.size(), n)};
  if (altTarget && isPrefix(u, *altTarget)) return TypedWordCheck{.total = total};
  return TypedWordCheck{.total = total, .wrong = true};
}

}  // namespace MarvaneCore
