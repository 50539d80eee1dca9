// The stories' models at 60 frames a second for 10 seconds of each beat, as their players ask
// for them every frame: the brain's frame, Kip's frame, body and look, the stage's share and the
// words shown; the help story's stage and mascot frames. The art draws from these values; their
// cost is what one frame adds before it.
#include <benchmark/benchmark.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "agent/screens/stories/brain_play.hpp"
#include "agent/screens/stories/brain_story.hpp"
#include "agent/screens/stories/help_play.hpp"
#include "agent/screens/stories/help_story.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/view_host.hpp"

namespace {

using MarvaneStories::MVBrainBeat;
using MarvaneStories::MVBrainPlay;
using MarvaneStories::MVBrainWords;
using MarvaneStories::MVHelpBeat;
using MarvaneStories::MVHelpPlay;
using MarvaneStories::MVHelpWords;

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

// The help story's two beats: block spoken first, then grow stepped into from it.
std::vector<MVHelpPlay> helpPlays() {
  static const std::vector<MVHelpWords> words{
      {"Blocked before it loads", {"When a page is not safe,", "Kip stops it."}},
      {"Day by day it grows", {"Every clean day counts."}}};
  std::set<MVHelpBeat> saidFirst;
  int skipped = 0;
  std::vector<MVHelpPlay> plays{
      MVHelpPlay::begin(MVHelpBeat::block, words, skipped, saidFirst, std::nullopt, 0)};
  plays.push_back(plays.back().next(MVHelpBeat::grow, words, skipped, saidFirst, 0, 20000));
  return plays;
}

void BM_HelpStoryTenSeconds(benchmark::State& state) {
  const MVHelpPlay play = helpPlays().at(static_cast<std::size_t>(state.range(0)));
  constexpr int kFrames = 600;
  for (auto _ : state) {
    for (int i = 0; i < kFrames; ++i) {
      const double t = i * 1000.0 / 60;
      benchmark::DoNotOptimize(play.sceneFrame(t));
      benchmark::DoNotOptimize(play.frame(t));
      benchmark::DoNotOptimize(play.stageOpacity(t));
      benchmark::DoNotOptimize(play.shownWords(t));
    }
  }
  state.counters["per_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrames,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HelpStoryTenSeconds)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// A whole story drawn frame after frame: its views built at each moment, laid out with the
// fixed text measurer and turned into a display list, as a running story redraws.
void drawFrames(benchmark::State& state, const std::function<ui::View(double)>& at) {
  ui::testkit::Fixture f;
  ui::ViewHost host(at(0), f.options({420, 600}));
  constexpr int kFrames = 600;
  for (auto _ : state) {
    for (int i = 0; i < kFrames; ++i) {
      host.setRoot(at(i * 1000.0 / 60));
      host.update();
      benchmark::DoNotOptimize(host.displayList().data());
    }
  }
  state.counters["per_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrames,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_HelpStoryViewFrames(benchmark::State& state) {
  static const std::vector<MVHelpWords> words{
      {"Blocked before it loads", {"When a page is not safe,", "Kip stops it."}},
      {"Day by day it grows", {"Every clean day counts."}}};
  drawFrames(state, [](double t) {
    return ui::View(MarvaneStories::MVHelpStory{
        .beat = MVHelpBeat::block,
        .words = words,
        .page = {.blocked = "Blocked", .day = [](int n) { return std::to_string(n); }},
        .reading = ui::Binding<MarvaneDesign::MVReadingPace>::constant({}),
        .playback = ui::Binding<MarvaneDesign::MVBeatPlayback>::constant({}),
        .ember = [](const auto&) { return ui::View(ui::Color::clear()); },
        .at = t});
  });
}
BENCHMARK(BM_HelpStoryViewFrames)->Unit(benchmark::kMillisecond);

// The brain story's opening, spoken first and then the stage back, frame after frame.
void BM_BrainStoryViewFrames(benchmark::State& state) {
  drawFrames(state, [](double t) {
    return ui::View(MarvaneStories::MVBrainStory{
        .beat = MVBrainBeat::healthy,
        .words = benchWords(),
        .dayLabel = [](int n) { return std::to_string(n); },
        .reading = ui::Binding<MarvaneDesign::MVReadingPace>::constant({}),
        .playback = ui::Binding<MarvaneDesign::MVBeatPlayback>::constant({}),
        .ember = [](const auto&) { return ui::View(ui::Color::clear()); },
        .at = t});
  });
}
BENCHMARK(BM_BrainStoryViewFrames)->Unit(benchmark::kMillisecond);

}  // namespace
