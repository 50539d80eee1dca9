/*
 * Lists named badge views with fixed canvas sizes for a renderer to draw. The sheets show each
 * rarity earned and locked at three sizes, and the other samples show a single badge or showcase.
 * Most entries are only built; the dragged showcase also has a settle step that sends it pointer
 * input through its host.
 */
#include "agent/kit/challenge/samples/badge_samples.hpp"

#include <string>

#include "agent/kit/challenge/badge.hpp"
#include "agent/kit/challenge/badge_showcase.hpp"
#include "agent/kit/challenge/challenge_keyframes.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/layout.hpp"
#include "agent/ui/view_host.hpp"

namespace MarvaneDesign::look {

namespace {

// Each rarity with a face of its own, so a sheet shows the three emblems too.
MVBadgeFace sampleFace(MVBadgeRarity rarity) {
  // Legendary leaves the switch and shares the final return, so the function returns a face on
  // every path.
  switch (rarity) {
    case MVBadgeRarity::standard:
      return MVBadgeDays{"7", "days"};
    case MVBadgeRarity::rare:
      return MVBadgeDays{"30", "days"};
    case MVBadgeRarity::epic:
      return MVBadgeFlag{"1st"};
    case MVBadgeRarity::legendary:
      break;
  }
  return MVBadgeTrophy{};
}

// Two rows: the four rarities earned above, the same locked below.
ui::View badgeSheet(double size) {
  // The canvas sizes in the list below have to leave room for these gaps. At 56 points the width
  // is 4 × 56 for the badges, 3 × 12 between them and 2 × 12 of padding, 284 in all. `row` is made
  // anew for each pass because its contents are moved into the stack.
  std::vector<ui::View> rows;
  for (const bool earned : {true, false}) {
    std::vector<ui::View> row;
    for (const MVBadgeRarity rarity : kBadgeRarities)
      row.push_back(MVBadge{.face = sampleFace(rarity),
                            .rarity = rarity,
                            .size = size,
                            .description = "A badge",
                            .earned = earned});
    rows.push_back(ui::HStack({.spacing = 12}, std::move(row)));
  }
  return ui::VStack({.spacing = 12}, std::move(rows)).padding(12);
}

ui::View tiltedBadge() {
  return ui::View(MVBadge{.face = MVBadgeDays{"100", "days clean"},
                          .rarity = MVBadgeRarity::legendary,
                          .size = 168,
                          .description = "100 days clean",
                          .tilt = {1, 0}})
      .padding(16);
}

// Serves both showcase samples with the same environment value, so the dragged one differs from
// the swaying one only by its pointer events.
ui::View swayingShowcase() {
  return ui::View(MVBadgeShowcase{.face = MVBadgeDays{"90", "days"},
                                  .rarity = MVBadgeRarity::epic,
                                  .size = 168,
                                  .description = "90 days"})
      .padding(24)
      .environment<MVChallengeFrozenKey>(1750.0);
}

// The finger has dragged the showcase to the trailing side and a little down: a tilt of
// (0.8, 0.3) on top of the sway at its rest point.
void dragShowcase(ui::ViewHost& host) {
  ui::InputRouter input(host);
  // Starts at the middle of the 216 by 264 canvas and ends 67 to the right and 25 down. Against
  // 84, half the badge's size, that is about 0.8 and 0.3. No pointer-up is sent, so the finger is
  // still down when the sample is drawn, and the update comes last so that the view takes in the
  // moves.
  input.pointerDown({108, 132}, 0);
  input.pointerMove({150, 140}, 0.05);
  input.pointerMove({175, 157}, 0.1);
  host.update();
}

ui::View longUnitBadge() {
  return ui::View(MVBadge{.face = MVBadgeDays{"1000", "consecutive days"},
                          .rarity = MVBadgeRarity::rare,
                          .size = 168,
                          .description = "1000 consecutive days"})
      .padding(16);
}

}  // namespace

std::vector<ui::samples::SampleView> challengeBadgeSamples() {
  return {
      {"challenge-badges-168", {744, 480}, [] { return badgeSheet(168); }},
      {"challenge-badges-56", {284, 188}, [] { return badgeSheet(56); }},
      {"challenge-badges-39", {216, 136}, [] { return badgeSheet(39); }},
      {"challenge-badge-tilted", {200, 248}, tiltedBadge},
      {"challenge-badge-long-unit", {200, 248}, longUnitBadge},
      {"challenge-badge-showcase-swaying", {216, 264}, swayingShowcase},
      {.name = "challenge-badge-showcase-dragged",
       .size = {216, 264},
       .make = swayingShowcase,
       .settle = dragShowcase},
  };
}

}  // namespace MarvaneDesign::look
