// Frames of the onboarding chrome and the set-up rows with the fixed measurer: the progress
// bar's fills and shine, a fit box inside a fit box, and the rail between step rows.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/onboarding/onboarding_chrome.hpp"
#include "agent/kit/onboarding/scene_kit.hpp"
#include "agent/kit/onboarding/setup_views.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

// The widths and heights of the capsules and rectangles a view filled, in drawing order.
std::vector<ui::Size> filled(ui::Harness& h) {
  std::vector<ui::Size> out;
  for (const auto& item : h.displayList())
    if (const auto* f = std::get_if<ui::FillItem>(&item.content))
      out.push_back(f->path.bounds().size());
  return out;
}

TEST(OnboardingFrames, ProgressSegmentsFillShineAndDrop) {
  ui::testkit::Fixture f;
  // 4 segments in 318 points with 3 gaps of 6: 75 each.
  ui::Harness h(MVOnboardingProgress{2, 0.25}, f.options({318, 12}));
  h.update();
  const auto sizes = filled(h);
  // Track, fill, shine for the two full ones; track and a quarter fill; the last track alone.
  ASSERT_EQ(sizes.size(), 3u + 3u + 2u + 1u);
  EXPECT_EQ(sizes[0], (ui::Size{75, 12}));
  EXPECT_EQ(sizes[1], (ui::Size{75, 12}));
  EXPECT_EQ(sizes[2], (ui::Size{63, 3}));  // the shine, 6 in from each side
  EXPECT_EQ(sizes[7], (ui::Size{18.75, 12}));
  ui::Harness none(MVOnboardingProgress{std::nullopt, 0.5}, f.options({318, 12}));
  none.update();
  EXPECT_EQ(filled(none).size(), 4u);  // four empty tracks
  ui::Harness over(MVOnboardingProgress{7, 2}, f.options({318, 12}));
  over.update();
  EXPECT_EQ(filled(over).size(), 12u);  // all four full
}

TEST(OnboardingFrames, NestedFitBoxesMultiplyTheirScales) {
  ui::testkit::Fixture f;
  std::optional<double> inner;
  std::optional<double> grow;
  struct Probe {
    std::optional<double>* scale;
    std::optional<double>* grow;
    ui::View body(ui::Context& ctx) const {
      *scale = ctx.environment().get<mvFitScale>();
      *grow = ctx.environment().get<mvSceneGrow>();
      return ui::EmptyView();
    }
  };
  ui::View nested = ui::View(MVFitBox(200, 200, [&] {
    return ui::View(MVFitBox(400, 400, [&] { return ui::View(Probe{&inner, &grow}); }));
  }));
  ui::Harness h(nested.environment<mvSceneGrow>(2.0), f.options({100, 100}));
  h.update();
  ASSERT_TRUE(inner.has_value());
  EXPECT_DOUBLE_EQ(*inner, 0.5 * 0.5);
  EXPECT_EQ(*grow, 1);
}

TEST(OnboardingFrames, TheRailRunsFromBelowTheMarkerToTheNextRow) {
  ui::testkit::Fixture f;
  const MVPowerSpec spec{"bolt.fill", ui::Color::black(), ui::Color::white(), "Filter", "On it"};
  MVStepFrame half;
  half.next = 1;
  half.rail = 0.5;
  const auto strokes = [&](bool last, double gap) {
    ui::Harness h(MVPowerRow{spec, half, last, gap, "No", "On"}, f.options({320, 200}));
    h.update();
    std::vector<ui::Rect> out;
    for (const auto& item : h.displayList())
      if (const auto* s = std::get_if<ui::StrokeItem>(&item.content))
        if (s->path.bounds().width == 0) out.push_back(s->path.bounds());
    return out;
  };
  // Row of 48 plus a gap of 30: from 24 + 23 + 6 = 53 down to 74, half of it filled.
  const auto rail = strokes(false, 30);
  ASSERT_EQ(rail.size(), 2u);
  EXPECT_EQ(rail[0].y, 53);
  EXPECT_EQ(rail[0].height, 21);
  EXPECT_EQ(rail[1].height, 10.5);
  EXPECT_TRUE(strokes(true, 30).empty());
  EXPECT_TRUE(strokes(false, 2).empty());  // bottom would not lie below top
}

}  // namespace
}  // namespace MarvaneDesign
