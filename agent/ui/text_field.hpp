#pragma once

// A field of one line of typed text, bound to a string its caller owns:
//
//   static constexpr ui::StateKey<std::string> kName{"name"};
//   static constexpr ui::StateKey<bool> kEditing{"editing"};
//   auto name = ctx.state(kName, "");
//   auto editing = ctx.state(kEditing, false);
//   ui::View field = ui::TextField("Name", name.binding())
//                        .modifier(ui::textFieldStyle(ui::TextFieldStyle::plain))
//                        .modifier(ui::onSubmit([] { save(); }))
//                        .modifier(ui::focused(editing.binding()));
//
// While it has focus it takes the keys that type text at its caret; Backspace and
// Delete remove the character before and after it; the left and right arrows move it by
// a character, Home and the up arrow to the start, End and the down arrow to the end;
// Return runs the submit action; Ctrl+V pastes the plain text of the environment's
// pasteboard (pasteboard.hpp), line breaks as spaces. With shift the moving keys select
// from where the caret was; Ctrl+A selects all, Ctrl+C copies the selection, Ctrl+X cuts
// it, and typing, pasting, Backspace and Delete replace or remove it; the selection is
// drawn in the tint at 30 %. Every edit writes the binding, so
// an onChange on the text sees each one; when the caller changes the text, the caret goes
// to its end. The text takes the foreground style and font, the caret the tint, and the
// caret shows only while the field has focus. Assistive technologies read a text field
// named by its placeholder (or its accessibility label) with the text as its value.

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace ui {

// automatic: the desktop's bordered field with a focus ring; plain: the text alone, no
// border and no ring.
enum class TextFieldStyle { automatic, plain };

View TextField(std::string placeholder, Binding<std::string> text);

// Modifiers for the text fields inside the view they modify.
ViewModifier textFieldStyle(TextFieldStyle style);
// What the fields hold, for the desktop's autofill; none says nothing.
ViewModifier textContentType(std::optional<TextContentType> type);
// Runs `action` when Return is pressed in a field.
ViewModifier onSubmit(std::function<void()> action);

}  // namespace ui
