#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <memory>

#include "platform/text/formatters.hpp"
#include "platform/text/internal/formatter_cache.hpp"
#include "platform/text/internal/icu_text.hpp"

namespace platform::text {
namespace {

using DurationUnit = DurationStyle::Unit;

struct DurationPart {
  DurationUnit unit;
  std::int64_t value;
};

constexpr std::array<std::int64_t, 3> kUnitSeconds = {3600, 60, 1};  // by DurationUnit

// The seconds split into the units from `largest` to `smallest`, the zero ones left out; zero
// of the smallest unit when all are zero.
std::vector<DurationPart> durationParts(std::int64_t seconds, const DurationStyle& style) {
  const auto first = static_cast<std::size_t>(style.largest);
  const auto last = std::max(first, static_cast<std::size_t>(style.smallest));
  std::int64_t rest = std::max<std::int64_t>(seconds, 0);
  std::vector<DurationPart> parts;
  for (std::size_t unit = first; unit <= last; ++unit) {
    const std::int64_t value = rest / kUnitSeconds[unit];
    rest %= kUnitSeconds[unit];
    if (value != 0) parts.push_back({static_cast<DurationUnit>(unit), value});
  }
  if (parts.empty()) parts.push_back({static_cast<DurationUnit>(last), 0});
  return parts;
}

icu::MeasureUnit* measureUnit(DurationUnit unit, UErrorCode& status) {
  switch (unit) {
    case DurationUnit::hour:
      return icu::MeasureUnit::createHour(status);
    case DurationUnit::minute:
      return icu::MeasureUnit::createMinute(status);
    case DurationUnit::second:
      break;
  }
  return icu::MeasureUnit::createSecond(status);
}

// The parts with English abbreviations, for a locale whose data is missing.
std::string durationInEnglish(const std::vector<DurationPart>& parts) {
  constexpr std::array<const char*, 3> names = {" hr", " min", " sec"};
  std::string out;
  for (const auto& part : parts) {
    if (!out.empty()) out += ", ";
    out += std::to_string(part.value) + names[static_cast<std::size_t>(part.unit)];
  }
  return out;
}

}  // namespace

std::string Formatters::duration(std::int64_t seconds, const DurationStyle& style,
                                 std::string_view locale) const {
  const std::vector<DurationPart> parts = durationParts(seconds, style);
  const bool full = style.width == DurationStyle::Width::full;
  const icu::Locale resolved = internal::localeNamed(locale);
  const auto lock = cache_->lock();
  auto* format = cache_->get<icu::MeasureFormat>(
      "duration", resolved, full ? "full" : "abbreviated", [&](UErrorCode& status) {
        return new icu::MeasureFormat(resolved, full ? UMEASFMT_WIDTH_WIDE : UMEASFMT_WIDTH_SHORT,
                                      status);
      });
  if (!format) return durationInEnglish(parts);
  UErrorCode status = U_ZERO_ERROR;
  std::vector<icu::Measure> measures;
  measures.reserve(parts.size());
  for (const auto& part : parts) {
    measures.emplace_back(icu::Formattable(static_cast<int64_t>(part.value)),
                          measureUnit(part.unit, status), status);
  }
  icu::UnicodeString out;
  icu::FieldPosition position;
  format->formatMeasures(measures.data(), static_cast<int32_t>(measures.size()), out, position,
                         status);
  return U_FAILURE(status) ? durationInEnglish(parts) : internal::utf8(out);
}

std::string Formatters::positionalDuration(std::int64_t seconds, std::string_view locale) const {
  const std::int64_t total = std::max<std::int64_t>(0, seconds);
  const auto written = [&](std::int64_t value, int digits) {
    return number(static_cast<double>(value), locale,
                  {.grouping = false, .minimumIntegerDigits = digits});
  };
  const std::int64_t hours = total / 3600, minutes = total / 60 % 60, rest = total % 60;
  if (hours > 0) return written(hours, 1) + ":" + written(minutes, 2) + ":" + written(rest, 2);
  return written(minutes, 1) + ":" + written(rest, 2);
}

}  // namespace platform::text
