/*
 * Builds a composer field either as a live editor over the caller's binding or, when the
 * environment asks for stillness, as plain text. Both forms take their text style from fieldRole
 * and their starting height from minimumLines, so a change to either helper reaches both. Typed
 * title text passes through titleText before it is stored, while words go straight to the caller's
 * binding. The body stacks the counter, when there is one, under whichever form was built.
 */
#include "agent/screens/threads/thread_paper_field.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/screens/threads/internal/paper_text.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/text_editor.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

using Kind = MVThreadPaperField::Kind;

constexpr double kPaperFieldSpacing = 4;
constexpr ui::StateKey<bool> kPaperOwnFocus{"paper-field-focus"};

MVThreadType fieldRole(Kind kind) {
  return kind == Kind::title ? MVThreadType::fieldTitle : MVThreadType::paperBody;
}

// The title's binding keeps it to one line: Return is reported, pasted breaks become spaces.
ui::Binding<std::string> titleText(const MVThreadPaperField& field) {
  // Both closures hold copies of the binding and the callback, not a reference to the field, so
  // they stay valid after the field value itself is gone.
  return ui::Binding<std::string>(
      [text = field.text] { return text.get(); },
      [text = field.text, onReturn = field.onReturn](std::string typed) {
        // The stored text is read before it is replaced because cleanedTitle needs the old and the
        // new text together. The cleaned text is set before onReturn runs, so a callback that
        // reads the title finds it already updated.
        MVCleanedTitle cleaned = cleanedTitle(text.get(), typed);
        text.set(std::move(cleaned.text));
        if (cleaned.returned && onReturn) onReturn();
      });
}

// The clear copy of the text under the editor: only its marks' grounds and underlines show.
ui::View marksBackdrop(const MVThreadPaperField& field, const std::string& text) {
  // The role and the top leading alignment match the editor's, which keeps each wash under its own
  // glyphs. It is hidden from accessibility because the editor above already carries the text.
  return threadType(ui::Text(markedString(text, field.marks)), fieldRole(field.kind))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::topLeading()})
      .accessibilityHidden();
}

ui::View editablePart(const MVThreadPaperField& field, ui::Binding<bool> focus) {
  const std::string text = field.text.get();
  ui::View editor = ui::TextEditor(field.kind == Kind::title ? titleText(field) : field.text,
                                   {.prompt = field.prompt,
                                    .promptColor = MVColor::text3,
                                    .minLines = MVThreadPaperField::minimumLines(field.kind),
                                    .tint = MVColor::ink});
  editor = threadType(std::move(editor), fieldRole(field.kind))
               .foregroundStyle(MVColor::text)
               .accessibilityLabel(field.label)
               .modifier(ui::focused(std::move(focus)));
  std::vector<ui::View> layers;
  // The backdrop goes in first so that it lies beneath the editor; with no marks or no text there
  // is nothing to wash and the layer is left out.
  if (!field.marks.empty() && !text.empty()) layers.push_back(marksBackdrop(field, text));
  layers.push_back(std::move(editor));
  return ui::ZStack(ui::Alignment::topLeading(), std::move(layers));
}

// Lines of a single space, as many as the kind starts with, to hold the field's height.
std::string heldLines(int lines) {
  // The first line is already in place, so the loop starts at 1: for 4 lines it runs three times
  // and gives four spaces with three breaks between them.
  std::string held = " ";
  for (int i = 1; i < lines; ++i) held += "\n ";
  return held;
}

ui::View stillPart(const MVThreadPaperField& field) {
  const MVThreadType role = fieldRole(field.kind);
  const std::string text = field.text.get();
  ui::View shown =
      text.empty() ? threadType(ui::Text(field.prompt), role).foregroundStyle(MVColor::text3)
                   : threadType(ui::Text(internal::inked(markedString(text, field.marks))), role);
  // The hidden lines and the shown text share one stack, so the taller sets the height: two lines
  // of words still take the room of four, and six lines grow past it.
  return ui::ZStack(
             ui::Alignment::topLeading(),
             {threadType(ui::Text(heldLines(MVThreadPaperField::minimumLines(field.kind))), role)
                  .hidden(),
              shown.fixedSize({.horizontal = false, .vertical = true})})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::topLeading()})
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(field.label)
      .accessibilityValue(text);
}

// Reads the count without a check, so call it only when the field has one, as the body does.
ui::View counter(const MVThreadPaperField& field) {
  return threadType(ui::Text(*field.count), MVThreadType::tag)
      .foregroundStyle(field.over ? MVColor::coralInk : MVColor::text3)
      .monospacedDigit();
}

}  // namespace

int MVThreadPaperField::minimumLines(Kind kind) { return kind == Kind::title ? 1 : 4; }

ui::View MVThreadPaperField::body(ui::Context& ctx) const {
  const bool still = ctx.environment().get<mvThreadPaperStill>();
  auto ownFocus = ctx.state(kPaperOwnFocus, false);
  // The caller's focus binding wins; the field's own state serves only when none was given.
  std::vector<ui::View> parts{still ? stillPart(*this)
                                    : editablePart(*this, focus.value_or(ownFocus.binding()))};
  if (count) parts.push_back(counter(*this));
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::trailing(), .spacing = kPaperFieldSpacing},
             std::move(parts))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

}  // namespace MarvaneThreads
