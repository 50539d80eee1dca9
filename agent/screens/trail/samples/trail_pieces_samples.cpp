/*
 * Builds the sample pages for the trail's smaller pieces from fixed words and numbers, with empty
 * lambdas wherever a piece gets an action. Small helpers make the shared data, and each public
 * function varies it and returns one finished page. The two stop sheet pages stand directly on the
 * surface colour, while the others pass their pieces through column(), which wraps them in the
 * common sample page. Nothing is kept between calls, so the pages can be built in any order.
 */
#include "agent/screens/trail/samples/trail_pieces_samples.hpp"

#include <string>
#include <utility>
#include <vector>

#include "agent/kit/design/controls/sample_page.hpp"
#include "agent/kit/design/tokens/chapter_hue.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/garden/chest.hpp"
#include "agent/screens/trail/chapter_band.hpp"
#include "agent/screens/trail/chapter_chip.hpp"
#include "agent/screens/trail/chapter_tile.hpp"
#include "agent/screens/trail/daily_strip.hpp"
#include "agent/screens/trail/friend_edge_pill.hpp"
#include "agent/screens/trail/friends_chip.hpp"
#include "agent/screens/trail/friends_line.hpp"
#include "agent/screens/trail/growth_day_chip.hpp"
#include "agent/screens/trail/spark_mark.hpp"
#include "agent/screens/trail/stop_sheet.hpp"
#include "agent/screens/trail/trail_back_button.hpp"
#include "agent/screens/trail/trail_stone.hpp"

namespace MarvaneTrail::trailSamples {

namespace {

using MarvaneCore::EmberStage;
using MarvaneDesign::MVChallengeIcon;
using MarvaneDesign::MVChapterHue;
using State = MVDailySlot::State;

// Stacks the pieces from the leading edge and puts the stack on the sample page. The default gap
// of 16 suits mixed pieces; stones() asks for 24 instead.
ui::View column(std::vector<ui::View> items, double spacing = 16) {
  return MarvaneDesign::look::onSamplePage(ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = spacing}, std::move(items)));
}

// Only the rewards differ between the two sheet pages, so they are the one parameter. The other
// values agree with each other: 9 of 14 days is about 0.64 and leaves 5 to go. Change them
// together.
MVStopSheet sheet(std::vector<MVStopReward> rewards) {
  return {.eyebrow = "Next stop",
          .title = "Two weeks",
          .line = "Fourteen days in a row. The chest opens when you get there.",
          .progress = 0.64,
          .toGo = "5 days to go",
          .of = "9 of 14 days",
          .rewards = std::move(rewards),
          .keepGoing = "Keep going",
          .onKeepGoing = [] {},
          .art = MarvaneDesign::MVChest{.size = 64}};
}

// One slot for each of four states. Only the next slot carries an action and its label, and the
// single done slot is what makes the strip's "1 of 4 done" true.
std::vector<MVDailySlot> slots() {
  return {{.icon = MVChallengeIcon::book, .state = State::done, .description = "Read, done"},
          {.icon = MVChallengeIcon::clock,
           .state = State::next,
           .description = "Walk, next",
           .action = [] {},
           .actionLabel = "Start the walk"},
          {.icon = MVChallengeIcon::calendar, .state = State::open, .description = "Plan, open"},
          {.icon = MVChallengeIcon::star, .state = State::later, .description = "Call, later"}};
}

// The golden and coin flags are passed on independently, and coin also picks the line: "+30 coins
// today" in place of the count. Each strip gets its own fresh list of slots.
MVDailyStrip strip(std::string title, bool golden, bool coin) {
  return {.icon = MVChallengeIcon::calendar,
          .title = std::move(title),
          .line = ui::Text(coin ? "+30 coins today" : "1 of 4 done"),
          .slots = slots(),
          .golden = golden,
          .coin = coin,
          .description = "Today",
          .action = [] {}};
}

// The ring's chapter hue and the numeric hue are separate inputs, so a sample can combine them
// freely.
MVFriendLook look(std::string id, MVChapterHue ring, std::string letter, int hue) {
  return {.id = std::move(id), .ring = ring, .letter = std::move(letter), .hue = hue};
}

// Derives both texts from the day, so 7 gives the number "7" and the description "Day 7". Coins,
// stage, hue and today's label stay at their defaults for stones() to fill in.
MVTrailNode node(MVTrailKind kind, int day) {
  return {.day = day,
          .kind = kind,
          .number = std::to_string(day),
          .description = "Day " + std::to_string(day)};
}

}  // namespace

ui::View stopSheet() {
  return ui::View(sheet({{"Wooden chest", "Opens on day 14"},
                         {"+50 coins", "For the garden"},
                         {"Bronze badge", "Two weeks clean"}}))
      .background(MarvaneDesign::MVColor::surface);
}

// With an empty list the sheet leaves out its reward block, so this page shows the header,
// progress and button alone.
ui::View stopSheetWithoutRewards() {
  return ui::View(sheet({})).background(MarvaneDesign::MVColor::surface);
}

ui::View dailyStrips() {
  return column({strip("Today's challenges", false, false), strip("A golden day", true, false),
                 strip("Coins for every step", false, true)});
}

ui::View chapterPieces() {
  // The base for the other two bands; its progress of 0.4 is the 12 of 30 days in the goal.
  MVChapterBand open{.hue = MVChapterHue::grape,
                     .stage = EmberStage::glow,
                     .chapter = "Chapter 3",
                     .title = "Glow",
                     .progress = 0.4,
                     .goal = "12 of 30 days",
                     .action = [] {}};
  // A copy keeps whatever is not overwritten, so this band still reads "Chapter 3" and "12 of 30
  // days". Any change to the base above therefore shows up here too.
  MVChapterBand sun = open;
  sun.hue = MVChapterHue::sun;
  sun.stage = EmberStage::sun;
  sun.title = "Sun";
  // An empty function rather than an empty lambda, so this is the one band with no action at all.
  sun.action = {};
  // Copied from the open band and not from the sun band, so it does have an action. It also keeps
  // the progress of 0.4, while the goal is replaced by the day it opens.
  MVChapterBand locked = open;
  locked.hue = MVChapterHue::night;
  locked.stage = EmberStage::starfire;
  locked.title = "Starfire";
  locked.locked = true;
  locked.goal = "Opens on day 200";
  std::vector<ui::View> tiles;
  const EmberStage stages[] = {EmberStage::spark, EmberStage::flicker, EmberStage::glow,
                               EmberStage::flame};
  // The bound must match the length of stages. The flags fall on different tiles: 0 is reached, 1
  // is reached and selected, 2 is current, 3 has none of them. Hues are asked for by chapter
  // number, which starts at 1, hence i + 1. Four tiles of 70 with three gaps of 10 take 310
  // points, within the 390 the page is given.
  for (int i = 0; i < 4; ++i)
    tiles.push_back(ui::View(MVChapterTile{.stage = stages[i],
                                           .hue = MarvaneDesign::chapterHue(i + 1),
                                           .reached = i < 2,
                                           .current = i == 2,
                                           .selected = i == 1,
                                           .description = "Chapter " + std::to_string(i + 1),
                                           .action = [] {}})
                        .frame(70, std::nullopt));
  return column(
      {open, sun, locked, ui::HStack({.spacing = 10}, std::move(tiles)),
       ui::HStack({.spacing = 8},
                  {MVChapterChip{
                       .text = "Day 14", .systemImage = "flame.fill", .hue = MVChapterHue::coral},
                   MVChapterChip{.text = "3 friends", .systemImage = "person.2"}}),
       ui::HStack({.spacing = 12},
                  {MVTrailBackButton{.up = true, .label = "Back to today", .action = [] {}},
                   MVTrailBackButton{.up = false, .label = "Down to today", .action = [] {}},
                   MVGrowthDayChip{.label = "Day", .day = 14, .hue = MVChapterHue::sky}})});
}

ui::View friendPieces() {
  // Four faces and the "+6" beside them make up the "Ten friends" of the description. The first
  // two looks serve again as the faces of the edge pills, so their letters A and B have to suit
  // Ana and Ben.
  const std::vector<MVFriendLook> four{
      look("a", MVChapterHue::grape, "A", 0), look("b", MVChapterHue::sun, "B", 3),
      look("c", MVChapterHue::leaf, "C", 5), look("d", MVChapterHue::sky, "D", 1)};
  return column(
      {MVFriendsChip{.faces = four, .count = "+6", .description = "Ten friends", .action = [] {}},
       MVFriendsChip{.empty = "Invite friends", .description = "Invite", .action = [] {}},
       MVFriendEdgePill{.face = four[0],
                        .text = "Ana is 4 days ahead",
                        .up = true,
                        .description = "Ana, 4 days ahead",
                        .action = [] {}},
       MVFriendEdgePill{.face = four[1],
                        .text = "Ben is behind you",
                        .up = false,
                        .description = "Ben, behind",
                        .action = [] {}},
       MVFriendsLine{.text = "Ana and Ben walked with you this week."},
       ui::HStack({.spacing = 12}, {MVSparkMark{.size = 18}, MVSparkMark{.size = 28}})});
}

// Each node is made with its kind and day only; the extras are then set by position. Index 2 is
// today, 4 the badge, 5 the chest, 6 the gate and 7 the finished gate, so inserting or reordering
// nodes means renumbering those lines.
ui::View stones() {
  std::vector<MVTrailNode> nodes{node(MVTrailKind::past, 3),  node(MVTrailKind::golden, 4),
                                 node(MVTrailKind::today, 5), node(MVTrailKind::future, 6),
                                 node(MVTrailKind::badge, 7), node(MVTrailKind::chest, 8),
                                 node(MVTrailKind::gate, 9),  node(MVTrailKind::gateDone, 10)};
  nodes[2].todayLabel = "today";
  nodes[4].coins = "+20";
  nodes[5].coins = "+50";
  nodes[6].stage = EmberStage::blaze;
  nodes[6].hue = MVChapterHue::coral;
  nodes[6].coins = "+80";
  nodes[7].stage = EmberStage::glow;
  std::vector<ui::View> first, second;
  // The first four stones go to the upper row and the rest to the lower, giving two rows of four.
  for (std::size_t i = 0; i < nodes.size(); ++i)
    (i < 4 ? first : second)
        .push_back(ui::View(MVTrailStone{.node = nodes[i], .action = [] {}}).padding(10));
  return column({ui::HStack({.spacing = 12}, std::move(first)),
                 ui::HStack({.spacing = 12}, std::move(second))},
                24);
}

}  // namespace MarvaneTrail::trailSamples
