/*
 * Lets one slider value drive a bar as a swipe would. The share in the state decides the side and
 * the heading, and the slider's modifiers copy it into the progress object that the bar follows.
 */
#include "agent/screens/community/community_top_board_side_swipe.hpp"

#include <memory>
#include <utility>
#include <vector>

#include "agent/kit/threads/side_swipe.hpp"
#include "agent/screens/community/community_top_board.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/slider.hpp"

namespace MarvaneCommunity {

namespace {

constexpr ui::StateKey<std::shared_ptr<MarvaneDesign::MVSideProgress>> kSwipeBoardProgress{
    "swipe-board-progress"};
constexpr ui::StateKey<double> kSwipeBoardShare{"swipe-board-share"};

}  // namespace

// Exactly half way counts as the second side: 0.5 gives 1, 0.49 gives 0.
int MVCommunityTopBoardSideSwipe::sideOf(double share) { return share >= 0.5 ? 1 : 0; }

ui::View MVCommunityTopBoardSideSwipe::body(ui::Context& ctx) const {
  // Both start at 0.35, so the first pass shows side 0 with the switch already partly moved.
  const auto progress =
      ctx.state(kSwipeBoardProgress, std::make_shared<MarvaneDesign::MVSideProgress>(0.35)).get();
  const ui::State<double> share = ctx.state(kSwipeBoardShare, 0.35);
  const int side = sideOf(share.get());
  MVCommunityTopBar bar{.sides = {"Room", "Threads"},
                        .selected = side,
                        .sidesLabel = "Community",
                        .heading = side == 1 ? "Threads" : "Community chat",
                        .progress = progress,
                        .onBack = [] {},
                        .onSelect = [share](int i) { share.set(static_cast<double>(i)); },
                        .onUnfold = [] {},
                        .trailing = MVCommunityTopBoard::threadButtons()};
  const double now = share.get();
  // On appearing, the progress takes the present share; after that each change is passed on. A
  // side picked in the bar sets the share to 0 or 1 and reaches the progress by the same path.
  ui::View slider =
      ui::Slider(share.binding(), {.label = "Side"})
          .padding(ui::Edges::horizontal(), 16)
          .modifier(ui::onAppear([progress, now] { progress->setValue(now); }))
          .modifier(ui::onChange(now, [progress](double, double to) { progress->setValue(to); }));
  std::vector<ui::View> rows{ui::View(bar), slider, MVCommunityTopBoard::switches()};
  return MVCommunityTopBoard::boardColumn(std::move(rows), 16);
}

}  // namespace MarvaneCommunity
