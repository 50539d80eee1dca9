/*
 * Stacks three centred texts, 6 points apart, with no background or outer padding, so the caller
 * places and frames them.
 */
#include "agent/screens/challenge_page/moment_banner.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

ui::View MVMomentBanner::body(ui::Context&) const {
  // Only the eyebrow is held to one line; the title and the line below may wrap, so they are
  // centred line by line. The eyebrow is upper-cased as it is shown, so callers pass ordinary
  // text, and the title alone is marked as a heading for screen readers.
  return ui::VStack({.spacing = 6},
                    {ui::Text(eyebrow)
                         .font(mvFont(MVFace::nunitoBlack, 12, ui::TextStyle::caption))
                         .textCase(ui::TextCase::uppercase)
                         .tracking(1.2)
                         .foregroundStyle(MVColor::ink)
                         .lineLimit(1),
                     ui::Text(title)
                         .font(mvNumber(34, ui::TextStyle::largeTitle))
                         .monospacedDigit()
                         .foregroundStyle(MVColor::text)
                         .multilineTextAlignment(ui::TextAlignment::center)
                         .accessibilityAddTraits(ui::AccessibilityTrait::header),
                     ui::Text(line)
                         .font(mvFont(MVFace::nunitoExtraBold, 15, ui::TextStyle::subheadline))
                         .foregroundStyle(MVColor::text2)
                         .multilineTextAlignment(ui::TextAlignment::center)});
}

}  // namespace MarvaneChallengePage
