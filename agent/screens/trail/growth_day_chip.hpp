#pragma once

// A capsule in a chapter's hue with a short label and the day's number, whose digits roll when
// the day changes inside an animation; read as the label and the number.
//
//   MVGrowthDayChip{.label = "Day", .day = 12, .hue = MVChapterHue::sky}

#include <string>

#include "agent/kit/design/tokens/chapter_hue.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneTrail {

struct MVGrowthDayChip {
  std::string label;  // in the kit's overline style
  int day = 0;        // its decimal digits, without separators
  MarvaneDesign::MVChapterHue hue = MarvaneDesign::MVChapterHue::leaf;

  static constexpr double height = 32;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneTrail
