/*
 * Draws a row that scrolls sideways and the pressable cards that go in it. The strip only stacks
 * the views it is given; a card gathers its words, sets them between the lead and the chevron, and
 * wraps the resulting face in a button. Whether a card is lit is the caller's to say, and the card
 * keeps nothing but its hover flag, so choosing one has an effect only through action.
 */
#include "agent/kit/wide/wide_strip.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/kit/wide/wide_plain_style.hpp"
#include "agent/ui/presentation.hpp"
#include "agent/ui/scrolling.hpp"

namespace MarvaneDesign {

ui::View MVWideStrip::body(ui::Context&) const {
  return ui::ScrollView(ui::HStack({.spacing = MVWideStripMetrics::gap}, content)
                            .padding({.top = 2, .leading = 1, .bottom = 2, .trailing = 1}),
                        ui::Axis::horizontal)
      .modifier(ui::scrollIndicators(ui::ScrollIndicatorVisibility::hidden))
      .fixedSize({.horizontal = false, .vertical = true});  // as tall as its cards
}

ui::View MVWideStripCard::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kHover{"hover"};
  auto hover = ctx.state(kHover, false);
  std::vector<ui::View> words{mvLineBox(ui::Text(title), {.face = faceName(MVFace::nunitoBlack),
                                                          .size = 14,
                                                          .relativeTo = ui::TextStyle::subheadline})
                                  .foregroundStyle(lit ? MVColor::ink : MVColor::text)
                                  .lineLimit(1)};
  if (line)
    words.push_back(mvLineBox(ui::Text(*line), {.face = faceName(MVFace::nunitoExtraBold),
                                                .size = 12,
                                                .relativeTo = ui::TextStyle::caption})
                        .foregroundStyle(MVColor::text3)
                        .lineLimit(1));
  // The words stop at 200 points, so a card without a chevron is at most 10 + 30 + 10 + 200 + 14 =
  // 264 wide; a longer title is cut, and the tooltip still gives it whole.
  std::vector<ui::View> parts{
      lead.frame(MVWideStripMetrics::leadSide, MVWideStripMetrics::leadSide),
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 1}, std::move(words))
          .frame(
              {.maxWidth = MVWideStripMetrics::textWidth, .alignment = ui::Alignment::leading()})};
  if (opens)
    parts.push_back(ui::Symbol("chevron.down")
                        .font(mvSystemFont(10, ui::FontWeight::heavy))
                        .foregroundStyle(MVColor::text3)
                        .accessibilityHidden());
  const ui::Shape card = ui::RoundedRectangle(MVWideStripMetrics::radius);
  // Lit wins over hover: a chosen card keeps its tint with the pointer on it.
  const ui::Color& ground = lit           ? MVColor::brandTint
                            : hover.get() ? MVColor::sunken
                                          : MVColor::surface;
  // The border lies over the whole face, so it is taken out of hit testing; the content shape
  // makes the gaps between the parts pressable too.
  ui::View face =
      ui::HStack({.spacing = MVWideStripMetrics::gap}, std::move(parts))
          .padding({.leading = 10, .trailing = 14})
          .frame(std::nullopt, MVWideStripMetrics::height)
          .background(ui::fill(card, ground))
          .overlay(ui::strokeBorder(card, lit ? MVColor::brand : MVColor::hairline, lit ? 1.5 : 1)
                       .allowsHitTesting(false))
          .contentShape(card);
  // The hover lambda holds a copy of the state handle, as it runs after body() has returned. The
  // spring follows lit alone, not hover.
  ui::View button = ui::Button(face, action)
                        .buttonStyle(mvWidePlain)
                        .fixedSize()
                        .onHover([hover](bool inside) { hover.set(inside); })
                        .animation(MVMotion::snapSpring, lit)
                        .accessibilityElement(ui::AccessibilityChildBehavior::combine)
                        .modifier(ui::help(tooltip()));
  return lit ? button.accessibilityAddTraits(ui::AccessibilityTrait::selected) : button;
}

}  // namespace MarvaneDesign
