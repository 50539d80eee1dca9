/*
 * Builds a title line with a fold button and, while unfolded, the row of cards beneath it. The
 * caller's `folded` decides the chevron's direction, whether the cards exist at all, and the
 * bottom margin, and a change of it drives the animation. The cards stand side by side at ordinary
 * text sizes and are stacked once the text scale reaches the first accessibility size.
 */
#include "agent/screens/threads/thread_top_strip.hpp"

#include <numbers>
#include <utility>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/threads/thread_card_face.hpp"
#include "agent/kit/threads/thread_icon.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

// The spacer after the title takes up spare height, so when a short card is stretched to match a
// taller neighbour its helpful count sits at the bottom. The stretching relies on the label's
// unlimited maximum height.
ui::View topCard(const MVThreadTopStrip::Card& card) {
  std::vector<ui::View> parts{
      threadType(ui::Text(card.title), MVThreadType::cardSmall)
          .foregroundStyle(MVColor::text)
          .lineLimit(3)
          .multilineTextAlignment(ui::TextAlignment::leading)
          .fixedSize({.horizontal = false, .vertical = true})
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
      ui::Spacer(0)};
  if (card.helpful)
    parts.push_back(ui::HStack(
        {.spacing = 4}, {ui::View(MVThreadGlyph{MVThreadIcon::helpful, 14, 1.8, MVColor::text3}),
                         threadType(ui::Text(*card.helpful), MVThreadType::tag)
                             .monospacedDigit()
                             .foregroundStyle(MVColor::text3)
                             .lineLimit(1)}));
  const auto label =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8}, std::move(parts))
          .padding(10)
          .frame({.maxWidth = ui::infinity,
                  .minHeight = MVThreadMetrics::stripCardMinHeight,
                  .maxHeight = ui::infinity,
                  .alignment = ui::Alignment::topLeading()});
  return ui::Button(label, card.action)
      .buttonStyle(MVThreadCardPress{.radius = 12})
      .accessibilityLabel(card.label)
      .id(card.id);
}

ui::View stripTitleLine(const MVThreadTopStrip& s) {
  // The up chevron is turned half a circle when folded, so it points down. An 18-point glyph in a
  // 44-point face has 13 points around it; with the line's trailing padding of 4 it ends 17 from
  // the edge, close to the 16 of the cards.
  const auto chevron = ui::View(MVThreadGlyph{MVThreadIcon::chevronUp, 18, 1.8, MVColor::text3})
                           .rotationEffect(s.folded ? std::numbers::pi : 0)
                           .frame(44, 44)
                           .contentShape(ui::Rectangle());
  return ui::HStack({.spacing = 0},
                    {threadType(ui::Text(s.title), MVThreadType::tab)
                         .foregroundStyle(MVColor::text)
                         .fixedSize({.horizontal = false, .vertical = true})
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
                         .accessibilityAddTraits(ui::AccessibilityTrait::header),
                     ui::Button(chevron, s.onFold)
                         .buttonStyle(MVIconButtonStyle{})
                         .accessibilityLabel(s.foldLabel)})
      .padding({.top = 0, .leading = 16, .bottom = 0, .trailing = 4})
      .frame({.minHeight = 40});
}

ui::View stripCards(const MVThreadTopStrip& s, double textScale) {
  // Caps the cards at three: five give 3, and an empty list gives 0.
  const std::size_t shown = std::min(s.cards.size(), MVThreadTopStrip::kMostCards);
  std::vector<ui::View> items;
  for (std::size_t i = 0; i < shown; ++i) items.push_back(topCard(s.cards[i]));
  // The small tolerance keeps a scale equal to the threshold on the stacked side despite rounding.
  // This return comes before the blank columns, which would add empty rows to a stack.
  if (textScale >= ui::textScale(ui::DynamicTypeSize::accessibility1) - 1e-9)
    return ui::VStack({.spacing = 8}, std::move(items));
  // Each card may grow to the row's height, and the fixed vertical size below holds the row to its
  // ideal height. Together they make the cards as tall as the tallest one without filling the
  // space under the strip. In a width of 328, three columns with two gaps of 8 get (328 - 16) / 3
  // = 104 each.
  for (ui::View& card : items) card = card.frame({.maxHeight = ui::infinity});
  // Blank columns keep the cards a third of the width each.
  for (std::size_t i = shown; i < MVThreadTopStrip::kMostCards; ++i)
    items.push_back(ui::View(ui::Color::clear())
                        .frame({.maxWidth = ui::infinity, .maxHeight = 1})
                        .accessibilityHidden());
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 8}, std::move(items))
      .fixedSize({.horizontal = false, .vertical = true});
}

}  // namespace

ui::View MVThreadTopStrip::body(ui::Context& ctx) const {
  const ui::EnvironmentValues& env = ctx.environment();
  std::vector<ui::View> parts{stripTitleLine(*this)};
  // Folding removes the cards from the column instead of hiding them, so they take no space and
  // cannot be reached; the opacity transition fades them in and out.
  if (!folded)
    parts.push_back(stripCards(*this, env.textScale)
                        .padding(ui::Edges::horizontal(), 16)
                        .transition(ui::Transition::opacity()));
  // Reduced motion swaps the spring for a plain 0.2 s ease. The animation is tied to `folded`, so
  // other changes to the strip do not start it.
  const ui::Animation motion =
      env.reduceMotion ? ui::Animation::easeInOut(0.2) : MVMotion::quickSpring;
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    std::move(parts))
      .padding(ui::Edges::only(ui::Edge::bottom), folded ? 4 : 12)
      .animation(motion, folded)
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

}  // namespace MarvaneThreads
