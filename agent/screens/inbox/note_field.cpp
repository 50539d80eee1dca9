/*
 * Draws a multi-line editor bound straight to the caller's text and limits it after the fact: the
 * change handler receives the new value, cuts it and writes the result back through the same
 * binding. Focus lives in view state, which the editor, the edge colour and the tap handler share.
 */
#include "agent/screens/inbox/note_field.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/inbox/internal/cut_text.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_editor.hpp"

namespace MarvaneInbox {

using namespace MarvaneDesign;

namespace {

constexpr double kNoteFieldRadius = 16;
constexpr int kNoteFewestLines = 5;
constexpr int kNoteMostLines = 10;

}  // namespace

ui::View MVNoteField::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kNoteFocused{"focused"};
  auto focused = ctx.state(kNoteFocused, false);
  const ui::Shape shape = ui::RoundedRectangle(kNoteFieldRadius);
  // Clamped before the cast, because -1 turned into an unsigned size would be a huge limit;
  // clamped it is 0 and the text is cut to nothing.
  const auto limit = static_cast<std::size_t>(std::max(longest, 0));
  const auto note = text;
  return ui::TextEditor(text, {.prompt = placeholder,
                               .promptColor = MVColor::disabled,
                               .minLines = kNoteFewestLines,
                               .maxLines = kNoteMostLines,
                               .tint = MVColor::brand})
      .font(mvFont(MVFace::nunitoBold, 16, ui::TextStyle::body))
      .foregroundStyle(MVColor::text)
      .accessibilityLabel(label)
      .modifier(ui::focused(focused.binding()))
      .modifier(ui::onChange(text.get(),
                             [note, limit](const std::string&, const std::string& now) {
                               // With a limit of 200, a paste that makes 203 characters is written
                               // back as 200.
                               if (auto cut = internal::cutTo(now, limit)) note.set(*cut);
                             }))
      .padding({.top = 14, .leading = 16, .bottom = 14, .trailing = 16})
      .background(ui::fill(shape, MVColor::surface))
      .overlay(ui::strokeBorder(shape, focused.get() ? MVColor::brand : MVColor::line, 2)
                   .allowsHitTesting(false)
                   .accessibilityIdentifier("note-field-edge"))
      .contentShape(shape)
      .onTapGesture([focused] { focused.set(true); });
}

}  // namespace MarvaneInbox
