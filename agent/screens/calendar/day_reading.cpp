/*
 * Replaces what assistive technologies read for a view with a summary and one text per day,
 * leaving its drawing alone.
 */
#include "agent/screens/calendar/internal/day_reading.hpp"

#include <utility>

namespace MarvaneCalendar::internal {

ui::View readAsDays(ui::View view, const std::string& summary,
                    const std::vector<std::string>& dayLabels) {
  std::vector<ui::View> entries;
  for (const std::string& d : dayLabels) entries.push_back(ui::Text(d));
  // With no days there is nothing to step into, so the summary stands as a single element.
  const auto children = dayLabels.empty() ? ui::AccessibilityChildBehavior::ignore
                                          : ui::AccessibilityChildBehavior::contain;
  return std::move(view).accessibilityRepresentation(
      ui::VStack(std::move(entries)).accessibilityElement(children).accessibilityLabel(summary));
}

}  // namespace MarvaneCalendar::internal
