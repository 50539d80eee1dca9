#pragma once

// Properties of single Unicode scalars and text folded for loose search.
// Pure; ill-formed UTF-8 reads as U+FFFD, as in unicode.hpp.

#include <string>
#include <string_view>

namespace platform::text {

// The Unicode general categories the system's rules test for; every other
// category is `other`.
enum class GeneralCategory {
  uppercaseLetter,
  lowercaseLetter,
  titlecaseLetter,
  modifierLetter,
  otherLetter,
  nonspacingMark,
  spacingMark,
  enclosingMark,
  decimalNumber,
  letterNumber,
  otherNumber,
  spaceSeparator,
  control,
  format,
  other,
};

GeneralCategory generalCategory(char32_t scalar);

// The Alphabetic property (letters, and marks and numbers that act as
// letters).
bool isAlphabetic(char32_t scalar);
// Any numeric type: decimal digits, letter numbers, other numbers.
bool isNumeric(char32_t scalar);
bool isMark(char32_t scalar);

// The text's Unicode scalars, and back.
std::u32string scalars(std::string_view text);
std::string fromScalars(std::u32string_view scalars);

// The text without space separators and tabs at both ends; line breaks
// stay. (unicode.hpp's trimmed takes line breaks too.)
std::string trimmedSpacesAndTabs(std::string_view text);

// The first scalar of a text; U+0000 for the empty text.
char32_t firstScalar(std::string_view text);

// The text folded for searches that ignore letter case and diacritics:
// decomposed, without its nonspacing marks, case-folded and composed again.
// "Élan" and "ELAN" fold alike.
std::string foldedForSearch(std::string_view text);

}  // namespace platform::text
