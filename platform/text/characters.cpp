#include "platform/text/characters.hpp"

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include "platform/text/unicode.hpp"

namespace platform::text {

GeneralCategory generalCategory(char32_t scalar) {
  if (scalar > 0x10FFFF) return GeneralCategory::other;
  switch (u_charType(static_cast<UChar32>(scalar))) {
    case U_UPPERCASE_LETTER:
      return GeneralCategory::uppercaseLetter;
    case U_LOWERCASE_LETTER:
      return GeneralCategory::lowercaseLetter;
    case U_TITLECASE_LETTER:
      return GeneralCategory::titlecaseLetter;
    case U_MODIFIER_LETTER:
      return GeneralCategory::modifierLetter;
    case U_OTHER_LETTER:
      return GeneralCategory::otherLetter;
    case U_NON_SPACING_MARK:
      return GeneralCategory::nonspacingMark;
    case U_COMBINING_SPACING_MARK:
      return GeneralCategory::spacingMark;
    case U_ENCLOSING_MARK:
      return GeneralCategory::enclosingMark;
    case U_DECIMAL_DIGIT_NUMBER:
      return GeneralCategory::decimalNumber;
    case U_LETTER_NUMBER:
      return GeneralCategory::letterNumber;
    case U_OTHER_NUMBER:
      return GeneralCategory::otherNumber;
    case U_SPACE_SEPARATOR:
      return GeneralCategory::spaceSeparator;
    case U_CONTROL_CHAR:
      return GeneralCategory::control;
    case U_FORMAT_CHAR:
      return GeneralCategory::format;
    default:
      return GeneralCategory::other;
  }
}

bool isAlphabetic(char32_t scalar) {
  return scalar <= 0x10FFFF && u_hasBinaryProperty(static_cast<UChar32>(scalar), UCHAR_ALPHABETIC);
}

bool isNumeric(char32_t scalar) {
  return scalar <= 0x10FFFF &&
         u_getIntPropertyValue(static_cast<UChar32>(scalar), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool isMark(char32_t scalar) {
  const GeneralCategory category = generalCategory(scalar);
  return category == GeneralCategory::nonspacingMark || category == GeneralCategory::spacingMark ||
         category == GeneralCategory::enclosingMark;
}

std::u32string scalars(std::string_view text) {
  const std::string wellFormed = repairedUtf8(text);
  const char* bytes = wellFormed.data();
  const auto length = static_cast<std::int32_t>(wellFormed.size());
  std::u32string out;
  out.reserve(wellFormed.size());
  for (std::int32_t i = 0; i < length;) {
    UChar32 c;
    U8_NEXT(bytes, i, length, c);
    out.push_back(static_cast<char32_t>(c));
  }
  return out;
}

std::string fromScalars(std::u32string_view scalars) {
  std::string out;
  out.reserve(scalars.size());
  for (char32_t c : scalars) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    char buffer[4];
    std::int32_t length = 0;
    U8_APPEND_UNSAFE(buffer, length, static_cast<UChar32>(c));
    out.append(buffer, static_cast<std::size_t>(length));
  }
  return out;
}

std::string trimmedSpacesAndTabs(std::string_view text) {
  const std::u32string all = scalars(text);
  auto isSpace = [](char32_t c) {
    return c == U'\t' || generalCategory(c) == GeneralCategory::spaceSeparator;
  };
  std::size_t begin = 0;
  std::size_t end = all.size();
  while (begin < end && isSpace(all[begin])) ++begin;
  while (end > begin && isSpace(all[end - 1])) --end;
  return fromScalars(std::u32string_view(all).substr(begin, end - begin));
}

char32_t firstScalar(std::string_view text) {
  if (text.empty()) return 0;
  const std::string_view head = text.substr(0, std::min<std::size_t>(text.size(), 4));
  const std::u32string first = scalars(head);
  return first.empty() ? 0 : first.front();
}

std::string foldedForSearch(std::string_view text) {
  std::u32string kept;
  for (const char32_t c : scalars(toNFD(text))) {
    if (generalCategory(c) != GeneralCategory::nonspacingMark) kept.push_back(c);
  }
  icu::UnicodeString folded = icu::UnicodeString::fromUTF8(fromScalars(kept));
  folded.foldCase();
  std::string out;
  folded.toUTF8String(out);
  return toNFC(out);
}

}  // namespace platform::text
