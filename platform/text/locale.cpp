#include "platform/text/locale.hpp"

#include <unicode/localematcher.h>
#include <unicode/locid.h>

#include <memory>

namespace platform::text {
namespace {

icu::Locale localeOf(std::string_view tag) {
  std::string text(tag);
  for (char& c : text) {
    if (c == '_') c = '-';
  }
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(text, status);
  if (U_FAILURE(status)) return icu::Locale("");
  return locale;
}

}  // namespace

std::optional<std::string> bestLanguageMatch(const std::vector<std::string>& preferred,
                                             const std::vector<std::string>& offered) {
  if (preferred.empty() || offered.empty()) return std::nullopt;
  std::vector<icu::Locale> offeredLocales;
  offeredLocales.reserve(offered.size());
  for (const auto& tag : offered) offeredLocales.push_back(localeOf(tag));
  std::vector<icu::Locale> preferredLocales;
  for (const auto& tag : preferred) {
    icu::Locale locale = localeOf(tag);
    if (!locale.isBogus() && locale.getLanguage()[0] != '\0') preferredLocales.push_back(locale);
  }
  if (preferredLocales.empty()) return std::nullopt;

  UErrorCode status = U_ZERO_ERROR;
  icu::LocaleMatcher::Builder builder;
  builder.setSupportedLocales(offeredLocales.begin(), offeredLocales.end());
  builder.setNoDefaultLocale();
  icu::LocaleMatcher matcher = builder.build(status);
  if (U_FAILURE(status)) return std::nullopt;
  icu::Locale::RangeIterator<std::vector<icu::Locale>::const_iterator> desired(
      preferredLocales.cbegin(), preferredLocales.cend());
  const icu::LocaleMatcher::Result result = matcher.getBestMatchResult(desired, status);
  if (U_FAILURE(status) || result.getSupportedIndex() < 0) return std::nullopt;
  return offered[static_cast<std::size_t>(result.getSupportedIndex())];
}

bool isRightToLeft(std::string_view tag) {
  const icu::Locale locale = localeOf(tag);
  return !locale.isBogus() && locale.isRightToLeft();
}

std::string languageCode(std::string_view tag) { return localeOf(tag).getLanguage(); }

std::string regionCode(std::string_view tag) { return localeOf(tag).getCountry(); }

std::string tagFromPosixLocale(std::string_view name) {
  const std::size_t end = name.find_first_of(".@");
  std::string base(name.substr(0, end));
  if (base.empty() || base == "C" || base == "POSIX") return {};
  for (char& c : base) {
    if (c == '_') c = '-';
  }
  return base;
}

}  // namespace platform::text
