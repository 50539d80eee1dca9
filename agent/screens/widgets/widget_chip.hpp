#pragma once

// A short word on a raised pill: the tone's face over a darker lip 3 points deep (the night
// tone lies flat, without a lip).
//
//   MVWidgetChip{.text = words.strict(), .tone = MVWidgetChip::Tone::grape, .height = 26,
//                .size = 12}

#include <string>

#include "agent/kit/design/tokens/widget_colors.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVWidgetChip {
  using Tone = MarvaneDesign::MVWidgetColor::Tone;

  std::string text;  // shown as it is
  Tone tone = Tone::grape;
  double height = 26;  // the whole chip, lip included
  double size = 12;    // of the text

  // How deep the lip under the face is: 3 points, 0 for the night tone.
  static double lipDepth(Tone tone);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
