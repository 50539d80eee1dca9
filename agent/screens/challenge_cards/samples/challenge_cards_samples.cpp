#include "agent/screens/challenge_cards/samples/challenge_cards_samples.hpp"

#include <vector>

#include "agent/kit/challenge/parts/challenge_main_key.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/screens/challenge_cards/challenge_run_bar.hpp"
#include "agent/screens/challenge_cards/confetti_burst.hpp"
#include "agent/screens/challenge_cards/confetti_cannons.hpp"
#include "agent/screens/challenge_cards/ended_foot.hpp"
#include "agent/screens/challenge_cards/ended_key.hpp"
#include "agent/screens/challenge_cards/ended_month_card.hpp"
#include "agent/screens/challenge_cards/ended_note.hpp"
#include "agent/screens/challenge_cards/ended_stage.hpp"
#include "agent/screens/challenge_cards/ended_wash.hpp"
#include "agent/screens/challenge_cards/ended_words.hpp"
#include "agent/screens/challenge_cards/finish_stones.hpp"
#include "agent/screens/challenge_cards/flag_stone.hpp"
#include "agent/screens/challenge_cards/gold_stone.hpp"
#include "agent/screens/challenge_cards/samples/join_samples.hpp"
#include "agent/screens/challenge_cards/samples/list_samples.hpp"
#include "agent/screens/challenge_cards/share_key_label.hpp"
#include "agent/ui/layout.hpp"

namespace MarvaneChallengeCards {

namespace {

// A month of days: mostly clean, two seed days and a gap.
std::vector<MVFinishStoneLook> sampleMonthLooks(std::size_t n) {
  std::vector<MVFinishStoneLook> looks(n, MVFinishStoneLook::clean);
  for (std::size_t i = 4; i < n; i += 9) looks[i] = MVFinishStoneLook::seed;
  if (n > 12) looks[12] = MVFinishStoneLook::gap;
  return looks;
}

// Held: the first stones have landed, the middle ones are in flight, the last still rest.
ui::View finishStonesGathering() {
  return MVFinishStones{.looks = sampleMonthLooks(30),
                        .held = true,
                        .t = 620,
                        .gather = 100,
                        .gatherEach = 22,
                        .gatherMs = 360,
                        .medalPop = 2000};
}

// Not held: the best run has lit gold and is sliding into the target while the rest fade.
ui::View finishStonesMerging() {
  std::vector<double> lights;
  for (int k = 0; k < 10; ++k) lights.push_back(100 + 60 * k);
  return MVFinishStones{.looks = sampleMonthLooks(30),
                        .held = false,
                        .t = 1060,
                        .best = MVStoneRun{14, 23},
                        .lights = lights,
                        .merge = 1000,
                        .target = ui::Point{200, 40}};
}

// A year of days in 21 columns, at rest before the gathering.
ui::View finishStonesYear() {
  return MVFinishStones{
      .looks = sampleMonthLooks(365), .held = true, .t = 0, .gather = 100, .medalPop = 9000};
}

// A fortnight in segments (one popped, one fading in) over a two-month strip with its week
// markers, slips and quiet stretch, each with today's caret.
ui::View runBars() {
  using MarvaneDesign::MVPalette::leaf500;
  using MarvaneDesign::MVPalette::sky500;
  return ui::VStack({.spacing = 24},
                    {MVChallengeRunBar{.days = 14,
                                       .today = 11,
                                       .clean = {{1, 6}, {8, 9}},
                                       .slips = {7},
                                       .height = 12,
                                       .tone = leaf500,
                                       .quietFrom = 9,
                                       .caret = true,
                                       .reveal = [](int day) { return day == 9 ? 0.4 : 1.0; },
                                       .pop = [](int day) { return day == 6 ? 1.3 : 1.0; }},
                     MVChallengeRunBar{.days = 60,
                                       .today = 44,
                                       .clean = {{1, 17}, {19, 33}},
                                       .slips = {18, 34},
                                       .height = 10,
                                       .tone = sky500,
                                       .quietFrom = 34,
                                       .caret = true}})
      .padding(16);
}

// The gold stone with a short and a long number, beside the flag stone.
ui::View endedStones() {
  return ui::HStack(
             {.spacing = 16},
             {MVGoldStone{.number = "30", .description = "30 clean days"},
              MVGoldStone{.number = "1000", .description = "1000 clean days"}, MVFlagStone{}})
      .padding(16);
}

// The ended screen's frame put together: the wash, the gold stone on its stage, the words with
// the eyebrow still coming in, and the foot.
ui::View endedScreen() {
  return ui::VStack(
             {.spacing = 0},
             {ui::View(
                  MVEndedStage{.content = MVGoldStone{.number = "30", .description = "30 days"}})
                  .padding(ui::Edges::only(ui::Edge::top), 24),
              ui::View(
                  MVEndedWords{.eyebrow = "Challenge complete",
                               .title = "Thirty clean days in a row",
                               .line = "You kept every one of them, and the last was the easiest.",
                               .eyebrowIn = {0.6, 6},
                               .titleIn = {1, 1},
                               .lineIn = {1, 0}})
                  .padding(ui::Edges::vertical(), 16),
              ui::Spacer(),
              MVEndedFoot{.primary = MarvaneDesign::MVChallengeMainKey{.title = "Start another",
                                                                       .action = [] {}},
                          .share = ui::Button(ui::View(MVShareKeyLabel{}), [] {})}})
      .background(ui::View(MVEndedWash{.above = 0}), ui::Alignment::top());
}

// March of a 30-day challenge begun on the 2nd: a week of clean days, a seed day, a missed
// one, the best run in gold, and the days outside in grey; then its key and a note.
ui::View endedMonth() {
  std::vector<MVEndedDay> days;
  for (int d = 1; d <= 31; ++d) {
    MVEndedLook look = MVEndedLook::clean;
    if (d == 1) look = MVEndedLook::outside;
    if (d == 9) look = MVEndedLook::seed;
    if (d == 13) look = MVEndedLook::missed;
    if (d >= 16 && d <= 29) look = MVEndedLook::best;
    days.push_back({std::to_string(d), look, "March " + std::to_string(d)});
  }
  return ui::VStack({.spacing = 12},
                    {MVEndedMonthCard{.title = "March",
                                      .count = "29 of 30",
                                      .countTone = MarvaneDesign::MVColor::leafInk,
                                      .weekdays = {"M", "T", "W", "T", "F", "S", "S"},
                                      .lead = 5,
                                      .days = days,
                                      .nav = MVEndedMonthNav{.previousLabel = "February",
                                                             .nextLabel = "April",
                                                             .onNext = [] {}}},
                     MVEndedKey{.items = {{MVEndedLook::clean, "Clean day"},
                                          {MVEndedLook::best, "Best run"},
                                          {MVEndedLook::seed, "Seed day"},
                                          {MVEndedLook::missed, "Missed"},
                                          {MVEndedLook::outside, "Outside the challenge"}}},
                     MVEndedNote{.systemName = "flag",
                                 .text = "Your best run was 14 days, from the 16th to the 29th.",
                                 .iconColor = MarvaneDesign::MVColor::ink}})
      .padding(16);
}

}  // namespace

std::vector<ui::samples::SampleView> samples() {
  std::vector<ui::samples::SampleView> all{
      {"challenge-cards-finish-gathering", {400, 146}, finishStonesGathering},
      {"challenge-cards-finish-merging", {400, 146}, finishStonesMerging},
      {"challenge-cards-finish-year", {400, 200}, finishStonesYear},
      {"challenge-cards-run-bars", {360, 120}, runBars},
      {"challenge-cards-ended-stones", {340, 130}, endedStones},
      {"challenge-cards-ended-screen", {390, 560}, endedScreen},
      {"challenge-cards-ended-month", {390, 520}, endedMonth},
      {"challenge-cards-confetti",
       {390, 400},
       [] {
         return ui::ZStack(
             {MVConfettiCannons{.t = 0.7}, MVConfettiBurst{.t = 0.5, .origin = {0.5, 0.3}}});
       }},
  };
  for (auto& sample : look::listSamples()) all.push_back(std::move(sample));
  for (auto& sample : look::joinSamples()) all.push_back(std::move(sample));
  return all;
}

}  // namespace MarvaneChallengeCards
