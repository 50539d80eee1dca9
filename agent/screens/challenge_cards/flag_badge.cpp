/*
 * Turns a day count into a kit badge: body picks the metal through rarity, prints the same count
 * as the face, and keeps no state.
 */
#include "agent/screens/challenge_cards/flag_badge.hpp"

#include <string>

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

// Floors are tested from the highest down, so the first match wins: 31 gives epic, 30 falls
// through to rare, and zero or a negative count ends as standard.
MVBadgeRarity MVFlagBadge::rarity(long long days) {
  if (days >= 91) return MVBadgeRarity::legendary;
  if (days >= 31) return MVBadgeRarity::epic;
  if (days >= 8) return MVBadgeRarity::rare;
  return MVBadgeRarity::standard;
}

ui::View MVFlagBadge::body(ui::Context&) const {
  return ui::View(MVBadge{.face = MVBadgeDays{std::to_string(days), ""},
                          .rarity = rarity(days),
                          .size = size,
                          .description = "",
                          .earned = true,
                          .tilt = {}})
      .accessibilityHidden();
}

}  // namespace MarvaneChallengeCards
