#pragma once

// An editor of several lines of text, bound to a string its caller owns:
//
//   static constexpr ui::StateKey<std::string> kDraft{"draft"};
//   auto draft = ctx.state(kDraft, "");
//   ui::View composer = ui::TextEditor(draft.binding(),
//       {.prompt = "Message",
//        .minLines = 1,
//        .maxLines = 4,
//        .onCommand = [](ui::EditorCommand c) {
//          if (c != ui::EditorCommand::enter) return ui::CommandOutcome::passed;
//          send();
//          return ui::CommandOutcome::handled;
//        }});
//
// Lines wrap at the width the editor is given, with the measurer `Text` uses, so a `Text`
// of the same string in the same font under it sets the same glyphs in the same places.
// The editor is as tall as its lines, no fewer than `minLines` and no more than
// `maxLines`; past that it scrolls inside to keep the caret in sight. It takes the keys a
// text field takes (text_field.hpp), and more: the up and down arrows move a line,
// keeping the caret's place along it; Home and End go to the start and end of the
// caret's line; Ctrl+Z undoes (typing in a row is one step), Ctrl+Shift+Z and Ctrl+Y
// redo; Ctrl+V pastes plain text with its line breaks. Return, Shift-Return,
// Alt-Return, Ctrl-Return and Escape go to `onCommand` first: handled, the key is spent;
// passed, the first three break the line and the last two go on to the views around it
// (an onExitCommand sees the Escape).
//
// The caret and the selection (at 30 %) take `tint`, else the environment's tint; the
// text takes the foreground style, the font and the multiline text alignment (centred
// text is centred line by line). An empty editor shows its prompt, in the prompt's own
// colour and font when given. Assistive technologies read a text field named by the
// prompt (or the accessibility label) with the text as its value.

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/color.hpp"
#include "agent/ui/font.hpp"
#include "agent/ui/text_edit_buffer.hpp"
#include "agent/ui/view.hpp"

namespace ui {

enum class EditorCommand { enter, shiftEnter, optionEnter, commandEnter, escape };
enum class CommandOutcome : bool { passed, handled };

struct TextEditorOptions {
  std::string prompt{};
  std::optional<Color> promptColor{};
  std::optional<Font> promptFont{};
  int minLines = 1;
  std::optional<int> maxLines{};  // absent: grows with its text
  std::optional<Color> tint{};
  std::function<CommandOutcome(EditorCommand)> onCommand{};
  // Two-way: the selection in user-perceived characters (an empty one is the caret).
  std::optional<Binding<CharacterRange>> selection{};
  // Selectable but not editable: the moving keys select, Ctrl+A and Ctrl+C work, nothing
  // else changes the text; no caret shows, and assistive technologies read static text.
  bool readOnly = false;
};

View TextEditor(Binding<std::string> text, TextEditorOptions options = {});

// Text a person can select and copy but not change, wrapped as the editor wraps it.
View SelectableText(std::string text, TextEditorOptions options = {});

}  // namespace ui
