#include "platform/text/formatters.hpp"

#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/text/internal/icu_text.hpp"

namespace platform::text {
namespace {

using internal::utf8;

icu::Locale localeNamed(std::string_view name) {
  if (name.empty()) return icu::Locale::getDefault();
  if (name.find('-') == std::string_view::npos) return icu::Locale(std::string(name).c_str());
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(std::string(name), status);
  return U_FAILURE(status) ? icu::Locale::getDefault() : locale;
}

// The formatter in `slot`, made by `make` at its first use; null while the locale's data cannot
// make it.
template <class Formatter, class Make>
Formatter* kept(std::unique_ptr<Formatter>& slot, const Make& make) {
  if (!slot) {
    UErrorCode status = U_ZERO_ERROR;
    slot.reset(make(status));
    if (U_FAILURE(status)) slot.reset();
  }
  return slot.get();
}

}  // namespace

struct Formatters::Cache {
  using DateKey = std::tuple<std::string, std::string, std::string>;  // locale, skeleton, zone

  std::mutex mutex;
  std::map<std::string, std::unique_ptr<icu::DateTimePatternGenerator>> generators;
  std::map<DateKey, std::unique_ptr<icu::SimpleDateFormat>> dates;
  std::map<std::string, std::unique_ptr<icu::NumberFormat>> percents;
  std::map<std::string, std::vector<std::string>> weekdays;

  // The pattern generator of the locale, made at its first use; null without its data.
  icu::DateTimePatternGenerator* generator(const icu::Locale& locale) {
    return kept(generators[locale.getName()], [&](UErrorCode& status) {
      return icu::DateTimePatternGenerator::createInstance(locale, status);
    });
  }

  icu::SimpleDateFormat* dateFormat(const icu::Locale& locale, std::string_view skeleton,
                                    std::string_view zone) {
    auto& slot = dates[{locale.getName(), std::string(skeleton), std::string(zone)}];
    return kept(slot, [&](UErrorCode& status) -> icu::SimpleDateFormat* {
      auto* patterns = generator(locale);
      if (!patterns) return nullptr;
      const icu::UnicodeString pattern =
          patterns->getBestPattern(icu::UnicodeString::fromUTF8(skeleton), status);
      auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
      format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone)));
      return format.release();
    });
  }

  icu::NumberFormat* percentFormat(const icu::Locale& locale) {
    return kept(percents[locale.getName()], [&](UErrorCode& status) {
      icu::NumberFormat* format = icu::NumberFormat::createPercentInstance(locale, status);
      if (format) format->setMaximumFractionDigits(0);
      return format;
    });
  }

  const std::vector<std::string>& weekdayInitials(const icu::Locale& locale) {
    auto& names = weekdays[locale.getName()];
    if (!names.empty()) return names;
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(locale, status);
    int32_t count = 0;
    const icu::UnicodeString* found =
        U_SUCCESS(status) ? symbols.getWeekdays(count, icu::DateFormatSymbols::STANDALONE,
                                                icu::DateFormatSymbols::NARROW)
                          : nullptr;
    // The symbols count from index 1 (Sunday); index 0 is empty.
    for (int weekday = 1; weekday <= 7; ++weekday) {
      icu::UnicodeString name = found && weekday < count ? found[weekday] : icu::UnicodeString();
      names.push_back(utf8(name.toUpper(locale)));
    }
    return names;
  }
};

Formatters::Formatters() : cache_(std::make_shared<Cache>()) {}

std::string Formatters::date(Date date, std::string_view skeleton, std::string_view locale,
                             std::string_view timeZoneId) const {
  const icu::Locale resolved = localeNamed(locale);
  const std::lock_guard lock(cache_->mutex);
  auto* format = cache_->dateFormat(resolved, skeleton, timeZoneId);
  if (!format) return {};
  icu::UnicodeString out;
  format->format(date.secondsSince1970() * 1000.0, out);
  return utf8(out);
}

std::string Formatters::percent(double fraction, std::string_view locale) const {
  const icu::Locale resolved = localeNamed(locale);
  const std::lock_guard lock(cache_->mutex);
  auto* format = cache_->percentFormat(resolved);
  if (!format) return std::to_string(std::lround(fraction * 100)) + "%";
  icu::UnicodeString out;
  format->format(fraction, out);
  return utf8(out);
}

std::vector<std::string> Formatters::weekdayInitials(std::string_view locale) const {
  const icu::Locale resolved = localeNamed(locale);
  const std::lock_guard lock(cache_->mutex);
  return cache_->weekdayInitials(resolved);
}

}  // namespace platform::text
