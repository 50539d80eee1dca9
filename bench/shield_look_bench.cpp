// One look of the screen-watching protection on a 1920 x 1080 screen: the capture's window list
// and print, the person finder, the region plan and the classification of every region with a
// model of 224 x 224 input: a toy made at start with Debian's ONNX module for Python, and the
// real classifier of local runs when MARVANE_SHIELD_CLASSIFIER names the folder
// tools/shield-model/make-classifier.sh made it in. The
// counters give the processor time of one look and, from it, the processor seconds a minute
// of looking costs at the default gaps (1 s with a watched application in front, 2 s else,
// 6 s once the screen rests).
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "agent/services/shield/model_package.hpp"
#include "agent/services/shield/region_plan.hpp"
#include "agent/services/shield/region_readings.hpp"
#include "agent/services/shield/shield_capture.hpp"
#include "agent/services/shield/shield_model.hpp"
#include "platform/desktop/testing/fake_screen_capture.hpp"
#include "platform/desktop/testing/fake_windows.hpp"
#include "platform/fs/safe_reader.hpp"

namespace {

using namespace MacAIShield;
namespace desktop = platform::desktop;
namespace fs = std::filesystem;

double processSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The toy model, made once; nothing when the maker cannot run.
const ShieldModel* model() {
  static const std::optional<ShieldModel> made = []() -> std::optional<ShieldModel> {
    const fs::path dir = fs::temp_directory_path() / ("shield-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string command = "/usr/bin/python3 " MARVANE_SHIELD_MODEL_MAKER " '" +
                                (dir / "m.zip").string() + "' --side 224 >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return std::nullopt;
    const auto entries = readPackage(*platform::fs::readFile(dir / "m.zip"), {});
    if (!entries) return std::nullopt;
    auto loaded = ShieldModel::load(entries->model, {"neutral", "porn"}, {224, 224});
    fs::remove_all(dir);
    if (!loaded) return std::nullopt;
    return std::move(*loaded);
  }();
  return made ? &*made : nullptr;
}

// The real classifier of local runs (tools/shield-model/make-classifier.sh), when
// MARVANE_SHIELD_CLASSIFIER names the folder it was made in; nothing otherwise.
const ShieldModel* realClassifier() {
  static const std::optional<ShieldModel> made = []() -> std::optional<ShieldModel> {
    const char* folder = std::getenv("MARVANE_SHIELD_CLASSIFIER");
    if (folder == nullptr) return std::nullopt;
    const auto onnx =
        platform::fs::readFile(fs::path(folder) / "model.onnx", {.maxSize = 64 * 1024 * 1024});
    const auto labelText = platform::fs::readFile(fs::path(folder) / "labels.txt");
    if (!onnx || !labelText) return std::nullopt;
    std::vector<std::string> labels;
    std::string line;
    for (const char c : platform::toString(*labelText)) {
      if (c != '\n') {
        line += c;
      } else if (!line.empty()) {
        labels.push_back(std::exchange(line, {}));
      }
    }
    if (!line.empty()) labels.push_back(line);
    auto loaded = ShieldModel::load(*onnx, labels, {224, 224});
    if (!loaded) return std::nullopt;
    return std::move(*loaded);
  }();
  return made ? &*made : nullptr;
}

using ModelSource = const ShieldModel* (*)();

struct Desk {
  desktop::FakeScreenCapture pictures;
  desktop::FakeWindows windows;
  ShieldCapturer capturer{pictures, windows, {}};

  Desk() {
    const desktop::Screen screen{1, "screen", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, true};
    windows.setScreens({screen});
    const auto window = [](std::uint32_t id, desktop::Rect frame) {
      return desktop::WindowInfo{id,
                                 desktop::WindowOwner{100 + std::int32_t(id)},
                                 "w",
                                 "w",
                                 "w",
                                 frame,
                                 desktop::WindowLayer::normal,
                                 1.0,
                                 true};
    };
    // A browser over most of the screen, a chat beside it and a small player.
    windows.setWindows({window(1, {0, 0, 1400, 1040}), window(2, {1400, 0, 520, 800}),
                        window(3, {1500, 820, 400, 240})});
    auto image = desktop::solidImage(1920, 1080, 200, 200, 205);
    pictures.setPictures({{screen, std::move(image)}});
  }
};

void BM_ShieldOneLook(benchmark::State& state, ModelSource source) {
  const ShieldModel* classifier = source();
  if (classifier == nullptr) return state.SkipWithError("no model (see the file's top)");
  Desk desk;
  const RegionPlan plan{};
  double cpu = 0;
  long regions = 0;
  for (auto _ : state) {
    const double began = processSeconds();
    auto screens = desk.capturer.capture({});
    for (const ShieldScreen& screen : *screens) {
      const auto people = findPeople(screen.image);
      const auto planned =
          plan.plan(screen.displayID, screen.windows, people, {0, 0, 1920, 1080}, 224);
      std::vector<ShieldRect> rects;
      for (const auto& region : planned) rects.push_back(region.rect);
      benchmark::DoNotOptimize(classifier->readings(screen.image, rects));
      regions = long(rects.size());
    }
    cpu += processSeconds() - began;
  }
  const double perLook = cpu / double(state.iterations());
  state.counters["regions"] = double(regions);
  state.counters["cpu_ms_per_look"] = perLook * 1000;
  state.counters["cpu_s_per_min_gap1"] = perLook * 60;
  state.counters["cpu_s_per_min_gap2"] = perLook * 30;
  state.counters["cpu_s_per_min_gap6"] = perLook * 10;
}
BENCHMARK_CAPTURE(BM_ShieldOneLook, toy, model)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ShieldOneLook, classifier, realClassifier)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same screen looked at again and again while a clock in its corner changes: every look
// reads the display afresh, but only the regions whose pixels changed are classified, the rest
// keeping their last reading (at most five looks in a row). Beside BM_ShieldOneLook, which
// classifies every region of every look.
void BM_ShieldLooksWithAClock(benchmark::State& state, ModelSource source) {
  const ShieldModel* classifier = source();
  if (classifier == nullptr) return state.SkipWithError("no model (see the file's top)");
  Desk desk;
  const RegionPlan plan{};
  RegionReadings kept;
  double cpu = 0;
  long classified = 0, looks = 0;
  std::uint8_t tick = 0;
  for (auto _ : state) {
    auto image = desktop::solidImage(1920, 1080, 200, 200, 205);
    tick = static_cast<std::uint8_t>(tick + 37);
    for (int row = 1050; row < 1075; ++row)
      for (int col = 1820; col < 1910; ++col)
        image.bgra[(static_cast<std::size_t>(row) * 1920 + col) * 4 + 1] = tick;
    desk.pictures.setPictures(
        {{{1, "screen", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, true}, std::move(image)}});
    const double began = processSeconds();
    auto screens = desk.capturer.capture({});
    kept.beginLook("bench", 0);
    for (const ShieldScreen& screen : *screens) {
      const auto people = findPeople(screen.image);
      const auto planned =
          plan.plan(screen.displayID, screen.windows, people, {0, 0, 1920, 1080}, 224);
      const auto read = kept.read(screen.image, screen.displayID, planned,
                                  [&](const std::vector<ShieldRect>& rects) {
                                    return std::optional(classifier->readings(screen.image, rects));
                                  });
      benchmark::DoNotOptimize(read);
      if (read) classified += read->classified;
    }
    kept.endLook({1});
    cpu += processSeconds() - began;
    ++looks;
  }
  const double perLook = cpu / double(state.iterations());
  state.counters["classified_per_look"] = double(classified) / double(looks);
  state.counters["cpu_ms_per_look"] = perLook * 1000;
  state.counters["cpu_s_per_min_gap1"] = perLook * 60;
}
BENCHMARK_CAPTURE(BM_ShieldLooksWithAClock, toy, model)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ShieldLooksWithAClock, classifier, realClassifier)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The parts of a look on their own.
void BM_ShieldCaptureListAndPrint(benchmark::State& state) {
  Desk desk;
  for (auto _ : state) benchmark::DoNotOptimize(desk.capturer.capture({}));
}
BENCHMARK(BM_ShieldCaptureListAndPrint)->Unit(benchmark::kMillisecond);

void BM_ShieldFindPeople(benchmark::State& state) {
  const auto image = desktop::solidImage(1920, 1080, 200, 200, 205);
  for (auto _ : state) benchmark::DoNotOptimize(findPeople(image));
}
BENCHMARK(BM_ShieldFindPeople)->Unit(benchmark::kMillisecond);

void BM_ShieldClassifyRegions(benchmark::State& state) {
  const ShieldModel* classifier = model();
  if (classifier == nullptr) return state.SkipWithError("no ONNX module for Python");
  const auto image = desktop::solidImage(1920, 1080, 200, 200, 205);
  const RegionPlan plan{};
  const auto planned = plan.plan(1, {{1, {0, 0, 1400, 1040}}}, {}, {0, 0, 1920, 1080}, 224);
  std::vector<ShieldRect> rects;
  for (const auto& region : planned) rects.push_back(region.rect);
  for (auto _ : state) benchmark::DoNotOptimize(classifier->readings(image, rects));
  state.counters["regions"] = double(rects.size());
}
BENCHMARK(BM_ShieldClassifyRegions)->Unit(benchmark::kMillisecond);

}  // namespace
