// The everyone field's layout: nine beds totalling 1,000,000 members at 1200 x 600 (drawn as
// about 60,000 plants, the spacing search's cell passes included), against 30 ms; and the
// same nine beds at the card's usual 900 x 500 field.
//
//   build/bench/bench/wide_garden_field_bench --benchmark_min_time=2

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "agent/screens/wide_garden/everyone_field_layout.hpp"

namespace {

using MarvaneWideGarden::MVWideEveryoneFieldLayout;

// A million members over the nine stages, most in the middle ones.
const std::vector<std::int64_t> kMillionOverNineBeds = {40'000,  90'000,  140'000, 180'000, 200'000,
                                                        150'000, 110'000, 60'000,  30'000};

void BM_FieldLayoutMillion(benchmark::State& state) {
  const ui::Size size{static_cast<double>(state.range(0)), static_cast<double>(state.range(1))};
  std::size_t plants = 0;
  for (auto _ : state) {
    const MVWideEveryoneFieldLayout layout(kMillionOverNineBeds, 4, size);
    plants = layout.plants.size();
    benchmark::DoNotOptimize(layout.plants.data());
  }
  state.counters["plants"] = static_cast<double>(plants);
}
BENCHMARK(BM_FieldLayoutMillion)
    ->Args({1200, 600})
    ->Args({900, 500})
    ->Unit(benchmark::kMillisecond);

}  // namespace
