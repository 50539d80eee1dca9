#pragma once

// The head row of the desktop challenge page: the caller's tile, the title with a small line
// under it that names the kind of challenge by a glyph and a word, and the caller's controls
// at the right edge. The head owns no words or actions; the slots are the caller's views.
//
//   MVWideChallengeHead{.kind = "Streak", .kindGlyph = MVChallengeIcon::flag, .tile = tile,
//                       .title = MVWideSwitchTitle{.name = name, .action = openSwitcher},
//                       .trailing = shareButton}

#include <string>

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideChallengeHead {
  std::string kind{};
  MarvaneDesign::MVChallengeIcon kindGlyph = MarvaneDesign::MVChallengeIcon::flag;
  ui::View tile{};
  ui::View title{};
  ui::View trailing{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
