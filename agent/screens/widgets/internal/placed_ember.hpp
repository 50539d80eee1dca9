#pragma once

// The mascot of a scene face, standing in its box on the card's ground line: framed to the box,
// resting on its foot, placed at the box's centre.

#include "agent/core/widget_model.hpp"
#include "agent/screens/widgets/widget_ember.hpp"
#include "agent/ui/placement.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets::internal {

inline ui::View placedEmber(const MarvaneCore::WidgetEmber& ember, const ui::Rect& box) {
  return ui::View(MVWidgetEmber{.ember = ember})
      .frame(box.width, box.height, ui::Alignment::bottom())
      .accessibilityIdentifier("widget.ember")
      .modifier(ui::position({box.x + box.width / 2, box.y + box.height / 2}));
}

}  // namespace MarvaneWidgets::internal
