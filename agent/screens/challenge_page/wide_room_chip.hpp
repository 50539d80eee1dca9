#pragma once

// A small capsule of the urge room with a clock glyph, or a padlock when locked, and one line
// of words.
//
//   MVWideRoomChip{.text = "Ten minutes", .locked = false}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideRoomChip {
  std::string text{};
  bool locked = false;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
