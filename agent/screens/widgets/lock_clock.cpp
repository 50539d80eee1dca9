/*
 * Draws the date and time in a box that ends a fixed gap above the widget, on a timeline that
 * ticks once a minute. The timeline runs on the motion clock while the texts come from the wall
 * date. So body first asks minuteStart where the current wall minute began on the motion clock,
 * and starts the schedule there.
 */
#include "agent/screens/widgets/lock_clock.hpp"

#include <cmath>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/widgets/internal/widget_measures.hpp"
#include "agent/ui/locale_environment.hpp"
#include "agent/ui/text_modifiers.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;

namespace {
constexpr double kLockClockShrink = 0.6;
// A `top` smaller than this gap gives the box no height rather than a negative one.
constexpr double kLockClockGap = 8;
constexpr double kLockClockMinute = 60;
}  // namespace

double MVLockClock::minuteStart(double motionNow, platform::Date wallNow) {
  // At 12:00:45 with the motion clock at 100 the result is 55, so the next ticks fall at 115 and
  // 175, on the wall minutes.
  const double intoMinute = std::fmod(wallNow.secondsSince1970(), kLockClockMinute);
  // fmod keeps the sign of its first operand: 15 seconds before 1970 gives -15, which becomes 45
  // seconds into the minute.
  return motionNow - (intoMinute < 0 ? intoMinute + kLockClockMinute : intoMinute);
}

ui::View MVLockClock::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  const platform::text::Formatters formats = env.get<mvFormatters>();
  const std::string locale = env.get<ui::UserLocaleKey>();
  const std::string zone = env.get<ui::TimeZoneKey>();
  const ui::MotionClock* clock = ctx.clock();
  const double start = clock ? minuteStart(clock->now(), clock->wallDate()) : 0;
  ui::Font timeFont = mvSystemFont(kTimeSize, ui::FontWeight::semibold);
  timeFont.design = ui::FontDesign::rounded;
  return ui::TimelineView(ui::TimelineSchedule::periodic(start, kLockClockMinute),
                          [formats, locale, zone, timeFont](const ui::TimelineContext& t) {
                            return ui::VStack(
                                {.spacing = 0},
                                {ui::Text(formats.date(t.wallDate, "EEEEMMMMd", locale, zone))
                                     .font(mvSystemFont(kDateSize, ui::FontWeight::semibold)),
                                 ui::Text(formats.shortTime(t.wallDate, locale, zone))
                                     .font(timeFont)
                                     .lineLimit(1)
                                     .modifier(ui::minimumScaleFactor(kLockClockShrink))});
                          })
      .foregroundStyle(ui::Color::white().opacity(0.92))
      .frame(internal::nonNegative(width), internal::nonNegative(top - kLockClockGap),
             ui::Alignment::bottom())
      .accessibilityHidden(true);
}

}  // namespace MarvaneWidgets
