// One look of the screen-watching protection on a 1920 x 1080 screen: the capture's window list
// and print, the person finder, the region plan and the classification of every region with a
// model of 224 x 224 input: a toy made at start with Debian's ONNX module for Python, and the
// real classifier of local runs when MARVANE_SHIELD_CLASSIFIER names the folder
// tools/shield-model/make-classifier.sh made it in (and, beside it, the same classifier as an
// earlier converter wrote it, when MARVANE_SHIELD_CLASSIFIER_BEFORE names its folder). The
// counters give the processor time of one look and, from it, the processor seconds a minute
// of looking costs at the default gaps (1 s with a watched application in front, 2 s else,
// 6 s once the screen rests).
//
// BM_ShieldMinuteOfUse and BM_ShieldStillScreen run the whole engine (its cadence, its passing
// over of unchanged screens, the readings it keeps) on a scripted desktop through a minute of
// ordinary use and two minutes of a screen that does not change, once with what a look may take
// over from earlier looks switched off ("today": every region whose print changed at all read
// again, the person finder at every read) and once per rule that lets it take more over.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "agent/services/shield/model_package.hpp"
#include "agent/services/shield/region_plan.hpp"
#include "agent/services/shield/region_readings.hpp"
#include "agent/services/shield/shield_capture.hpp"
#include "agent/services/shield/shield_engine.hpp"
#include "agent/services/shield/shield_model.hpp"
#include "agent/ui/testing/fake_window_host.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/desktop/testing/fake_key_input.hpp"
#include "platform/desktop/testing/fake_screen_capture.hpp"
#include "platform/desktop/testing/fake_windows.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/queue/testing/manual_executor.hpp"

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

// A classifier made by tools/shield-model/make-classifier.sh, when the environment variable
// `variable` names the folder it was made in; nothing otherwise.
std::optional<ShieldModel> classifierNamedBy(const char* variable) {
  const char* folder = std::getenv(variable);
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
}

// The real classifier of local runs (MARVANE_SHIELD_CLASSIFIER).
const ShieldModel* realClassifier() {
  static const auto made = classifierNamedBy("MARVANE_SHIELD_CLASSIFIER");
  return made ? &*made : nullptr;
}

// The same classifier as an earlier converter wrote it (MARVANE_SHIELD_CLASSIFIER_BEFORE, the
// folder of a make-classifier.sh of that code), to set the converter's graphs side by side.
const ShieldModel* classifierBefore() {
  static const auto made = classifierNamedBy("MARVANE_SHIELD_CLASSIFIER_BEFORE");
  return made ? &*made : nullptr;
}

using ModelSource = const ShieldModel* (*)();

// A desktop of a browser page, a chat and a paused player, with a clock in the bar below them;
// every part drawn with lines and blocks so that its prints are those of real content.
struct Scene {
  int scroll = 0;    // the page's offset, in lines
  int messages = 3;  // the chat's messages
  int typed = 0;     // characters in the chat's entry
  int seconds = 0;   // the clock

  static void fill(desktop::Image& image, int x, int y, int width, int height, std::uint8_t r,
                   std::uint8_t g, std::uint8_t b) {
    for (int row = std::max(0, y); row < std::min(image.height, y + height); ++row) {
      std::uint8_t* px =
          &image.bgra[(std::size_t(row) * std::size_t(image.width) + std::size_t(std::max(0, x))) *
                      4];
      for (int col = std::max(0, x); col < std::min(image.width, x + width); ++col, px += 4) {
        px[0] = b, px[1] = g, px[2] = r, px[3] = 255;
      }
    }
  }
  // A line of text: words of lengths that follow the line's number.
  static void textLine(desktop::Image& image, int x, int y, int width, int line) {
    int at = x;
    for (int word = 0; at < x + width - 40; ++word) {
      const int length = 18 + ((line * 7 + word * 13) % 9) * 9;
      fill(image, at, y, std::min(length, x + width - at), 12, 60, 60, 70);
      at += length + 10;
    }
  }
  desktop::Image paint() const {
    auto image = desktop::solidImage(1920, 1080, 40, 90, 140);  // the desktop's own picture
    for (int band = 0; band < 1080; band += 60) fill(image, 0, band, 1920, 30, 50, 100, 150);
    // The browser: lines of text and a picture every twelve lines, scrolled.
    fill(image, 0, 0, 1400, 1040, 250, 250, 250);
    fill(image, 0, 0, 1400, 70, 225, 225, 230);
    for (int row = 0; row < 40; ++row) {
      const int line = row + scroll;
      const int y = 90 + row * 24;
      if (line % 12 == 0) {
        for (int k = 0; k < 200; ++k)
          fill(image, 200 + 2 * k, y, 2, 180, std::uint8_t(120 + k / 2), 140,
               std::uint8_t(200 - k / 2));
        row += 7;
        continue;
      }
      textLine(image, 120, y, 1100, line);
    }
    // The chat: bubbles, newest at the bottom, and the entry.
    fill(image, 1400, 0, 520, 800, 240, 242, 245);
    for (int m = 0; m < 8 && m < messages; ++m) {
      const int y = 660 - m * 80;
      const int id = messages - m;
      const int x = id % 2 ? 1420 : 1560;
      fill(image, x, y, 330, 60, id % 2 ? 220 : 190, 225, id % 2 ? 235 : 255);
      textLine(image, x + 12, y + 12, 300, id);
      textLine(image, x + 12, y + 34, 200, id + 3);
    }
    fill(image, 1410, 740, 500, 44, 255, 255, 255);
    fill(image, 1420, 754, 9 * typed, 14, 60, 60, 70);
    // The player: a still picture.
    for (int k = 0; k < 200; ++k)
      fill(image, 1500 + 2 * k, 800, 2, 220, std::uint8_t(30 + k), std::uint8_t(80 + k / 3), 60);
    // The clock: four digits of bars.
    fill(image, 1800, 1046, 110, 30, 30, 30, 35);
    const int digits[] = {seconds / 600 % 6, seconds / 60 % 10, seconds / 10 % 6, seconds % 10};
    for (int d = 0; d < 4; ++d)
      for (int bar = 0; bar < 4; ++bar)
        if ((digits[d] + 1) & (1 << bar))
          fill(image, 1806 + d * 26 + bar * 5, 1052, 3, 18, 230, 230, 230);
    return image;
  }
};

struct Desk {
  desktop::FakeScreenCapture pictures;
  desktop::FakeWindows windows;
  ShieldCapturer capturer{pictures, windows, {}};

  static desktop::Screen screen() {
    return {1, "screen", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, true};
  }

  Desk() {
    const desktop::Screen screen = Desk::screen();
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

// The rules a look runs by: "today" takes over only regions whose prints did not change at all,
// finds people at every read and sends a display's regions through the network in one batch;
// then each lever on its own; then all of them (the engine's defaults).
enum Lever : int {
  kToday,
  kPeople,
  kPartly,
  kStagger,
  kThrough,
  kOneEach,
  kNonVoting,
  kSameInputs,
  kPeopleWhere,
  kAll
};
ShieldEngine::LookRules lookRules(int lever) {
  const ShieldEngine::LookRules all{};
  ShieldEngine::LookRules rules{.readings = {.partlyChangedCells = 0,
                                             .readThrough = RegionReadings::ReadThrough::none,
                                             .stagger = RegionReadings::Stagger::none,
                                             .nonVoting = RegionReadings::NonVoting::classify},
                                .mostPeopleReuses = 0,
                                .peopleWhere = ShieldEngine::PeopleWhere::wholeScreen,
                                .runs = {.passes = ShieldModel::Passes::oneForAll,
                                         .sameInputs = ShieldModel::SameInputs::readEach}};
  using Rules = ShieldEngine::LookRules;
  // What each lever takes from the engine's defaults, in the order of Lever.
  static const std::function<void(Rules&, const Rules&)> kTakes[] = {
      [](Rules&, const Rules&) {},
      [](Rules& r, const Rules& a) { r.mostPeopleReuses = a.mostPeopleReuses; },
      [](Rules& r, const Rules& a) {
        r.readings.partlyChangedCells = a.readings.partlyChangedCells;
      },
      [](Rules& r, const Rules& a) { r.readings.stagger = a.readings.stagger; },
      [](Rules& r, const Rules& a) {
        r.readings.readThrough = a.readings.readThrough;
        r.readings.partlyChangedCells = a.readings.partlyChangedCells;
      },
      [](Rules& r, const Rules& a) { r.runs.passes = a.runs.passes; },
      [](Rules& r, const Rules& a) { r.readings.nonVoting = a.readings.nonVoting; },
      [](Rules& r, const Rules& a) { r.runs.sameInputs = a.runs.sameInputs; },
      [](Rules& r, const Rules& a) { r.peopleWhere = a.peopleWhere; },
      [](Rules& r, const Rules& a) { r = a; },
  };
  static_assert(std::size(kTakes) == kAll + 1);
  // A negative lever is the engine's defaults with that one lever taken back to today's.
  if (lever >= 0 && lever <= kAll) kTakes[lever](rules, all);
  if (lever < 0 && lever > -kAll) {
    const Rules today = rules;
    rules = all;
    kTakes[-lever](rules, today);
  }
  return rules;
}

// What the first look sees: a blank screen (every region of one colour) or the scene of the
// minute of use below (a page, a chat, a player and a clock).
enum class Screenful : bool { blank, inUse };

// A first look of a new screen: nothing kept from earlier looks, every planned region due.
void BM_ShieldOneLook(benchmark::State& state, ModelSource source, int lever, Screenful shown) {
  const ShieldModel* classifier = source();
  if (classifier == nullptr) return state.SkipWithError("no model (see the file's top)");
  const auto rules = lookRules(lever);
  Desk desk;
  if (shown == Screenful::inUse) desk.pictures.setPictures({{Desk::screen(), Scene{}.paint()}});
  const RegionPlan plan{};
  double cpu = 0;
  long classified = 0;
  for (auto _ : state) {
    RegionReadings fresh(rules.readings);
    const double began = processSeconds();
    auto screens = desk.capturer.capture({});
    fresh.beginLook("bench", 0);
    for (const ShieldScreen& screen : *screens) {
      const auto people = findPeople(screen.image);
      const auto planned =
          plan.plan(screen.displayID, screen.windows, people, {0, 0, 1920, 1080}, 224);
      const auto read = fresh.read(
          screen.image, screen.displayID, planned, [&](const std::vector<ShieldRect>& rects) {
            return std::optional(classifier->readings(screen.image, rects, rules.runs));
          });
      benchmark::DoNotOptimize(read);
      if (read) classified = read->classified;
    }
    cpu += processSeconds() - began;
  }
  const double perLook = cpu / double(state.iterations());
  state.counters["regions"] = double(classified);
  state.counters["cpu_ms_per_look"] = perLook * 1000;
}
// Each first look: its name, its model, its rules and what it sees.
const bool kOneLooksRegistered = [] {
  const struct {
    const char* name;
    ModelSource source;
    int lever;
    Screenful shown;
  } looks[] = {
      {"toy", model, kAll, Screenful::blank},
      {"classifier_today", realClassifier, kToday, Screenful::blank},
      {"classifier", realClassifier, kAll, Screenful::blank},
      {"classifier_converted_before", classifierBefore, kAll, Screenful::blank},
      {"classifier_all_but_same_inputs_once", realClassifier, -kSameInputs, Screenful::blank},
      {"in_use_classifier_today", realClassifier, kToday, Screenful::inUse},
      {"in_use_classifier", realClassifier, kAll, Screenful::inUse},
      {"in_use_classifier_converted_before", classifierBefore, kAll, Screenful::inUse},
  };
  for (const auto& look : looks) {
    benchmark::RegisterBenchmark((std::string("BM_ShieldOneLook/") + look.name).c_str(),
                                 BM_ShieldOneLook, look.source, look.lever, look.shown)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  return true;
}();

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

// The 16 x 16 colour prints of the 22 planned regions, by which a look tells which changed.
void BM_ShieldRegionPrints(benchmark::State& state) {
  Desk desk;
  const auto image = desktop::solidImage(1920, 1080, 200, 200, 205);
  const auto planned =
      RegionPlan{}.plan(1, desk.capturer.capture({})->front().windows, {}, {0, 0, 1920, 1080}, 224);
  for (auto _ : state) {
    for (const auto& region : planned)
      benchmark::DoNotOptimize(RegionReadings::printOf(image, region.rect));
  }
  state.counters["regions"] = double(planned.size());
}
BENCHMARK(BM_ShieldRegionPrints)->Unit(benchmark::kMillisecond);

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
  for (auto _ : state)
    benchmark::DoNotOptimize(
        classifier->readings(image, rects, {.sameInputs = ShieldModel::SameInputs::readEach}));
  state.counters["regions"] = double(rects.size());
}
BENCHMARK(BM_ShieldClassifyRegions)->Unit(benchmark::kMillisecond);

// Batching: the 22 regions of a look through one forward pass of the network, against one pass
// a region.
void BM_ShieldClassifierBatch(benchmark::State& state, ModelSource source,
                              ShieldModel::Passes passes) {
  const ShieldModel* classifier = source();
  if (classifier == nullptr) return state.SkipWithError("no model (see the file's top)");
  Desk desk;
  const RegionPlan plan{};
  const auto image = desktop::solidImage(1920, 1080, 200, 200, 205);
  const auto planned =
      plan.plan(1, desk.capturer.capture({})->front().windows, {}, {0, 0, 1920, 1080}, 224);
  std::vector<ShieldRect> rects;
  for (const auto& region : planned) rects.push_back(region.rect);
  double cpu = 0;
  for (auto _ : state) {
    const double began = processSeconds();
    benchmark::DoNotOptimize(classifier->readings(
        image, rects, {.passes = passes, .sameInputs = ShieldModel::SameInputs::readEach}));
    cpu += processSeconds() - began;
  }
  state.counters["regions"] = double(rects.size());
  state.counters["cpu_ms_per_region"] =
      cpu / double(state.iterations()) / double(rects.size()) * 1000;
}
BENCHMARK_CAPTURE(BM_ShieldClassifierBatch, classifier_batched, realClassifier,
                  ShieldModel::Passes::oneForAll)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ShieldClassifierBatch, classifier_singly, realClassifier,
                  ShieldModel::Passes::oneEach)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ShieldClassifierBatch, classifier_converted_before_singly, classifierBefore,
                  ShieldModel::Passes::oneEach)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// ---- the whole engine over scripted time ---------------------------------------------------

// What one run of the engine cost.
struct RunCost {
  double cpu = 0;        // the engine's processor seconds, the painting of the scene left out
  double firstLook = 0;  // those of the first look, before the time measured
  long looks = 0;
  long regions = 0;  // classified
};

ModelManifest benchManifest(const ShieldModel& model, std::map<std::string, float> likely) {
  ModelManifest m;
  m.version = "bench";
  m.format = "onnx.zip";
  m.input = {model.input().width, model.input().height};
  m.labels = model.labels();
  m.likely = std::move(likely);
  m.strong = 0.9f;
  m.minBuild = 1;
  return m;
}

// The engine on fakes of the desktop, every queue run by hand; `script` changes the scene at
// each whole second of the `seconds` measured and says whether it did.
RunCost runEngine(const ShieldModel& model, const ShieldEngine::LookRules& rules, double seconds,
                  const std::function<bool(Scene&, int)>& script) {
  const bool real = model.labels().size() > 2;
  const auto manifest =
      real ? benchManifest(model, {{"Porn", 0.6f}, {"Hentai", 0.6f}, {"Sexy", 0.8f}})
           : benchManifest(model, {{"porn", 0.6f}});
  platform::ManualClock clock;
  platform::ManualExecutor main{clock};
  auto sink = std::make_shared<platform::MemorySink>();
  platform::Logger log{sink, "in.corvella.marvane.agent", "aishield"};
  Desk desk;
  desktop::FakeKeyInput keys{desk.windows};
  ui::testkit::Fixture ui;
  ui::testkit::FakeWindowHost host{ui.options({0, 0}),
                                   {{0, {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, 1}}};
  ShieldVision vision{main};
  ShieldWatchdog watchdog{main, clock, log, {.end = [](int) {}}};
  ShieldCovers covers{
      host,
      desk.windows,
      keys,
      main,
      clock,
      log,
      {.coverView = [](const ShieldCoverContent&) { return ui::View(ui::Color::black()); },
       .appName = [](std::int32_t) { return std::optional<std::string>(); },
       .help = [] {}}};
  const fs::path shared =
      fs::temp_directory_path() / ("shield-bench-run-" + std::to_string(::getpid()));
  fs::create_directories(shared);
  ShieldEngine engine({.main = main,
                       .vision = main,
                       .loads = main,
                       .clock = clock,
                       .log = log,
                       .capturer = desk.capturer,
                       .classifier = vision,
                       .covers = covers,
                       .watchdog = watchdog,
                       .loadModels = [&]() -> ShieldEngine::LoadResult {
                         return ShieldModelStore::Loaded{
                             manifest, *ShieldScoring::make(manifest.likely, manifest.strong),
                             std::make_shared<ShieldModel>(model), nullptr};
                       },
                       .isOn = [] { return true; },
                       // A chat in front: looks come at the watched applications' pace.
                       .frontApp =
                           [] {
                             return FrontApp{"com.tinyspeck.slackmacgap", true};
                           },
                       .constrained = [] { return false; },
                       .status = {.sharedFolder = shared},
                       .looks = rules});
  Scene scene;
  const desktop::Screen screen{1, "screen", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, true};
  desk.pictures.setPictures({{screen, scene.paint()}});
  RunCost cost;
  static const std::regex regionsRead("regions ([0-9]+)");
  std::size_t linesSeen = 0;
  engine.start();
  // Ten seconds on the screen as it is first (its first look among them, counted apart), then
  // the scripted time.
  constexpr int kWarmUpSteps = 100;
  for (int step = -kWarmUpSteps; step < int(seconds * 10); ++step) {
    if (step >= 0 && step % 10 == 0 && script(scene, step / 10))
      desk.pictures.setPictures({{screen, scene.paint()}});
    const double began = processSeconds();
    main.advance(0.1);
    const double spent = processSeconds() - began;
    const auto lines = sink->texts();
    for (; linesSeen < lines.size(); ++linesSeen) {
      const std::string& line = lines[linesSeen];
      if (line.rfind("look:", 0) != 0) continue;
      if (cost.firstLook == 0) cost.firstLook = spent;
      if (step < 0) continue;
      ++cost.looks;
      std::smatch found;
      if (std::regex_search(line, found, regionsRead)) cost.regions += std::stol(found[1]);
    }
    if (step >= 0) cost.cpu += spent;
  }
  engine.stop();
  fs::remove_all(shared);
  return cost;
}

void report(benchmark::State& state, const RunCost& cost, double seconds) {
  state.counters["looks"] = double(cost.looks);
  state.counters["cpu_ms_per_look"] = cost.looks ? cost.cpu / double(cost.looks) * 1000 : 0;
  state.counters["first_look_cpu_ms"] = cost.firstLook * 1000;
  state.counters["regions_per_look"] = cost.looks ? double(cost.regions) / double(cost.looks) : 0;
  state.counters["core_percent"] = cost.cpu / seconds * 100;
}

// A minute of ordinary use with a chat in front: the clock ticks every second, a line is
// typed into the chat over five seconds and sent, messages come in, the page is scrolled
// three times.
void BM_ShieldMinuteOfUse(benchmark::State& state, ModelSource source) {
  const ShieldModel* classifier = source();
  if (classifier == nullptr) return state.SkipWithError("no model (see the file's top)");
  const auto script = [](Scene& scene, int second) {
    scene.seconds = 600 + second;
    if (second >= 15 && second < 20) scene.typed += 6;
    if (second == 20) scene.typed = 0, ++scene.messages;
    if (second == 8 || second == 36 || second == 52) ++scene.messages;
    if (second == 12 || second == 30 || second == 46) scene.scroll += 9;
    return true;
  };
  RunCost cost;
  for (auto _ : state) cost = runEngine(*classifier, lookRules(int(state.range(0))), 60, script);
  report(state, cost, 60);
}
// A screen that does not change at all for two minutes.
void BM_ShieldStillScreen(benchmark::State& state, ModelSource source) {
  const ShieldModel* classifier = source();
  if (classifier == nullptr) return state.SkipWithError("no model (see the file's top)");
  RunCost cost;
  for (auto _ : state)
    cost = runEngine(*classifier, lookRules(int(state.range(0))), 120,
                     [](Scene&, int) { return false; });
  report(state, cost, 120);
}
// Arguments: 0 today, 1 people kept, 2 partly changed regions kept, 3 re-readings spread,
// 4 the display's regions read through its windows (with 2), 5 one pass a region, 6 regions
// that do not vote left unread, 7 regions of the same pixels read once, 9 all; -7 and -8 all but
// regions of the same pixels read once, and all but people looked for only where the screen
// changed (which needs 1: on its own it keeps nothing to look around).
BENCHMARK_CAPTURE(BM_ShieldMinuteOfUse, classifier, realClassifier)
    ->DenseRange(kToday, kSameInputs)
    ->Arg(kAll)
    ->Arg(-kSameInputs)
    ->Arg(-kPeopleWhere)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_ShieldMinuteOfUse, classifier_converted_before, classifierBefore)
    ->Arg(kAll)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_ShieldStillScreen, classifier, realClassifier)
    ->Arg(kToday)
    ->Arg(kAll)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_ShieldMinuteOfUse, toy, model)
    ->Arg(kToday)
    ->Arg(kAll)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
