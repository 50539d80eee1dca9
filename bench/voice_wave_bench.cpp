// What a playing voice note's waveform costs a frame: the bars of 100,000 server levels at
// 42 bars, asked for once a frame as the strip's renderer does. Kept, a frame after the first
// only compares the levels with the ones it sorted; worked out afresh, each frame sorts them.
// The kept figure is meant to stay under 0.2 ms.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "agent/screens/chat/voice_wave.hpp"

namespace {

constexpr int kVoiceBenchBars = 42;

std::vector<std::int64_t> serverLevels(std::size_t count) {
  std::mt19937 random(7);
  std::uniform_int_distribution<std::int64_t> level(0, 255);
  std::vector<std::int64_t> levels(count);
  for (auto& l : levels) l = level(random);
  return levels;
}

void BM_VoiceWaveKeptPerFrame(benchmark::State& state) {
  const auto levels = serverLevels(static_cast<std::size_t>(state.range(0)));
  MarvaneChat::MVVoiceBars kept;
  for (auto _ : state) benchmark::DoNotOptimize(kept.bars(levels, kVoiceBenchBars).data());
}
BENCHMARK(BM_VoiceWaveKeptPerFrame)->Arg(100'000)->Unit(benchmark::kMicrosecond);

void BM_VoiceWaveAfreshPerFrame(benchmark::State& state) {
  const auto levels = serverLevels(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(MarvaneChat::MVVoiceWave::bars(levels, kVoiceBenchBars).data());
  }
}
BENCHMARK(BM_VoiceWaveAfreshPerFrame)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
