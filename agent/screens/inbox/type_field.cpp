/*
 * Builds a one-line text field from a text editor, a filled box and a coloured border. The focus
 * flag lives in the view's state and is shared by the editor, a tap on the box and a delayed task;
 * together with the text and the caller's flags it decides the border. Each text change passes
 * through one handler, which cuts it, writes it back if needed and hands the result to the caller.
 */
#include "agent/screens/inbox/type_field.hpp"

#include <cmath>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/screens/inbox/internal/cut_text.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_editor.hpp"

namespace MarvaneInbox {

using namespace MarvaneDesign;

namespace {

constexpr double kTypeFieldMinHeight = 60;
constexpr double kTypeFieldRadius = 16;

// Return reports the words typed; the other line-breaking keys break nothing in a field of
// one word; Escape goes on to the views around.
ui::CommandOutcome typeFieldCommand(ui::EditorCommand c, const std::function<void()>& onDone) {
  if (c == ui::EditorCommand::escape) return ui::CommandOutcome::passed;
  // Calling an empty std::function throws, so without a callback Return is simply taken and does
  // nothing.
  if (c == ui::EditorCommand::enter && onDone) onDone();
  return ui::CommandOutcome::handled;
}

// The wait before the field takes the focus by itself; none for a number that is no time.
std::optional<double> focusWait(std::optional<double> after) {
  // Infinity and NaN both end here. The check must come before the max, which would hand a NaN
  // straight back.
  if (!after || !std::isfinite(*after)) return std::nullopt;
  return std::max(*after, 0.0);
}

ui::View typeFieldBox(const MVTypeField& field, ui::Binding<bool> focused) {
  const ui::Font font = mvFont(MVFace::nunitoExtraBold, 20, ui::TextStyle::title3);
  // The closures below run after this call has returned, so they hold copies of the callback and
  // bindings instead of the reference to the field.
  const auto onDone = field.onDone;
  const auto text = field.text;
  const auto committed = field.committed;
  return ui::TextEditor(
             field.text,
             {.prompt = field.placeholder,
              .promptColor = MVColor::disabled,
              .promptFont = font,
              .minLines = 1,
              .maxLines = 1,
              .onCommand = [onDone](ui::EditorCommand c) { return typeFieldCommand(c, onDone); }})
      .font(font)
      .foregroundStyle(MVColor::text)
      .multilineTextAlignment(ui::TextAlignment::center)
      .accessibilityLabel(field.label)
      .modifier(ui::focused(focused))
      .modifier(ui::onChange(field.text.get(),
                             [text, committed](const std::string&, const std::string& now) {
                               // A cut value exists only when the text was too long: 45 letters
                               // are written back as 40, while a short text is not set again.
                               // Either way committed gets what the field keeps, never the
                               // overlong text.
                               const auto cut = internal::cutTo(now, MVTypeField::longest);
                               if (cut) text.set(*cut);
                               committed.set(cut ? *cut : now);
                             }))
      .padding(ui::Edges::horizontal(), 16)
      .frame({.maxWidth = ui::infinity, .minHeight = kTypeFieldMinHeight});
}

}  // namespace

MVTypeField::Edge MVTypeField::edge(const MVTypeField& field, bool focused) {
  if (field.done) return Edge::done;
  if (field.wrong) return Edge::wrong;
  if (focused || !field.text.get().empty()) return Edge::active;
  return Edge::line;
}

ui::Color MVTypeField::edgeColor(Edge edge) {
  // Without a default, compilers can warn when an enumerator is added but not handled. The line
  // case leaves the switch to share the final return.
  switch (edge) {
    case Edge::done:
      return MVColor::leaf;
    case Edge::wrong:
      return MVColor::coral;
    case Edge::active:
      return MVColor::brand;
    case Edge::line:
      break;
  }
  return MVColor::line;
}

ui::View MVTypeField::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kTypeFieldFocused{"focused"};
  auto focused = ctx.state(kTypeFieldFocused, false);
  const Edge shown = edge(*this, focused.get());
  const ui::Shape shape = ui::RoundedRectangle(kTypeFieldRadius);
  const std::optional<double> wait = focusWait(focusAfter);
  return typeFieldBox(*this, focused.binding())
      .background(ui::fill(shape, MVColor::surface))
      .overlay(ui::strokeBorder(shape, edgeColor(shown), 2)
                   .animation(MVMotion::quickSpring, shown)
                   .allowsHitTesting(false)
                   .accessibilityIdentifier("type-field-edge"))
      // A press anywhere on the box gives the field the focus, not only one on its text.
      .contentShape(shape)
      .onTapGesture([focused] { focused.set(true); })
      .modifier(ui::task([focused, wait](ui::TaskToken token) {
        // With no wait the task does nothing, and the focus comes only from the user.
        if (wait) token.sleep(*wait, [focused] { focused.set(true); });
      }));
}

}  // namespace MarvaneInbox
