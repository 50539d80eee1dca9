#include "platform/text/clock_style.hpp"

#include <unicode/dtfmtsym.h>

#include <algorithm>

#include "platform/text/formatters.hpp"
#include "platform/text/internal/formatter_cache.hpp"
#include "platform/text/internal/icu_text.hpp"

namespace platform::text {

std::string ClockStyle::written(int value, bool padded) const {
  const int v = std::clamp(value, 0, 99);
  std::string out;
  if (padded || v >= 10) out += digits[static_cast<std::size_t>(v / 10)];
  out += digits[static_cast<std::size_t>(v % 10)];
  return out;
}

std::string ClockStyle::hour(int hour24) const {
  const int h = ((hour24 % 24) + 24) % 24;
  if (!twelveHour) return written(h, hourPadded);
  return written(h % 12 == 0 ? 12 : h % 12, hourPadded);
}

std::string ClockStyle::minute(int minute) const {
  return written(((minute % 60) + 60) % 60, true);
}

std::string ClockStyle::period(int hour24) const {
  if (!twelveHour) return {};
  return ((hour24 % 24) + 24) % 24 < 12 ? am : pm;
}

ClockStyle clockStyleOf(std::string_view pattern, std::string am, std::string pm,
                        std::array<std::string, 10> digits) {
  ClockStyle style;
  style.am = std::move(am);
  style.pm = std::move(pm);
  style.digits = std::move(digits);
  // Fields outside quotes; the literal between the hour and the minute is the separator.
  std::size_t hourAt = std::string_view::npos, periodAt = std::string_view::npos;
  std::string between;
  bool quoted = false, afterHour = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '\'') {
      quoted = !quoted;
      continue;
    }
    if (!quoted && (c == 'h' || c == 'H' || c == 'k' || c == 'K')) {
      if (hourAt == std::string_view::npos) hourAt = i;
      style.twelveHour = c == 'h' || c == 'K';
      style.hourPadded = i + 1 < pattern.size() && pattern[i + 1] == c;
      afterHour = true;
      between.clear();
      if (style.hourPadded) ++i;
    } else if (!quoted && c == 'm') {
      if (afterHour) style.separator = between;
      afterHour = false;
    } else if (!quoted && (c == 'a' || c == 'b' || c == 'B')) {
      if (periodAt == std::string_view::npos) periodAt = i;
    } else if (afterHour) {
      between += c;
    }
  }
  style.periodFirst = style.twelveHour && periodAt < hourAt;
  return style;
}

ClockStyle Formatters::clock(std::string_view locale) const {
  const std::string pattern = datePattern("jmm", locale);
  std::array<std::string, 10> digits;
  for (int d = 0; d < 10; ++d)
    digits[static_cast<std::size_t>(d)] = number(d, locale, {.grouping = false});
  std::string am = "AM", pm = "PM";
  {
    const icu::Locale resolved = internal::localeNamed(locale);
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(resolved, status);
    int32_t count = 0;
    const icu::UnicodeString* words = U_SUCCESS(status) ? symbols.getAmPmStrings(count) : nullptr;
    if (words != nullptr && count >= 2) {
      am = internal::utf8(words[0]);
      pm = internal::utf8(words[1]);
    }
  }
  return clockStyleOf(pattern.empty() ? "HH:mm" : pattern, std::move(am), std::move(pm),
                      std::move(digits));
}

}  // namespace platform::text
