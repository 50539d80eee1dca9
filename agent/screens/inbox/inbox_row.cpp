/*
 * Lays out one message as a lead, a text column, an optional picture and a trailing column, and
 * replaces their separate accessibility elements with one composed label. The button styles at the
 * end work with the row: the row style puts its pressed state into the environment, and the body
 * reads it back to pick the background. A lead with its own action becomes a button inside the
 * row, with a press style of its own.
 */
#include "agent/screens/inbox/inbox_row.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/screens/inbox/inbox_picture.hpp"
#include "agent/screens/inbox/internal/selection_tick.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneInbox {

using namespace MarvaneDesign;

namespace {

constexpr double kRowSpacing = 12;
// Applies before the vertical padding, so a row is at least 44 + 2 × 12 = 68 points high.
constexpr double kRowMinHeight = 44;
constexpr double kRowVertical = 12;
constexpr double kUnreadDot = 9;

ui::View leadSlot(const MVInboxRow& row) {
  const ui::View lead =
      MVInboxLead{.lead = row.lead, .ring = MVColor::surface, .tileArt = row.tileArt};
  // Without an action the lead stays a plain view, so a press on it belongs to the button around
  // the row.
  if (!row.onFace) return lead;
  return ui::Button(lead, row.onFace).buttonStyle(mvInboxFacePress());
}

ui::View textColumn(const MVInboxRow& row) {
  std::vector<ui::View> lines{ui::Text(row.title)
                                  .font(mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::subheadline))
                                  .foregroundStyle(MVColor::text)
                                  .lineLimit(2)};
  // The check must come first: it is false for an absent message, which makes the dereference
  // below valid.
  if (MVInboxRow::showsMessage(row.message))
    lines.push_back(ui::Text(*row.message)
                        .font(mvFont(MVFace::nunitoBold, 13, ui::TextStyle::footnote))
                        .lineSpacing(1.5)
                        .foregroundStyle(MVColor::text3)
                        .lineLimit(2));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                    std::move(lines))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

ui::View trailingColumn(const MVInboxRow& row) {
  std::vector<ui::View> items;
  if (!row.time.empty())
    items.push_back(ui::Text(row.time)
                        .font(mvFont(MVFace::nunitoExtraBold, 12, ui::TextStyle::caption))
                        .foregroundStyle(MVColor::text3)
                        .lineLimit(1)
                        .fixedSize());
  if (row.unread)
    items.push_back(ui::fill(ui::Circle(), MVColor::brand)
                        .frame(kUnreadDot, kUnreadDot)
                        .accessibilityIdentifier("unread-dot"));
  // The row centres its items, so this column stretches to the full height and aligns to the top
  // to keep the time up there. With no time and nothing unread it is still added, only without
  // items.
  return ui::VStack({.alignment = ui::HorizontalAlignment::trailing(), .spacing = 8},
                    std::move(items))
      .padding(ui::Edges::only(ui::Edge::top), 2)
      .frame({.maxHeight = ui::infinity, .alignment = ui::Alignment::top()});
}

// Title, message when shown and time, each when not empty, joined by a full stop.
std::string spokenLabel(const MVInboxRow& row) {
  std::string label;
  // Puts the separator before a part only when something precedes it. "Ann", no message and "2h"
  // give "Ann. 2h"; an empty title leaves no stray stop at the front.
  const auto add = [&label](const std::string& part) {
    if (part.empty()) return;
    if (!label.empty()) label += ". ";
    label += part;
  };
  add(row.title);
  if (MVInboxRow::showsMessage(row.message)) add(*row.message);
  add(row.time);
  return label;
}

}  // namespace

bool MVInboxRow::isSpecialPair(MVInboxGlyph glyph, MVInboxAccent accent) {
  return glyph == MVInboxGlyph::sparkle || glyph == MVInboxGlyph::quote ||
         (glyph == MVInboxGlyph::shield && accent == MVInboxAccent::success);
}

bool MVInboxRow::showsMessage(const std::optional<std::string>& message) {
  // An absent message stops at the first test, so it is never dereferenced. A message of spaces
  // alone trims to nothing and counts as not shown.
  return message && !platform::text::trimmed(*message).empty();
}

ui::View MVInboxRow::body(ui::Context& ctx) const {
  // Set by RowPress below when the row sits in a button with that style.
  const bool pressed = ctx.environment().get<mvInboxRowPressed>();
  std::vector<ui::View> items{leadSlot(*this), textColumn(*this)};
  if (image) items.push_back(MVInboxPicture{*image});
  items.push_back(trailingColumn(*this));
  // The background comes after both paddings, so the pressed colour fills the whole row. The
  // rectangular content shape makes the gaps between items pressable too.
  ui::View row = ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = kRowSpacing},
                            std::move(items))
                     .frame({.minHeight = kRowMinHeight})
                     .padding(ui::Edges::horizontal(), inset)
                     .padding(ui::Edges::vertical(), kRowVertical)
                     .background(ui::View(pressed ? MVColor::sunk : MVColor::surface))
                     .animation(MVMotion::quick, pressed)
                     .contentShape(ui::Rectangle())
                     .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
                     .accessibilityLabel(spokenLabel(*this))
                     .accessibilityValue(unread ? newLabel : std::string());
  // The children are ignored by assistive technologies, so the lead's button can't be reached
  // there; this named action offers the same function.
  if (onFace) row = row.accessibilityAction(faceLabel, onFace);
  return row;
}

namespace {

// Draws no pressed look itself. It passes the state down through the environment, because the
// label is an opaque view whose background only the row can change.
struct RowPress {
  ui::View label;
  bool pressed = false;
  ui::View body(ui::Context&) const {
    return label.environment<mvInboxRowPressed>(pressed).modifier(internal::tickOnPress(pressed));
  }
};

// Scales the lead alone and leaves the row's environment value untouched, so holding the lead
// doesn't by itself darken the row.
struct FacePress {
  ui::View label;
  bool pressed = false;
  ui::View body(ui::Context&) const {
    const double scale = pressed ? 0.92 : 1;
    return label.contentShape(ui::Rectangle())
        .scaleEffect(scale, scale)
        .animation(ui::Animation::spring(0.3, 0.55), pressed)
        .modifier(internal::tickOnPress(pressed));
  }
};

}  // namespace

ui::ButtonStyle mvInboxRowPress() {
  return [](const ui::ButtonConfiguration& c) { return ui::View(RowPress{c.label, c.isPressed}); };
}

ui::ButtonStyle mvInboxFacePress() {
  return [](const ui::ButtonConfiguration& c) { return ui::View(FacePress{c.label, c.isPressed}); };
}

}  // namespace MarvaneInbox
