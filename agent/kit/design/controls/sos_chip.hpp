#pragma once

// A small coral capsule with a hand-and-heart glyph and a short label; pressing it runs
// the caller's action. The label is shown as given and never truncated: the chip grows.
//
//   MVSOSChip("SOS", [&] { askForHelp(); })
//
// The chip sinks 4 points while pressed and ticks once when a press begins.

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// The chip's capsule, press movement and tick, for any label.
struct MVSOSChipStyle {
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

struct MVSOSChip {
  std::string label;
  std::function<void()> action;

  MVSOSChip(std::string label, std::function<void()> action)
      : label(std::move(label)), action(std::move(action)) {}

  // The capsule's edge: opaque pink in the light appearance, faint in the dark one.
  static const ui::Color& edgeColor();
  // A hand holding a heart, drawn in a 24-unit square and fitted to the rectangle.
  static ui::Shape glyph();

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
