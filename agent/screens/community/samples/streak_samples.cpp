/*
 * Builds the streak sample pages from fixed values, with no live data behind them. Small helpers
 * draw a stand-alone face and put content on a padded page; three page functions fill that page
 * with podiums, leaderboard rows or community rows. The list at the end names the page functions,
 * and one of them serves twice, the second time with larger text.
 */
#include "agent/screens/community/samples/streak_samples.hpp"

#include <string>
#include <utility>
#include <vector>

#include "agent/kit/design/effects/loading_pulse.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/piece_colors.hpp"
#include "agent/screens/community/community_row.hpp"
#include "agent/screens/community/streak_board_row.hpp"
#include "agent/screens/community/streak_board_row_skeleton.hpp"
#include "agent/screens/community/streak_face_stack.hpp"
#include "agent/screens/community/streak_podium.hpp"
#include "agent/screens/community/streak_stat.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;

namespace {

// A sample face: the initial on the member's hue.
ui::View streakFace(const std::string& initial, int hue, double side) {
  // The cast comes before the remainder, so any hue lands in 0 to 7: hue 8 gives 0, and -1 wraps
  // round to 7. `at` would throw if the table held fewer colours than that.
  return ui::ZStack({ui::fill(ui::Circle(), kChatHues.at(static_cast<std::size_t>(hue) % 8)),
                     ui::Text(initial)
                         .font(mvSystemFont(side * 0.4, ui::FontWeight::bold))
                         .foregroundStyle(MVColor::surface)})
      .frame(side, side);
}

// The padding is applied before the frame grows, so the content sits 16 points in while the
// background still reaches the edges of the page.
ui::View streakPage(ui::View content) {
  return content.padding(16)
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::fill(ui::Rectangle(), MVColor::page));
}

ui::View podiums() {
  const std::vector<MVPodiumSpot> five{{"Quiet Cedar", "41 days"},
                                       {"Harbor", "33 days", true},
                                       {"Fern", "27 days"},
                                       {"Willow", "12 days"},
                                       {"Ash", "9 days"}};
  std::vector<ui::View> rows;
  // Each count takes that many spots from the front of `five`, so 2 shows Quiet Cedar and Harbor,
  // and 0 shows the empty podium. A count above 5 would run past the end of the vector.
  for (std::size_t n : {0u, 2u, 5u})
    rows.push_back(ui::View(MVPodium{
        .spots = {five.begin(), five.begin() + static_cast<std::ptrdiff_t>(n)},
        .face = [](int place, double side) {
          // Letter and hue come from the place, not from the member's name: place 0 gives "A" on
          // hue 1, place 2 gives "C" on hue 3.
          return streakFace(std::string(1, static_cast<char>('A' + place)), place + 1, side);
        }}));
  return streakPage(ui::VStack({.spacing = 24}, std::move(rows)));
}

ui::View boardRows() {
  // The rows go from the shortest content to a long name with a four-digit streak, then two
  // skeletons under one shared pulse. In the face stack, hue is the index plus 2, so index 6 would
  // ask for hue 8 and wrap to 0.
  std::vector<ui::View> rows{
      ui::View(MVBoardRow{
          .rank = 4, .name = "Willow", .days = "12 days", .face = streakFace("W", 3, 40)}),
      ui::View(MVBoardRow{.rank = 5,
                          .name = "Harbor",
                          .line = "You",
                          .days = "9 days",
                          .you = true,
                          .face = streakFace("H", 5, 40)}),
      ui::View(MVBoardRow{.rank = 6,
                          .name = "A member whose chosen name runs on and on",
                          .line = "Sleep and evenings community",
                          .days = "1,204 days",
                          .face = streakFace("L", 6, 40)}),
      mvLoadingPulse(ui::VStack({.spacing = 0},
                                {ui::View(MVBoardRowSkeleton{}), ui::View(MVBoardRowSkeleton{})})),
      ui::HStack({.spacing = 12},
                 {ui::View(MVFaceStack{.count = 7,
                                       .face = [](int i) { return streakFace("F", i + 2, 32); }}),
                  ui::View(MVStat{.value = "41", .label = "Best streak"}),
                  ui::View(MVStat{.value = "1,234,567,890", .label = "Days together"}),
                  ui::View(MVStat{.value = "12", .label = "This week", .loading = true})})};
  return streakPage(ui::VStack({.spacing = 4}, std::move(rows)));
}

ui::View communityRows() {
  // Takes the row by value and fills in what the samples share, so a `join`, `joinedLabel` or
  // `onJoin` given at a call below would be overwritten. The join handler does nothing, but it is
  // not empty.
  const auto row = [](MVCommunityRow r) {
    r.join = "Join";
    r.joinedLabel = "Joined";
    r.onJoin = [] {};
    return ui::View(std::move(r));
  };
  // Each row shows a different state: one that opens, one joined and without an intro, one busy,
  // and one compact with long texts. Only the first has an `onOpen`.
  return streakPage(ui::VStack(
      {.spacing = 0},
      {row({.icon = MVThreadIcon::waves,
            .name = "Urges",
            .intro = "Riding out the moment it hits",
            .members = "2.3k members",
            .onOpen = [] {}}),
       row({.icon = MVThreadIcon::moon, .name = "Sleep", .members = "860 members", .joined = true}),
       row({.icon = MVThreadIcon::routine,
            .name = "Habits and routines",
            .intro = "Small steps, every day",
            .members = "1.1k members",
            .busy = true}),
       row({.icon = MVThreadIcon::people,
            .name = "Loneliness and the long evenings when nobody is around",
            .intro = "For the hours when the house is quiet and the phone is loud",
            .members = "410 members",
            .compact = true})}));
}

}  // namespace

std::vector<ui::samples::SampleView> streakSamples() {
  return {{"community-podiums", {390, 720}, podiums},
          {"community-rows", {390, 420}, communityRows},
          {"community-rows-large",
           {390, 900},
           [] {
             // The scale comes from a named accessibility text size rather than a literal number,
             // and the page is 900 points high instead of 420.
             return communityRows().environment(&ui::EnvironmentValues::textScale,
                                                ui::textScale(ui::DynamicTypeSize::accessibility2));
           }},
          {.name = "community-board-rows",
           .size = {390, 420},
           .make = boardRows,
           .wordsMayOverflow = true}};
}

}  // namespace MarvaneCommunity
