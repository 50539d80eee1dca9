/*
 * Assembles a door from an art tile, a column of words and a chevron, and wraps them in one
 * button. The label paints its own surface, and the press style adds the border and the lip around
 * it. The button then combines its children into a single accessible element.
 */
#include "agent/screens/challenge_cards/challenge_door.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/screens/challenge_cards/challenge_chevron.hpp"
#include "agent/screens/challenge_cards/challenge_lip_press.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {
constexpr double kDoorArt = 72;
constexpr double kDoorArtRadius = 18;
// Shared by the label's surface and the press style. With different values the corners of the
// surface and its border would not meet.
constexpr double kDoorRadius = 22;
}  // namespace

ui::View MVChallengeDoor::body(ui::Context&) const {
  const ui::Shape tile = ui::RoundedRectangle(kDoorArtRadius);
  // The words take the free width and push the chevron to the trailing edge. The line is fixed
  // vertically but not horizontally, so it wraps and grows the row instead of being cut.
  const ui::View words =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 3},
                 {mvLineBoxFaced(ui::Text(title),
                                 {.size = 20, .line = 1.2, .relativeTo = ui::TextStyle::title3})
                      .foregroundStyle(MVColor::text),
                  mvLineBox(ui::Text(line), MVLineBox::weighted(MVWeight::bold, 14, 1.4,
                                                                ui::TextStyle::subheadline))
                      .foregroundStyle(MVColor::text3)
                      .fixedSize({.horizontal = false, .vertical = true})})
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
  // The art is framed first, then backed and clipped, so the picture and its background are cut to
  // the same rounded tile.
  const ui::View label =
      ui::HStack(
          {.spacing = 14},
          {art.frame(kDoorArt, kDoorArt).background(ui::fill(tile, artBackground)).clipShape(tile),
           words, MVChallengeChevron{}})
          .padding(ui::EdgeInsets{.top = 12, .leading = 12, .bottom = 12, .trailing = 14})
          .background(ui::fill(ui::RoundedRectangle(kDoorRadius), MVColor::surface));
  return ui::Button(label, action)
      .buttonStyle(MVChallengeLipPress{
          .lip = MVColor::line, .radius = kDoorRadius, .depth = 4, .border = MVColor::line})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneChallengeCards
