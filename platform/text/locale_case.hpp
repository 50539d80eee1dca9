#pragma once

// Letter case in the conventions of a language, where unicode.hpp's case mapping follows no
// language: Turkish upper-cases "i" to "İ", Dutch starts a word "ij" with "IJ". A locale is a
// BCP 47 tag or a Unicode library name; empty is the process's default locale.
//
// Pure; ill-formed UTF-8 reads as U+FFFD, as in unicode.hpp.

#include <string>
#include <string_view>

namespace platform::text {

// The whole text in upper case.
std::string localeUppercased(std::string_view text, std::string_view locale);

// The text with its first letter (or digit) in title case and the rest as it is: "days clean"
// gives "Days clean", "élan" gives "Élan"; marks and punctuation before it are passed over.
std::string localeCapitalized(std::string_view text, std::string_view locale);

// Whether `text` holds `part` with letter case ignored as the locale folds it, and accents
// and other marks counted: "Español" holds "ESPAÑ" but not "espan", and in Turkish "ISPARTA"
// holds "ısp". Canonically equal forms match ("é" as one code point or two); an empty
// part is held by every text.
bool localeContainsIgnoringCase(std::string_view text, std::string_view part,
                                std::string_view locale);

}  // namespace platform::text
