#pragma once

// The chat type scale's faces: DM Sans by weight, or Nunito where DM Sans is missing.
//
//   mvFont(MVChatType::faceName(MVChatType::Weight::bold), 11, ui::TextStyle::caption2)

#include <string>

#include "agent/ui/font.hpp"

namespace MarvaneDesign::MVChatType {

enum class Weight { regular, medium, semibold, bold, extraBold };

// The face of the weight. The kit's bundle carries the DM Sans faces and the agent registers
// them at start, so they are there; `dmSans` false gives the Nunito faces the scale falls back
// to on a machine without them.
std::string faceName(Weight weight, bool dmSans = true);

// The scale's face of a weight at a size that follows the reader's text size as the style
// does; the caption is regular at 12 points, relative to the caption style.
ui::Font font(Weight weight, ui::TextStyle relativeTo, double size);
ui::Font caption();
// The roles the writing area sets its texts in: regular 16 (body), semibold 13 (footnote),
// regular 11 (the second caption).
ui::Font body();
ui::Font footnoteSemibold();
ui::Font caption2();
// The extra spacing that brings a face whose natural line is `natural` points high to a line
// of `wanted` points; never below 0.
double lineSpacing(double natural, double wanted);
// The body's spacing for its 22-point line, taking the natural line of a face of that size as
// 1.2 of it (the layer's text facts live in its back ends): 2.8.
double bodyLineSpacing();

}  // namespace MarvaneDesign::MVChatType
