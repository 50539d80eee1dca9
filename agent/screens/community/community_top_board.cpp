/*
 * Fills the real community components with fixed sample words and empty callbacks. threadsBar and
 * roomBar return the bar as a plain value, which the caller wraps in a view; the other builders
 * return finished views. roomBar gets its trailing slot from roomTrailing and its strip from
 * pinned, which phoneHeader uses as well. Nothing is kept between calls: switches makes new
 * progress objects each time it runs.
 */
#include "agent/screens/community/community_top_board.hpp"

#include <memory>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/threads/thread_icon.hpp"
#include "agent/screens/chat/chat_header.hpp"
#include "agent/screens/chat/chat_icon_button.hpp"
#include "agent/screens/community/chat_pinned_line.hpp"
#include "agent/screens/community/community_room_button.hpp"
#include "agent/screens/community/internal/board_page.hpp"
#include "agent/screens/threads/community_switch.hpp"
#include "agent/screens/threads/new_thread_button.hpp"
#include "agent/screens/threads/thread_header_button.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneCommunity::MVCommunityTopBoard {

using namespace MarvaneDesign;

namespace {

// Read as the room button's label whatever visible line roomTrailing is given, even none.
const char* const kTopBoardRoomLabel = "Community chat, 3,128 members \xC2\xB7 128 online";
const char* const kTopBoardWelcome = "Welcome. Read the chat rules before you post.";

// Changes the direction for the given view alone, so one sample can run right to left in a column
// that doesn't.
ui::View rightToLeftBoard(ui::View view) {
  return view.environment(&ui::EnvironmentValues::layoutDirection,
                          ui::LayoutDirection::rightToLeft);
}

// The chat's "More options" button beside a room button that does not open the room.
ui::View moreOptions() {
  // The angle is a quarter turn in radians and stands the row of dots upright. The 44 by 44 frame
  // with its content shape comes after the turn, so the whole square takes the tap and not just
  // the dots.
  return ui::Button(ui::Symbol("ellipsis")
                        .font(mvSystemFont(17, ui::FontWeight::semibold))
                        .foregroundStyle(MVColor::text)
                        .rotationEffect(1.5707963267948966)
                        .frame(44, 44)
                        .contentShape(ui::Rectangle()),
                    [] {})
      .accessibilityLabel("More options")
      .modifier(ui::help("More options"));
}

}  // namespace

ui::View threadButtons() {
  return ui::HStack(
      {.spacing = 0},
      {ui::View(MarvaneThreads::MVThreadHeaderButton{MVThreadIcon::grid, "Communities", [] {}}),
       ui::View(
           MarvaneThreads::MVThreadHeaderButton{MVThreadIcon::document, "My threads", [] {}})});
}

// The selected side is fixed at 1, so `sides` needs at least two entries with the threads second.
// No progress and no strip are set.
MVCommunityTopBar threadsBar(MVCommunityTopMetrics::Fold fold, std::vector<std::string> sides,
                             std::string sidesLabel, std::string heading) {
  return {.sides = std::move(sides),
          .selected = 1,
          .sidesLabel = std::move(sidesLabel),
          .heading = std::move(heading),
          .folded = fold == MVCommunityTopMetrics::Fold::folded,
          .onBack = [] {},
          .onSelect = [](int) {},
          .onUnfold = [] {},
          .trailing = threadButtons()};
}

ui::View roomTrailing(std::optional<std::string> line, RoomState state, RoomTap tap) {
  MVCommunityRoomButton room{.line = std::move(line),
                             .working = state == RoomState::working,
                             .live = true,
                             .label = kTopBoardRoomLabel};
  // Only the tappable room gets an action. The fixed one keeps the default and takes the extra
  // button beside it, within the same trailing slot.
  if (tap == RoomTap::tappable) {
    room.action = [] {};
    return ui::View(room);
  }
  return ui::HStack({.spacing = 0}, {ui::View(room), moreOptions()});
}

std::optional<ui::View> pinned(int count, bool photo) {
  // No value rather than an empty line, so that the bar adds no strip to its column.
  if (count < 1) return std::nullopt;
  // A single pin has a title without a number; from two on the count is part of it, so 3 pins end
  // the title in "3". The sample photo replaces the welcome text as well as adding a thumbnail.
  MVChatPinnedLine line{
      .count = count,
      .title = count == 1 ? "Pinned message" : "Pinned \xC2\xB7 " + std::to_string(count),
      .who = "Marvane team",
      .line = photo ? "Photo" : kTopBoardWelcome,
      .action = [] {}};
  if (photo) line.thumb = MarvaneChat::MVChatThumb::Voice{};
  return ui::View(line);
}

MVCommunityTopBar roomBar(RoomBarSample sample) {
  // `folded` stays at its default, so a room bar is open in each sample made here. The sides are
  // moved out of the sample first; the fields read after that are untouched by the move.
  return {.sides = std::move(sample.sides),
          .selected = 0,
          .sidesLabel = "Community",
          .heading = "Community chat",
          .onBack = [] {},
          .onSelect = [](int) {},
          .onUnfold = [] {},
          .trailing = roomTrailing(sample.line, sample.state, sample.tap),
          .below = pinned(sample.pinnedCount, sample.pinnedPhoto)};
}

ui::View phoneHeader() {
  // The header's strip is given as a view and not an optional, hence the fallback; with a count of
  // 1 pinned does return a line, so the fallback isn't used.
  return ui::View(MarvaneChat::MVChatHeader{
      .title = "Community chat",
      .line = "3,128 members \xC2\xB7 128 online",
      .rowHeight = 48,
      .onBack = [] {},
      .onTitle = [] {},
      .trailing = MarvaneChat::MVChatIconButton{.systemImage = "trophy", .label = "Top streaks"},
      .below = pinned(1, false).value_or(ui::EmptyView())});
}

ui::View newThreadPair(const std::string& title) {
  // The leading spacer takes the spare width and pushes both buttons to the trailing edge. The
  // flag is true for the folded button, which comes first.
  return ui::HStack({.spacing = 12},
                    {ui::Spacer(), ui::View(MarvaneThreads::MVNewThreadButton{title, true, [] {}}),
                     ui::View(MarvaneThreads::MVNewThreadButton{title, false, [] {}})})
      .padding(ui::EdgeInsets{12, 16, 12, 16});
}

ui::View switches() {
  std::vector<ui::View> rows;
  const std::vector<std::string> sides{"Room", "Threads"};
  // `selected` stays 0 at each position, so 0.65 and 1.0 show the switch as it looks when a swipe
  // has gone past half way and the side has not yet changed. Each switch has its own progress
  // object, so they don't move together.
  for (double at : {0.0, 0.35, 0.65, 1.0})
    rows.push_back(
        ui::View(MarvaneThreads::MVCommunitySwitch{.options = sides,
                                                   .selected = 0,
                                                   .label = "Community",
                                                   .progress = std::make_shared<MVSideProgress>(at),
                                                   .onSelect = [](int) {}}));
  // The folded switch is caught exactly half way, with the second side selected.
  rows.push_back(
      ui::View(MarvaneThreads::MVCommunitySwitch{.options = sides,
                                                 .selected = 1,
                                                 .label = "Community",
                                                 .folded = true,
                                                 .progress = std::make_shared<MVSideProgress>(0.5),
                                                 .onSelect = [](int) {}}));
  // The full-width frame sits inside the right-to-left environment, so its leading edge is the
  // right one and the switch stands at the right of the column.
  rows.push_back(rightToLeftBoard(
      ui::View(MarvaneThreads::MVCommunitySwitch{
                   .options = {"\xD8\xA7\xD9\x84\xD8\xAF\xD8\xB1\xD8\xAF\xD8\xB4\xD8\xA9",
                               "\xD8\xA7\xD9\x84\xD9\x85\xD9\x88\xD8\xA7\xD8\xB6\xD9\x8A\xD8\xB9"},
                   .selected = 0,
                   .label = "\xD8\xA7\xD9\x84\xD9\x85\xD8\xAC\xD8\xAA\xD9\x85\xD8\xB9",
                   .progress = std::make_shared<MVSideProgress>(0.35),
                   .onSelect = [](int) {}})
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 12},
                    std::move(rows))
      .padding(ui::EdgeInsets{12, 16, 12, 16})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .background(ui::fill(ui::Rectangle(), MVColor::page));
}

// The rows are taken by value and moved into the stack, so a caller that is done with its vector
// can move it in.
ui::View boardColumn(std::vector<ui::View> rows, double spacing) {
  return internal::boardPage(
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = spacing},
                 std::move(rows)),
      ui::Alignment::topLeading());
}

}  // namespace MarvaneCommunity::MVCommunityTopBoard
