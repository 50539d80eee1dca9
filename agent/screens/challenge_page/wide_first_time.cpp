/*
 * Builds an illustration and stacks the title, the line, the keys and the caller's lower view
 * under it in a narrow centred column. The stack's spacing is 0 and each part brings its own top
 * padding, so every gap can be tuned alone. The parts are not combined for accessibility, which
 * leaves the keys reachable one by one; only the illustration is hidden.
 */
#include "agent/screens/challenge_page/wide_first_time.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/screens/challenge_page/wide_flag.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

// Everything is placed from the bottom left corner of a 240 × 176 canvas. The ember covers 44 to
// 190 across and the flag 172 to 216, so they overlap by 18, with the flag on top because it comes
// last. The flag's base sits 34 above the canvas floor. Offsets do not affect layout, so changing
// one means checking these sums by hand.
ui::View firstTimeArt(const ui::View& ember) {
  return ui::ZStack(ui::Alignment::bottomLeading(),
                    {ui::fill(ui::Rectangle(),
                              ui::EllipticalGradient{.stops = {{MVColor::brand.opacity(0.16), 0},
                                                               {MVColor::brand.opacity(0), 1}},
                                                     .center = {0.5, 0.72},
                                                     .startRadiusFraction = 0,
                                                     .endRadiusFraction = 0.55}),
                     ember.frame(146, 162).offset(44, 0),
                     ui::View(MVWideFlag{}).frame(44, 66).offset(172, -34)})
      .frame(240, 176)
      .accessibilityHidden();
}

}  // namespace

ui::View MVWideFirstTime::body(ui::Context&) const {
  // The order of the two outer frames matters: the first caps the column at 440, the second spans
  // the full width and centres it. The keys get a fixed 300 of that.
  return ui::VStack(
             {.spacing = 0},
             {firstTimeArt(ember),
              mvLineBoxFaced(ui::Text(title), {.size = 28, .relativeTo = ui::TextStyle::title})
                  .foregroundStyle(MVColor::text)
                  .multilineTextAlignment(ui::TextAlignment::center)
                  .padding(ui::Edges::only(ui::Edge::top), 14)
                  .accessibilityAddTraits(ui::AccessibilityTrait::header),
              mvLineBox(ui::Text(line),
                        MVLineBox::weighted(MVWeight::extraBold, 15, 1.45, ui::TextStyle::body))
                  .foregroundStyle(MVColor::text2)
                  .multilineTextAlignment(ui::TextAlignment::center)
                  .fixedSize({.horizontal = false, .vertical = true})
                  .padding(ui::Edges::only(ui::Edge::top), 8),
              ui::VStack({.spacing = 10}, {keys})
                  .frame(300, std::nullopt)
                  .padding(ui::Edges::only(ui::Edge::top), 22),
              below.padding(ui::Edges::only(ui::Edge::top), 28)})
      .frame({.maxWidth = 440})
      .frame({.maxWidth = ui::infinity})
      .padding(ui::Edges::only(ui::Edge::top), 26);
}

}  // namespace MarvaneChallengePage
