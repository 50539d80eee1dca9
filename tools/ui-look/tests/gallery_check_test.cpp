// The gallery's check against samples made to fail it: each fault it must catch, by a sample
// (or a drawing) that has it, beside the ones it must let through.
#include "tools/ui-look/gallery_check.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/font_library.hpp"
#include "agent/ui/color.hpp"
#include "agent/ui/path.hpp"
#include "agent/ui/testing/fixed_text_measurer.hpp"
#include "platform/log/logger.hpp"
#include "platform/log/stderr_sink.hpp"

namespace {

using ::testing::HasSubstr;
using ui::samples::SampleView;

// Twenty characters of the fixed measurer at 10 points: 100 points on one line.
const std::string kLongLine = "twenty characters ok";

ui::View longLine() { return ui::Text(kLongLine).font(ui::Font::system(10)).fixedSize(); }

class GalleryCheckTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { fonts_ = std::make_unique<ui::backends::FontLibrary>(); }
  static void TearDownTestSuite() { fonts_.reset(); }

  std::vector<std::string> faults(const SampleView& sample) {
    return ui_look::sampleFaults(sample, ui::ColorScheme::light, {measurer_, renderer_});
  }

  static std::unique_ptr<ui::backends::FontLibrary> fonts_;
  ui::testkit::FixedTextMeasurer measurer_;
  ui::backends::CairoRenderer renderer_{
      *fonts_, platform::Logger(std::make_shared<platform::StderrSink>(), "test", "render")};
};
std::unique_ptr<ui::backends::FontLibrary> GalleryCheckTest::fonts_;

struct BadSample {
  const char* fault;
  SampleView sample;
  const char* said;  // what the one fault says
};

TEST_F(GalleryCheckTest, EachFaultIsCaughtAndSaid) {
  const std::vector<BadSample> cases{
      {"a throw",
       {"throws", {100, 40}, []() -> ui::View { throw std::runtime_error("no words"); }},
       "throws: no words"},
      {"nothing to paint", {"empty", {100, 40}, ui::EmptyView}, "nothing to paint"},
      {"no visible pixel",
       {"clear", {100, 40}, [] { return ui::fill(ui::Rectangle(), ui::Color::clear()); }},
       "no visible pixel"},
      {"words outside the frame",
       {"long-words", {40, 40}, longLine},
       "outside the sample's frame 40x40"},
  };
  for (const BadSample& c : cases) {
    const auto found = faults(c.sample);
    ASSERT_EQ(found.size(), 1u) << c.fault << ": " << ::testing::PrintToString(found);
    EXPECT_THAT(found.front(), HasSubstr(c.said)) << c.fault;
  }
  // The overflowing words are named, so the failure shows which ones run over.
  EXPECT_THAT(faults(cases.back().sample).front(), HasSubstr("\"" + kLongLine + "\""));
}

TEST_F(GalleryCheckTest, WordsWiderThanTheirFrameAreCaught) {
  // A text item whose line is drawn wider than the frame its layout gave it, as a measurer
  // that disagrees with the layout would draw it.
  ui::TextItem text{.font = ui::Font::system(10), .origin = {0, 0}, .width = 30};
  text.lines.push_back({.text = "far too wide", .width = 60, .baseline = 10});
  const ui::DisplayList list{{.content = text, .transform = {}}};
  const auto found = ui_look::drawingFaults({"wide", {100, 40}, ui::EmptyView}, list);
  ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
  EXPECT_THAT(found.front(), HasSubstr("\"far too wide\" are drawn 60 points wide in a frame 30"));
}

TEST_F(GalleryCheckTest, OverflowASampleOwnsOrAClipHidesPasses) {
  SampleView owned{"long-words-on-purpose", {40, 40}, longLine};
  owned.wordsMayOverflow = true;
  EXPECT_TRUE(faults(owned).empty()) << ::testing::PrintToString(faults(owned));

  const SampleView clipped{
      "clipped-words", {40, 40}, [] { return longLine().frame(30.0, 20.0).clipped(); }};
  EXPECT_TRUE(faults(clipped).empty()) << ::testing::PrintToString(faults(clipped));

  // Words scrolled out of a clip entirely are not drawn at all.
  const SampleView fitting{"fitting-words", {120, 40}, longLine};
  EXPECT_TRUE(faults(fitting).empty()) << ::testing::PrintToString(faults(fitting));
}

}  // namespace
