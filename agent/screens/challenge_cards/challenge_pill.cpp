/*
 * Turns a tone into a look, which holds the icon, the colours and the side paddings, and lays the
 * pill out from it. The tone is examined in one place only; the icon and the row just read the
 * look. A look without an icon stands for the drawn seed, which is hidden from accessibility so
 * that the pill is read as its word.
 */
#include "agent/screens/challenge_cards/challenge_pill.hpp"

#include <optional>

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/kit/challenge/parts/seed_glyph.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_line_box.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

constexpr double kPillHeight = 30;
constexpr double kPillSpacing = 5;
constexpr double kPillGlyph = 16;
constexpr double kPillGlyphStroke = 2.6;
constexpr double kPillSeed = 17;
constexpr double kPillTextSize = 13;

struct PillLook {
  std::optional<MVChallengeIcon> icon;  // none: the drawn seed
  ui::Color face;
  ui::Color ink;
  // Looks that list three values take these paddings. The seed look gives 7 and 11 instead, so the
  // sides add up to 18 either way.
  double leading = 8;
  double trailing = 10;
};

PillLook pillLook(MVChallengePillTone tone) {
  switch (tone) {
    case MVChallengePillTone::standing:
      return {MVChallengeIcon::sprout, MVColor::leafTint, MVColor::leafInk};
    case MVChallengePillTone::seed:
      return {std::nullopt, MVColor::sunTint, MVColor::sunInk, 7, 11};
    case MVChallengePillTone::off:
      return {MVChallengeIcon::shield, MVColor::well, MVColor::text2};
    case MVChallengePillTone::done:
      return {MVChallengeIcon::trophy, MVColor::sunTint, MVColor::sunInk};
    case MVChallengePillTone::soon:
      return {MVChallengeIcon::clock, MVColor::skyTint, MVColor::skyInk};
    case MVChallengePillTone::neutral:
      // Neutral leaves the switch for the look below it.
      break;
  }
  return {MVChallengeIcon::users, MVColor::well, MVColor::text2};
}

ui::View pillIcon(const PillLook& look) {
  // This test must come before the icon is dereferenced. The seed has its own size, 17 against 16,
  // and is not given the ink.
  if (!look.icon) return ui::View(MVSeedGlyph{.size = kPillSeed}).accessibilityHidden();
  return MVChallengeGlyph{
      .icon = *look.icon, .size = kPillGlyph, .stroke = kPillGlyphStroke, .color = look.ink};
}

}  // namespace

ui::View MVChallengePill::body(ui::Context&) const {
  const PillLook look = pillLook(tone);
  // The height is fixed while the width is the sum of its parts: in the neutral tone a word 40
  // wide gives 8 + 16 + 5 + 40 + 10 = 79.
  return ui::HStack(
             {.spacing = kPillSpacing},
             {pillIcon(look),
              mvLineBox(ui::Text(text), MVLineBox::weighted(MVWeight::black, kPillTextSize,
                                                            std::nullopt, ui::TextStyle::footnote))
                  .foregroundStyle(look.ink)
                  .lineLimit(1)
                  .fixedSize()})
      .padding(ui::EdgeInsets{.leading = look.leading, .trailing = look.trailing})
      .frame(std::nullopt, kPillHeight)
      .background(ui::fill(ui::Capsule(), look.face))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneChallengeCards
