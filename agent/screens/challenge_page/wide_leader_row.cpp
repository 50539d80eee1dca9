/*
 * Stacks a name over a caption line, places the caller's face after them and joins the texts into
 * one accessibility element.
 */
#include "agent/screens/challenge_page/wide_leader_row.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

ui::View MVWideLeaderRow::body(ui::Context&) const {
  // The text column claims all spare width, which pushes the face to the trailing end and lines up
  // the faces of rows of equal width. Only the name is held to one line; the line below may wrap.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                    {ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 1},
                                {ui::Text(name)
                                     .font(mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::callout))
                                     .foregroundStyle(MVColor::text)
                                     .lineLimit(1),
                                 mvTextStyle(ui::Text(line), MVTextStyle::caption)
                                     .foregroundStyle(MVColor::text3)})
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                     face.frame(26, 26).accessibilityHidden()})
      .padding(ui::Edges::vertical(), 10)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneChallengePage
