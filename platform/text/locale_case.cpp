#include "platform/text/locale_case.hpp"

#include <unicode/stringoptions.h>
#include <unicode/unistr.h>

#include "platform/text/internal/formatter_cache.hpp"
#include "platform/text/internal/icu_text.hpp"
#include "platform/text/unicode.hpp"

namespace platform::text {

std::string localeUppercased(std::string_view text, std::string_view locale) {
  icu::UnicodeString mapped = icu::UnicodeString::fromUTF8(text);
  return internal::utf8(mapped.toUpper(internal::localeNamed(locale)));
}

std::string localeCapitalized(std::string_view text, std::string_view locale) {
  icu::UnicodeString mapped = icu::UnicodeString::fromUTF8(text);
  // Titled as one word from its first cased letter, so only that letter changes.
  mapped.toTitle(nullptr, internal::localeNamed(locale),
                 U_TITLECASE_WHOLE_STRING | U_TITLECASE_NO_LOWERCASE);
  return internal::utf8(mapped);
}

bool localeContainsIgnoringCase(std::string_view text, std::string_view part,
                                std::string_view locale) {
  if (part.empty()) return true;
  const icu::Locale& resolved = internal::localeNamed(locale);
  const auto folded = [&](std::string_view t) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(toNFC(t));
    return u.toLower(resolved);
  };
  return folded(text).indexOf(folded(part)) >= 0;
}

}  // namespace platform::text
