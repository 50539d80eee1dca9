/*
 * Chooses the single line of text for the inline face and draws it, with a takeover replacing the
 * usual days.
 */
#include "agent/screens/widgets/timer_inline.hpp"

namespace MarvaneWidgets {

std::string MVTimerInline::text(const MarvaneCore::WidgetModel& model, const MVWidgetWords& words) {
  using MarvaneCore::WidgetTakeover;
  if (model.takeover == WidgetTakeover::out) return words.openToStart();
  if (model.takeover == WidgetTakeover::off) return words.emberOff();
  if (model.takeover == WidgetTakeover::lost) return words.stillCounting(model.day);
  // Without a start date nothing can follow the dot, so the days stand alone.
  if (!model.streakStart) return words.days(model.day);
  // The joining dot is the same in every language.
  return words.days(model.day) + " \u00B7 " + words.since(*model.streakStart);
}

ui::View MVTimerInline::body(ui::Context&) const { return ui::Text(text(model, words)); }

}  // namespace MarvaneWidgets
