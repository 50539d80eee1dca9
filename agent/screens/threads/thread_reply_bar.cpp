/*
 * Lays out the reply bar and decides when a reply may be sent. body works out readiness once
 * through canSend and passes it down to the send button, then stacks the optional wait hint, the
 * optional context strip and the input row inside MVThreadFoot. The draft lives in the caller's
 * binding, which the editor edits and canSend reads, so the button and the field work from the
 * same text.
 */
#include "agent/screens/threads/thread_reply_bar.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/pictures/media_pieces.hpp"
#include "agent/kit/threads/alias_mark.hpp"
#include "agent/kit/threads/thread_heads.hpp"
#include "agent/kit/threads/thread_icon.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/screens/threads/thread_foot.hpp"
#include "agent/ui/accessibility.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/text_editor.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kBarSpacing = 8;
constexpr double kHintInset = 8;
constexpr double kInputSpacing = 10;
constexpr double kInputLeading = 14;
constexpr double kInputTrailing = 2;
// Half of kInputHeight, so a one-line box has fully round ends; a taller box keeps the same
// corners.
constexpr double kInputRadius = 24;
constexpr double kInputHeight = 48;
// Twice 13 taken from the 48 of kInputHeight leaves 22 for a single line; more lines grow the
// field past that minimum height.
constexpr double kFieldTopBottom = 13;
constexpr int kFieldMostLines = 5;
constexpr double kSendDisc = 32;
constexpr double kSendGlyph = 18;
constexpr double kSendStroke = 2.2;
constexpr double kSendSpinner = 16;
// Wider than the disc: (44 - 32) / 2 leaves 6 on either side, and with the 2 of kInputTrailing the
// disc ends 8 from the box's edge, the same as the (48 - 32) / 2 above and below it.
constexpr double kSendFrameWidth = 44;
constexpr double kDimmedSend = 0.45;

ui::View sendButton(const MVThreadReplyBar& bar, bool ready) {
  ui::View mark = bar.sending ? mvMediaSpinner(kSendSpinner, MVThreadColor::onSend)
                              : ui::View(MVThreadGlyph{MVThreadIcon::send, kSendGlyph, kSendStroke,
                                                       MVThreadColor::onSend});
  // While a reply is being sent, ready is false and the button is disabled, yet the face keeps
  // full strength so the spinner shows clearly; dimming is for a draft that cannot go yet. The
  // rectangular content shape takes presses across the whole frame, not just on the disc.
  auto face =
      ui::ZStack({ui::fill(ui::Circle(), MVThreadColor::sendFill).frame(kSendDisc, kSendDisc),
                  std::move(mark)})
          .opacity(ready || bar.sending ? 1 : kDimmedSend)
          .frame(kSendFrameWidth, kInputHeight)
          .contentShape(ui::Rectangle());
  return ui::Button(std::move(face), bar.onSend)
      .buttonStyle(MVIconButtonStyle{})
      .disabled(!ready)
      .accessibilityLabel(bar.sendLabel)
      .animation(MVMotion::snapSpring, ready);
}

ui::View field(const MVThreadReplyBar& bar) {
  ui::View editor = ui::TextEditor(bar.text, {.prompt = bar.placeholder,
                                              .promptColor = MVColor::text3,
                                              .minLines = 1,
                                              .maxLines = kFieldMostLines,
                                              .tint = MVColor::ink});
  editor = threadType(std::move(editor), MVThreadType::fieldBody)
               .foregroundStyle(MVColor::text)
               .accessibilityLabel(bar.placeholder);
  if (bar.focused) editor = editor.modifier(ui::focused(*bar.focused));
  return editor.padding(ui::Edges::vertical(), kFieldTopBottom)
      .frame({.maxWidth = ui::infinity,
              .minHeight = kInputHeight,
              .alignment = ui::Alignment::leading()});
}

ui::View inputRow(const MVThreadReplyBar& bar, bool ready) {
  // Bottom alignment keeps the mark and the send button beside the last line as the field grows.
  // The mark is framed to the button's height so that the two stay level.
  return ui::HStack({.alignment = ui::VerticalAlignment::bottom(), .spacing = kInputSpacing},
                    {ui::View(MVAliasMark{bar.alias, MVAliasMark::Size::reply, std::nullopt})
                         .frame(std::nullopt, kInputHeight),
                     field(bar), sendButton(bar, ready)})
      .padding({.leading = kInputLeading, .trailing = kInputTrailing})
      .background(ui::fill(ui::RoundedRectangle(kInputRadius), MVThreadColor::boxFill));
}

ui::View waitHint(const std::string& wait) {
  return ui::View(MVThreadHint{.text = wait, .glyph = MVThreadIcon::clock})
      .padding(ui::Edges::horizontal(), kHintInset)
      .transition(ui::Transition::opacity())
      .accessibilityAddTraits(ui::AccessibilityTrait::updatesFrequently);
}

}  // namespace

bool MVThreadReplyBar::canSend(std::string_view text, bool sending,
                               const std::optional<std::string>& wait) {
  // Trimming serves this test alone: the draft itself keeps its outer white space. A draft of two
  // spaces and a line break trims to nothing and cannot go.
  return !sending && !wait && !platform::text::trimmed(text).empty();
}

ui::View MVThreadReplyBar::body(ui::Context&) const {
  const bool ready = canSend(text.get(), sending, wait);
  std::vector<ui::View> rows;
  if (wait) rows.push_back(waitHint(*wait));
  if (contextStrip) rows.push_back(contextStrip->transition(ui::Transition::opacity()));
  rows.push_back(inputRow(*this, ready));
  // Both animations are keyed to presence, so they run when the strip or the notice comes or goes,
  // not when the words of a notice change.
  return MVThreadFoot{}(
      ui::VStack({.spacing = kBarSpacing}, std::move(rows))
          .animation(ui::Animation::timingCurve(0.2, 0, 0, 1, 0.28), contextStrip.has_value())
          .animation(MVMotion::quickSpring, wait.has_value()));
}

}  // namespace MarvaneThreads
