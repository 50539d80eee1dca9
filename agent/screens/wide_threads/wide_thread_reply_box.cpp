/*
 * Assembles the reply box from optional blocks above a field row and decides when a reply may be
 * sent. The canSend rule feeds the button's face, its disabled flag and the keyboard handler in
 * the field, so the ways to send agree. The field is either a live editor or plain text, and a
 * guest gets a sign-in button plus a clear button over the whole box. Text, focus and the sending
 * flag belong to the caller; the box only reads them or passes them on.
 */
#include "agent/screens/wide_threads/wide_thread_reply_box.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/key_names.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/threads/alias_mark.hpp"
#include "agent/kit/threads/thread_heads.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/kit/wide/wide_hover.hpp"
#include "agent/kit/wide/wide_keycap.hpp"
#include "agent/screens/wide_threads/internal/wide_parts.hpp"
#include "agent/screens/wide_threads/wide_thread_box_face.hpp"
#include "agent/ui/accessibility.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/presentation.hpp"
#include "agent/ui/text_editor.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

using ReplyState = MVWideThreadPrimaryFace::State;

constexpr double kReplySide = 16;
constexpr double kReplyTopBottom = 10;
constexpr double kReplyContextSpacing = 6;
constexpr double kReplyContextGlyph = 16;
constexpr double kReplyMark = 20;
constexpr double kReplyCancelSpacing = 4;
constexpr double kReplyCancelGlyph = 14;
constexpr double kReplyCancelStroke = 2;
constexpr double kReplyCancelHeight = 24;
constexpr double kReplyCancelHoverRadius = 8;
constexpr double kReplyCancelHoverBleed = 6;
constexpr double kReplyRowSpacing = 12;
constexpr double kReplyRowLeading = 16;
constexpr double kReplyRowTrailing = 12;
constexpr double kReplyRowTopBottom = 12;
constexpr double kReplyControlHeight = 34;
constexpr double kReplyFieldTopBottom = 6;
constexpr int kReplyMostLines = 8;

ui::View rule() {
  return ui::fill(ui::Rectangle(), MVColor::line2)
      .frame({.maxWidth = ui::infinity, .minHeight = 1, .maxHeight = 1})
      .accessibilityHidden();
}

// Shared by the wait note and the context row, so both start at the same leading edge and span the
// box.
ui::View band(ui::View content) {
  return content
      .padding({.top = kReplyTopBottom,
                .leading = kReplySide,
                .bottom = kReplyTopBottom,
                .trailing = kReplySide})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

// The note and its rule form one block, so they fade in and out together. The trait tells
// assistive tools that the words may change often.
ui::View waitBlock(const std::string& wait) {
  return ui::VStack({.spacing = 0},
                    {band(ui::View(MVThreadHint{wait, MVThreadIcon::clock})
                              .accessibilityAddTraits(ui::AccessibilityTrait::updatesFrequently)),
                     rule()})
      .transition(ui::Transition::opacity());
}

// Needs box.context to be set, as it reads the cancel words from it; contextBlock is its only
// caller.
ui::View cancelButton(const MVWideThreadReplyBox& box) {
  const ui::View face = internal::clickableAcross(
      ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = kReplyCancelSpacing},
                 {ui::View(MVThreadGlyph{MVThreadIcon::close, kReplyCancelGlyph, kReplyCancelStroke,
                                         MVColor::text2}),
                  threadType(ui::Text(box.context->cancel), MVThreadType::replyAction)
                      .foregroundStyle(MVColor::text2)
                      .lineLimit(1)})
          .frame({.minHeight = kReplyCancelHeight}),
      ui::Rectangle());
  return mvWideHover(ui::Button(face, box.onCancelContext).buttonStyle(MVIconButtonStyle{}),
                     kReplyCancelHoverRadius, kReplyCancelHoverBleed, MVWideHoverWash::quiet)
      .fixedSize();
}

// Call only with a context set. The alias and the cancel button keep their natural width, and the
// quoted line gets what is left and is cut at its tail, so a long line cannot push the button out.
// The row is a container for accessibility, which keeps the cancel button reachable by itself.
ui::View contextBlock(const MVWideThreadReplyBox& box) {
  const MVWideThreadReplyBox::Context& context = *box.context;
  const ui::View row =
      ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = kReplyContextSpacing},
                 {ui::View(MVThreadGlyph{MVThreadIcon::reply, kReplyContextGlyph,
                                         MVThreadMetrics::glyphStroke, MVColor::text3}),
                  ui::View(MVAliasMark{context.alias, MVAliasMark::Size::reply, std::nullopt}),
                  threadType(ui::Text(context.alias), MVThreadType::name)
                      .foregroundStyle(MVColor::text2)
                      .lineLimit(1)
                      .fixedSize(),
                  threadType(ui::Text(context.line), MVThreadType::meta)
                      .foregroundStyle(MVColor::text3)
                      .lineLimit(1)
                      .truncationMode(ui::TruncationMode::tail)
                      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                  cancelButton(box)})
          .accessibilityElement(ui::AccessibilityChildBehavior::contain);
  return ui::VStack({.spacing = 0}, {band(row), rule()}).transition(ui::Transition::opacity());
}

// True when no live editor may be built: for a guest, who cannot write yet, and when the
// environment asks for still drawing.
bool shownStill(const MVWideThreadReplyBox& box, const ui::EnvironmentValues& env) {
  return box.guest || env.get<mvDrawsStill>();
}

// A guest sees the prompt even if the binding holds a draft; a still drawing for a reader shows
// the draft itself. There is no line cap here, while the live field stops growing at eight.
ui::View staticField(const MVWideThreadReplyBox& box) {
  const bool prompt = box.guest || box.text.get().empty();
  return threadType(ui::Text(prompt ? box.placeholder : box.text.get()), MVThreadType::fieldBody)
      .foregroundStyle(prompt ? MVColor::text3 : MVColor::text)
      .lineLimit(std::nullopt)
      .frame({.maxWidth = ui::infinity,
              .minHeight = kReplyControlHeight,
              .alignment = ui::Alignment::leading()});
}

ui::View liveField(const MVWideThreadReplyBox& box) {
  // Ctrl+Enter in the field sends only while the rule holds, and is spent either way: a press
  // while a send runs must not reach anything else that would send again.
  const bool ready = box.canSend();
  // The handler holds copies of the rule's result and of the callback, not the box. A press is
  // therefore judged by the values of the last build, and a change of text or flags counts once
  // the body has been built again.
  auto send = box.onSend;
  ui::View field = ui::TextEditor(box.text, {.prompt = box.placeholder,
                                             .promptColor = MVColor::text3,
                                             .minLines = 1,
                                             .maxLines = kReplyMostLines,
                                             .tint = MVColor::ink,
                                             .onCommand = [ready, send](ui::EditorCommand command) {
                                               // Other commands are handed back to the editor, so
                                               // its own handling of them goes on.
                                               if (command != ui::EditorCommand::commandEnter)
                                                 return ui::CommandOutcome::passed;
                                               // The callback may be unset, and calling an empty
                                               // std::function throws, hence the second test.
                                               if (ready && send) send();
                                               return ui::CommandOutcome::handled;
                                             }});
  return threadType(std::move(field), MVThreadType::fieldBody)
      .foregroundStyle(MVColor::text)
      .modifier(ui::focused(box.focused))
      .accessibilityLabel(box.placeholder)
      .padding(ui::Edges::vertical(), kReplyFieldTopBottom)
      .frame({.maxWidth = ui::infinity,
              .minHeight = kReplyControlHeight,
              .alignment = ui::Alignment::leading()});
}

// With key names "Ctrl" and "Enter", the label "Reply" gives "Reply (Ctrl+Enter)".
std::string sendTooltip(const std::string& label) {
  return label + " (" + mvKeyName("command") + "+" + mvKeyName("return") + ")";
}

std::vector<ui::View> trailingControls(const MVWideThreadReplyBox& box,
                                       const ui::EnvironmentValues& env) {
  // A guest gets the sign-in button alone, with no keycap and no shortcut, so nothing in this row
  // can send.
  if (box.guest)
    return {ui::Button(MVWideThreadPrimaryFace{.title = box.guest->signIn}, box.guest->action)
                .buttonStyle(MVIconButtonStyle{})};
  // The shortcut on the button covers presses that the field has not spent. The button is disabled
  // by the same rule as the field's handler, and its label is set explicitly so that it keeps its
  // name while the spinner replaces the words.
  const ui::View send =
      ui::Button(MVWideThreadPrimaryFace{box.sendLabel, MVThreadIcon::send, box.sendState()},
                 box.onSend)
          .buttonStyle(MVIconButtonStyle{})
          .modifier(ui::keyboardShortcut({.key = "Return", .command = true}))
          .disabled(!box.canSend())
          .allowsHitTesting(!box.sending)
          .accessibilityLabel(box.sendLabel)
          .accessibilityValue(MVWideThreadPrimaryFace::spokenValue(box.sendState(), env))
          .modifier(ui::help(sendTooltip(box.sendLabel)));
  return {ui::View(MVWideKeycap(std::vector<std::string>{"command", "return"},
                                MVWideKeycap::Ground::page))
              .frame(std::nullopt, kReplyControlHeight),
          send};
}

// Aligned at the bottom, so the mark, the keycap and the button stay beside the last line as the
// field grows. The mark and the keycap get the one-line field height of 34, which centres them
// against a field of a single line. A guest has no alias yet, so the mark is given an empty one.
ui::View fieldRow(const MVWideThreadReplyBox& box, const ui::EnvironmentValues& env) {
  std::vector<ui::View> row{ui::View(MVAliasMark{box.guest ? std::string() : box.alias,
                                                 MVAliasMark::Size::reply, std::nullopt})
                                .frame(std::nullopt, kReplyControlHeight),
                            shownStill(box, env) ? staticField(box) : liveField(box)};
  for (ui::View& control : trailingControls(box, env)) row.push_back(std::move(control));
  return ui::HStack({.alignment = ui::VerticalAlignment::bottom(), .spacing = kReplyRowSpacing},
                    std::move(row))
      .padding({.top = kReplyRowTopBottom,
                .leading = kReplyRowLeading,
                .bottom = kReplyRowTopBottom,
                .trailing = kReplyRowTrailing})
      .frame({.minHeight = MVWideThreadMetrics::fieldHeight});
}

// Lies over the whole box, the sign-in button included. Both run the same action, so it does not
// matter which of them takes the click. Needs box.guest to be set.
ui::View guestOverlay(const MVWideThreadReplyBox& box) {
  return ui::Button(internal::clickableAcross(ui::Color::clear(), ui::Rectangle()),
                    box.guest->action)
      .buttonStyle(internal::plainButtonStyle())
      .accessibilityLabel(box.placeholder);
}

}  // namespace

bool MVWideThreadReplyBox::canSend() const {
  // Trimming works on the value only for this test: " hi " may be sent and stays untrimmed in the
  // binding, while a lone line break may not. A wait note blocks by being present, even if its
  // words are empty.
  return !platform::text::trimmed(text.get()).empty() && !sending && !wait;
}

MVWideThreadPrimaryFace::State MVWideThreadReplyBox::sendState() const {
  // Tested first because canSend is also false while sending; the other way round, a running send
  // would show as off and not as busy.
  if (sending) return ReplyState::busy;
  return canSend() ? ReplyState::on : ReplyState::off;
}

ui::View MVWideThreadReplyBox::body(ui::Context& ctx) const {
  std::vector<ui::View> stack;
  if (wait) stack.push_back(waitBlock(*wait));
  if (context) stack.push_back(contextBlock(*this));
  stack.push_back(fieldRow(*this, ctx.environment()));
  ui::View shown = mvWideThreadBoxFace(
      ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 0}, std::move(stack)),
      MVWideThreadBoxRaise::raised);
  // Added after the box face, so the overlay covers the blocks above the field as well as the
  // field row.
  if (guest) shown = shown.overlay(guestOverlay(*this));
  // The context is compared by value, so switching to another reply animates too. For the wait
  // note only its presence counts: a note whose words change, such as a countdown, does not start
  // the spring again.
  return shown.animation(MVMotion::quickSpring, context)
      .animation(MVMotion::quickSpring, wait.has_value());
}

}  // namespace MarvaneWideThreads
