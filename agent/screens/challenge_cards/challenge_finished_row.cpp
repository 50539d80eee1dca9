/*
 * Turns a finished challenge into a list row inside a button. The lead's variant selects one of
 * three pictures, and the shared list row sets it beside the name, the line and the trailing view.
 * The three pictures have the same 44-point side, so names line up from row to row whichever lead
 * is shown.
 */
#include "agent/screens/challenge_cards/challenge_finished_row.hpp"

#include "agent/core/ember_stage.hpp"
#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/kit/challenge/parts/challenge_list_row.hpp"
#include "agent/kit/design/tokens/challenge_colors.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/screens/challenge_cards/footed_box.hpp"
#include "agent/screens/ember/ember_still.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

constexpr double kLeadSide = 44;
constexpr double kLeadRadius = 14;
constexpr double kLeadEmber = 30;
constexpr double kLeadGlyph = 22;
constexpr double kFinishedRowPadding = 12;

// The ember is 30 points wide in a 44-point tile, which leaves 7 on each side, and the bottom
// alignment stands it on the tile's lower edge. The clip comes last so that the ember is cut to
// the rounded corners too.
ui::View bestLead(long long days) {
  const ui::Shape tile = ui::RoundedRectangle(kLeadRadius);
  return ui::ZStack(
             ui::Alignment::bottom(),
             {ui::fill(tile, MVColor::leafTint),
              ui::View(MarvaneEmber::MVEmberStill{.stage = MarvaneCore::emberStageForDay(days)})
                  .frame(kLeadEmber, kLeadEmber)})
      .frame(kLeadSide, kLeadSide)
      .clipShape(tile);
}

// Gold in both appearances, on a foot of a black shade.
ui::View trophyLead() {
  return ui::ZStack({ui::View(MVFootedBox{.radius = kLeadRadius,
                                          .face = MVPalette::sun500,
                                          .foot = MVChallengeColor::shade,
                                          .depth = 3}),
                     MVChallengeGlyph{.icon = MVChallengeIcon::trophy,
                                      .size = kLeadGlyph,
                                      .stroke = 2.4,
                                      .color = MVPalette::ink900}})
      .frame(kLeadSide, kLeadSide);
}

// The glyph is framed to the full tile side before the background is added. Otherwise the well
// would be only as large as the 22-point glyph.
ui::View endedLead() {
  return ui::View(MVChallengeGlyph{.icon = MVChallengeIcon::minus,
                                   .size = kLeadGlyph,
                                   .stroke = 2.6,
                                   .color = MVColor::text3})
      .frame(kLeadSide, kLeadSide)
      .background(ui::fill(ui::RoundedRectangle(kLeadRadius), MVColor::well));
}

// `get_if` gives null unless the variant holds `Best`, so `days` is read only when it exists.
// Whatever is neither `Best` nor `Trophy` falls through to the ended mark, so a new alternative
// needs its own branch here.
ui::View leadPicture(const MVFinishedLead& lead) {
  if (const auto* best = std::get_if<MVFinishedLead::Best>(&lead.value))
    return bestLead(best->days);
  if (std::holds_alternative<MVFinishedLead::Trophy>(lead.value)) return trophyLead();
  return endedLead();
}

}  // namespace

ui::View MVChallengeFinishedRow::body(ui::Context&) const {
  // The content shape follows the padding, so the 12 points above and below and the gaps between
  // the texts also take a tap.
  const ui::View row =
      ui::View(
          MVChallengeListRow{.title = name, .sub = line, .lead = leadPicture(lead), .trail = trail})
          .padding(ui::Edges::vertical(), kFinishedRowPadding)
          .contentShape(ui::Rectangle());
  return ui::Button(row, action)
      .buttonStyle(MVChallengeRowPress{})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneChallengeCards
