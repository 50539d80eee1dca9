/*
 * Builds four independent pieces that share the kit's colours and text styles and keep no state of
 * their own. The note and the status mark are plain drawings made from their fields. The choice
 * tile is a button that reports presses and shows the selection it was given, so its look changes
 * when the caller passes a new value. Symbols and marks are hidden from assistive technologies,
 * which leaves the texts and traits to carry the meaning.
 */
#include "agent/kit/design/controls/status_pieces.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneDesign {

// Night is the case that leaves the switch, so the return at the end covers it and also any value
// outside the enum.
MVHueColors noteColors(MVIconTile::Hue hue) {
  using Hue = MVIconTile::Hue;
  switch (hue) {
    case Hue::brand:
      return {MVColor::brandWash, MVColor::brandInk};
    case Hue::leaf:
      return {MVColor::leafTint, MVColor::leafInk};
    case Hue::sun:
      return {MVColor::sunTint, MVColor::sunInk};
    case Hue::coral:
      return {MVColor::coralTint, MVColor::coralInk};
    case Hue::sky:
      return {MVColor::skyTint, MVColor::skyInk};
    case Hue::night:
      break;
  }
  return {MVColor::night800, MVColor::night300};
}

ui::View MVNote::body(ui::Context&) const {
  const MVHueColors c = noteColors(hue);
  // Top alignment keeps the symbol beside the title when the line below wraps. The ink colours
  // symbol and title, while the line stays in the secondary text colour.
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::top(), .spacing = 12},
             {ui::Symbol(systemImage)
                  .font(mvSystemFont(16, ui::FontWeight::semibold))
                  .foregroundStyle(c.ink)
                  .accessibilityHidden(),
              ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                         {mvTextStyle(ui::Text(title), MVTextStyle::label).foregroundStyle(c.ink),
                          mvTextStyle(ui::Text(line), MVTextStyle::body)
                              .foregroundStyle(MVColor::text2)})})
      .padding(16)
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .background(ui::fill(ui::RoundedRectangle(20), c.tint).accessibilityIdentifier("note"))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

ui::View MVStatusMark::body(ui::Context&) const {
  // The border is stroked inside the circle, so the ring fills exactly 26 by 26 points. The other
  // two states use the same frame, so a change of state does not shift the row around the mark.
  const ui::View ring = ui::strokeBorder(ui::Circle(), MVColor::line, 2).frame(26, 26);
  ui::View mark;
  switch (state) {
    case State::on:
      mark = ui::Symbol("checkmark")
                 .font(mvSystemFont(13, ui::FontWeight::black))
                 .foregroundStyle(ui::Color::white())
                 .frame(26, 26)
                 .background(ui::fill(ui::Circle(), MVColor::leaf));
      break;
    case State::off:
      mark = ring;
      break;
    // The same ring as for off, with a minus inside it, so the state can be told apart without
    // relying on colour.
    case State::unavailable:
      mark = ui::Symbol("minus")
                 .font(mvSystemFont(12, ui::FontWeight::black))
                 .foregroundStyle(MVColor::text3)
                 .frame(26, 26)
                 .overlay(ring);
      break;
  }
  return mark.accessibilityHidden();
}

ui::View MVChoiceTile::body(ui::Context&) const {
  // One shape serves the face, the edge and the press area, so the three keep the same outline if
  // the radius changes.
  const ui::Shape shape = ui::RoundedRectangle(20);
  // The spacer pushes symbol and title to the leading side of the stretched tile. Selection
  // changes only colours here, so a tile keeps its size when chosen.
  ui::View label =
      ui::HStack({.spacing = 8}, {ui::Symbol(systemImage)
                                      .font(mvSystemFont(14, ui::FontWeight::semibold))
                                      .accessibilityHidden(),
                                  mvTextStyle(ui::Text(title), MVTextStyle::label)
                                      .multilineTextAlignment(ui::TextAlignment::leading),
                                  ui::Spacer(0)})
          .foregroundStyle(isSelected ? MVColor::brandInk : MVColor::text)
          .padding(ui::Edges::horizontal(), 12)
          .frame({.maxWidth = ui::infinity, .minHeight = 56})
          .background(ui::fill(shape, isSelected ? MVColor::brandWash : MVColor::surface)
                          .accessibilityIdentifier("choice-face"))
          .overlay(ui::strokeBorder(shape, isSelected ? MVColor::brand : MVColor::line, 2)
                       .accessibilityIdentifier("choice-edge"))
          .contentShape(shape);
  // The closure keeps its own copy of the action and does not refer to the tile. An empty action
  // is allowed and makes the press do nothing.
  auto run = action;
  // The tick hangs on the selection and not on the press: a press that the caller answers without
  // changing the selection stays silent, and a change made elsewhere ticks as well.
  ui::View tile = ui::Button(label, [run] {
                    if (run) run();
                  }).buttonStyle([](const ui::ButtonConfiguration& c) {
                      return c.label;
                    }).modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, isSelected));
  // The same structure either way, so the tick sees the value change.
  return tile.accessibilityAddTraits(isSelected ? ui::AccessibilityTrait::selected
                                                : ui::AccessibilityTrait::none);
}

// Wrapping the text in a combined element gives the heading trait a single element to sit on.
ui::View MVSectionLabel(std::string title) {
  return ui::HStack({.spacing = 6}, {mvTextStyle(ui::Text(std::move(title)), MVTextStyle::overline)
                                         .foregroundStyle(MVColor::text3)})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine)
      .accessibilityAddTraits(ui::AccessibilityTrait::header);
}

}  // namespace MarvaneDesign
