/*
 * Turns one thread action into a face of glyph and words and decides how it responds to a press.
 * The body builds the face first, taking the bounce motion from the environment, then wraps it in
 * a plain button, a menu button or nothing, and last adds what assistive technology reads. No
 * state is kept here: the glyph, ink and animations follow the action passed in, so a press
 * changes the look once the caller supplies a new action.
 */
#include "agent/screens/threads/thread_action_button.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/threads/thread_icon.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/screens/threads/internal/helpful_bounce.hpp"
#include "agent/ui/accessibility.hpp"
#include "agent/ui/menu_button.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

using Kind = MVThreadAction::Kind;
using Look = MVThreadActionButton::Look;

// Padding on both sides of the face. The post row's bleed of -8 cancels it at the row's ends, so
// the two values must change together.
constexpr double kActionSide = 8;
constexpr double kActionMinSide = 44;

MVThreadIcon actionIcon(const MVThreadAction& action) {
  switch (action.kind) {
    case Kind::helpful:
      // Helpful alone has a second glyph for its on state; the other kinds show it through the
      // ink.
      return action.on ? MVThreadIcon::helpfulOn : MVThreadIcon::helpful;
    case Kind::reply:
      return MVThreadIcon::reply;
    case Kind::share:
      return MVThreadIcon::share;
    case Kind::report:
      return MVThreadIcon::report;
    case Kind::more:
      return MVThreadIcon::more;
  }
  // Reached if kind holds a value outside the enumerators. With no default label in the switch, a
  // compiler can still warn when a new kind is not handled.
  return MVThreadIcon::more;
}

ui::Color actionInk(const MVThreadAction& action, Look look) {
  // On wins over the look, so a chosen action has the same ink under a post and under a reply.
  if (action.on) return MVColor::ink;
  return look == Look::post ? MVColor::text2 : MVColor::text3;
}

ui::View actionFace(const MVThreadAction& action, Look look, internal::BounceMotion motion) {
  const bool post = look == Look::post;
  const ui::Color ink = actionInk(action, look);
  ui::View glyph =
      MVThreadGlyph{actionIcon(action), post ? 18.0 : 16.0, MVThreadMetrics::glyphStroke, ink};
  // The bounce wraps the glyph alone and is keyed to the on state, so the words beside it do not
  // bounce and a change of count does not set it off.
  std::vector<ui::View> parts{internal::bouncingOnChange(std::move(glyph), action.on, motion)};
  if (action.kind != Kind::more)
    parts.push_back(threadType(ui::Text(MVThreadActionButton::labelText(action)),
                               post ? MVThreadType::action : MVThreadType::replyAction)
                        .foregroundStyle(ink)
                        .lineLimit(1)
                        .modifier(ui::numericTextTransition()));
  // Without words the face would be too narrow to press: an 18-point glyph plus 8 on each side
  // makes 34. The minimum brings it to 44; worded kinds keep their natural width.
  std::optional<double> minWidth;
  if (action.kind == Kind::more) minWidth = kActionMinSide;
  // The content shape follows the padding and the minimum frame, so it covers the full 44-point
  // height and not just the glyph and words.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = post ? 6.0 : 5.0},
                    std::move(parts))
      .padding(ui::Edges::horizontal(), kActionSide)
      .frame({.minWidth = minWidth, .minHeight = kActionMinSide})
      .fixedSize()
      .contentShape(ui::Rectangle())
      .animation(MVMotion::snapSpring, action.count);
}

// The menu lists every item in order; this menu draws no group dividers.
std::vector<ui::MenuItem> menuItems(const MVThreadAction& action) {
  std::vector<ui::MenuItem> items;
  items.reserve(action.menu.size());
  for (const auto& item : action.menu)
    items.push_back({.title = item.title,
                     .action = item.perform,
                     .destructive = item.destructive,
                     .systemImage = item.systemImage});
  return items;
}

// Speaks the title as the label and the count as the value, so "Helpful" and "12" are separate
// where the visible text joins them. Of the kinds, helpful alone can be announced as selected.
ui::View spoken(ui::View button, const MVThreadAction& action) {
  button = button.accessibilityLabel(action.title);
  if (action.kind == Kind::more) return button;
  // The trait is always applied (none when not chosen), so the bounce inside keeps its state.
  const bool selected = action.kind == Kind::helpful && action.on;
  return button.accessibilityValue(action.count.value_or(""))
      .accessibilityAddTraits(selected ? ui::AccessibilityTrait::selected
                                       : ui::AccessibilityTrait::none);
}

}  // namespace

std::string MVThreadActionButton::labelText(const MVThreadAction& action) {
  if (action.kind == Kind::more) return {};
  return action.count ? action.title + " " + *action.count : action.title;
}

ui::View MVThreadActionButton::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  ui::View face = actionFace(action, look, internal::bounceMotion(env));
  if (action.kind != Kind::more)
    return spoken(ui::Button(std::move(face), action.perform).buttonStyle(MVIconButtonStyle{}),
                  action);
  // With menus held still, or with no items to list, the face is drawn with its label but without
  // a button around it. Other kinds have already returned, so this setting does not affect them.
  if (env.get<mvThreadMenusStill>() || action.menu.empty()) return spoken(face, action);
  return spoken(ui::MenuButton(std::move(face), menuItems(action)).buttonStyle(MVIconButtonStyle{}),
                action);
}

}  // namespace MarvaneThreads
