/*
 * Builds the identity row from the tile, the texts and an optional chevron. The card that owns it
 * chooses the sizes through the fields, and `body` only reads them.
 */
#include "agent/screens/challenge_cards/challenge_identity.hpp"

#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/screens/challenge_cards/challenge_chevron.hpp"
#include "agent/screens/challenge_cards/challenge_kind_line.hpp"
#include "agent/screens/challenge_cards/challenge_tile.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

constexpr double kIdentitySpacing = 12;
constexpr double kIdentityTextSpacing = 2;

// The name keeps to the width it is given and takes the height it needs, so a long one wraps. A
// line limit applies only when `nameLines` is set.
ui::View identityName(const MVChallengeIdentity& row) {
  ui::View name = mvLineBoxFaced(ui::Text(row.name), {.size = row.nameSize,
                                                      .line = row.nameLine,
                                                      .relativeTo = ui::TextStyle::title3})
                      .foregroundStyle(MVColor::text);
  if (row.nameLines) name = name.lineLimit(*row.nameLines);
  return name.fixedSize({.horizontal = false, .vertical = true});
}

// Filling the free width keeps the texts at the leading edge and sends the chevron, when there is
// one, to the far end.
ui::View identityTexts(const MVChallengeIdentity& row) {
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = kIdentityTextSpacing},
             {identityName(row), MVChallengeKindLine{.text = row.kind, .isPublic = row.isPublic}})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

}  // namespace

// Works on a copy, so a card can ask for the chevron without changing the identity its caller
// handed over.
MVChallengeIdentity MVChallengeIdentity::withChevron() const {
  MVChallengeIdentity copy = *this;
  copy.chevron = true;
  return copy;
}

ui::View MVChallengeIdentity::body(ui::Context&) const {
  std::vector<ui::View> parts{MVChallengeTile{.official = official, .hue = hue, .size = tileSize},
                              identityTexts(*this)};
  // Added only when wanted, so a row without a chevron does not keep 12 points of spacing for an
  // empty view.
  if (chevron) parts.push_back(MVChallengeChevron{});
  return ui::HStack({.spacing = kIdentitySpacing}, std::move(parts));
}

}  // namespace MarvaneChallengeCards
