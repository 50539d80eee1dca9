/*
 * Stacks an icon-and-title row, a muted line and the caller's content in one column and sets it on
 * the shared thread card face. The card itself does nothing on a tap, so it asks for the face with
 * `pressed` false.
 */
#include "agent/kit/threads/thread_feed_card.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/thread_card_face.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"

namespace MarvaneDesign {

ui::View MVThreadFeedCard::body(ui::Context&) const {
  namespace M = MVThreadMetrics;
  const auto head =
      ui::HStack({.spacing = M::cardSpacing},
                 {ui::View(MVThreadGlyph{glyph, M::cardGlyph, M::glyphStroke, MVColor::ink}),
                  threadType(ui::Text(title), MVThreadType::cardTitle)
                      .foregroundStyle(MVColor::text)
                      .accessibilityAddTraits(ui::AccessibilityTrait::header)});
  const auto column = ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = M::cardSpacing},
      {head, threadType(ui::Text(line), MVThreadType::meta).foregroundStyle(MVColor::text2),
       content});
  // Padding applied before the face lies inside the surface; the two paddings after it stay
  // outside the line, as the card's margins. The column keeps its full height while the frame
  // stretches the surface sideways.
  return mvThreadCardFace(
             column.fixedSize({.horizontal = false, .vertical = true})
                 .padding(M::cardPadding)
                 .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
             {.pressed = false, .radius = M::feedCardRadius})
      .padding(ui::Edges::horizontal(), inset)
      .padding(ui::Edges::vertical(), M::feedCardTopBottom);
}

}  // namespace MarvaneDesign
