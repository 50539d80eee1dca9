#pragma once

// A face's headline: the language's display face at a fixed size (the text-size setting leaves
// it alone), lines set 2 points tighter, at most three lines, shrinking to 0.8 before it gives
// way; bounded in width and as tall as its lines need.
//
//   MVWidgetTitle{.text = "12", .size = 34, .color = MVWidgetColor::ink, .maxWidth = 120}

#include <string>

#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVWidgetTitle {
  std::string text;  // shown as it is
  double size = 28;
  ui::Color color = ui::Color::white();
  double maxWidth = 140;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
