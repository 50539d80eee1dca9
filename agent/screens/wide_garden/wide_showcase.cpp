/*
 * Wraps the art and the texts in a card whose looks follow one hover state. That state picks the
 * border directly, but the shadow and the rise also need motion to be allowed, so with reduced
 * motion the border is the only sign of the pointer.
 */
#include "agent/screens/wide_garden/wide_showcase.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/ui/transaction.hpp"

namespace MarvaneWideGarden {
namespace {

using namespace MarvaneDesign;
using ShowcaseMetrics = MVWideShowcaseMetrics;

ui::View showcaseArt(const MVWideShowcase& s) {
  const ui::EllipticalGradient glow{
      .stops = {{MVColor::brand.opacity(0.18), 0}, {MVColor::brand.opacity(0), 1}}};
  // The larger of the two heights is the limit, so the maximum can't fall below the minimum. With
  // `artHeight` 140, a maximum of 200 lets the area grow from 140 to 200, while a maximum of 100,
  // or none, holds it at 140.
  return s.art.frame({.maxWidth = ui::infinity})
      .frame({.minHeight = s.artHeight,
              .maxHeight = std::max(s.artHeight, s.artMaxHeight.value_or(s.artHeight))})
      .background(ui::fill(ui::Rectangle(), glow).frame(300, 170).accessibilityHidden())
      .accessibilityHidden();
}

ui::View showcaseTexts(const MVWideShowcase& s) {
  // The line wraps within the card's width but keeps its full height, so a tight card doesn't cut
  // it short.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 6},
                    {showcaseArt(s),
                     mvTextStyle(ui::Text(s.title), MVTextStyle::title)
                         .foregroundStyle(MVColor::text)
                         .padding({.top = 12}),
                     mvTextStyle(ui::Text(s.line), MVTextStyle::body)
                         .foregroundStyle(MVColor::text2)
                         .fixedSize({.horizontal = false, .vertical = true})});
}

}  // namespace

ui::View MVWideShowcase::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kShowcaseHovering{"hovering"};
  const auto hovering = ctx.state(kShowcaseHovering, false);
  const bool lifted = hovering.get() && !ctx.environment().reduceMotion;
  const ui::Shape card = ui::RoundedRectangle(ShowcaseMetrics::cornerRadius);
  const ui::View border = hovering.get() ? ui::strokeBorder(card, MVColor::brand.opacity(0.45), 1.5)
                                         : ui::strokeBorder(card, MVColor::hairline, 1);
  // There is no top padding, so the art area starts at the card's edge. The endless frame comes
  // before the fill and the border so that they cover all the room offered, with the content held
  // at the top-leading corner. The border ignores hits and leaves the pointer to the card.
  return showcaseTexts(*this)
      .padding({.leading = ShowcaseMetrics::padding,
                .bottom = ShowcaseMetrics::padding,
                .trailing = ShowcaseMetrics::padding})
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .background(ui::fill(card, MVColor::surface))
      .overlay(border.allowsHitTesting(false))
      .shadow(ui::Color::black().opacity(lifted ? 0.22 : 0), 14, 0, 8)
      .offset(0, lifted ? -4 : 0)
      .onHover([hovering, tx = ctx.transactions()](bool inside) {
        // Setting the state inside the animation makes the looks spring both when the pointer
        // comes and when it goes. The handler runs after `body` has returned, which is why it
        // holds copies of the state handle and the transactions and not a reference to `ctx`.
        tx->withAnimation(MVMotion::snapSpring, [&] { hovering.set(inside); });
      })
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneWideGarden
