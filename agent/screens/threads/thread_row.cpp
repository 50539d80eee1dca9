/*
 * Draws one thread as a leading-aligned column with a single press layer behind it. The words and
 * plain pills let touches through and are hidden from accessibility, so a press on them lands on
 * the layer, whose label speaks for them. The place pill, the action strip and the more menu sit
 * in front and take their own presses. The body starts with the byline and the title, then appends
 * the optional parts that have something to show. Sort priorities set the reading order: 2 for the
 * layer, 1 for the place, -1 for the more menu.
 */
#include "agent/screens/threads/thread_row.hpp"

#include <utility>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/controls/flow.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/threads/alias_mark.hpp"
#include "agent/kit/threads/reach_shape.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/screens/threads/thread_row_actions.hpp"
#include "agent/ui/accessibility_adjusting.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/menu_button.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kRowSpacing = 8;
constexpr double kRowTopBottom = 12;
constexpr double kRowSide = 16;
constexpr int kRowLines = 3;
constexpr double kBylineSpacing = 4;
constexpr double kBylineHeight = 24;
// The more button's touch size. The byline gives it 44 - 12 = 32 by 44 - 20 = 24, which matches
// kBylineHeight, so the button does not make the line taller; moreReach adds the 12 and 20 back
// for touches.
constexpr double kMoreFace = 44;
constexpr double kRowPillSpacing = 4;
constexpr double kRowPillSide = 10;
constexpr double kRowPillTopBottom = 4;
constexpr double kRowPillHeight = 24;
// Half of kRowPillHeight, so a one-line pill has fully round ends; a pill that wraps grows taller
// and keeps 12-point corners.
constexpr double kRowPillRadius = 12;
// Added above and below the place pill: 24 + 10 + 10 gives a 44-point touch height.
constexpr double kPlaceReach = 10;

// The wash of the whole row while held: in over 0.12 s, out over 0.2, a tick as it begins.
struct MVThreadRowPress {
  ui::View operator()(const ui::ButtonConfiguration& configuration) const {
    const bool pressed = configuration.isPressed;
    // The label is stretched before the wash and the touch shape are applied, so both cover the
    // whole area given to the button.
    return configuration.label.frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
        .background(ui::fill(ui::Rectangle(), MVThreadColor::pressWash).opacity(pressed ? 1 : 0))
        .contentShape(ui::Rectangle())
        .animation(ui::Animation::timingCurve(0.2, 0, 0, 1, pressed ? 0.12 : 0.2), pressed)
        .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, pressed,
                                      [](const bool&, const bool& now) { return now; }));
  }
};

// Fixed size and the raised layout priority keep these words whole in a tight byline; the alias
// has neither, so it is the part that gets cut short.
ui::View muted(const std::string& text) {
  return threadType(ui::Text(text), MVThreadType::meta)
      .foregroundStyle(MVColor::text3)
      .lineLimit(1)
      .fixedSize()
      .layoutPriority(1);
}

// The face's whole 44 points take presses, also where they pass the byline's frame: 10 above
// and below and 12 on the trailing side, which a right-to-left layout puts at the left.
ui::Shape moreReach(ui::LayoutDirection direction) {
  const bool leftward = direction == ui::LayoutDirection::rightToLeft;
  // For a 32 by 24 frame at the origin this spans x 0 to 44, or -12 to 32 when leftward, and y -10
  // to 34. The middle is then at x 22 or 10 instead of 16, which is where the shift of 6 or -6 in
  // moreMenu comes from. Change these numbers together.
  return ui::PathShape("thread-row-more", [leftward](const ui::Rect& r) {
    ui::Path path;
    path.addRect({leftward ? r.x - 12 : r.x, r.y - 10, r.width + 12, r.height + 20});
    return path;
  });
}

ui::View moreMenu(const MVThreadRowMore& more, bool still, ui::LayoutDirection direction) {
  // The glyph sits where the middle of its 44-point face falls, 6 past the middle of the 32 by
  // 24 it takes in the byline; the face's reach (inside the button) takes the rest.
  const double shift = direction == ui::LayoutDirection::rightToLeft ? -6 : 6;
  // The offset moves the drawing without changing the layout. The touch shape must follow the
  // frame, because it grows the rectangle it is given by fixed amounts.
  const auto face = ui::View(MVThreadGlyph{MVThreadIcon::more, 20, 1.8, MVColor::text3})
                        .offset(shift, 0)
                        .frame(kMoreFace - 12, kMoreFace - 20)
                        .contentShape(moreReach(direction));
  ui::View shown = face;
  // With still menus or no items the glyph is drawn without a button, so it keeps its place and
  // label but opens nothing.
  if (!still && !more.items.empty()) {
    std::vector<ui::MenuItem> items;
    for (const auto& item : more.items)
      items.push_back({.title = item.title,
                       .action = item.perform,
                       .destructive = item.destructive,
                       .systemImage = item.systemImage});
    shown = ui::MenuButton(face, std::move(items)).buttonStyle(MVIconButtonStyle{});
  }
  return shown.accessibilityLabel(more.label).modifier(ui::accessibilitySortPriority(-1));
}

ui::View byline(const MVThreadRow& row, const ui::EnvironmentValues& env) {
  // An alias of spaces alone counts as blank: its text and the dot after it are left out, while
  // the mark is still drawn.
  const bool named = !platform::text::trimmed(row.alias).empty();
  std::vector<ui::View> who{ui::View(MVAliasMark{row.alias, MVAliasMark::Size::post, std::nullopt})
                                .padding(ui::Edges::only(ui::Edge::trailing), 4)};
  if (named)
    who.push_back(threadType(ui::Text(row.alias), MVThreadType::name)
                      .foregroundStyle(MVColor::text2)
                      .lineLimit(1));
  if (row.time) {
    // A dot goes in just when something stands before it. With a blank alias, a time of "2 h" and
    // a public label, the line reads mark, "2 h", dot, globe.
    if (named) who.push_back(muted("\xC2\xB7"));
    who.push_back(muted(*row.time));
  }
  if (row.publicLabel) {
    if (named || row.time) who.push_back(muted("\xC2\xB7"));
    who.push_back(
        ui::View(MVThreadGlyph{MVThreadIcon::globe, 14, 1.8, MVColor::text3}).layoutPriority(1));
  }
  // The names let touches fall through to the press layer and stay silent, since the row's label
  // reads them. The more menu is added outside this group so that it keeps its own touches and
  // label; the spacer pushes it to the trailing edge.
  std::vector<ui::View> line{ui::HStack({.spacing = kBylineSpacing}, std::move(who))
                                 .allowsHitTesting(false)
                                 .accessibilityHidden(),
                             ui::Spacer(0)};
  if (row.more)
    line.push_back(moreMenu(*row.more, env.get<mvThreadMenusStill>(), env.layoutDirection));
  return ui::HStack({.spacing = kBylineSpacing}, std::move(line))
      .frame({.maxWidth = ui::infinity,
              .minHeight = kBylineHeight,
              .alignment = ui::Alignment::leading()});
}

ui::View rowPill(const std::string& text, std::optional<MVThreadIcon> glyph) {
  std::vector<ui::View> parts;
  if (glyph)
    parts.push_back(threadGlyphOnBaseline(
        ui::View(MVThreadGlyph{*glyph, MVThreadMetrics::pillGlyph, 1.8, MVColor::text2}),
        threadTypeSpec(MVThreadType::tag).size));
  // Width may shrink but height may not, so a long name wraps inside the pill instead of being cut
  // off.
  parts.push_back(threadType(ui::Text(text), MVThreadType::tag)
                      .foregroundStyle(MVColor::text2)
                      .fixedSize({.horizontal = false, .vertical = true}));
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = kRowPillSpacing},
             std::move(parts))
      .padding({.top = kRowPillTopBottom,
                .leading = kRowPillSide,
                .bottom = kRowPillTopBottom,
                .trailing = kRowPillSide})
      .frame({.minHeight = kRowPillHeight})
      .background(ui::fill(ui::RoundedRectangle(kRowPillRadius), MVThreadColor::boxFill));
}

// The reach is set on the button's label, so the extra 10 points above and below count as part of
// the button while the drawn pill keeps its size.
ui::View placePill(const MVThreadRowPlace& place) {
  return ui::Button(
             rowPill(place.name, std::nullopt)
                 .contentShape(MVReachShape{.top = kPlaceReach, .bottom = kPlaceReach}.shape()),
             place.action)
      .buttonStyle(MVIconButtonStyle{})
      .accessibilityLabel(place.label)
      .modifier(ui::accessibilitySortPriority(1));
}

// Words the row shows but does not read: its label says them.
ui::View shownWords(const std::string& text, MVThreadType role, const ui::Color& color) {
  return threadType(ui::Text(text), role)
      .foregroundStyle(color)
      .lineLimit(kRowLines)
      .multilineTextAlignment(ui::TextAlignment::leading)
      .fixedSize({.horizontal = false, .vertical = true})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .allowsHitTesting(false)
      .accessibilityHidden();
}

// The place comes first and stays pressable; the other pills are display alone and pass touches to
// the row behind. Both gaps of the flow equal the column's spacing, so wrapped lines of pills are
// spaced like the row's other parts.
ui::View placeAndPills(const MVThreadRow& row) {
  std::vector<ui::View> items;
  if (row.place) items.push_back(placePill(*row.place));
  for (const auto& pill : row.pills)
    items.push_back(rowPill(pill.text, pill.glyph).allowsHitTesting(false).accessibilityHidden());
  return ui::LayoutView(MVThreadFlow(kRowSpacing, kRowSpacing), std::move(items))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

// The clear layer carries the row's label in both cases. Without an action it is a plain
// accessibility element instead of a button, so the row is still read but not offered as something
// to press.
ui::View pressLayer(const MVThreadRow& row) {
  const ui::View layer =
      row.action ? ui::Button(ui::Color::clear(), row.action).buttonStyle(MVThreadRowPress{})
                 : ui::View(ui::Color::clear())
                       .accessibilityElement(ui::AccessibilityChildBehavior::ignore);
  return layer.accessibilityLabel(row.label).modifier(ui::accessibilitySortPriority(2));
}

}  // namespace

ui::View MVThreadRow::body(ui::Context& ctx) const {
  std::vector<ui::View> column{byline(*this, ctx.environment()),
                               shownWords(title, MVThreadType::cardTitle, MVColor::text)};
  if (place || !pills.empty()) column.push_back(placeAndPills(*this));
  if (excerpt && !excerpt->empty())
    column.push_back(shownWords(*excerpt, MVThreadType::excerpt, MVColor::text3));
  // An empty strip would still be a child of the column and add another 8 points of spacing, hence
  // the check. The same holds for the pills and the excerpt above.
  if (helpful || replies || share)
    column.push_back(ui::View(MVThreadRowActions{helpful, replies, share}));
  // The press layer is attached after the padding, so the margins respond and show the wash too.
  // Containing the children keeps the layer, place, actions and menu as separate elements, which
  // their sort priorities depend on.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = kRowSpacing},
                    std::move(column))
      .padding(ui::Edges::vertical(), kRowTopBottom)
      .padding(ui::Edges::horizontal(), kRowSide)
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .background(pressLayer(*this))
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

}  // namespace MarvaneThreads
