/*
 * Arranges cancel, title and post in a row and offers it in two forms, with the title drawn or
 * only spoken, for the width to choose between. Each end also holds a hidden copy of the other
 * end's label, which gives both the same width and so centres what lies between. `state` drives
 * the capsule's colours, the spinner and whether the post button answers. The callbacks belong to
 * the caller, and the bar never changes the phase itself.
 */
#include "agent/screens/threads/thread_paper_bar.hpp"

#include <utility>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/pictures/media_pieces.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/ui/accessibility.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/keyboard.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

using Phase = MVThreadPaperBar::Phase;

constexpr double kBarGap = 8;
constexpr double kBarMinHeight = 52;
constexpr double kCancelInset = 8;
constexpr double kPostInset = 16;
constexpr double kKeyMinHeight = 44;
constexpr double kCapsuleSide = 16;
constexpr double kCapsuleTopBottom = 8;
constexpr double kCapsuleMinWidth = 64;
constexpr double kCapsuleMinHeight = 36;
constexpr double kPostSpinner = 20;

// Attached in the wide layout only, where a keyboard is at hand.
ui::View wideShortcut(ui::View button, const ui::KeyPress& key, bool wide) {
  return wide ? button.modifier(ui::keyboardShortcut(key)) : button;
}

// Split from its button so that the trailing end can use the same label, hidden, as a measure of
// width.
ui::View cancelLabel(const MVThreadPaperBar& bar) {
  return threadType(ui::Text(bar.cancel), MVThreadType::barAction)
      .foregroundStyle(MVColor::text2)
      .lineLimit(1)
      .fixedSize()
      .padding(ui::Edges::horizontal(), kCancelInset)
      .frame({.minHeight = kKeyMinHeight})
      .contentShape(ui::Rectangle());
}

// Busy keeps the brand fill and lays the spinner over a label at zero opacity, so the capsule does
// not change width between phases.
ui::View capsule(const MVThreadPaperBar& bar) {
  const bool off = bar.state == Phase::off;
  const bool busy = bar.state == Phase::busy;
  std::vector<ui::View> layers{threadType(ui::Text(bar.action), MVThreadType::tab)
                                   .foregroundStyle(off ? MVColor::text3 : MVColor::onBrand)
                                   .lineLimit(1)
                                   .fixedSize()
                                   .opacity(busy ? 0 : 1)};
  if (busy)
    layers.push_back(
        mvMediaSpinner(kPostSpinner, MVColor::onBrand).transition(ui::Transition::opacity()));
  // The fill is applied before the second height, so the capsule is drawn from 36 points high
  // while the touch area reaches at least 44.
  return ui::ZStack(std::move(layers))
      .padding(ui::EdgeInsets::symmetric(kCapsuleSide, kCapsuleTopBottom))
      .frame({.minWidth = kCapsuleMinWidth, .minHeight = kCapsuleMinHeight})
      .background(ui::fill(ui::Capsule(), off ? MVThreadColor::offFill : MVColor::brand))
      .frame({.minHeight = kKeyMinHeight})
      .contentShape(ui::Rectangle());
}

ui::View cancelButton(const MVThreadPaperBar& bar, bool wide) {
  auto button = ui::Button(cancelLabel(bar), bar.onCancel)
                    .buttonStyle(MVIconButtonStyle{})
                    .accessibilityLabel(bar.cancel);
  return wideShortcut(std::move(button), ui::cancelActionKey(), wide);
}

// The phases are refused in different ways. Off disables the button, while busy only stops
// touches, so the test inside the action is what holds back a shortcut or an assistive press
// during a post.
ui::View postButton(const MVThreadPaperBar& bar, bool wide, const std::string& loading) {
  const Phase phase = bar.state;
  // Only an action that is on posts, whatever asks: a press, the shortcut or assistive
  // technologies.
  auto post = [phase, onAction = bar.onAction] {
    // The callback may be unset, and calling an empty `std::function` would throw.
    if (phase == Phase::on && onAction) onAction();
  };
  // The spinner has no words of its own, so busy is spoken through the value. The hint is given
  // only when off.
  auto button = ui::Button(capsule(bar), std::move(post))
                    .buttonStyle(MVIconButtonStyle{})
                    .disabled(phase == Phase::off)
                    .allowsHitTesting(phase != Phase::busy)
                    .accessibilityLabel(bar.action)
                    .accessibilityValue(phase == Phase::busy ? loading : "")
                    .accessibilityHint(phase == Phase::off ? bar.hint.value_or("") : "");
  return wideShortcut(std::move(button), {.key = "Return", .command = true}, wide);
}

// The hidden capsule reserves the trailing end's width. If cancel with its insets takes 74 points
// and the capsule with its inset 80, both ends become 80 wide. The insets here must match those in
// `trailingEnd`, or the title drifts off centre.
ui::View leadingEnd(const MVThreadPaperBar& bar, bool wide) {
  return ui::ZStack(
      ui::Alignment::leading(),
      {cancelButton(bar, wide).padding(ui::Edges::only(ui::Edge::leading), kCancelInset),
       capsule(bar).padding(ui::Edges::only(ui::Edge::trailing), kPostInset).hidden()});
}

// The mirror of `leadingEnd`. The hidden copy is the bare label and not the cancel button, so no
// second Escape shortcut is attached.
ui::View trailingEnd(const MVThreadPaperBar& bar, bool wide, const std::string& loading) {
  return ui::ZStack(
      ui::Alignment::trailing(),
      {postButton(bar, wide, loading).padding(ui::Edges::only(ui::Edge::trailing), kPostInset),
       cancelLabel(bar).padding(ui::Edges::only(ui::Edge::leading), kCancelInset).hidden()});
}

// The fixed size makes the title ask for its full width instead of being cut short. Without it the
// row would seem to fit and the spoken form would never be chosen.
ui::View barTitle(const MVThreadPaperBar& bar) {
  return threadType(ui::Text(bar.title), MVThreadType::barTitle)
      .foregroundStyle(MVColor::text)
      .lineLimit(1)
      .fixedSize()
      .frame({.maxWidth = ui::infinity})
      .accessibilityAddTraits(ui::AccessibilityTrait::header);
}

// In place of a title that does not fit: nothing to see, the title still announced.
ui::View spokenTitle(const MVThreadPaperBar& bar) {
  // Keeps the flexible width, so that the two ends stay apart, and the header trait, so that the
  // bar can still be found by heading.
  return ui::fill(ui::Rectangle(), ui::Color::clear())
      .frame({.maxWidth = ui::infinity, .maxHeight = 1})
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(bar.title)
      .accessibilityAddTraits(ui::AccessibilityTrait::header);
}

}  // namespace

ui::View MVThreadPaperBar::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  const bool wide = env.get<mvLayout>() == MVLayout::wide;
  const std::string loading = kitWord(env.get<mvWords>(), "Loading");
  const auto arrangement = [&](ui::View middle) {
    return ui::HStack(
        {.alignment = ui::VerticalAlignment::center(), .spacing = kBarGap},
        {leadingEnd(*this, wide), std::move(middle), trailingEnd(*this, wide, loading)});
  };
  // The first arrangement that fits across is used, so the drawn title has to come before the
  // spoken one. Height plays no part in the choice.
  return ui::ViewThatFits({arrangement(barTitle(*this)), arrangement(spokenTitle(*this))},
                          {.horizontal = true, .vertical = false})
      .frame({.maxWidth = ui::infinity, .minHeight = kBarMinHeight})
      .animation(MVMotion::snapSpring, state);
}

}  // namespace MarvaneThreads
