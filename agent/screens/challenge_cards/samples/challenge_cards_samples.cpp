#include "agent/screens/challenge_cards/samples/challenge_cards_samples.hpp"

#include <vector>

#include "agent/screens/challenge_cards/finish_stones.hpp"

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

}  // namespace

std::vector<ui::samples::SampleView> samples() {
  return {
      {"challenge-cards-finish-gathering", {400, 146}, finishStonesGathering},
      {"challenge-cards-finish-merging", {400, 146}, finishStonesMerging},
      {"challenge-cards-finish-year", {400, 200}, finishStonesYear},
  };
}

}  // namespace MarvaneChallengeCards
