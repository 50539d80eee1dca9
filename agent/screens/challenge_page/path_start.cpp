/*
 * Shows two short lines at the head of the path in a box of fixed height. The minimum and maximum
 * height are equal, and the top padding is applied before them, so it counts inside that height
 * and does not add to it. No mascot is drawn here; emberBelow only changes the alignment.
 */
#include "agent/screens/challenge_page/path_start.hpp"

#include "agent/kit/challenge/path_geometry.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

ui::View MVPathStart::body(ui::Context&) const {
  // The flag is applied twice: the stack lines the two texts up with each other, and the wide
  // frame places the stack. Change both together, or the shorter line no longer starts where the
  // longer one does.
  return ui::VStack({.alignment = emberBelow ? ui::HorizontalAlignment::leading()
                                             : ui::HorizontalAlignment::center(),
                     .spacing = 0},
                    {ui::Text(eyebrow)
                         .font(mvFont(MVFace::nunitoBlack, 11, ui::TextStyle::caption2))
                         .textCase(ui::TextCase::uppercase)
                         .tracking(1.1)
                         .foregroundStyle(MVColor::text3)
                         .lineLimit(1),
                     ui::Text(line)
                         .font(mvFont(MVFace::nunitoExtraBold, 12.5, ui::TextStyle::caption))
                         .foregroundStyle(MVColor::text3)
                         .lineLimit(1)})
      .frame({.maxWidth = ui::infinity,
              .alignment = emberBelow ? ui::Alignment::topLeading() : ui::Alignment::top()})
      .padding(ui::EdgeInsets{.top = 14, .leading = 24, .bottom = 0, .trailing = 24})
      .frame({.minHeight = MVPathGeometry::startHeight,
              .maxHeight = MVPathGeometry::startHeight,
              .alignment = ui::Alignment::top()})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneChallengePage
