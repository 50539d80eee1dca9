/*
 * Supplies the garden's sample views: samples() lists each with a name, a size and a function that
 * builds it, and those functions fill the garden's components with fixed words and numbers. A view
 * is built only when its function is called. No clock is read here: whatever moves gets its moment
 * as a plain number, so a sample stands at a chosen instant. The coin toss, the mirror and the
 * empty message return their view directly; the other builders lay theirs on look::onSamplePage.
 * Where an amount appears both as text and as a fraction, the two are matched by hand.
 */
#include "agent/screens/garden/samples/garden_samples.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "agent/kit/design/controls/sample_page.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/garden/chest.hpp"
#include "agent/kit/garden/coin_chip.hpp"
#include "agent/kit/garden/plant.hpp"
#include "agent/screens/garden/coin_pill.hpp"
#include "agent/screens/garden/coin_row.hpp"
#include "agent/screens/garden/coin_toss.hpp"
#include "agent/screens/garden/collect_card.hpp"
#include "agent/screens/garden/fresh_leaf.hpp"
#include "agent/screens/garden/garden_bed.hpp"
#include "agent/screens/garden/garden_beds.hpp"
#include "agent/screens/garden/garden_button.hpp"
#include "agent/screens/garden/garden_caption.hpp"
#include "agent/screens/garden/garden_cloud.hpp"
#include "agent/screens/garden/garden_foot.hpp"
#include "agent/screens/garden/garden_goal.hpp"
#include "agent/screens/garden/garden_here.hpp"
#include "agent/screens/garden/garden_hero.hpp"
#include "agent/screens/garden/garden_hero_waiting.hpp"
#include "agent/screens/garden/garden_label.hpp"
#include "agent/screens/garden/garden_lead.hpp"
#include "agent/screens/garden/garden_meadow.hpp"
#include "agent/screens/garden/garden_meadow_waiting.hpp"
#include "agent/screens/garden/garden_message.hpp"
#include "agent/screens/garden/garden_note.hpp"
#include "agent/screens/garden/garden_pot.hpp"
#include "agent/screens/garden/garden_seeds.hpp"
#include "agent/screens/garden/garden_switch.hpp"
#include "agent/screens/garden/garden_tile.hpp"
#include "agent/screens/garden/goal_row.hpp"
#include "agent/screens/garden/growth_line.hpp"
#include "agent/screens/garden/mirror_foot.hpp"
#include "agent/screens/garden/mirror_stage.hpp"
#include "agent/screens/garden/mirror_tabs.hpp"
#include "agent/screens/garden/mirror_tile.hpp"
#include "agent/screens/garden/pot_plot.hpp"
#include "agent/screens/garden/pot_sheet_head.hpp"
#include "agent/screens/garden/seed_bed.hpp"
#include "agent/screens/garden/sheet_rise.hpp"
#include "agent/screens/garden/stage_sheet_head.hpp"
#include "agent/screens/garden/visibility_chip.hpp"
#include "agent/screens/garden/week_pledges.hpp"
#include "agent/ui/coordinate_spaces.hpp"

namespace MarvaneGarden {

namespace {

using namespace MarvaneDesign;

// Eight coins 280 ms into their toss, from the bottom left toward a chip at the top right.
ui::View coinTossFrame() {
  // Both points are measured from the top left of the 360 by 300 frame. The end is set by hand to
  // fall on the chip, 42 to the right of and 16 below its offset of (258, 24), so moving the chip
  // means moving this point too. The frame is applied before the coordinate space is named, so the
  // named space covers the whole frame and not just the drawn pieces.
  const ui::Point from{40, 250}, to{300, 40};
  return ui::ZStack(ui::Alignment::topLeading(),
                    {ui::View(MVCoinChip{.balance = "1,240", .description = "1,240 coins"})
                         .offset(258, 24),
                     MVCoinTossLayer{.t = 280, .count = 8, .launch = 0, .from = from, .to = to}})
      .frame(360, 300)
      .modifier(ui::coordinateSpace(std::string(MVCoinToss::spaceName)));
}

// Fixes the width at 150 and leaves the height to the pot. Two of these with a gap of 12 take 312
// of the 360 points the pot samples are given. Callers name only the fields that matter, in the
// order the struct declares them, as C++ requires of designated initializers; the rest keep their
// defaults.
ui::View potAt(MVGardenPot pot) { return ui::View(std::move(pot)).frame(150, std::nullopt); }

// The pots at rest: the stretch growing now, the best, a new one, a plain one that opens, and
// the seed bed that waits for the garden's data.
ui::View potsAtRest() {
  // Each pot differs in stage and ribbon, and only the last has an action, an empty one, so it is
  // set up as a pot that opens while a tap does nothing. planted and grow are left at their
  // defaults, which is what keeps these pots at rest. The seed bed's breath is held at 0.4 to give
  // a still picture of something that pulses.
  return look::onSamplePage(
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 16},
                 {ui::HStack({.spacing = 12}, {potAt({.stage = MVPlantStage::bud,
                                                      .days = "21 days",
                                                      .sub = "growing now",
                                                      .ribbon = MVPotRibbon::now,
                                                      .ribbonText = "Now",
                                                      .growing = true,
                                                      .description = "Growing now, 21 days"}),
                                               potAt({.stage = MVPlantStage::tree,
                                                      .days = "112 days",
                                                      .sub = "March to July",
                                                      .ribbon = MVPotRibbon::best,
                                                      .ribbonText = "Best",
                                                      .description = "Best stretch, 112 days"})}),
                  ui::HStack({.spacing = 12}, {potAt({.stage = MVPlantStage::sprout,
                                                      .days = "3 days",
                                                      .sub = "a new start",
                                                      .ribbon = MVPotRibbon::new_,
                                                      .ribbonText = "New",
                                                      .description = "New stretch, 3 days"}),
                                               potAt({.stage = MVPlantStage::leafy,
                                                      .days = "9 days",
                                                      .sub = "in May",
                                                      .description = "9 days in May",
                                                      .action = [] {}})}),
                  ui::View(MVSeedBed{.breath = 0.4}).frame(150, std::nullopt)}));
}

// Part way: a pot arriving (overshooting at 0.7) and a plant growing into its stage.
ui::View potsMoving() {
  // The two motions are shown apart: the first pot sets planted and leaves grow alone, the second
  // does the reverse. A change to one motion should therefore alter one pot only.
  return look::onSamplePage(
      ui::HStack({.spacing = 12}, {potAt({.stage = MVPlantStage::bloom,
                                          .days = "34 days",
                                          .sub = "best so far",
                                          .ribbon = MVPotRibbon::best,
                                          .ribbonText = "Best",
                                          .description = "Best stretch, 34 days",
                                          .planted = 0.7}),
                                   potAt({.stage = MVPlantStage::double_,
                                          .days = "61 days",
                                          .sub = "growing now",
                                          .ribbon = MVPotRibbon::now,
                                          .ribbonText = "Now",
                                          .growing = true,
                                          .description = "Growing now, 61 days",
                                          .grow = 0.5})}));
}

// The best stretch's sheet at `ms` after it opened: the picture, the title rising in and the
// growth line.
ui::View potSheetAt(double ms) {
  // The picture, the title and the growth line all get the same ms, or they would show different
  // moments of one opening. The title starts at 820 - 120 = 700 ms, one step gap before the first
  // growth step, so at 623 ms it has not begun and at 803 ms it is 103 ms in. The growth line's
  // along matches the 34 days: from day 30 toward day 60 that is 4 / 30, about 0.13. Change days
  // and along together.
  return look::onSamplePage(ui::VStack(
      {.spacing = 14},
      {MVPotPlot{.stage = MVPlantStage::bloom,
                 .days = 34,
                 .ribbon = MVPotRibbon::best,
                 .ribbonText = "Best",
                 .description = "Best stretch, 34 days",
                 .time = ms},
       ui::Text("34 days clean")
           .font(mvFont(MVFace::nunitoBlack, 20, ui::TextStyle::title3))
           .modifier(mvSheetRise(ms, MVPotSheetTimes::stepsStart - MVPotSheetTimes::stepGap)),
       MVGrowthLine{.steps = {{MVPlantStage::leafy, "Day 7"},
                              {MVPlantStage::bud, "Day 14"},
                              {MVPlantStage::bloom, "Day 30"},
                              {MVPlantStage::double_, "Day 60", true}},
                    .along = 0.13,
                    .time = ms,
                    .description = "Bloom, on the way to day 60"}}));
}

// One maker for all the sheet's moments keeps their size at 360 by 400, so the pictures differ
// only by time and can be laid side by side.
ui::samples::SampleView potSheetSample(const std::string& name, double ms) {
  // ms is captured by copy because the function runs after this call has returned; a reference
  // would dangle by then.
  return {name, {360, 400}, [ms] { return potSheetAt(ms); }};
}

// The sample meadow of 28 plants, the viewer's the bloom in the middle row.
ui::View meadowAt(std::optional<double> ms) {
  // youIndex picks the viewer's plant out of MVGardenSamples::meadow(), so reordering that list
  // means changing the index as well. ms is handed on as it came, and nullopt is what the settled
  // sample passes. The total is ready-made text, not a count of the plants given, and is repeated
  // in the description, so both need the same edit.
  return look::onSamplePage(MVGardenMeadow{.plants = MVGardenSamples::meadow(),
                                           .youIndex = 12,
                                           .youLabel = "You",
                                           .eyebrow = "Everyone's garden",
                                           .total = "12,480",
                                           .unit = "plants",
                                           .line = "growing together today",
                                           .description = "12,480 plants growing together today",
                                           .time = ms});
}

ui::View meadowWaiting() {
  // breath is a function of the bar, so each bar can have its own strength: bar 0 gets 0.5 and bar
  // 1 gets 0.7. Unequal values show in a still picture that the bars are asked for one by one.
  return look::onSamplePage(MVGardenMeadowWaiting{
      .label = "Loading everyone's garden", .breath = [](int bar) { return 0.5 + 0.2 * bar; }});
}

// chosen comes apart from the caption, so the caller keeps the two in agreement: mirror() passes
// true with the "On" caption and false with the other three. The action is empty, so a tap on a
// sample tile changes nothing.
ui::View mirrorTile(MVMirrorCaption caption, MVPlantStage stage, bool chosen) {
  return MVMirrorTile{.caption = std::move(caption),
                      .selected = chosen,
                      .look = caption.kind == MVMirrorCaption::Kind::locked
                                  ? MVMirrorTile::Art::dimmed
                                  : MVMirrorTile::Art::plain,
                      .description = "A piece",
                      .action = [] {},
                      .art = MVPlant{.stage = stage, .width = 64}};
}

// The dressing room: a chest on the stage, the tabs, a row of tiles (on, a price, a plain
// note, locked) and the foot.
ui::View mirror() {
  // Spacing is 0 so the stage, tabs, tiles and foot meet without gaps; only the tile row is
  // padded. At the sample's width of 380, two paddings of 16 and three gaps of 10 leave 318
  // points, or 79.5 a tile if shared equally, enough for the 64-point plants. The view sets its
  // own surface colour, as it is not laid on the sample page. The selected tab, 0, is "Plants",
  // which is what the tiles show.
  return ui::VStack(
             {.spacing = 0},
             {MVMirrorStage{.height = 300, .art = MVChest{.size = 96, .open = true}},
              MVMirrorTabs{.titles = {"Plants", "Hats", "Glasses", "Scarves"}, .selected = 0},
              ui::HStack(
                  {.spacing = 10},
                  {mirrorTile(MVMirrorCaption::on("On"), MVPlantStage::bloom, true),
                   mirrorTile(MVMirrorCaption::price("120"), MVPlantStage::tree, false),
                   mirrorTile(MVMirrorCaption::plain("Yours"), MVPlantStage::bud, false),
                   mirrorTile(MVMirrorCaption::locked("Day 365"), MVPlantStage::star, false)})
                  .padding(16),
              MVMirrorFoot{
                  .line = "You have 240 coins to spend",
                  .button = ui::Text("Put it on")
                                .font(mvFont(MVFace::nunitoBlack, 16, ui::TextStyle::headline))}})
      .background(MVColor::surface);
}

// The coin shop's pieces: the collect cards of every art, the ways of earning (one done), the
// saving-for row and the coin pill.
ui::View shop() {
  using Art = MVCollectCard::Art;
  // The strings are taken by value and moved on, so a literal is turned into a string once and not
  // copied again. Returning ui::View lets the cards stand in one list with the rows below.
  const auto card = [](std::string title, std::string line, Art art) {
    return ui::View(MVCollectCard{.title = std::move(title), .line = std::move(line), .art = art});
  };
  // The four cards cover chest, badge, stage and gift; a new Art needs its own card here to be
  // seen. The goal row's progress and its amounts are separate inputs: 48 / 120 is 0.4, and
  // nothing here derives one from the other. The second coin row leaves done out and so shows the
  // default beside the finished first row.
  return look::onSamplePage(
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 12},
                 {card("Daily chest", "Ready to open", Art::chest),
                  card("Week badge", "Seven days pledged", Art::badge),
                  card("Next stage", "Bloom at day 30", Art::stage),
                  card("A gift for a friend", "Send 20 coins", Art::gift),
                  MVCoinRow{.systemImage = "flame.fill",
                            .hue = MVIconTile::Hue::sun,
                            .title = "Check in",
                            .line = "Once a day",
                            .pays = "+5",
                            .done = true},
                  MVCoinRow{.systemImage = "leaf.fill",
                            .hue = MVIconTile::Hue::leaf,
                            .title = "Keep the streak",
                            .line = "Every 7 days",
                            .pays = "+20"},
                  MVGoalRow{.title = "Sun hat",
                            .progress = 0.4,
                            .amounts = "48 / 120",
                            .description = "Saving for the sun hat",
                            .action = [] {}},
                  MVCoinPill{.text = "+20"}}));
}

ui::View weekPledges() {
  using Mark = MVWeekPledges::Mark;
  // The count is plain text and has to agree with the marks: days 1, 2 and 4 are pledged, which
  // makes "3 of 7". The numbers tell apart days whose letters repeat, as T and S each occur twice.
  // Pledged, missed and ahead all occur, so each has a picture.
  return look::onSamplePage(MVWeekPledges{.title = "This week",
                                          .count = "3 of 7",
                                          .days = {{1, "M", Mark::pledged},
                                                   {2, "T", Mark::pledged},
                                                   {3, "W", Mark::missed},
                                                   {4, "T", Mark::pledged},
                                                   {5, "F", Mark::ahead, true},
                                                   {6, "S", Mark::ahead},
                                                   {7, "S", Mark::ahead}}});
}

// The small pieces around the pots and the meadow: the visibility chip both ways, the fresh
// leaf straight and turned, the notes (one half stamped), clouds drifted apart and two tiles.
ui::View smallPieces() {
  // Pieces with more than one state stand in pairs that differ mainly in the value under test:
  // shared true and false, turn 0 and 30, drift 0 and 3. The second note's stamp is held at 0.5
  // while the first keeps its default. The tiles get fixed frames, 140 and 110 wide with a gap of
  // 10, so they take 260 of the 380 points and the larger size of 28 has the wider one.
  return look::onSamplePage(ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 12},
      {ui::HStack(
           {.spacing = 10},
           {MVVisibilityChip{.text = "Shared", .shared = true, .action = [] {}},
            MVVisibilityChip{.text = "Private", .shared = false, .action = [] {}},
            MVFreshLeaf{.turn = 0, .label = "New"}, MVFreshLeaf{.turn = 30, .label = "New"}}),
       MVGardenNote{.text = "Two new plants today", .tone = MVGardenNote::Tone::leaf},
       MVGardenNote{.text = "Quiet for now", .tone = MVGardenNote::Tone::quiet, .stamp = 0.5},
       ui::HStack({.spacing = 16}, {MVGardenCloud{.drift = 0}, MVGardenCloud{.drift = 3}}),
       ui::HStack({.spacing = 10},
                  {ui::View(MVGardenTile{.value = "365", .label = "days at the most", .size = 28})
                       .frame(140, 90),
                   ui::View(MVGardenTile{.value = "12", .label = "plants", .size = 22})
                       .frame(110, 90)})}));
}

// Everyone's beds (the viewer's bloom among them, one bed empty, one bar still growing), the
// shared goal and the switch.
ui::View beds() {
  // Names the inputs that vary from bed to bed; the labels below are the same for all. The
  // arguments go by position, so a call's last three are share, mine and fill. A count of nullopt
  // stands for an empty bed, and a fill of nullopt for a bar that is not caught part way.
  const auto bed = [](MVPlantStage stage, std::string name, std::string range,
                      std::optional<std::string> count, double share, bool mine,
                      std::optional<double> fill) {
    // zeroText and youLabel go to every bed, whether or not it is empty or the viewer's, so a call
    // need not supply them.
    return ui::View(MVGardenBed{.stage = stage,
                                .name = std::move(name),
                                .range = std::move(range),
                                .count = std::move(count),
                                .zeroText = "No one yet",
                                .share = share,
                                .mine = mine,
                                .youLabel = "You",
                                .description = "A bed",
                                .fill = fill,
                                .action = [] {}});
  };
  // The shares roughly follow the counts over the meadow's total of 12,480: 1,204 gives about
  // 0.096, written as 0.1. They do not add up to 1, since only four stages are listed. The goal's
  // three figures belong together as well: 620,000 of a million is 0.62 and leaves 380,000. The
  // switch's selected index, 1, is "Everyone", in keeping with the beds under it.
  return look::onSamplePage(ui::VStack(
      {.spacing = 14},
      {MVGardenSwitch{.labels = {"Mine", "Everyone"}, .selected = 1},
       MVGardenBeds{
           .content = ui::VStack({.spacing = 0}, {bed(MVPlantStage::sprout, "Sprout", "Days 1 to 6",
                                                      "4,812", 0.38, false, std::nullopt),
                                                  bed(MVPlantStage::bloom, "Bloom", "Days 30 to 59",
                                                      "1,204", 0.1, true, std::nullopt),
                                                  bed(MVPlantStage::tree, "Tree", "Days 90 to 179",
                                                      "311", 0.024, false, 0.5),
                                                  bed(MVPlantStage::star, "Star", "Day 365 on",
                                                      std::nullopt, 0, false, std::nullopt)})},
       MVGardenGoal{.eyebrow = "Together",
                    .title = "A million clean days",
                    .progress = 0.62,
                    .left = "620,000 so far",
                    .right = "380,000 to go"}}));
}

// The hero with its mascot (the still pot stands in for the mascot here), the waiting hero and
// the garden button.
ui::View heroes() {
  // Both heroes get the same still pot at the same height, so what differs between them is the
  // loading state itself: the waiting one has no total or unit to give, only a line and a breath
  // held at 0.5. ember takes a view, which is why the pot can fill it.
  return look::onSamplePage(
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 14},
                 {MVGardenHero{.eyebrow = "Your garden",
                               .total = "34",
                               .unit = "days grown",
                               .line = "Your longest stretch yet",
                               .description = "34 days grown",
                               .ember = MVGardenPotStill{.height = 110}},
                  MVGardenHeroWaiting{.eyebrow = "Your garden",
                                      .line = "Counting your days",
                                      .breath = 0.5,
                                      .ember = MVGardenPotStill{.height = 110}},
                  MVGardenButton{.description = "Open the garden", .action = [] {}}}));
}

// The page's words: a label, a lead, where the user stands, the seeds row, a caption, the
// sheets' heads and the foot.
ui::View pageTexts() {
  // The words tell one consistent story, so edit them together. Day 21 plus 9 days is day 30,
  // where the bloom's range starts, and March 2 to April 4 is 34 days with both ends counted (30
  // in March, 4 in April). The pot sheet head gets a longer line than its other texts, as that is
  // the one allowed to wrap.
  return look::onSamplePage(ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 14},
      {MVGardenLabel{.text = "Where you stand"},
       MVGardenLead{.text = "Every clean day grows your plant a little taller.",
                    .alignment = ui::TextAlignment::leading},
       MVGardenHere{.stage = MVPlantStage::bud,
                    .title = "A bud on day 21",
                    .ahead = "9 days to bloom",
                    .odds = "Most buds open into a bloom"},
       MVGardenSeeds{.text = "3 seeds wait for their first day"},
       MVGardenCaption{.text = "9 days to bloom", .ahead = true},
       MVPotSheetHead{.name = "Best stretch",
                      .days = "34 days",
                      .dates = "March 2 to April 4",
                      .line = "Your longest stretch so far, and still growing."},
       MVStageSheetHead{.stage = MVPlantStage::bloom, .name = "Bloom", .range = "Days 30 to 59"},
       MVGardenFoot{.text = "Plants grow one stage at a time."}}));
}

ui::View emptyMessage() {
  // Size, spacing and art are the caller's choice, so this sample sets them all. The pot is 120
  // high here against 110 in the heroes, and the button's action is empty.
  return MVGardenMessage{.title = "Nothing planted yet",
                         .line = "Your first clean day plants a seed in this pot.",
                         .size = 24,
                         .spacing = 12,
                         .button = "Plant a seed",
                         .systemImage = "leaf.fill",
                         .action = [] {},
                         .art = MVGardenPotStill{.height = 120}};
}

}  // namespace

// Each entry holds a function without arguments. Builders that take none are listed by name, while
// meadowAt needs a lambda to fix its time and the sheet goes through potSheetSample. The sizes are
// set here apart from the builders, so a builder that gains a row may need a taller entry; the
// coin toss also frames itself at 360 by 300, and both places must agree.
std::vector<ui::samples::SampleView> samples() {
  // The sheet's times fall on turning points of its motion. At 0 nothing has grown; at 400 the
  // plant is 220 / 660, a third, through its growth. The chip's stamp begins at 543 + 80 = 623, is
  // half done at 803 (180 / 360) and ends at 983. If burstStart or the stamp's length changes,
  // these times and the names that carry them need to follow.
  return {{"garden-coin-toss-280", {360, 300}, coinTossFrame},
          {"garden-pots", {360, 640}, potsAtRest},
          {"garden-pots-moving", {360, 260}, potsMoving},
          potSheetSample("garden-pot-sheet-0ms", 0),
          potSheetSample("garden-pot-sheet-400ms", 400),
          potSheetSample("garden-pot-sheet-623ms", 623),
          potSheetSample("garden-pot-sheet-803ms", 803),
          potSheetSample("garden-pot-sheet-983ms", 983),
          potSheetSample("garden-pot-sheet-settled", MVPotSheetTimes::settled),
          {"garden-meadow-settled", {360, 280}, [] { return meadowAt(std::nullopt); }},
          {"garden-meadow-300ms", {360, 280}, [] { return meadowAt(300); }},
          {"garden-meadow-1260ms", {360, 280}, [] { return meadowAt(1260); }},
          {"garden-meadow-waiting", {360, 280}, meadowWaiting},
          {"garden-mirror", {380, 570}, mirror},
          {"garden-shop", {380, 700}, shop},
          {"garden-week-pledges", {380, 200}, weekPledges},
          {"garden-small-pieces", {380, 360}, smallPieces},
          {"garden-beds", {380, 520}, beds},
          {"garden-hero", {380, 480}, heroes},
          {"garden-page-texts", {380, 640}, pageTexts},
          {"garden-message", {380, 420}, emptyMessage}};
}

}  // namespace MarvaneGarden
