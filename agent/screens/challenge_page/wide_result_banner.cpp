/*
 * Puts a picture, a column of words and the caller's key in one row, lays a soft glow behind it
 * and hands the result to the shared card surface. The helpers build the words and the glow; the
 * body fixes the order in which padding, glow and clip apply.
 */
#include "agent/screens/challenge_page/wide_result_banner.hpp"

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/kit/wide/wide_surface.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

// Used for both the clip and the surface, so the glow is cut along the same corners as the card.
constexpr double kResultBannerRadius = 20;

// The column takes the free width, which keeps the key at the trailing edge however short the
// words are.
ui::View resultWords(const MVWideResultBanner& banner) {
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                    {mvLineBoxFaced(ui::Text(banner.title),
                                    {.size = 26, .relativeTo = ui::TextStyle::title2})
                         .foregroundStyle(MVColor::text)
                         .fixedSize({.horizontal = false, .vertical = true})
                         .accessibilityAddTraits(ui::AccessibilityTrait::header),
                     ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 6},
                                {MVChallengeGlyph{.icon = MVChallengeIcon::sparkle,
                                                  .size = 16,
                                                  .stroke = 2.2,
                                                  .color = MVColor::sun},
                                 mvLineBox(ui::Text(banner.line),
                                           MVLineBox::weighted(MVWeight::extraBold, 15,
                                                               std::nullopt, ui::TextStyle::body))
                                     .foregroundStyle(MVColor::text2)})})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

// The gradient fades from a faint brand colour to the same colour at zero opacity. Placed at the
// leading edge, the 440 wide box is shifted by -130, so its centre lies at 220 - 130 = 90 from
// that edge, near the picture.
ui::View resultGlow() {
  return ui::fill(ui::Rectangle(),
                  ui::EllipticalGradient{
                      .stops = {{MVColor::brand.opacity(0.16), 0}, {MVColor::brand.opacity(0), 1}},
                      .startRadiusFraction = 0,
                      .endRadiusFraction = 0.5})
      .frame(440, 220)
      .offset(-130, 0)
      .accessibilityHidden();
}

}  // namespace

// The picture is 88 tall but its padding of -7 above and below makes it count as 74 in the row, so
// it reaches 7 into the 18 of vertical padding at either side without making the banner taller.
// The glow is added after the padding to lie behind the whole banner, and is clipped because it
// can be larger. The contain behaviour keeps the key reachable as an element of its own.
ui::View MVWideResultBanner::body(ui::Context&) const {
  return mvWideSurface(
             ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 20},
                        {art.frame(76, 88).padding(ui::Edges::vertical(), -7).accessibilityHidden(),
                         resultWords(*this), key})
                 .padding(ui::Edges::horizontal(), 24)
                 .padding(ui::Edges::vertical(), 18)
                 .background(resultGlow(), ui::Alignment::leading())
                 .clipShape(ui::RoundedRectangle(kResultBannerRadius)),
             kResultBannerRadius)
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

}  // namespace MarvaneChallengePage
