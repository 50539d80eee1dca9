#pragma once

// The card the meadow and its placeholder share: the garden's green fill, a continuous
// rounded rectangle of radius 26 and a 2-point edge inside it; one element with the caller's
// label.

#include <string>

#include "agent/kit/design/tokens/garden_colors.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneGarden::internal {

inline ui::View meadowCard(ui::View content, std::string label) {
  const ui::Shape card = ui::RoundedRectangle(26);
  return content.background(ui::fill(ui::Rectangle(), MarvaneDesign::MVGardenColor::gardenCardFill))
      .clipShape(card)
      .overlay(ui::strokeBorder(card, MarvaneDesign::MVGardenColor::gardenCardEdge, 2))
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(std::move(label));
}

}  // namespace MarvaneGarden::internal
