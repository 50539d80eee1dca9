/*
 * Ties a bar, a chip row, a scrolling feed and a floating button to one shared fold object and
 * three state values. The feed is wrapped in mvChromeFold with that object; the body observes it
 * and hands the resulting flag to the bar, the chips and the button, so they fold in the same
 * pass. Choosing a side resets the fold before the side changes, and a tap on the folded bar calls
 * unfold on the same object.
 */
#include "agent/screens/community/community_top_board_live.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/threads/large_content.hpp"
#include "agent/screens/community/chat_pinned_line.hpp"
#include "agent/screens/community/chrome_fold.hpp"
#include "agent/screens/community/community_room_button.hpp"
#include "agent/screens/community/community_top_board.hpp"
#include "agent/screens/threads/new_thread_button.hpp"
#include "agent/screens/threads/thread_chip_row.hpp"
#include "agent/ui/lazy_stacks.hpp"
#include "agent/ui/scrolling.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;

namespace {

// The state holds a shared pointer, so the callbacks and the feed's wrapper work on the same
// object as the body.
constexpr ui::StateKey<std::shared_ptr<MVChromeFold>> kLiveBoardFold{"live-board-fold"};
constexpr ui::StateKey<int> kLiveBoardSide{"live-board-side"};
constexpr ui::StateKey<bool> kLiveBoardUnder{"live-board-under"};
constexpr ui::StateKey<bool> kLiveBoardMine{"live-board-mine"};
// The height is fixed so that the feed has something to scroll: 24 cards of 96 with 23 gaps of 14
// come to 2626, far more than 560.
constexpr double kLiveBoardHeight = 560;
constexpr int kLiveBoardCards = 24;

// The index counts from 0 and the title from 1, so index 0 reads "Card 1". The fixed height of 96
// is also the estimatedLength in liveFeed; change them together.
ui::View liveCard(std::size_t index) {
  return ui::ZStack(ui::Alignment::topLeading(),
                    {ui::fill(ui::RoundedRectangle(20), MVColor::surface),
                     ui::strokeBorder(ui::RoundedRectangle(20), MVColor::line, 1.5),
                     ui::Text("Card " + std::to_string(index + 1))
                         .font(mvFont(MVChatType::faceName(MVChatType::Weight::semibold), 17,
                                      ui::TextStyle::headline))
                         .foregroundStyle(MVColor::text)
                         .padding(14)})
      .frame({.maxWidth = ui::infinity, .minHeight = 96, .maxHeight = 96});
}

MarvaneThreads::MVThreadChipRow liveChips(const ui::State<bool>& mine, const ui::State<bool>& under,
                                          bool folded) {
  // Both choices come from the one flag, `mine` and its opposite, so exactly one is selected. The
  // callbacks capture the state handle by copy and don't depend on the reference parameters once
  // this returns.
  return {
      .filter = MarvaneThreads::MVThreadChipRow::Filter{"Sort and language",
                                                        "Active \xC2\xB7 English", [] {}},
      .choices = {{"mine", "My communities", mine.get(), [mine] { mine.set(true); }},
                  {"all", "All", !mine.get(), [mine] { mine.set(false); }}},
      .links = {{"urges", "Urges", "Open Urges", [] {}}, {"sleep", "Sleep", "Open Sleep", [] {}}},
      .raised = under.get(),
      .folded = folded};
}

// The header is pinned, so the chip row stays in view while the cards move under it. The chat side
// passes none and the section then has no header.
ui::View liveFeed(std::optional<ui::View> header) {
  ui::LazySection section{.cells = {.count = kLiveBoardCards, .cell = liveCard},
                          .header = std::move(header)};
  return ui::ScrollView(
             ui::LazyVStack({.spacing = 14, .pinnedHeaders = true, .estimatedLength = 96},
                            {std::move(section)})
                 .padding(12)
                 // The gaps between cards take the wheel too.
                 .contentShape(ui::Rectangle()))
      .modifier(ui::scrollIndicators(ui::ScrollIndicatorVisibility::visible));
}

MVCommunityTopBar liveBar(int side, bool folded, const std::shared_ptr<MVChromeFold>& fold,
                          std::function<void(int)> pick) {
  // The fold counts only on the threads side: with side 0 the bar is open even if `folded` is
  // true. The unfold callback holds its own share of the fold object, which keeps it alive as long
  // as the bar needs it.
  MVCommunityTopBar bar{.sides = {"Room", "Threads"},
                        .selected = side,
                        .sidesLabel = "Community",
                        .heading = side == 1 ? "Threads" : "Community chat",
                        .folded = side == 1 && folded,
                        .onBack = [] {},
                        .onSelect = std::move(pick),
                        .onUnfold = [fold] { fold->unfold(); }};
  // The pinned strip is set for the chat side alone; the threads side leaves it empty and has its
  // chip row in the feed instead.
  if (side == 1) {
    bar.trailing = MVCommunityTopBoard::threadButtons();
  } else {
    bar.trailing = ui::View(MVCommunityRoomButton{
        .line = "128 online", .live = true, .label = "Community chat, 128 online", .action = [] {
        }});
    bar.below = ui::View(MVChatPinnedLine{.count = 1,
                                          .title = "Pinned message",
                                          .line = "Welcome. Read the chat rules before you post.",
                                          .action = [] {}});
  }
  return bar;
}

}  // namespace

ui::View MVCommunityTopBoardLive::body(ui::Context& ctx) const {
  const auto fold = ctx.state(kLiveBoardFold, std::make_shared<MVChromeFold>()).get();
  // The pointer in the state stays the same when the fold changes, so the object itself has to be
  // observed for the body to run again.
  ctx.observe(*fold);
  const ui::State<int> side = ctx.state(kLiveBoardSide, 1);
  const ui::State<bool> under = ctx.state(kLiveBoardUnder, false);
  const ui::State<bool> mine = ctx.state(kLiveBoardMine, true);
  const bool threads = side.get() == 1;
  const bool folded = fold->folded();

  std::optional<ui::View> header;
  if (threads) header = ui::View(liveChips(mine, under, folded));
  // Adding the top inset makes the resting position 0: with an inset of 20, an offset of -20 gives
  // 0 and the chips lie flat, while -19 gives 1 and raises them. The 0.5 keeps a fraction of a
  // point from counting as scrolled.
  ui::View feed = mvChromeFold(liveFeed(std::move(header))
                                   .modifier(ui::onScrollGeometryChange(
                                       [](const ui::ScrollGeometry& g) {
                                         return g.contentOffset.y + g.contentInsets.top > 0.5;
                                       },
                                       [under](bool, bool now) { under.set(now); })),
                               fold, threads);
  // The fold is reset first, so the new side starts with an open bar. Picking the side already
  // shown resets it too.
  const auto pick = [fold, side](int i) {
    fold->reset();
    side.set(i);
  };
  std::vector<ui::View> column{ui::View(liveBar(side.get(), folded, fold, pick)), feed};
  ui::View page = ui::VStack({.spacing = 0}, std::move(column))
                      .background(ui::fill(ui::Rectangle(), MVColor::page));
  // The overlay lies over the whole page and not inside the feed, so the button keeps its corner
  // while the cards scroll.
  if (threads)
    page = page.overlay(
        ui::View(MarvaneThreads::MVNewThreadButton{"New thread", folded, [] {}}).padding(16),
        ui::Alignment::bottomTrailing());
  // This animation watches the side only; the bar has its own for the fold. Clipping follows the
  // fixed frame, so whatever reaches past the 560 is cut off.
  return page.animation(MVMotion::quickSpring, side.get())
      .modifier(mvLargeContentViewer())
      .frame(
          {.maxWidth = ui::infinity, .minHeight = kLiveBoardHeight, .maxHeight = kLiveBoardHeight})
      .clipped();
}

}  // namespace MarvaneCommunity
