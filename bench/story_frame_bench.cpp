// The brain story's model at 60 frames a second for 10 seconds of each beat, as its player asks
// for it every frame: the brain's frame, Kip's frame, body and look, the stage's share and the
// words shown. The art draws from these values; their cost is what one frame adds before it.
#include <benchmark/benchmark.h>

#include <set>
#include <vector>

#include "agent/screens/stories/brain_play.hpp"

namespace {

using MarvaneStories::MVBrainBeat;
using MarvaneStories::MVBrainPlay;
using MarvaneStories::MVBrainWords;

const std::vector<MVBrainWords>& benchWords() {
  static const std::vector<MVBrainWords> words{
      {{"This is your brain on a calm day."}, "Calm and curious"},
      {{"Then the feed floods it with quick rewards."}, "Flooded with red"},
      {{"After a while everything feels dull."}, "Dulled"},
      {{"Give it time.", "It heals, day by day."}, "Healing back to green"},
  };
  return words;
}

// Each beat stepped into forward from the one before, spoken first.
std::vector<MVBrainPlay> storyPlays() {
  std::set<MVBrainBeat> saidFirst;
  int skipped = 0;
  std::vector<MVBrainPlay> plays{
      MVBrainPlay::make(MVBrainBeat::healthy, benchWords(), skipped, saidFirst, std::nullopt, 0)};
  for (const MVBrainBeat beat : {MVBrainBeat::flooded, MVBrainBeat::dulled, MVBrainBeat::healing})
    plays.push_back(plays.back().next(beat, benchWords(), skipped, saidFirst, 0, 20000));
  return plays;
}

void BM_BrainStoryTenSeconds(benchmark::State& state) {
  const MVBrainPlay play = storyPlays().at(static_cast<std::size_t>(state.range(0)));
  constexpr int kFrames = 600;
  for (auto _ : state) {
    for (int i = 0; i < kFrames; ++i) {
      const double t = i * 1000.0 / 60;
      benchmark::DoNotOptimize(play.frame(t));
      benchmark::DoNotOptimize(play.kipBody(t));
      benchmark::DoNotOptimize(play.kipLookAt(t));
      benchmark::DoNotOptimize(play.stageShown(t));
      benchmark::DoNotOptimize(play.shownWords(t));
    }
  }
  state.counters["per_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrames,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BrainStoryTenSeconds)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
