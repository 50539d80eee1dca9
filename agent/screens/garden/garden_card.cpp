/*
 * Frames the caller's content as a garden card, with a hill along the bottom and a mascot in the
 * bottom trailing corner. The order of the modifiers sets the depth: the hill goes on before the
 * fill and so lies in front of it.
 */
#include "agent/screens/garden/internal/garden_card.hpp"

#include "agent/kit/design/tokens/garden_colors.hpp"
#include "agent/kit/moments/stage_up_stage.hpp"

namespace MarvaneGarden::internal {

ui::View gardenCard(ui::Context& ctx, ui::View content, ui::View mascot) {
  namespace G = MarvaneDesign::MVGardenColor;
  const bool dark = ctx.environment().colorScheme == ui::ColorScheme::dark;
  const ui::Shape card = ui::RoundedRectangle(26);
  // The wide trailing padding keeps the words clear of the mascot, which is overlaid and takes no
  // room itself. The border follows the clip, so the clip does not trim it.
  return content.padding({.top = 18, .leading = 18, .bottom = 18, .trailing = 160})
      .frame({.maxWidth = ui::infinity, .minHeight = 174, .alignment = ui::Alignment::topLeading()})
      .background(ui::View(MarvaneDesign::MVHill{})
                      .frame(std::nullopt, 70)
                      .opacity(dark ? 0.4 : 1)
                      .frame({.maxWidth = ui::infinity,
                              .maxHeight = ui::infinity,
                              .alignment = ui::Alignment::bottom()}))
      .overlay(mascot.padding({.bottom = 14, .trailing = 14}), ui::Alignment::bottomTrailing())
      .background(ui::fill(ui::Rectangle(), G::gardenCardFill))
      .clipShape(card)
      .overlay(ui::strokeBorder(card, G::gardenCardEdge, 2));
}

}  // namespace MarvaneGarden::internal
