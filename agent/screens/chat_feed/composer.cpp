/*
 * Lays out the composer as a column: the context strip or an empty view, the field row with its
 * send button, and a counter line while the text is too long. Each build works out its facts once
 * from the bound text, and the edge colour, the button and the Return key all use them, so they
 * cannot disagree within a build. Typed text goes through a folding binding into the caller's
 * text. The drop target exists only when the caller gave `onDrop`, and its hover flag lives in the
 * view's state.
 */
#include "agent/screens/chat_feed/composer.hpp"

#include <utility>
#include <vector>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/screens/chat/composer_text.hpp"
#include "agent/screens/chat_feed/composer_field.hpp"
#include "agent/screens/chat_feed/composer_rules.hpp"
#include "agent/ui/drops.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneChatFeed {

using namespace MarvaneDesign;

namespace {

constexpr double kComposerCorner = 22;
constexpr double kComposerGap = 8;
constexpr double kComposerRowGap = 10;
constexpr double kComposerFieldInset = 7;
constexpr double kComposerSendBox = 34;
constexpr double kComposerSendSymbol = 15;
constexpr double kComposerCounterSize = 11;
constexpr double kComposerCounterInset = 12;

// A cubic curve with control points (0.2, 0) and (0, 1): most of the way is covered early and the
// end settles slowly.
ui::Animation composerCurve(double seconds) {
  return ui::Animation::timingCurve(0.2, 0, 0, 1, seconds);
}

// `ready` sets both the colours and whether the button can be pressed. The action copies `onSend`
// because `c` is only a reference and may be gone when the button is pressed; an empty `onSend`
// makes the press do nothing.
ui::View composerSendButton(const MVWideComposer& c, bool ready) {
  return ui::Button(
             ui::Symbol("arrow.right")
                 .font(mvSystemFont(kComposerSendSymbol, ui::FontWeight::heavy))
                 .foregroundStyle(ready ? MVChatColor::onButton : MVColor::textFaint)
                 .frame(kComposerSendBox, kComposerSendBox)
                 .background(ui::fill(ui::Circle(), ready ? MVPalette::brandLip : MVColor::sunken))
                 .contentShape(ui::Circle()),
             [send = c.onSend] {
               if (send) send();
             })
      .buttonStyle(MVIconButtonStyle{})
      .disabled(!ready)
      .accessibilityLabel(c.sendLabel)
      .modifier(ui::help(c.sendLabel));
}

ui::View composerFieldRow(const MVWideComposer& c, const MVWideComposerText& facts, bool dropping) {
  // Being too long wins over a drag in the colour, but not in the width: a text that is too long
  // with a file held over it gets a coralInk edge 2 wide.
  const ui::Color edge =
      facts.over ? MVColor::coralInk : (dropping ? MVColor::brand : MVColor::line);
  const bool ready = facts.ready;
  // What the field writes (typing, a paste) has its runs of blank lines folded on the way, so
  // a long paste is folded once, as it lands.
  const ui::Binding<std::string> folding(
      [text = c.text] { return text.get(); },
      [text = c.text](std::string now) { text.set(MarvaneChat::collapsingBlankLines(now)); });
  // Escape gets a handler only while there is a context to cancel; without one the field lets the
  // key pass on.
  const ui::View field =
      MVWideTextField{.text = folding,
                      .placeholder = c.placeholder,
                      .focusRequest = c.focusRequest,
                      .onFocus = c.onFocus,
                      .onReturn =
                          [send = c.onSend, ready] {
                            // `ready` is this build's value, so Return sends exactly when the
                            // button drawn with it can be pressed.
                            if (ready && send) send();
                          },
                      .onEscape = c.context ? c.onCancelContext : std::function<void()>{}};
  const ui::Shape pill = ui::RoundedRectangle(kComposerCorner);
  // Bottom alignment keeps the send button beside the last line as the field grows. The border
  // lies on top of the field, so it is left out of hit testing; otherwise it could take clicks
  // meant for the text.
  return ui::HStack({.alignment = ui::VerticalAlignment::bottom(), .spacing = kComposerRowGap},
                    {field.padding(ui::Edges::vertical(), kComposerFieldInset)
                         .frame({.maxWidth = ui::infinity}),
                     composerSendButton(c, ready)})
      .padding(ui::EdgeInsets{6, 16, 6, 6})
      .background(ui::fill(pill, MVColor::surface))
      .overlay(ui::strokeBorder(pill, edge, dropping ? 2 : 1).allowsHitTesting(false));
}

ui::View composerCounterLine(const MVWideComposerText& facts) {
  return ui::Text(facts.counter)
      .font(MVChatType::font(MVChatType::Weight::regular, ui::TextStyle::caption2,
                             kComposerCounterSize))
      .foregroundStyle(MVColor::coralInk)
      .padding(ui::EdgeInsets{0, 0, 0, kComposerCounterInset});
}

}  // namespace

ui::View MVWideComposer::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kComposerDropping{"wide-composer-dropping"};
  const auto dropping = ctx.state(kComposerDropping, false);
  const bool accepts = static_cast<bool>(onDrop);
  // The stored flag counts only while drops are accepted, so one left true when `onDrop` is taken
  // away cannot keep the edge highlighted.
  const bool over = accepts && dropping.get();
  const auto facts = MVWideComposerText::of(text.get());
  // The strip's place is kept while it is away, so that the field keeps its identity (and
  // the focus) when a reply starts or ends.
  std::vector<ui::View> column;
  column.push_back(context ? ui::View(MarvaneChat::MVChatContextStrip{.context = *context,
                                                                      .onCancel = onCancelContext})
                                 .transition(ui::Transition::opacity())
                           : ui::EmptyView());
  column.push_back(composerFieldRow(*this, facts, over));
  // Added last, so that its coming and going does not change the places of the strip and the field
  // above it.
  if (facts.over) column.push_back(composerCounterLine(facts));
  // Each animation is tied to its own value: 0.2 seconds when the strip changes, 0.12 when a drag
  // enters or leaves. Typing changes neither, so it does not start them.
  ui::View stack =
      ui::VStack({.alignment = ui::HorizontalAlignment::trailing(), .spacing = kComposerGap},
                 std::move(column))
          .animation(composerCurve(0.2), context)
          .animation(composerCurve(0.12), over);
  if (!accepts) return stack;
  return stack.modifier(ui::onDrop({.accepts = {ui::DropKind::image, ui::DropKind::file},
                                    .isTargeted = dropping.binding(),
                                    .perform = [drop = onDrop](const auto&, ui::Point) {
                                      // The dropped items are not passed on, and the drop is
                                      // reported as taken whatever the caller does with it.
                                      drop();
                                      return true;
                                    }}));
}

}  // namespace MarvaneChatFeed
