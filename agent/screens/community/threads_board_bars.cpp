/*
 * Stacks five reply bars and two locked bars in one column, so their states can be compared side
 * by side. A local lambda makes each reply bar from a text state, an alias and a placeholder, and
 * three of them are then changed before they go into the list. The draft text is bound to three
 * bars, the empty text to two, and the single focus flag to all five. The send handlers do
 * nothing, so the texts change only through the bindings.
 */
#include "agent/screens/community/threads_board_bars.hpp"

#include <string>
#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/chat/chat_context_strip.hpp"
#include "agent/screens/threads/thread_locked_bar.hpp"
#include "agent/screens/threads/thread_reply_bar.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;
using MarvaneThreads::MVThreadReplyBar;

namespace {

constexpr ui::StateKey<std::string> kBarsBoardEmpty{"bars-board-empty"};
constexpr ui::StateKey<std::string> kBarsBoardDraft{"bars-board-draft"};
constexpr ui::StateKey<bool> kBarsBoardFocused{"bars-board-focused"};

}  // namespace

ui::View MVThreadsBoardBars::body(ui::Context& ctx) const {
  const ui::State<std::string> empty = ctx.state(kBarsBoardEmpty, std::string());
  const ui::State<std::string> draft = ctx.state(
      kBarsBoardDraft,
      std::string("Trying this tonight. Thanks for the idea, it sounds simple enough to stick."));
  const ui::State<bool> focused = ctx.state(kBarsBoardFocused, false);
  // Passes on bindings, not copies of the text, so an edit in a bar is written back to the state
  // that its siblings read. Capturing by reference works because the lambda is called only inside
  // this body.
  const auto bar = [&](const ui::State<std::string>& text, std::string alias,
                       std::string placeholder) {
    return MVThreadReplyBar{.text = text.binding(),
                            .alias = std::move(alias),
                            .placeholder = std::move(placeholder),
                            .sendLabel = "Send",
                            .focused = focused.binding(),
                            .onSend = [] {}};
  };
  // Each variant starts as the same draft bar and differs in one field: the context strip here,
  // `sending` or `wait` in the next two.
  MVThreadReplyBar answering = bar(draft, "Bold Maple", "Reply as Bold Maple");
  answering.contextStrip = ui::View(MarvaneChat::MVChatContextStrip{
      {"Gentle Fern", "When it hits, I do 20 push-ups next to the bed.", "Cancel reply"}, [] {}});
  MVThreadReplyBar sending = bar(draft, "Bold Maple", "Reply as Bold Maple");
  sending.sending = true;
  MVThreadReplyBar waiting = bar(draft, "Bold Maple", "Reply as Bold Maple");
  waiting.wait = "Slow mode: one reply a minute here. Next in 0:42";
  // Braces fill a vector by copying from the initializer list, so the views must be copyable even
  // where a bar is moved into its view.
  std::vector<ui::View> bars{
      ui::View(bar(empty, "Bold Maple", "Reply as Bold Maple")),
      ui::View(std::move(answering)),
      ui::View(std::move(sending)),
      ui::View(std::move(waiting)),
      ui::View(bar(empty, "", "Reply under a made-up name")),
      ui::View(MarvaneThreads::MVThreadLockedBar{
          "Locked by a moderator. You can still read it and mark replies helpful.",
          MVThreadIcon::lock}),
      ui::View(MarvaneThreads::MVThreadLockedBar{"Replies open once a moderator has checked it.",
                                                 MVThreadIcon::clock})};
  return ui::VStack({.spacing = 16}, std::move(bars))
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::fill(ui::Rectangle(), MVColor::surface));
}

}  // namespace MarvaneCommunity
