/*
 * Pairs community bars with their banners to show page heads in several states. Bars are put
 * together in steps: a small struct carries the join settings, one helper turns it into the share
 * and join controls, and another sets those as the bar's trailing view. Two booleans in state,
 * membership and the bell, drive the first pair, and the bell is offered only while membership is
 * on. The other bars use fixed values and empty handlers.
 */
#include "agent/screens/community/threads_board_community_bars.hpp"

#include <optional>
#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/community/community_banner.hpp"
#include "agent/screens/community/community_bar.hpp"
#include "agent/screens/community/internal/board_page.hpp"
#include "agent/screens/community/join_button.hpp"
#include "agent/screens/threads/thread_header_button.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;

namespace {

constexpr ui::StateKey<bool> kBarsBoardBell{"bars-board-bell"};
constexpr ui::StateKey<bool> kBarsBoardJoined{"bars-board-joined"};

// Every field has a default, so `{}` means not joined, not busy and no action, as the second bar
// uses it.
struct BarJoin {
  bool joined = false;
  bool busy = false;
  std::function<void()> action{};
};

// An empty `std::function` throws when called, so a missing action is replaced with one that does
// nothing. The join button is therefore given a callable action in every case.
ui::View barControls(BarJoin join) {
  return ui::HStack(
      {.spacing = 4},
      {ui::View(MarvaneThreads::MVThreadHeaderButton{MVThreadIcon::share, "Share", [] {}}),
       ui::View(MVJoinButton{.joined = join.joined,
                             .join = "Join",
                             .joinedLabel = "Joined",
                             .size = MVJoinButton::Size::bar,
                             .busy = join.busy,
                             .action = join.action ? join.action : [] {}})});
}

// `heading` is passed separately from the visible name and count and is not derived from them. The
// long-named bar shows why: its heading is the shorter "Loneliness, 410 members".
MVCommunityBar boardBar(std::string name, std::optional<std::string> members, std::string heading,
                        bool raised, BarJoin join) {
  return {.name = std::move(name),
          .members = std::move(members),
          .heading = std::move(heading),
          .backLabel = "Back",
          .raised = raised,
          .onBack = [] {},
          .trailing = barControls(std::move(join))};
}

// The banner's tint reaches up behind the bar, which stands in front of it.
ui::View headPair(MVCommunityBar bar, MVCommunityBanner banner) {
  // Later children of a stack would normally be drawn over earlier ones, so the bar needs the
  // higher z index to stay in front. Clipping the pair keeps the tint from spilling onto the row
  // above.
  return ui::VStack({.spacing = 0},
                    {ui::View(std::move(bar)).zIndex(1), ui::View(std::move(banner))})
      .clipped();
}

}  // namespace

ui::View MVThreadsBoardCommunityBars::body(ui::Context& ctx) const {
  const ui::State<bool> bell = ctx.state(kBarsBoardBell, true);
  const ui::State<bool> joined = ctx.state(kBarsBoardJoined, true);
  // Stays empty for someone who has not joined, and the banner then gets no bell. Leaving does not
  // write to `bell`, so joining again brings the bell back with its last setting.
  std::optional<MVCommunityBell> memberBell;
  if (joined.get())
    memberBell = MVCommunityBell{
        .on = bell.get(),
        .label = bell.get() ? "New-thread notifications on" : "New-thread notifications off",
        .action = [bell] { bell.set(!bell.get()); }};
  // Only the first bar passes a join action; the other two rely on the filler in `barControls`.
  // The last bar stands without a banner and is joined and busy at once.
  std::vector<ui::View> rows{
      headPair(
          boardBar("Urges", "2.3k members", "Urges, 2.3k members", false,
                   {.joined = joined.get(), .action = [joined] { joined.set(!joined.get()); }}),
          {.icon = MVThreadIcon::waves,
           .line = "Riding out the moment it hits",
           .bell = memberBell}),
      headPair(boardBar("Habits and routines", std::nullopt, "Habits and routines", false, {}),
               {.icon = MVThreadIcon::routine}),
      ui::View(boardBar("Loneliness and the long evenings when nobody is around", "410 members",
                        "Loneliness, 410 members", true, {.joined = true, .busy = true})),
  };
  return internal::boardPage(ui::VStack({.spacing = 16}, std::move(rows)), ui::Alignment::top());
}

}  // namespace MarvaneCommunity
