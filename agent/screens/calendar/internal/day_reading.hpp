#pragma once

// How the ribbon and the streak path read to assistive technologies: one element labelled
// with the summary, holding one text element per day label (none when there are none).

#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneCalendar::internal {

ui::View readAsDays(ui::View view, const std::string& summary,
                    const std::vector<std::string>& dayLabels);

}  // namespace MarvaneCalendar::internal
