/*
 * Parts the caller's actions into capsules at the leading end and one menu button at the trailing
 * end. `body` walks the list once, turns each plain action into a `capsule` and holds the first
 * `more` back until the spacer is in. The mark and the count come from the actions themselves, and
 * the glyph and the text move when those values differ from the build before.
 */
#include "agent/screens/wide_threads/wide_thread_actions.hpp"

#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/threads/thread_icon.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/screens/threads/internal/helpful_bounce.hpp"
#include "agent/screens/threads/thread_action_button.hpp"
#include "agent/screens/wide_threads/wide_thread_capsule_style.hpp"
#include "agent/screens/wide_threads/wide_thread_more_button.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

using WideKind = MVThreadAction::Kind;

constexpr double kWideActionsSpacing = 8;
constexpr double kWideCapsuleGlyph = 16;
constexpr double kWideCapsuleSpacing = 7;

// The switch has no default, so a compiler can warn when a new kind is left out. `body` takes
// `more` out before it calls `capsule`, so the last return serves as the fallback.
MVThreadIcon capsuleIcon(const MVThreadAction& action) {
  switch (action.kind) {
    case WideKind::helpful:
      return action.on ? MVThreadIcon::helpfulOn : MVThreadIcon::helpful;
    case WideKind::reply:
      return MVThreadIcon::reply;
    case WideKind::share:
      return MVThreadIcon::share;
    case WideKind::report:
      return MVThreadIcon::report;
    case WideKind::more:
      break;
  }
  return MVThreadIcon::more;
}

ui::View capsule(const MVThreadAction& action, const ui::EnvironmentValues& env) {
  const ui::Color ink = action.on ? MVColor::ink : MVColor::text2;
  ui::View glyph =
      MVThreadGlyph{capsuleIcon(action), kWideCapsuleGlyph, MVThreadMetrics::glyphStroke, ink};
  // The two motions watch different values: the glyph bounces when `on` changes and the spring
  // runs when `count` changes, so a new count alone leaves the glyph at rest.
  const ui::View face =
      ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = kWideCapsuleSpacing},
                 {MarvaneThreads::internal::bouncingOnChange(
                      std::move(glyph), action.on, MarvaneThreads::internal::bounceMotion(env)),
                  threadType(ui::Text(MarvaneThreads::MVThreadActionButton::labelText(action)),
                             MVThreadType::action)
                      .foregroundStyle(ink)
                      .lineLimit(1)
                      .modifier(ui::numericTextTransition())})
          .animation(MVMotion::snapSpring, action.count);
  // Only a helpful mark is announced as selected; another kind with `on` set gets the ink and the
  // tint but not the trait.
  const bool selected = action.kind == WideKind::helpful && action.on;
  // The spoken label is the title alone and the count is the value, so "Helpful" with "12" is not
  // run together as one name. An action without a count has an empty value.
  return ui::Button(face, action.perform)
      .buttonStyle(MVWideThreadCapsuleStyle{.on = action.on})
      .accessibilityLabel(action.title)
      .accessibilityValue(action.count.value_or(""))
      .accessibilityAddTraits(selected ? ui::AccessibilityTrait::selected
                                       : ui::AccessibilityTrait::none);
}

}  // namespace

ui::View MVWideThreadActions::body(ui::Context& ctx) const {
  std::vector<ui::View> row;
  const MVThreadAction* more = nullptr;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (actions[i].kind == WideKind::more) {
      // The first `more` wins, and a later one is dropped altogether, since it does not become a
      // capsule either. The pointer stays good because `actions` is const here and is read before
      // the method returns.
      if (!more) more = &actions[i];
      continue;
    }
    row.push_back(capsule(actions[i], ctx.environment()).id(i));
  }
  // Added even when there is no `more`, this takes up the free width, which keeps the capsules
  // leading and sends the menu button to the far end.
  row.push_back(ui::Spacer(0));
  if (more) row.push_back(ui::View(MVWideThreadMoreButton{more->title, more->menu}));
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = kWideActionsSpacing},
                    std::move(row))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

}  // namespace MarvaneWideThreads
