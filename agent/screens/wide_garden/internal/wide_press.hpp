#pragma once

// The press the wide shop's tiles, place tabs and shelf columns share: a plain button over
// the caller's label that keeps the pointer's coming and going in `hovering` (moving with the
// snappy spring, as a change of `selected` does), read as one button named by `description`,
// selected when chosen.

#include <functional>
#include <string>
#include <utility>

#include "agent/kit/design/tokens/motion.hpp"
#include "agent/ui/transaction.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWideGarden::internal {

struct WidePress {
  ui::View label;
  std::function<void()> action;
  std::string description;
  bool selected = false;
  std::function<void(bool)> hover{};  // told after `hovering` took the new value
};

inline ui::View widePressable(ui::Context& ctx, const ui::State<bool>& hovering, WidePress p) {
  const auto plain = [](const ui::ButtonConfiguration& c) { return c.label; };
  const ui::AccessibilityTrait traits =
      p.selected ? ui::AccessibilityTrait::button | ui::AccessibilityTrait::selected
                 : ui::AccessibilityTrait::button;
  return ui::Button(
             std::move(p.label), p.action ? std::move(p.action) : [] {})
      .buttonStyle(plain)
      .animation(MarvaneDesign::MVMotion::snapSpring, p.selected)
      .onHover([hovering, hover = std::move(p.hover), tx = ctx.transactions()](bool inside) {
        tx->withAnimation(MarvaneDesign::MVMotion::snapSpring, [&] { hovering.set(inside); });
        if (hover) hover(inside);
      })
      .accessibilityElement()
      .accessibilityLabel(std::move(p.description))
      .accessibilityAddTraits(traits);
}

}  // namespace MarvaneWideGarden::internal
