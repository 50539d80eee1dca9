/*
 * Draws a card for a line to be spoken: progress dots, the words coloured by their state, and a
 * check mark once the line has passed. Everything is derived from the fields on each build, and
 * the animations are keyed to the word states and the passed flag. Screen readers get the plain
 * words as one label, without dots, states or badge.
 */
#include "agent/screens/settings/spoken_line.hpp"

#include <utility>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/settings_colors.hpp"
#include "agent/screens/settings/internal/morning_marks.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

namespace {

std::string joinedWords(const std::vector<std::string>& words) {
  std::string out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i) out += ' ';
    out += words[i];
  }
  return out;
}

}  // namespace

ui::View MVSpokenLine::body(ui::Context& ctx) const {
  const MVFace face = displayFace(ctx.environment().get<appLanguage>());
  std::vector<ui::View> parts;
  if (lines >= 2) {
    std::vector<std::pair<std::size_t, ui::View>> dots;
    for (int i = 0; i < lines; ++i) {
      const ui::Color fill = i == line  ? MVColor::brand
                             : i < line ? MVColor::leaf
                                        : MVColor::dawnLine;
      dots.emplace_back(static_cast<std::size_t>(i),
                        ui::fill(ui::Capsule(), fill).frame(i == line ? 26 : 12, 12));
    }
    parts.push_back(ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 6},
                               {ui::ForEachErased(std::move(dots))})
                        .accessibilityHidden());
  }
  ui::AttributedText text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // The en space is wider than a normal blank and is added without attributes, so the underline
    // of a missed word does not run into the gap.
    if (i) text.append("\u2002");
    // A state list shorter than the words is allowed; the words beyond it count as waiting.
    const MVWordState state = i < states.size() ? states[i] : MVWordState::waiting;
    ui::TextAttributes a;
    switch (state) {
      case MVWordState::waiting:
        a.color = MVColor::text;
        break;
      case MVWordState::heard:
        a.color = MVColor::leafInk;
        break;
      // The layer underlines in the word's own colour: the warm ink of a missed word.
      case MVWordState::missing:
        a.color = MVColor::sunInk;
        a.underline = true;
        break;
      case MVWordState::dim:
        a.color = MVColor::disabled;
        break;
    }
    text.append(words[i], a);
  }
  parts.push_back(ui::Text(std::move(text))
                      .font(mvFont(face, 32, ui::TextStyle::largeTitle))
                      .multilineTextAlignment(ui::TextAlignment::center)
                      .lineSpacing(6)
                      .fixedSize({.horizontal = false, .vertical = true})
                      .frame({.maxWidth = ui::infinity})
                      .animation(MVMotion::quick, states));

  // One colour serves the border and the copy of the card set 4 points lower, which shows as a
  // ledge under it. The bottom padding of 4 reserves room for that ledge.
  const ui::Color edge = passed ? MVColor::leaf : MVColor::dawnLine;
  const ui::Shape card = ui::RoundedRectangle(28);
  ui::View v =
      ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 14}, std::move(parts))
          .padding({.top = 22, .leading = 20, .bottom = 22, .trailing = 20})
          .frame({.maxWidth = ui::infinity})
          .background(ui::fill(card, MVColor::surface))
          .overlay(ui::strokeBorder(card, edge, 2))
          .background(ui::fill(card, edge).offset(0, 4), ui::Alignment::top())
          .padding(ui::Edges::only(ui::Edge::bottom), 4);
  // Stays an empty view until the line has passed, so the overlay is always there and the check
  // mark can enter through its transition.
  ui::View badge;
  if (passed)
    badge = internal::checkMark(15, 34).offset(6, -10).transition(
        ui::Transition::scaled(0.00001).combined(ui::Transition::opacity()));
  // The animation is attached outside the overlay, so it covers the badge as well as the change of
  // edge colour.
  return v.overlay(badge, ui::Alignment::topTrailing())
      .animation(MVMotion::pop, passed)
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(joinedWords(words));
}

}  // namespace MarvaneSettings
