#pragma once

// The raised capsule button of the friends' chip and edge pill: content on a surface capsule
// over a 3-point lip inside its bounds, one silent-inside button read as its description.

#include <functional>
#include <string>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/sheets/plain_press.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneTrail::internal {

inline ui::View raisedCapsule(std::vector<ui::View> content, double height,
                              const std::string& description, std::function<void()> action) {
  using MarvaneDesign::MVColor::line;
  using MarvaneDesign::MVColor::surface;
  const ui::View capsule = ui::HStack({.spacing = 6}, std::move(content))
                               .padding({.leading = 4, .trailing = 10})
                               .frame(std::nullopt, height)
                               .background(ui::fill(ui::Capsule(), surface))
                               .background(ui::fill(ui::Capsule(), line).offset(0, 3))
                               .padding({.bottom = 3});
  return ui::Button(capsule, std::move(action))
      .buttonStyle(MarvaneDesign::sheets::plainPress)
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(description)
      .accessibilityAddTraits(ui::AccessibilityTrait::button);
}

}  // namespace MarvaneTrail::internal
