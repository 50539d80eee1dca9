#pragma once

// The example widget states the agent shows its widgets in: a running streak, a strict lock,
// sleep mode, a fresh start, a new stage, protection off, a lost permission and not started.
// Each builds its facts at a moment of today for a sky and hands them to the same widget logic
// real widgets use; the clock and the calendar are the caller's.
//
//   const auto model = MVWidgetSample::model(MVWidgetSample::Case::grew, WidgetKind::today,
//                                            SkySlot::night, now, calendar);

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "agent/core/widget_facts.hpp"
#include "agent/core/widget_model.hpp"
#include "platform/core/date.hpp"
#include "platform/text/calendar.hpp"

namespace MarvaneWidgets::MVWidgetSample {

enum class Case { day, strict, sleep, spark, grew, off, lost, out };
inline constexpr std::array<Case, 8> kAllCases{Case::day,  Case::strict, Case::sleep, Case::spark,
                                               Case::grew, Case::off,    Case::lost,  Case::out};

std::string_view rawValue(Case sample);
// The case named exactly so; none for any other text ("Grew", "").
std::optional<Case> fromRawValue(std::string_view raw);
// Fixed English, never looked up: "Day 23", "Strict", "Sleep mode" ...
std::string_view title(Case sample);

// Today at the sky's hour and half past (08:30, 14:30, 19:30, 23:30), the first time after a
// skip; `now` when the calendar has none. Always on the day of `now`, earlier or later.
platform::Date date(MarvaneCore::SkySlot sky, platform::Date now,
                    const platform::Calendar& calendar);
MarvaneCore::WidgetFacts facts(Case sample, platform::Date at, const platform::Calendar& calendar);
MarvaneCore::WidgetModel model(Case sample, MarvaneCore::WidgetKind kind, MarvaneCore::SkySlot sky,
                               platform::Date now, const platform::Calendar& calendar);

}  // namespace MarvaneWidgets::MVWidgetSample
