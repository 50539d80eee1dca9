#pragma once

// The chat type scale's faces: DM Sans by weight, or Nunito where DM Sans is missing.
//
//   mvFont(MVChatType::faceName(MVChatType::Weight::bold), 11, ui::TextStyle::caption2)

#include <string>

namespace MarvaneDesign::MVChatType {

enum class Weight { regular, medium, semibold, bold, extraBold };

// The face of the weight. The kit's bundle carries the DM Sans faces and the agent registers
// them at start, so they are there; `dmSans` false gives the Nunito faces the scale falls back
// to on a machine without them.
std::string faceName(Weight weight, bool dmSans = true);

}  // namespace MarvaneDesign::MVChatType
