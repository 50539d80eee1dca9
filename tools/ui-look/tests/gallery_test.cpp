// The gallery under test: every registered sample, at its own size, in both appearances, with
// the fixed text measurer and the Cairo renderer. A case fails on a throw, a drawing with
// nothing to paint or no visible pixel, and words that overflow their frame or the sample's
// (unless the sample says they may); under the sanitizers, on any report.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/font_library.hpp"
#include "agent/ui/samples/sample_registry.hpp"
#include "agent/ui/testing/fixed_text_measurer.hpp"
#include "platform/log/logger.hpp"
#include "platform/log/stderr_sink.hpp"
#include "tools/ui-look/gallery_check.hpp"

namespace {

using ui::ColorScheme;
using ui::samples::SampleView;

std::vector<std::string> sampleNames() {
  std::vector<std::string> names;
  for (const SampleView& sample : ui::samples::registeredSamples()) names.push_back(sample.name);
  return names;
}

class GalleryTest : public ::testing::TestWithParam<std::tuple<std::string, ColorScheme>> {
 protected:
  static void SetUpTestSuite() {
    samples_ = std::make_unique<std::vector<SampleView>>(ui::samples::registeredSamples());
    fonts_ = std::make_unique<ui::backends::FontLibrary>();
  }
  static void TearDownTestSuite() {
    samples_.reset();
    fonts_.reset();
  }
  static const SampleView* sampleNamed(const std::string& name) {
    for (const SampleView& sample : *samples_)
      if (sample.name == name) return &sample;
    return nullptr;
  }

  static std::unique_ptr<std::vector<SampleView>> samples_;
  static std::unique_ptr<ui::backends::FontLibrary> fonts_;
  ui::testkit::FixedTextMeasurer measurer_;
};
std::unique_ptr<std::vector<SampleView>> GalleryTest::samples_;
std::unique_ptr<ui::backends::FontLibrary> GalleryTest::fonts_;

TEST_P(GalleryTest, DrawsWithinItsFrame) {
  const auto& [name, scheme] = GetParam();
  const SampleView* sample = sampleNamed(name);
  ASSERT_NE(sample, nullptr) << name;
  ui::backends::CairoRenderer renderer(
      *fonts_, platform::Logger(std::make_shared<platform::StderrSink>(), "gallery", "render"));
  const auto faults = ui_look::sampleFaults(*sample, scheme, {measurer_, renderer});
  for (const std::string& fault : faults)
    ADD_FAILURE() << name << " (" << (scheme == ColorScheme::dark ? "dark" : "light")
                  << "): " << fault;
}

// "kit-controls" in dark: kit_controls_dark.
std::string caseName(const ::testing::TestParamInfo<GalleryTest::ParamType>& info) {
  std::string name = std::get<0>(info.param);
  for (char& c : name)
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) c = '_';
  return name + (std::get<1>(info.param) == ColorScheme::dark ? "_dark" : "_light");
}

INSTANTIATE_TEST_SUITE_P(Samples, GalleryTest,
                         ::testing::Combine(::testing::ValuesIn(sampleNames()),
                                            ::testing::Values(ColorScheme::light,
                                                              ColorScheme::dark)),
                         caseName);

// Names pick a sample in ui-look and in the cases above: one sample per name, each shown at a
// real size.
TEST(GalleryRegistryTest, NamesAreUniqueAndSizesReal) {
  const auto samples = ui::samples::registeredSamples();
  EXPECT_GE(samples.size(), 80u);
  std::set<std::string> seen;
  for (const SampleView& sample : samples) {
    EXPECT_TRUE(seen.insert(sample.name).second) << "two samples named " << sample.name;
    EXPECT_GT(sample.size.width, 0) << sample.name;
    EXPECT_GT(sample.size.height, 0) << sample.name;
    EXPECT_TRUE(sample.make) << sample.name;
  }
  // Every kind of room is registered: the layer, its back ends, the kit, the screens, the
  // services.
  for (const char* name : {"sample-card", "symbols", "kit-controls", "media-toasts", "ember-stages",
                           "settings-page", "guides-browsers-page"})
    EXPECT_TRUE(seen.contains(name)) << name;
}

}  // namespace
