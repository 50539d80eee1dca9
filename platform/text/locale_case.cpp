#include "platform/text/locale_case.hpp"

#include <unicode/stringoptions.h>
#include <unicode/unistr.h>

#include "platform/text/internal/formatter_cache.hpp"
#include "platform/text/internal/icu_text.hpp"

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

}  // namespace platform::text
