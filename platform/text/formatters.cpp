#include "platform/text/formatters.hpp"

#include <unicode/datefmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include "platform/text/internal/formatter_cache.hpp"
#include "platform/text/internal/icu_text.hpp"
#include "platform/text/locale_case.hpp"

namespace platform::text {
namespace {

using internal::FormatterCache;
using internal::utf8;

// The pattern generator of the locale; null without its data.
icu::DateTimePatternGenerator* patternGenerator(FormatterCache& cache, const icu::Locale& locale) {
  return cache.get<icu::DateTimePatternGenerator>("patterns", locale, "", [&](UErrorCode& status) {
    return icu::DateTimePatternGenerator::createInstance(locale, status);
  });
}

icu::UnicodeString bestPattern(FormatterCache& cache, const icu::Locale& locale,
                               std::string_view skeleton, UErrorCode& status) {
  auto* generator = patternGenerator(cache, locale);
  if (!generator) {
    status = U_MISSING_RESOURCE_ERROR;
    return {};
  }
  return generator->getBestPattern(icu::UnicodeString::fromUTF8(skeleton), status);
}

// The date (or time) in a kept formatter of the zone; empty when there is none.
std::string writtenIn(icu::DateFormat* format, Date date) {
  if (!format) return {};
  icu::UnicodeString out;
  format->format(date.secondsSince1970() * 1000.0, out);
  return utf8(out);
}

template <class Format>
Format* inZone(Format* format, std::string_view zone) {
  if (!format) return nullptr;
  format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone)));
  return format;
}

}  // namespace

Formatters::Formatters() : cache_(std::make_shared<internal::FormatterCache>()) {}

std::string Formatters::date(Date date, std::string_view skeleton, std::string_view locale,
                             std::string_view timeZoneId) const {
  const icu::Locale resolved = internal::localeNamed(locale);
  const std::string key = std::string(skeleton) + '\n' + std::string(timeZoneId);
  const auto lock = cache_->lock();
  auto* format = cache_->get<icu::SimpleDateFormat>(
      "date", resolved, key, [&](UErrorCode& status) -> icu::SimpleDateFormat* {
        const icu::UnicodeString pattern = bestPattern(*cache_, resolved, skeleton, status);
        if (U_FAILURE(status)) return nullptr;
        return inZone(new icu::SimpleDateFormat(pattern, resolved, status), timeZoneId);
      });
  return writtenIn(format, date);
}

std::string Formatters::shortTime(Date date, std::string_view locale,
                                  std::string_view timeZoneId) const {
  const icu::Locale resolved = internal::localeNamed(locale);
  const auto lock = cache_->lock();
  auto* format = cache_->get<icu::DateFormat>(
      "shortTime", resolved, timeZoneId, [&](UErrorCode&) -> icu::DateFormat* {
        return inZone(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, resolved),
                      timeZoneId);
      });
  return writtenIn(format, date);
}

std::string Formatters::datePattern(std::string_view skeleton, std::string_view locale) const {
  const icu::Locale resolved = internal::localeNamed(locale);
  const auto lock = cache_->lock();
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString pattern = bestPattern(*cache_, resolved, skeleton, status);
  return U_FAILURE(status) ? std::string() : utf8(pattern);
}

std::vector<std::string> Formatters::weekdayNames(std::string_view locale, bool narrow) const {
  const icu::Locale resolved = internal::localeNamed(locale);
  const auto lock = cache_->lock();
  auto* symbols = cache_->get<icu::DateFormatSymbols>(
      "symbols", resolved, "",
      [&](UErrorCode& status) { return new icu::DateFormatSymbols(resolved, status); });
  int32_t count = 0;
  const icu::UnicodeString* found =
      symbols ? symbols->getWeekdays(
                    count, icu::DateFormatSymbols::STANDALONE,
                    narrow ? icu::DateFormatSymbols::NARROW : icu::DateFormatSymbols::ABBREVIATED)
              : nullptr;
  // The library counts weekdays from 1 (Sunday); its entry 0 is empty.
  std::vector<std::string> names;
  for (int weekday = 1; weekday <= 7; ++weekday) {
    names.push_back(found && weekday < count ? utf8(found[weekday]) : std::string());
  }
  return names;
}

std::vector<std::string> Formatters::weekdayLetters(std::string_view locale) const {
  return weekdayNames(locale, true);
}

std::vector<std::string> Formatters::weekdayAbbreviations(std::string_view locale) const {
  return weekdayNames(locale, false);
}

std::vector<std::string> Formatters::weekdayInitials(std::string_view locale) const {
  std::vector<std::string> initials = weekdayLetters(locale);
  for (auto& initial : initials) initial = localeUppercased(initial, locale);
  return initials;
}

}  // namespace platform::text
