/*
 * Lays out a thread's action buttons by building two candidates, a single line and a wrapping
 * flow, and showing the first that fits the width. Both draw on the same keyed button list, so a
 * button has the same id in either.
 */
#include "agent/screens/threads/thread_action_row.hpp"

#include <utility>

#include "agent/kit/design/controls/flow.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kPostRowBleed = -8;
constexpr std::size_t kSpreadFrom = 4;

// Buttons are keyed by their place: a caller's list may repeat a kind.
std::vector<ui::View> actionButtons(const MVThreadActionRow& row) {
  std::vector<ui::View> buttons;
  buttons.reserve(row.actions.size());
  for (std::size_t i = 0; i < row.actions.size(); ++i)
    buttons.push_back(ui::View(MVThreadActionButton{row.actions[i], row.look}).id(i));
  return buttons;
}

ui::View oneLine(const MVThreadActionRow& row) {
  std::vector<ui::View> line;
  auto buttons = actionButtons(row);
  const bool spread = MVThreadActionRow::spreads(buttons.size(), row.look);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // Spacers go between buttons and not before the first, so four buttons get three and the outer
    // two touch the edges.
    if (spread && i > 0) line.push_back(ui::Spacer(0));
    line.push_back(std::move(buttons[i]));
  }
  if (!spread) line.push_back(ui::Spacer(0));
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 0}, std::move(line));
}

ui::View wrapped(const MVThreadActionRow& row) {
  return ui::LayoutView(MVThreadFlow(0, 0), actionButtons(row))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

}  // namespace

// Four actions under a post spread and three do not; under a reply no count does.
bool MVThreadActionRow::spreads(std::size_t count, MVThreadActionButton::Look look) {
  return look == MVThreadActionButton::Look::post && count >= kSpreadFrom;
}

ui::View MVThreadActionRow::body(ui::Context&) const {
  const double bleed = look == MVThreadActionButton::Look::post ? kPostRowBleed : 0;
  // Height is left out of the fit test, so width alone decides when to wrap.
  return ui::ViewThatFits({oneLine(*this), wrapped(*this)}, {.horizontal = true, .vertical = false})
      .padding(ui::Edges::horizontal(), bleed);
}

}  // namespace MarvaneThreads
