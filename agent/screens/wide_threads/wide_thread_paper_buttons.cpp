/*
 * Builds the cancel and action buttons as a group, with the action's behaviour derived from a
 * single state value. Cancel ignores that state, so Escape and a click on it still work while the
 * action runs. The action's state decides separately on its shortcut, its disabled flag, its hit
 * testing and what is spoken.
 */
#include "agent/screens/wide_threads/wide_thread_paper_buttons.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/screens/wide_threads/wide_thread_quiet_button_style.hpp"
#include "agent/ui/keyboard.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

using PaperState = MVWideThreadPrimaryFace::State;

constexpr double kPaperCancelSide = 16;
constexpr double kPaperCancelHeight = 34;

// The padding and minimum height belong to the label, so they are part of the button's face and
// not space around it.
ui::View cancelButton(const MVWideThreadPaperButtons& buttons) {
  return ui::Button(threadType(ui::Text(buttons.cancel), MVThreadType::barAction)
                        .foregroundStyle(MVColor::text2)
                        .lineLimit(1)
                        .fixedSize()
                        .padding(ui::Edges::horizontal(), kPaperCancelSide)
                        .frame({.minHeight = kPaperCancelHeight}),
                    buttons.onCancel)
      .buttonStyle(MVWideThreadQuietButtonStyle{})
      .modifier(ui::keyboardShortcut({.key = "Escape"}));
}

ui::View actionButton(const MVWideThreadPaperButtons& buttons, const ui::EnvironmentValues& env) {
  ui::View button =
      ui::Button(MVWideThreadPrimaryFace{.title = buttons.action, .state = buttons.state},
                 buttons.onAction)
          .buttonStyle(MVIconButtonStyle{});
  // The keys reach the action only while it can act: while busy it is not disabled (its face
  // keeps its look), so a shortcut on it would post a second time.
  if (buttons.state == PaperState::on)
    button = button.modifier(ui::keyboardShortcut({.key = "Return", .command = true}));
  const bool off = buttons.state == PaperState::off;
  // Off is disabled outright. Busy stays enabled but ignores clicks and has no shortcut, so both
  // ways in are closed while it keeps its look. The hint is spoken only when off, and is empty if
  // the caller gave none.
  return button.disabled(off)
      .allowsHitTesting(buttons.state != PaperState::busy)
      .accessibilityLabel(buttons.action)
      .accessibilityValue(MVWideThreadPrimaryFace::spokenValue(buttons.state, env))
      .accessibilityHint(off ? buttons.hint.value_or("") : std::string());
}

}  // namespace

ui::View MVWideThreadPaperButtons::body(ui::Context& ctx) const {
  return ui::Group({cancelButton(*this), actionButton(*this, ctx.environment())});
}

}  // namespace MarvaneWideThreads
