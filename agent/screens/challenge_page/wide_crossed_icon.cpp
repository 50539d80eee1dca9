/*
 * Stacks a dimmed picture, a title and a line in the middle of the width offered. The look rests
 * on the order of modifiers: the picture is sized and faded first and the badge laid over it
 * afterwards, so the badge keeps its full colour. The block holds no state and is read as the
 * title and the line together.
 */
#include "agent/screens/challenge_page/wide_crossed_icon.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/ui/compositing.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

constexpr double kCrossedPicture = 96;
constexpr double kCrossedBadge = 40;
// A cap on the line's width alone, so a long sentence wraps at 440 while the block still spans its
// container.
constexpr double kCrossedLineWidest = 440;

// The border is drawn inside the circle's edge, so of the 40 across only 40 - 2 × 4 = 32 shows the
// brand colour; the ring in the surface colour parts the badge from the picture. The offset pushes
// it 10 past the corner without changing the layout.
ui::View crossBadge() {
  return ui::Symbol("xmark")
      .font(mvSystemFont(15, ui::FontWeight::black))
      .foregroundStyle(MVColor::onBrand)
      .frame(kCrossedBadge, kCrossedBadge)
      .background(ui::fill(ui::Circle(), MVColor::brand))
      .overlay(ui::strokeBorder(ui::Circle(), MVColor::surface, 4))
      .offset(10, 10);
}

}  // namespace

ui::View MVWideCrossedIcon::body(ui::Context&) const {
  // The bottom padding of 12 makes room for the badge's 10 of overhang, which the layout does not
  // count. With the stack's spacing the title starts 22 under the picture.
  return ui::VStack({.spacing = 10}, {icon.frame(kCrossedPicture, kCrossedPicture)
                                          .modifier(ui::saturation(0.5))
                                          .opacity(0.45)
                                          .overlay(crossBadge(), ui::Alignment::bottomTrailing())
                                          .padding(ui::Edges::only(ui::Edge::bottom), 12)
                                          .accessibilityHidden(),
                                      mvTextStyle(ui::Text(title), MVTextStyle::title)
                                          .foregroundStyle(MVColor::text)
                                          .multilineTextAlignment(ui::TextAlignment::center),
                                      mvTextStyle(ui::Text(line), MVTextStyle::body)
                                          .foregroundStyle(MVColor::text2)
                                          .multilineTextAlignment(ui::TextAlignment::center)
                                          .frame({.maxWidth = kCrossedLineWidest})
                                          .fixedSize({.horizontal = false, .vertical = true})})
      .frame({.maxWidth = ui::infinity})
      .padding(ui::EdgeInsets{.top = 16, .leading = 0, .bottom = 6, .trailing = 0})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneChallengePage
