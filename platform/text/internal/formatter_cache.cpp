#include "platform/text/internal/formatter_cache.hpp"

namespace platform::text::internal {

icu::Locale localeNamed(std::string_view name) {
  if (name.empty()) return icu::Locale::getDefault();
  if (name.find('-') == std::string_view::npos) return icu::Locale(std::string(name).c_str());
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(std::string(name), status);
  return U_FAILURE(status) ? icu::Locale::getDefault() : locale;
}

}  // namespace platform::text::internal
