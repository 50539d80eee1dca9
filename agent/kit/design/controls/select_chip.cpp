/*
 * Draws two choice controls whose selected state belongs to the caller. A press only runs the
 * callback; the new look comes when the caller builds the control again with a changed selection.
 * The chip hands its face to the lip press style, with colours chosen by state, while the segment
 * tray builds one button per option and raises the one whose position matches. Both animate on the
 * selected value.
 */
#include "agent/kit/design/controls/select_chip.hpp"

#include <utility>

#include "agent/kit/design/controls/lip_press.hpp"
#include "agent/kit/design/controls/plain_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneDesign {

namespace {

ui::Font choiceFont() { return mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::callout); }

// The two variants differ only in colours. Radius and depth are the same, so choosing a chip does
// not alter its measures.
LipPress chipPress(bool selected) {
  return selected ? LipPress{.face = MVColor::brandWash,
                             .lip = MVPalette::brand600,
                             .radius = 14,
                             .border = MVPalette::brand500,
                             .depth = 3,
                             .ticks = true}
                  : LipPress{.face = MVColor::surface,
                             .lip = MVColor::line,
                             .radius = 14,
                             .border = MVColor::line,
                             .depth = 3,
                             .ticks = true};
}

// The position must be a valid index into the options, since it is used without a check here; the
// loop in the tray's body guarantees that.
ui::View segmentAt(const MVSegment& segment, int position) {
  const bool chosen = position == segment.selected;
  ui::View label = ui::Text(segment.options[static_cast<std::size_t>(position)])
                       .font(choiceFont())
                       .foregroundStyle(chosen ? MVColor::ink : MVColor::text3)
                       .lineLimit(1)
                       .modifier(ui::minimumScaleFactor(0.75))
                       .padding(ui::Edges::horizontal(), 6)
                       .frame({.maxWidth = ui::infinity, .minHeight = 38});
  // The raised face is a background added after the label's frame is set, so the chosen segment
  // takes no more room than its neighbours.
  if (chosen)
    label = label.background(LipShape{.shape = ui::RoundedRectangle(12),
                                      .face = MVColor::surface,
                                      .lip = MVColor::line,
                                      .borderWidth = 2,
                                      .depth = 2});
  // The closure owns a copy of the callback and of the position, so it holds no reference to the
  // segment.
  const ui::View button =
      ui::Button(label.contentShape(ui::Rectangle()), [onSelect = segment.onSelect, position] {
        // Calling an empty std::function throws, so a tray without a callback ignores presses.
        if (onSelect) onSelect(position);
      }).buttonStyle(plainPress);
  return button.accessibilityAddTraits(chosen ? ui::AccessibilityTrait::selected
                                              : ui::AccessibilityTrait::none);
}

}  // namespace

ui::View MVSelectChip::body(ui::Context&) const {
  std::vector<ui::View> parts;
  if (systemImage)
    parts.push_back(ui::Symbol(*systemImage).font(mvSystemFont(15, ui::FontWeight::bold)));
  parts.push_back(ui::Text(title).font(choiceFont()).lineLimit(1));
  ui::View label =
      ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 6}, std::move(parts))
          .foregroundStyle(selected ? MVColor::ink : MVColor::text)
          .padding(ui::Edges::horizontal(), 14);
  label = fillWidth ? label.frame({.maxWidth = ui::infinity, .minHeight = 44})
                    : label.frame({.minHeight = 44});
  // The trait is given whether chosen or not, so the chip keeps one shape and its animation
  // sees the change.
  return ui::Button(label.contentShape(ui::RoundedRectangle(14)), action)
      .buttonStyle(chipPress(selected))
      .padding(ui::Edges::only(ui::Edge::bottom), 3)
      .animation(MVMotion::quick, selected)
      .accessibilityAddTraits(selected ? ui::AccessibilityTrait::selected
                                       : ui::AccessibilityTrait::none);
}

ui::View MVSegment::body(ui::Context&) const {
  std::vector<ui::View> segments;
  // Each segment is identified by its position, so a renamed option keeps its identity. An empty
  // list gives an empty tray.
  for (std::size_t i = 0; i < options.size(); ++i)
    segments.push_back(segmentAt(*this, static_cast<int>(i)).id(i));
  // The tray's radius of 16 less its padding of 4 gives the segments' 12, which keeps the corners
  // concentric. The extra 2 points below match the raised segment's depth. The tick follows the
  // selected value and not the press, so pressing the chosen segment again calls back without a
  // tick.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 4},
                    std::move(segments))
      .padding(4)
      .padding(ui::Edges::only(ui::Edge::bottom), 2)
      .background(ui::fill(ui::RoundedRectangle(16), MVColor::sunk))
      .animation(MVMotion::quick, selected)
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, selected));
}

}  // namespace MarvaneDesign
