/*
 * Renders the title as a small, widely tracked line from the leading edge. The capitals are
 * applied as a text case, so callers pass ordinary spelling, and the header trait marks it as a
 * heading for assistive technology.
 */
#include "agent/screens/challenge_page/page_section_head.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

ui::View MVPageSectionHead::body(ui::Context&) const {
  return ui::Text(title)
      .font(mvFont(MVFace::nunitoBlack, 12, ui::TextStyle::caption))
      .textCase(ui::TextCase::uppercase)
      .tracking(1.2)
      .foregroundStyle(MVColor::text3)
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .accessibilityAddTraits(ui::AccessibilityTrait::header);
}

}  // namespace MarvaneChallengePage
