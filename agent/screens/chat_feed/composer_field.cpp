/*
 * Builds the composer's text area. When the environment asks for still drawing it returns plain
 * text and makes no state; otherwise it wraps a text editor and keeps the focus flag together with
 * the last focus request acted on. Focus changes from the editor and from requests go through one
 * binding, which stores the flag and then tells `onFocus`. Keys go through a command handler that
 * answers whether it took them.
 */
#include "agent/screens/chat_feed/composer_field.hpp"

#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_editor.hpp"

namespace MarvaneChatFeed {

using namespace MarvaneDesign;

namespace {

constexpr double kFieldTextSize = 15;
constexpr double kFieldMinHeight = 22;

ui::Font wideFieldFont() {
  return MVChatType::font(MVChatType::Weight::regular, ui::TextStyle::body, kFieldTextSize);
}

// Where the field's keyboard focus stands, and the last request it acted on.
struct WideFieldFocus {
  bool focused = false;
  // Starts at 0, the composer's default request, so that value already counts as acted on.
  int acted = 0;
  friend bool operator==(const WideFieldFocus&, const WideFieldFocus&) = default;
};

// Stands in for the editor with the same font and colours: the placeholder in the faint colour
// when the text is empty, otherwise the text itself.
ui::View wideStillField(const MVWideTextField& f) {
  const std::string& now = f.text.get();
  return ui::Text(now.empty() ? f.placeholder : now)
      .font(wideFieldFont())
      .foregroundStyle(now.empty() ? MVColor::textFaint : MVColor::text)
      .frame({.maxWidth = ui::infinity,
              .minHeight = kFieldMinHeight,
              .alignment = ui::Alignment::leading()});
}

// Copies both callbacks, because the editor may call the handler after `f` is gone.
std::function<ui::CommandOutcome(ui::EditorCommand)> wideFieldCommands(const MVWideTextField& f) {
  return [onReturn = f.onReturn, onEscape = f.onEscape](ui::EditorCommand c) {
    switch (c) {
      case ui::EditorCommand::enter:
      case ui::EditorCommand::commandEnter:
        // Enter counts as handled even when nothing is sent, so the editor does not break the line
        // for a text that is not ready.
        if (onReturn) onReturn();
        return ui::CommandOutcome::handled;
      case ui::EditorCommand::shiftEnter:
      case ui::EditorCommand::optionEnter:
        return ui::CommandOutcome::passed;  // the editor breaks the line
      case ui::EditorCommand::escape:
        // With no handler the key is passed on, so something else can still use it.
        if (!onEscape) return ui::CommandOutcome::passed;
        onEscape();
        return ui::CommandOutcome::handled;
    }
    return ui::CommandOutcome::passed;
  };
}

}  // namespace

ui::View MVWideTextField::body(ui::Context& ctx) const {
  if (ctx.environment().get<mvDrawsStill>()) return wideStillField(*this);
  static constexpr ui::StateKey<WideFieldFocus> kFieldFocus{"wide-field-focus"};
  const auto focus = ctx.state(kFieldFocus, WideFieldFocus{});
  const ui::Binding<bool> focused([focus] { return focus.get().focused; },
                                  [focus, onFocus = onFocus](bool now) {
                                    // A repeated value stops here, so `onFocus` hears each change
                                    // once. The state is stored before the call, so a caller that
                                    // reacts to it meets the new value.
                                    WideFieldFocus f = focus.get();
                                    if (f.focused == now) return;
                                    f.focused = now;
                                    focus.set(f);
                                    if (onFocus) onFocus(now);
                                  });
  // A request is acted on once: a field made with 0 takes no focus, one made with another
  // value takes it when it first shows.
  const int request = focusRequest;
  const auto actOn = [focus, focused, request] {
    // The request must be recorded before the focus is set. With request 1 the state goes from
    // {false, 0} to {false, 1}, and the binding then reads that and stores {true, 1}. In the other
    // order the older copy `f` would be written last and put the flag back to false.
    WideFieldFocus f = focus.get();
    if (f.acted == request) return;
    f.acted = request;
    focus.set(f);
    focused.set(true);
  };
  // Appearing covers a request that was there from the start, and the change handler covers later
  // ones. Both may run for the same number, as the second finds it already acted on.
  return ui::TextEditor(text, {.prompt = placeholder,
                               .promptColor = MVColor::textFaint,
                               .promptFont = wideFieldFont(),
                               .minLines = 1,
                               .maxLines = maxLines,
                               .tint = MVColor::ink,
                               .onCommand = wideFieldCommands(*this)})
      .font(wideFieldFont())
      .foregroundStyle(MVColor::text)
      .accessibilityLabel(placeholder)
      .modifier(ui::focused(focused))
      .modifier(ui::onAppear(actOn))
      .modifier(ui::onChange(request, [actOn](int, int) { actOn(); }));
}

}  // namespace MarvaneChatFeed
