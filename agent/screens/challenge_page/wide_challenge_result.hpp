#pragma once

// The result head of an ended challenge on the desktop: the caller's art, a big title, a line
// and the caller's trailing views, in a row or stacked by the width. Its entrance is plain
// numbers the caller animates; the head itself runs no animation, and offsets and scale move
// only what is drawn, so an entrance never changes its layout.
//
//   MVWideChallengeResult{.title = "You did it", .line = line, .motion = entrance,
//                         .art = badge, .trailing = keys}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideResultMotion {
  double titleOpacity = 1;
  double titleScale = 1;
  double lineOpacity = 1;
  double lineY = 0;
  double restOpacity = 1;
  double restY = 0;
  double jolt = 0;
  friend bool operator==(const MVWideResultMotion&, const MVWideResultMotion&) = default;
};

struct MVWideChallengeResult {
  std::string title{};
  std::string line{};
  MVWideResultMotion motion{};
  ui::View art{};
  ui::View trailing{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
