/*
 * Builds one centred row from the shared section head and a caption styled here, with the spare
 * width going to the caption's flexible frame.
 */
#include "agent/screens/challenge_page/board_head.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/challenge_page/page_section_head.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

ui::View MVBoardHead::body(ui::Context&) const {
  // The title is fixed at its ideal one-line size, so a long title takes room from the rule, not
  // the other way round.
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::center(), .spacing = 10},
             {ui::View(MVPageSectionHead{.title = title}).lineLimit(1).fixedSize(),
              ui::Text(rule)
                  .font(mvFont(MVFace::nunitoBold, 12.5, ui::TextStyle::caption))
                  .foregroundStyle(MVColor::text3)
                  .multilineTextAlignment(ui::TextAlignment::trailing)
                  .lineLimit(2)
                  .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::trailing()})})
      .padding(ui::Edges::horizontal(), 4)
      .padding(ui::Edges::only(ui::Edge::top), 4);
}

}  // namespace MarvaneChallengePage
