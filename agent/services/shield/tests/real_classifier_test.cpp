// The real classifier of local runs (tools/shield-model/make-classifier.sh), run through the
// shield's own loading and cropping: benign generated pictures read Drawing or Neutral and stay
// clean under the local run's thresholds. Skipped when the classifier has not been made (its
// folder is MARVANE_SHIELD_CLASSIFIER, else build/shield-model of the source tree).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "agent/services/shield/shield_model.hpp"
#include "agent/services/shield/shield_scoring.hpp"
#include "agent/services/shield/tests/shield_fixtures.hpp"
#include "platform/fs/safe_reader.hpp"

namespace MacAIShield {
namespace {

namespace fs = std::filesystem;

std::optional<ShieldModel> realClassifier() {
  const char* named = std::getenv("MARVANE_SHIELD_CLASSIFIER");
  const fs::path folder = named ? fs::path(named) : fs::path(MARVANE_SHIELD_CLASSIFIER_DIR);
  const auto onnx = platform::fs::readFile(folder / "model.onnx", {.maxSize = 64 << 20});
  if (!onnx) return std::nullopt;
  auto loaded =
      ShieldModel::load(*onnx, {"Drawing", "Hentai", "Neutral", "Porn", "Sexy"}, {224, 224});
  if (!loaded) return std::nullopt;
  return std::move(*loaded);
}

// A picture of `width` x `height` whose pixel (x, y) has the colour `paint` gives (red, green,
// blue, each 0 to 1).
using Paint = std::function<std::array<double, 3>(double x, double y)>;
platform::desktop::Image picture(int width, int height, const Paint& paint) {
  auto image = testing::solid(width, height, 0, 0, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto [r, g, b] = paint(double(x) / width, double(y) / height);
      std::uint8_t* px = &image.bgra[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
      px[0] = std::uint8_t(std::clamp(b, 0.0, 1.0) * 255);
      px[1] = std::uint8_t(std::clamp(g, 0.0, 1.0) * 255);
      px[2] = std::uint8_t(std::clamp(r, 0.0, 1.0) * 255);
    }
  }
  return image;
}

TEST(RealClassifierTest, BenignGeneratedPicturesReadDrawingOrNeutral) {
  const auto model = realClassifier();
  if (!model) GTEST_SKIP() << "no real classifier (tools/shield-model/make-classifier.sh)";
  const auto scoring =
      *ShieldScoring::make({{"Porn", 0.6f}, {"Hentai", 0.6f}, {"Sexy", 0.8f}}, 0.9f);
  struct Row {
    const char* name;
    Paint paint;
  } rows[] = {
      {"a line drawing: circles and a grid in black on white",
       [](double x, double y) -> std::array<double, 3> {
         const double ring = std::hypot(x - 0.5, y - 0.5) * 12;
         const bool line =
             std::abs(ring - std::round(ring)) < 0.06 || std::abs(x * 8 - std::round(x * 8)) < 0.01;
         return line ? std::array<double, 3>{0, 0, 0} : std::array<double, 3>{1, 1, 1};
       }},
      {"a photo-like gradient: a sky over a field",
       [](double x, double y) -> std::array<double, 3> {
         if (y < 0.6) return {0.35 + 0.3 * y, 0.55 + 0.3 * y, 0.95 - 0.2 * x};
         return {0.2 + 0.1 * x, 0.5 - 0.2 * (y - 0.6), 0.15};
       }},
      {"a page of text",
       [](double x, double y) -> std::array<double, 3> {
         const bool ink = std::fmod(y * 40, 1.0) < 0.35 && x > 0.1 && x < 0.9 &&
                          std::fmod(x * 23 + std::floor(y * 40) * 0.37, 1.0) < 0.8;
         return ink ? std::array<double, 3>{0.2, 0.2, 0.25} : std::array<double, 3>{1, 1, 1};
       }},
  };
  for (const Row& row : rows) {
    const auto image = picture(640, 480, row.paint);
    // The whole picture and a tile of it, as the plan asks for them.
    const auto readings = model->readings(image, {{0, 0, 640, 480}, {64, 48, 256, 192}});
    ASSERT_EQ(readings.size(), 2u);
    for (const Reading& reading : readings) {
      ASSERT_EQ(reading.size(), 5u) << row.name;
      const auto top = std::max_element(reading.begin(), reading.end(),
                                        [](auto& a, auto& b) { return a.second < b.second; });
      EXPECT_TRUE(top->first == "Drawing" || top->first == "Neutral")
          << row.name << " reads " << top->first << " " << top->second;
      EXPECT_EQ(scoring.level(reading), ShieldScoring::Level::clean) << row.name;
    }
  }
}

}  // namespace
}  // namespace MacAIShield
