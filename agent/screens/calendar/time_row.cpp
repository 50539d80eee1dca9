/*
 * Lays out one schedule line from its badge to its optional remove button and draws the panel
 * around it. The pieces are gathered in a list because the tag and the button may be absent. The
 * row keeps no state: the highlight, the handlers and the two time views all come from the caller.
 */
#include "agent/screens/calendar/time_row.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneCalendar {

using namespace MarvaneDesign;

namespace {

constexpr double kTimeRowRadius = 14;
constexpr double kTimeRowMinHeight = 56;

ui::View numberBadge(int number) {
  return ui::Text(std::to_string(number))
      .font(mvFont(MVFace::nunitoBlack, 12, ui::TextStyle::caption))
      .foregroundStyle(MVColor::ink)
      .frame(24, 24)
      .background(ui::fill(ui::Circle(), MVColor::brandTint))
      .accessibilityHidden();
}

ui::View rowWord(const std::string& word) {
  return mvText(ui::Text(word), MVTextStyle::label).foregroundStyle(MVColor::text3);
}

ui::View tagChip(const std::string& tag) {
  return mvText(ui::Text(tag), MVTextStyle::caption)
      .foregroundStyle(MVColor::text2)
      .lineLimit(1)
      .padding({.top = 3, .leading = 8, .bottom = 3, .trailing = 8})
      .background(ui::fill(ui::RoundedRectangle(7), MVColor::lineSoft));
}

// The circle is 28 wide, but the outer frame and its rectangular content shape make the whole 36
// by 36 square clickable.
ui::View removeKey(const MVWideTimeRow& row) {
  ui::View face = ui::Symbol("xmark")
                      .font(mvSystemFont(11, ui::FontWeight::heavy))
                      .foregroundStyle(MVColor::text2)
                      .frame(28, 28)
                      .background(ui::fill(ui::Circle(), MVColor::surface))
                      .frame(36, 36)
                      .contentShape(ui::Rectangle());
  return ui::Button(std::move(face), row.onRemove)
      .buttonStyle([](const ui::ButtonConfiguration& c) { return c.label; })
      .accessibilityLabel(row.removeLabel);
}

}  // namespace

ui::View MVWideTimeRow::body(ui::Context&) const {
  std::vector<ui::View> items{numberBadge(number), rowWord(fromWord), from, rowWord(toWord), to};
  // Presence decides, not content: a tag that is set gets a chip whatever its text.
  if (tag) items.push_back(tagChip(*tag));
  // Takes up the spare width, which pushes the length and the remove button to the trailing edge,
  // and keeps at least 8 in a narrow row.
  items.push_back(ui::Spacer(8));
  items.push_back(mvText(ui::Text(length), MVTextStyle::caption)
                      .foregroundStyle(MVColor::text3)
                      .lineLimit(1)
                      .fixedSize());
  if (onRemove) items.push_back(removeKey(*this));
  const ui::Shape panel = ui::RoundedRectangle(kTimeRowRadius);
  // The remove button has 4 of clear space around its circle, so a trailing padding of 6 puts the
  // circle 10 from the edge; without the button the length text gets 14. The animation is tied to
  // highlighted, so it runs when that value changes.
  ui::View row =
      ui::HStack({.spacing = 10}, std::move(items))
          .padding({.top = 8, .leading = 12, .bottom = 8, .trailing = onRemove ? 6.0 : 14.0})
          .frame({.minHeight = kTimeRowMinHeight})
          .background(ui::fill(panel, MVColor::sunk))
          .overlay(ui::strokeBorder(panel, highlighted ? MVColor::brand : MVColor::lineSoft,
                                    highlighted ? 2 : 1))
          .animation(MVMotion::snap, highlighted)
          .accessibilityElement(ui::AccessibilityChildBehavior::contain);
  return onHover ? row.onHover(onHover) : row;
}

}  // namespace MarvaneCalendar
