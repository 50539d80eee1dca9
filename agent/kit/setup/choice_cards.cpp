/*
 * Draws a row of cards of which at most one shows as picked. The row turns `selected` into a
 * picked flag per card and wraps `onPick` so that a card reports its own index; the card itself
 * knows nothing of its neighbours. Pressing a card changes nothing here until the caller passes a
 * new `selected`. The only state kept is each card's hover flag.
 */
#include "agent/kit/setup/choice_cards.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneDesign {

namespace {

// The face at its size through the line box, with no line height of its own: the font only.
ui::View boxed(const std::string& text, MVFace face, double size, ui::TextStyle style,
               ui::Color color) {
  // Fixed vertically but not horizontally: the text wraps to the card's width and keeps its full
  // height instead of being cut short.
  return mvLineBox(ui::Text(text),
                   {.face = faceName(face), .size = size, .relativeTo = style, .natural = 1.364})
      .foregroundStyle(color)
      .fixedSize({.horizontal = false, .vertical = true});
}

}  // namespace

ui::View MVWideChoiceCardFace::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kHovering{"hovering"};
  auto hovering = ctx.state(kHovering, false);
  const auto card = ui::RoundedRectangle(16);
  // Picked wins over hover. `enabled` is checked as well because the hover flag can still be true
  // from before the card was switched off.
  const ui::Color edge = picked                      ? MVColor::brand
                         : hovering.get() && enabled ? MVColor::line
                                                     : MVColor::lineSoft;
  // The infinite maximum height lets a card with short text fill the height of the row, so its
  // fill and border match its taller neighbours.
  ui::View face =
      ui::VStack(
          {.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
          {ui::Symbol(choice.systemImage)
               .font(mvSystemFont(15, ui::FontWeight::bold))
               .foregroundStyle(picked ? MVColor::onBrand : MVColor::ink)
               .frame(34, 34)
               .background(ui::fill(ui::Circle(), picked ? MVColor::brand : MVColor::brandTint))
               .accessibilityHidden(),
           boxed(choice.title, MVFace::nunitoBlack, 15, ui::TextStyle::subheadline, MVColor::text),
           boxed(choice.line, MVFace::nunitoExtraBold, 13, ui::TextStyle::caption, MVColor::text3)})
          .padding(14)
          .frame({.maxWidth = ui::infinity,
                  .maxHeight = ui::infinity,
                  .alignment = ui::Alignment::topLeading()})
          .background(ui::fill(card, picked ? MVColor::wash : MVColor::sunk))
          .overlay(ui::strokeBorder(card, edge, 2))
          .contentShape(card)
          .animation(MVMotion::snapSpring, picked)
          .animation(MVMotion::snapSpring, hovering.get());
  // A plain button: the card's own look is all it shows, pressed or not.
  ui::View v = ui::Button(face, action)
                   .buttonStyle([](const ui::ButtonConfiguration& c) { return c.label; })
                   .disabled(!enabled)
                   .onHover([hovering](bool in) { hovering.set(in); })
                   .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
                   .accessibilityLabel(choice.title)
                   .accessibilityHint(choice.line)
                   .accessibilityAddTraits(ui::AccessibilityTrait::button);
  // Colour alone would not tell a screen reader which card is picked, so the state is added as a
  // trait.
  v = v.accessibilityAddTraits(picked ? ui::AccessibilityTrait::selected
                                      : ui::AccessibilityTrait::none);
  // Feedback plays only on the change from unpicked to picked. Moving from card 0 to card 1
  // changes both flags, but only card 1 passes the test, so the user feels one tap and not two.
  return v.modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, picked,
                                        [](bool was, bool now) { return !was && now; }));
}

ui::View MVWideChoiceCards::body(ui::Context&) const {
  std::vector<ui::View> cards;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const int index = static_cast<int>(i);
    // A `selected` outside the list, such as 5 with two cards, matches no index and leaves them
    // all unpicked. Cards are identified by position, so hover state stays with the place in the
    // row and not with the choice.
    cards.push_back(
        ui::View(MVWideChoiceCardFace{.choice = choices[i],
                                      .picked = enabled && selected && *selected == index,
                                      .enabled = enabled,
                                      .action =
                                          [pick = onPick, index] {
                                            if (pick) pick(index);
                                          }})
            .id(i));
  }
  // The row takes the height its cards need and no more, although the cards would stretch without
  // limit.
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 10}, std::move(cards))
      .fixedSize({.horizontal = false, .vertical = true})
      .opacity(enabled ? 1 : 0.45)
      .accessibilityElement(ui::AccessibilityChildBehavior::contain)
      .accessibilityLabel(label);
}

}  // namespace MarvaneDesign
