/*
 * Centres art, title and sentence in a column and paints the glow behind it. One glow value drives
 * two things, the colour of the background and the size of the title. Art and glow are hidden from
 * screen readers, so the combined element speaks only the words.
 */
#include "agent/screens/challenge_page/wide_finish.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_line_box.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

ui::View finishGlow(MVWideFinishGlow glow) {
  // An empty view as background paints nothing, so the caller needs no separate case.
  if (glow == MVWideFinishGlow::none) return ui::EmptyView();
  // None has already returned, so whatever is not sun here is brand.
  const ui::Color colour = glow == MVWideFinishGlow::sun ? MVColor::sun : MVColor::brand;
  // The colour fades from 0.1 at the centre to nothing, so the rectangle shows no hard fill. The
  // centre lies at 0.4 of the height, 104 down from the top of 260. As a background its fixed size
  // may spill past the block without making it larger.
  return ui::fill(ui::Rectangle(), ui::EllipticalGradient{.stops = {{colour.opacity(0.1), 0},
                                                                    {colour.opacity(0), 1}},
                                                          .center = {0.5, 0.4},
                                                          .startRadiusFraction = 0,
                                                          .endRadiusFraction = 0.5})
      .frame(600, 260)
      .accessibilityHidden();
}

}  // namespace

ui::View MVWideFinish::body(ui::Context&) const {
  // Lets a text wrap to as many lines as its width needs and keep its full height, where a tight
  // container could otherwise cut it short. It is applied before the padding, so only the text is
  // held.
  auto tall = [](ui::View v) { return v.fixedSize({.horizontal = false, .vertical = true}); };
  // The title is 34 on the sun glow and 30 for both other cases.
  return ui::VStack({.spacing = 0},
                    {art.accessibilityHidden(),
                     tall(mvLineBoxFaced(ui::Text(title),
                                         {.size = glow == MVWideFinishGlow::sun ? 34.0 : 30.0,
                                          .relativeTo = ui::TextStyle::largeTitle})
                              .foregroundStyle(MVColor::text)
                              .multilineTextAlignment(ui::TextAlignment::center))
                         .padding(ui::Edges::only(ui::Edge::top), 12)
                         .accessibilityAddTraits(ui::AccessibilityTrait::header),
                     tall(mvLineBox(ui::Text(line), MVLineBox::weighted(MVWeight::extraBold, 15,
                                                                        1.45, ui::TextStyle::body))
                              .foregroundStyle(MVColor::text2)
                              .multilineTextAlignment(ui::TextAlignment::center))
                         .padding(ui::Edges::only(ui::Edge::top), 4)})
      .frame({.maxWidth = ui::infinity})
      .padding(ui::EdgeInsets{.top = 10, .leading = 0, .bottom = 6, .trailing = 0})
      .background(finishGlow(glow))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneChallengePage
