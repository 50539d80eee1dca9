/*
 * An almost invisible text field takes the typing while the code's boxes are drawn over it. The
 * field edits its own text state; each change goes through InviteCodeRules::entered, which decides
 * what is written back to that state, to the caller's code and to the callbacks. A second observer
 * copies outside changes of the code into the text, so the two settle on the same value.
 */
#include "agent/screens/challenge_cards/invite_code_field.hpp"

#include "agent/screens/challenge_cards/invite_code_boxes.hpp"
#include "agent/screens/challenge_cards/invite_code_rules.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_field.hpp"

namespace MarvaneChallengeCards {

namespace {

constexpr double kCodeFieldHeight = 58;
constexpr double kHiddenFieldOpacity = 0.02;

constexpr ui::StateKey<std::string> kCodeFieldText{"text"};
constexpr ui::StateKey<bool> kCodeFieldFocused{"focused"};

// What the hidden field's text becoming `now` does: a paste handed over, a typed code taken.
void codeEntered(const MVInviteCodeField& f, ui::State<std::string> text, const std::string& now) {
  // Typing "k" into an empty field sets the text and the code to "K" and calls onType once. The
  // text change this causes finds text and code equal and does nothing, which ends the loop.
  const InviteCodeRules::Change change = InviteCodeRules::entered(now, f.code.get());
  if (change.paste && f.onPaste) f.onPaste(*change.paste);
  if (change.text) text.set(*change.text);
  if (change.code) {
    f.code.set(*change.code);
    if (f.onType) f.onType(*change.code);
  }
}

}  // namespace

// Focus starts as true, and a tap anywhere on the field sets it again. The copy of this view lets
// the change handler run without relying on the object's lifetime.
ui::View MVInviteCodeField::body(ui::Context& ctx) const {
  auto text = ctx.state(kCodeFieldText, code.get());
  auto focused = ctx.state(kCodeFieldFocused, true);
  const MVInviteCodeField self = *this;
  const ui::View hidden =
      ui::TextField("", text.binding())
          .modifier(ui::textFieldStyle(ui::TextFieldStyle::plain))
          .modifier(ui::onSubmit([onGo = onGo] {
            // Calling an empty std::function throws, so each optional callback is tested first.
            if (onGo) onGo();
          }))
          .modifier(ui::focused(focused.binding()))
          .foregroundStyle(ui::Color::clear())
          .tint(ui::Color::clear())
          .opacity(kHiddenFieldOpacity)
          .accessibilityLabel(label)
          .modifier(ui::onChange(text.get(),
                                 [self, text](const std::string&, const std::string& now) {
                                   codeEntered(self, text, now);
                                 }))
          .modifier(ui::onChange(code.get(), [text](const std::string&, const std::string& now) {
            // Writes only on a real difference, so an edit that came from the field itself is not
            // echoed back.
            if (text.get() != now) text.set(now);
          }));
  // The boxes are for the eye only: hidden from accessibility and from touches, they leave the
  // labelled text field as the element that is read.
  const ui::View boxes =
      ui::View(MVInviteCodeBoxes{
                   .code = code.get(),
                   .look = problem ? InviteCodeRules::Look::problem : InviteCodeRules::Look::input,
                   .caret = InviteCodeRules::caretIndex(code.get(), typing && focused.get()),
                   .label = label})
          .allowsHitTesting(false)
          .accessibilityHidden();
  const auto focus = focused;
  return ui::ZStack({hidden, boxes})
      .frame({.maxWidth = ui::infinity,
              .minHeight = kCodeFieldHeight,
              .maxHeight = kCodeFieldHeight,
              .alignment = ui::Alignment::top()})
      .contentShape(ui::Rectangle())
      .onTapGesture([focus] { focus.set(true); });
}

}  // namespace MarvaneChallengeCards
