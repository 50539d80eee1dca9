/*
 * Reuses the eyebrow for section headings, set 2 points in from the leading edge and marked as a
 * header for assistive tools.
 */
#include "agent/screens/garden/garden_label.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/garden/garden_eyebrow.hpp"

namespace MarvaneGarden {

ui::View MVGardenLabel::body(ui::Context&) const {
  return ui::View(MVGardenEyebrow{.text = text, .color = MarvaneDesign::MVColor::text3})
      .padding(ui::Edges::only(ui::Edge::leading), 2)
      .accessibilityAddTraits(ui::AccessibilityTrait::header);
}

}  // namespace MarvaneGarden
