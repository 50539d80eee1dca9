#pragma once

// A face's second line: the system face, medium above 12 points and bold at 12 or less, a
// set number of lines, from the leading edge, 4 points under what stands above it.
//
//   MVWidgetSub{.text = words.since(start), .color = ink, .size = 12, .lines = 1}

#include <optional>
#include <string>

#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVWidgetSub {
  std::string text;  // shown as it is
  ui::Color color = ui::Color::white();
  std::optional<double> maxWidth{};  // none: as wide as offered
  double size = 12;
  int lines = 1;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
