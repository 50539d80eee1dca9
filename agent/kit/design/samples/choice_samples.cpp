#include "agent/kit/design/samples/choice_samples.hpp"

#include <string>
#include <vector>

#include "agent/kit/design/controls/flow.hpp"
#include "agent/kit/design/controls/sample_page.hpp"
#include "agent/kit/design/controls/select_chip.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneDesign::look {

ui::View selectChipsInAFlow() {
  std::vector<ui::View> chips;
  for (const char* title : {"5 min", "10 min", "15 min", "30 min", "45 min", "1 hour"})
    chips.push_back(
        ui::View(MVSelectChip{.title = title, .selected = std::string(title) == "15 min"}));
  chips.push_back(ui::View(MVSelectChip{.title = "At bedtime", .systemImage = "moon.fill"}));
  chips.push_back(ui::View(MVSelectChip{.title = "A title far too long to stand on any row"}));
  return onSamplePage(ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 16},
      {ui::LayoutView(MVFlow(8, 8), std::move(chips)),
       ui::View(MVSelectChip{.title = "Every day", .selected = true, .fillWidth = true})}));
}

ui::View segments() {
  return onSamplePage(
      ui::VStack({.spacing = 16},
                 {ui::View(MVSegment{.options = {"Day", "Week", "Month"}, .selected = 1}),
                  ui::View(MVSegment{.options = {"Morning", "Afternoon", "A rather long evening"},
                                     .selected = 2}),
                  ui::View(MVSegment{.options = {"None", "chosen"}, .selected = -1})}));
}

}  // namespace MarvaneDesign::look
