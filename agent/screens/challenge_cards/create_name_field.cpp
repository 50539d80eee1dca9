/*
 * Lays a label over a box that holds a one-line editor and, at its end, an edit chip or a counter.
 * Text and focus are read and written through the caller's bindings, while the selection and a
 * record of focus changes live in the view's own state. A focus change updates that record, the
 * record's count restarts a short task, and the task selects the text if the field was entered
 * while it held a suggestion.
 */
#include "agent/screens/challenge_cards/create_name_field.hpp"

#include <utility>
#include <vector>

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/screens/challenge_cards/internal/divider_rule.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_edit_buffer.hpp"
#include "agent/ui/text_editor.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

constexpr double kNameBoxRadius = 16;
constexpr double kNameBoxMinHeight = 48;
constexpr double kNameBorder = 2;
constexpr double kNameFocusSeconds = 0.12;

// Empty until the editor or the suggestion's wait sets a range; ranges count characters, not
// bytes.
constexpr ui::StateKey<std::optional<ui::CharacterRange>> kNameSelection{"selection"};
// Each change of focus is an entry or a leaving of its own; an entry into a suggestion selects.
struct NameEntry {
  // Goes up at each focus change, so the task keyed on it starts again even when `selects` has not
  // changed.
  int count = 0;
  bool selects = false;
  friend bool operator==(const NameEntry&, const NameEntry&) = default;
};
constexpr ui::StateKey<NameEntry> kNameEntry{"entry"};

ui::View nameLabel(const MVCreateNameField& f) {
  // The factor 18 / 13 asks for an 18-point line at size 13. The label is hidden from
  // accessibility because the editor speaks the same words.
  return mvLineBox(ui::Text(f.label),
                   MVLineBox::weighted(MVWeight::extraBold, 13, 18.0 / 13, ui::TextStyle::footnote))
      .foregroundStyle(MVColor::text3)
      .lineLimit(1)
      .accessibilityHidden();
}

ui::View editChip(const MVCreateNameField& f) {
  return ui::HStack(
             {.spacing = 4},
             {MVChallengeGlyph{.icon = MVChallengeIcon::pencil,
                               .size = 16,
                               .stroke = 2.6,
                               .color = MVColor::ink},
              mvLineBox(ui::Text(f.edit), MVLineBox::weighted(MVWeight::black, 13, std::nullopt,
                                                              ui::TextStyle::footnote))
                  .foregroundStyle(MVColor::ink)
                  .fixedSize()})
      .accessibilityHidden();
}

std::optional<ui::View> trailing(const MVCreateNameField& f, bool focused) {
  // The chip wins over the counter only while the field is at rest; once focused, a suggestion
  // shows the counter as a typed name does. With no count, the box then holds the editor alone.
  if (f.suggested && !focused) return editChip(f);
  if (!f.count) return std::nullopt;
  return mvLineBox(ui::Text(*f.count), MVLineBox::weighted(MVWeight::extraBold, 12, std::nullopt,
                                                           ui::TextStyle::caption))
      .foregroundStyle(MVColor::text3)
      .fixedSize()
      .accessibilityHidden();
}

ui::View nameEditor(const MVCreateNameField& f, ui::State<std::optional<ui::CharacterRange>> sel) {
  // The bindings are copied out because the closures below run later, when the field that `f`
  // refers to may be gone.
  const ui::Binding<std::string> text = f.text;
  // Until the person or a suggestion sets one, the caret stands at the end of the text.
  const ui::Binding<ui::CharacterRange> selection(
      [sel, text] {
        // A range is a start and a length, so a name of eight characters gives {8, 0}, a caret
        // after the last one.
        return sel.get().value_or(
            ui::CharacterRange{platform::text::characterCount(text.get()), 0});
      },
      [sel](ui::CharacterRange r) { sel.set(r); });
  const ui::Binding<bool> focused = f.focused;
  // While the name is a suggestion the spoken label joins two parts, such as "Name, suggested",
  // since the chip that shows it on screen is hidden from accessibility.
  return ui::TextEditor(text, {.prompt = f.placeholder,
                               .promptColor = MVColor::text3,
                               .minLines = 1,
                               .maxLines = 1,
                               .tint = MVColor::brand,
                               .onCommand =
                                   [focused](ui::EditorCommand c) {
                                     // Enter ends the editing instead of adding a line break to a
                                     // one-line name; other commands are passed on.
                                     if (c != ui::EditorCommand::enter)
                                       return ui::CommandOutcome::passed;
                                     focused.set(false);
                                     return ui::CommandOutcome::handled;
                                   },
                               .selection = selection})
      .font(mvFont(MVFace::nunitoBlack, 16, ui::TextStyle::body))
      .foregroundStyle(MVColor::text)
      .modifier(ui::focused(f.focused))
      .accessibilityLabel(f.suggested ? f.label + ", " + f.mark : f.label)
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

ui::View nameBox(const MVCreateNameField& f, ui::State<std::optional<ui::CharacterRange>> sel,
                 bool focused) {
  std::vector<ui::View> parts{nameEditor(f, sel)};
  if (auto end = trailing(f, focused)) parts.push_back(std::move(*end));
  // One shape serves both the fill and the border, so their corners stay together when the radius
  // changes.
  const ui::Shape box = ui::RoundedRectangle(kNameBoxRadius);
  return ui::HStack({.spacing = 10}, std::move(parts))
      .padding(ui::EdgeInsets{.top = 6, .leading = 16, .bottom = 6, .trailing = 14})
      .frame({.minHeight = kNameBoxMinHeight})
      .background(ui::fill(box, MVColor::surface))
      .overlay(ui::strokeBorder(box, focused ? MVColor::brand : MVColor::line, kNameBorder))
      .animation(ui::Animation::easeOut(kNameFocusSeconds), focused);
}

// Entering the field while it holds a suggestion selects the whole of it a moment later. The
// wait belongs to this entry: leaving the field, or the field going away, cancels it, so a
// late wake never writes a selection the person did not ask for, nor one of a view gone.
ui::ViewModifier selectingSuggestion(const MVCreateNameField& f,
                                     ui::State<std::optional<ui::CharacterRange>> sel,
                                     const NameEntry& entry) {
  const ui::Binding<std::string> text = f.text;
  return ui::task(entry.count, [sel, text, selects = entry.selects](ui::TaskToken token) {
    // Leaving the field starts a task as well, whose use is to replace the one that may still be
    // waiting; it has nothing to select.
    if (!selects) return;
    token.sleep(MVCreateNameField::selectAfter, [sel, text] {
      // The text is read at the wake and not at the entry, so the range fits what the field holds
      // by then: "Run club" gives {0, 8}.
      sel.set(ui::CharacterRange{0, platform::text::characterCount(text.get())});
    });
  });
}

}  // namespace

ui::View MVCreateNameField::body(ui::Context& ctx) const {
  auto selection = ctx.state(kNameSelection, std::optional<ui::CharacterRange>{});
  auto entry = ctx.state(kNameEntry, NameEntry{});
  const bool isFocused = focused.get();
  const bool isSuggested = suggested;
  const ui::Binding<bool> focus = focused;
  // The content shape is set after the padding and before the tap gesture, so a tap on the label
  // or in the gaps around the box also enters the field.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 6},
                    {nameLabel(*this), nameBox(*this, selection, isFocused)})
      .padding(ui::EdgeInsets{.top = 12, .bottom = 14})
      .contentShape(ui::Rectangle())
      .onTapGesture([focus] { focus.set(true); })
      .overlay(internal::dividerRule(), ui::Alignment::bottom())
      .modifier(ui::onChange(isFocused,
                             [entry, isSuggested](const bool&, const bool& now) {
                               // Entering a suggestion first gives {1, true}, leaving it {2,
                               // false}, and entering again once the name is typed {3, false}. The
                               // suggestion flag is the one this body was built with.
                               entry.set({entry.get().count + 1, now && isSuggested});
                             }))
      .modifier(selectingSuggestion(*this, selection, entry.get()));
}

}  // namespace MarvaneChallengeCards
