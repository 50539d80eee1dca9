/*
 * Builds the message composer: an optional context strip above a row with the text field and a
 * send disc, all on one rounded pane. Body reads the bound text once and derives from it whether
 * it can be sent and whether it is over the limit; those two answers drive the border, the counter
 * and the disc. Edits flow back through the binding, where a watcher folds blank lines.
 */
#include "agent/screens/chat/chat_composer.hpp"

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_pane.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/screens/chat/chat_send_disc.hpp"
#include "agent/screens/chat/composer_text.hpp"
#include "agent/screens/chat/internal/voice_style.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_editor.hpp"

namespace MarvaneChat {
namespace {

using namespace MarvaneDesign;

constexpr double kFieldPadding = 16;
constexpr double kFieldMinHeight = 56;
constexpr double kFieldCorner = 16;
constexpr double kPaneCorner = 24;
constexpr double kBorderUnfocused = 0.6;
constexpr double kDiscFrom = 0.01;

// Past the limit: a red border, stronger while the field has focus.
ui::View overLimitBorder(const MVChatComposer& c, bool over) {
  // The empty overlay leaves the field itself unchanged, so crossing the limit adds or removes
  // just the border.
  if (!over) return ui::EmptyView();
  const bool focused = c.focused.get();
  return ui::strokeBorder(ui::RoundedRectangle(kFieldCorner),
                          MVChatColor::danger.opacity(focused ? 1 : kBorderUnfocused), 1);
}

ui::View field(const MVChatComposer& c, bool over) {
  // A copy of the binding for the change handler to capture. The handler outlives this call, so it
  // must not hold the reference `c`.
  const ui::Binding<std::string> text = c.text;
  return ui::TextEditor(text, {.prompt = c.placeholder,
                               .promptColor = MVChatColor::text2,
                               .minLines = 1,
                               .maxLines = 4,
                               .tint = MVChatColor::ink,
                               .selection = c.selection})
      .font(MVChatType::body())
      .lineSpacing(MVChatType::bodyLineSpacing())
      .foregroundStyle(MVChatColor::text)
      .modifier(ui::focused(c.focused))
      .padding(kFieldPadding)
      .frame({.minHeight = kFieldMinHeight})
      .overlay(overLimitBorder(c, over))
      .modifier(ui::onChange(text.get(), [text](const std::string&, const std::string& now) {
        // Writing only a changed text keeps the watcher from waking itself.
        std::string folded = collapsingBlankLines(now);
        // Setting the text fires the handler again with the folded text; once folding changes
        // nothing more, this test ends the round.
        if (folded != now) text.set(std::move(folded));
      }));
}

ui::View counter(const std::string& text) {
  return ui::Text(composerCounter(text))
      .font(MVChatType::caption2())
      .foregroundStyle(MVChatColor::danger)
      .padding({.trailing = 8})
      .padding({.top = 2})
      .padding({.bottom = 4});
}

ui::View strip(const MVChatComposer& c) {
  // The paddings sit on the strip itself, so without a context they take no space above the field.
  if (!c.context) return ui::EmptyView();
  return ui::View(MVChatContextStrip{.context = *c.context, .onCancel = c.onCancelContext})
      .padding({.top = 8, .leading = 8, .trailing = 8})
      .padding({.bottom = 8})
      .transition(ui::Transition::opacity());
}

ui::View sendDisc(const MVChatComposer& c, bool canSend) {
  // Sending keeps the disc in place even when the text can no longer be sent, for instance once it
  // has been emptied.
  if (!canSend && !c.sending) return ui::EmptyView();
  // Disabled for as long as a send is running, so another press cannot call onSend again.
  return ui::View(MVChatSendDisc{.label = c.sendLabel, .sending = c.sending, .action = c.onSend})
      .disabled(!canSend || c.sending)
      .transition(ui::Transition::scaled(kDiscFrom, ui::UnitPoint::leading())
                      .combined(ui::Transition::opacity()));
}

}  // namespace

ui::View MVChatComposer::body(ui::Context&) const {
  const std::string& now = text.get();
  const bool canSend = composerCanSend(now);
  const bool over = composerOverLimit(now);
  // The counter goes under the field in the same column, so it takes height from the layout just
  // while the text is over the limit.
  std::vector<ui::View> column = {field(*this, over)};
  if (over) column.push_back(counter(now));
  // Bottom alignment keeps the disc at the foot of the row as the field grows to four lines. The
  // spring watches canSend || sending, which stays true when a send begins, so the disc does not
  // leave and return. The side and foot paddings come after chatPane, so they lie outside the
  // pane.
  return ui::VStack(
             {.spacing = 0},
             {strip(*this),
              ui::HStack(
                  {.alignment = ui::VerticalAlignment::bottom(), .spacing = 4},
                  {ui::VStack({.alignment = ui::HorizontalAlignment::trailing(), .spacing = 0},
                              std::move(column))
                       .frame({.maxWidth = ui::infinity}),
                   sendDisc(*this, canSend)})
                  .padding(ui::Edges::horizontal(), 4)})
      .animation(internal::voiceSpring(), canSend || sending)
      // The strip comes in over the relaxed curve and goes over the quick one.
      .animation(internal::voiceCurve(context ? 0.28 : 0.12), context)
      .modifier(chatPane(ui::RoundedRectangle(kPaneCorner), MVChatEdge::top, MVChatPaneRim::on))
      .padding(ui::Edges::horizontal(), 8)
      .padding({.bottom = foot});
}

}  // namespace MarvaneChat
