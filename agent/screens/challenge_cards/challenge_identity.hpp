#pragma once

// The row that names a challenge everywhere in the challenge screens: its tile, its name, and
// under the name the kind line; a chevron closes it when it leads somewhere. It sets no
// accessibility label: the card that holds it labels itself.
//
//   MVChallengeIdentity{.name = "No phone in bed", .kind = "Private · 30 days",
//                       .hue = challengeHueFromSeed(id)}.withChevron()

#include <optional>
#include <string>

#include "agent/screens/challenge_cards/challenge_hue.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVChallengeIdentity {
  std::string name{};  // shown as it is
  std::string kind{};  // the kind line's words
  bool official = false;
  bool isPublic = false;
  MVChallengeHue hue = MVChallengeHue::leaf;
  double tileSize = 44;
  double nameSize = 17;            // points, scaled with the title-3 style
  std::optional<int> nameLines{};  // none: as many as the name needs
  double nameLine = 1.2;           // the name's line height over its size
  bool chevron = false;

  MVChallengeIdentity withChevron() const;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
