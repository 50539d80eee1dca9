/*
 * Stacks a capsule behind the label on a small triangle, with no gap and in one brand colour, so
 * that the two read as a single shape.
 */
#include "agent/screens/garden/meadow_you_tag.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"

namespace MarvaneGarden {

namespace {

using namespace MarvaneDesign;

// The path follows the rectangle it is given, so the frame alone sets its size: at the origin its
// corners are (0, 0) and (8, 0) and its point is (4, 5).
ui::View youTagTip() {
  return ui::fill(ui::PathShape("youTagTip",
                                [](const ui::Rect& r) {
                                  ui::Path p;
                                  p.moveTo({r.x, r.y});
                                  p.lineTo({r.x + r.width, r.y});
                                  p.lineTo({r.x + r.width / 2, r.y + r.height});
                                  p.close();
                                  return p;
                                }),
                  MVPalette::brand)
      .frame(8, 5);
}

}  // namespace

ui::View MVMeadowYouTag::body(ui::Context&) const {
  // The capsule is added after the padding and the height, so it covers both: 18 high and as wide
  // as the words plus 16.
  return ui::VStack({.spacing = 0},
                    {ui::Text(label)
                         .font(mvFont(MVFace::nunitoBlack, 11, ui::TextStyle::caption2))
                         .foregroundStyle(MVColor::onBrand)
                         .lineLimit(1)
                         .fixedSize()
                         .padding({.leading = 8, .trailing = 8})
                         .frame(std::nullopt, 18)
                         .background(ui::fill(ui::Capsule(), MVPalette::brand)),
                     youTagTip()})
      .accessibilityHidden();
}

}  // namespace MarvaneGarden
