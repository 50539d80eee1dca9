#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <cmath>
#include <cstdio>

#include "platform/text/formatters.hpp"
#include "platform/text/internal/formatter_cache.hpp"
#include "platform/text/internal/icu_text.hpp"

namespace platform::text {
namespace {

// The key of a number style in the cache.
std::string numberStyleKey(const NumberStyle& style) {
  return std::to_string(style.grouping) + ',' + std::to_string(style.minimumIntegerDigits) + ',' +
         std::to_string(style.minimumFractionDigits) + ',' +
         std::to_string(style.maximumFractionDigits);
}

std::string numberWritten(icu::NumberFormat& format, double value) {
  icu::UnicodeString out;
  format.format(value, out);
  return internal::utf8(out);
}

}  // namespace

std::string Formatters::number(double value, std::string_view locale,
                               const NumberStyle& style) const {
  const icu::Locale resolved = internal::localeNamed(locale);
  const auto lock = cache_->lock();
  auto* format = cache_->get<icu::NumberFormat>(
      "number", resolved, numberStyleKey(style), [&](UErrorCode& status) {
        icu::NumberFormat* made = icu::NumberFormat::createInstance(resolved, status);
        if (made) {
          made->setGroupingUsed(style.grouping);
          made->setMinimumIntegerDigits(style.minimumIntegerDigits);
          made->setMinimumFractionDigits(style.minimumFractionDigits);
          made->setMaximumFractionDigits(style.maximumFractionDigits);
        }
        return made;
      });
  if (format) return numberWritten(*format, value);
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.*f", style.maximumFractionDigits, value);
  return digits;
}

std::string Formatters::percent(double fraction, std::string_view locale) const {
  const icu::Locale resolved = internal::localeNamed(locale);
  const auto lock = cache_->lock();
  auto* format = cache_->get<icu::NumberFormat>("percent", resolved, "", [&](UErrorCode& status) {
    icu::NumberFormat* made = icu::NumberFormat::createPercentInstance(resolved, status);
    if (made) made->setMaximumFractionDigits(0);
    return made;
  });
  if (format) return numberWritten(*format, fraction);
  return std::to_string(std::lround(fraction * 100)) + "%";
}

}  // namespace platform::text
