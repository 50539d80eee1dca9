#pragma once

// Turns the widget facts, a moment and a calendar into the model a widget
// face draws, and tells when that content next changes. The streak day
// counts fixed days of 86,400,000 ms from the start; the sky and the sleep
// window follow the calendar's local clock. Pure: the same facts, moment and
// calendar always give the same model.

#include <cstddef>
#include <vector>

#include "agent/core/widget_facts.hpp"
#include "agent/core/widget_model.hpp"

namespace MarvaneCore::WidgetLogic {

inline constexpr double newSparkGap = 300;
inline constexpr double newSparkWindow = 3600;

WidgetModel model(WidgetKind kind, const WidgetFacts& facts, platform::Date now,
                  const platform::Calendar& calendar);
SkySlot sky(platform::Date at, const platform::Calendar& calendar);
platform::Date nextRefresh(const WidgetFacts& facts, platform::Date after,
                           const platform::Calendar& calendar);
std::vector<platform::Date> timeline(const WidgetFacts& facts, platform::Date from,
                                     std::size_t count, const platform::Calendar& calendar,
                                     double horizon);

}  // namespace MarvaneCore::WidgetLogic
