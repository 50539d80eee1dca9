// The usage views: frames with the fixed measurer, colours by fraction, the bars' clamping (a
// fraction that is not a number draws as 0), the skeleton's rows (at least one, at most a
// screenful) and what assistive technologies read.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "agent/screens/settings/tests/settings_fixture.hpp"
#include "agent/screens/settings/usage_meter.hpp"
#include "agent/screens/settings/usage_row.hpp"
#include "agent/screens/settings/usage_skeleton.hpp"

namespace MarvaneSettings {
namespace {

using ui::Query;

// The widths of the fills drawn in `h` in colour `hex`.
std::vector<double> fillWidths(ui::Harness& h, const std::string& hex) {
  std::vector<double> out;
  for (const auto& item : h.displayList())
    if (const auto* f = std::get_if<ui::FillItem>(&item.content))
      if (const auto* c = std::get_if<ui::RGBA>(&f->paint); c && c->hex() == hex)
        out.push_back(f->path.bounds().width);
  return out;
}

struct UsageTest : settings_testing::SettingsViews {};

TEST_F(UsageTest, TheMeterBarIsGreenBelowTheAllowanceAndYellowOnceSpent) {
  struct Case {
    double fraction;
    const char* fill;
    double width;  // of the 400-point bar
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {{0.5, "#7DB82F", 200},
                        {1, "#FFC53D", 400},
                        {1.4, "#FFC53D", 400},
                        {-0.2, "#7DB82F", 0},
                        {nan, "#7DB82F", 0}};
  for (const auto& c : cases) {
    auto h = show(MVUsageMeter{
        .overline = "Today", .value = "1:20", .line = std::nullopt, .fraction = c.fraction});
    const auto widths = fillWidths(*h, c.fill);
    if (c.width == 0) {
      EXPECT_TRUE(widths.empty()) << c.fraction;
    } else {
      ASSERT_EQ(widths.size(), 1u) << c.fraction;
      EXPECT_DOUBLE_EQ(widths[0], c.width) << c.fraction;
    }
    for (const auto& item : h->displayList())
      if (const auto* f = std::get_if<ui::FillItem>(&item.content)) {
        EXPECT_FALSE(std::isnan(f->path.bounds().width));
      }
  }
}

TEST_F(UsageTest, TheMeterWithoutBarOrLineAndWhatItReads) {
  auto h = show(ui::View(MVUsageMeter{.overline = "Today",
                                      .value = "1:20",
                                      .line = std::nullopt,
                                      .fraction = std::nullopt})
                    .accessibilityIdentifier("meter"));
  // The overline (12 points, 1.6 of line spacing) then 8 then the 40-point figure.
  EXPECT_EQ(h->get(Query::text("Today")).frame().y, 0);
  EXPECT_DOUBLE_EQ(h->get(Query::text("1:20")).frame().y, 16.6 + 8);
  EXPECT_DOUBLE_EQ(h->get(Query::testId("meter")).frame().height, 16.6 + 8 + 50);
  const auto& tree = h->accessibilityTree();
  ASSERT_EQ(tree.children.size(), 1u);
  EXPECT_EQ(tree.children[0].label, "Today, 1:20");
}

TEST_F(UsageTest, ARowKeepsItsTimeWholeAndCutsALongName) {
  auto h = show(MVUsageRow{.time = "34 min",
                           .fraction = 2,
                           .icon = ui::View(ui::Color::hex(0x2CA6F4)),
                           .name = ui::Text(std::string(60, 'n'))});
  const ui::Rect time = h->get(Query::text("34 min")).frame();
  EXPECT_DOUBLE_EQ(time.width, 6 * 6.5);
  EXPECT_DOUBLE_EQ(time.maxX(), 400);
  EXPECT_EQ(h->get(Query::text(std::string(60, 'n'))).linesShown().size(), 1u);
  EXPECT_EQ(fillWidths(*h, "#A08CF3"), (std::vector<double>{400 - 52}));
  const auto& tree = h->accessibilityTree();
  ASSERT_EQ(tree.children.size(), 1u);
  EXPECT_EQ(tree.children[0].label.rfind("nnn", 0), 0u);
}

TEST_F(UsageTest, TheSkeletonHasAtLeastOneRowAtMostAScreenfulAndReadsLoading) {
  EXPECT_EQ(MVUsageSkeleton(0, "Loading").rows(), 1);
  EXPECT_EQ(MVUsageSkeleton(-4, "Loading").rows(), 1);
  EXPECT_EQ(MVUsageSkeleton(7, "Loading").rows(), 7);
  EXPECT_EQ(MVUsageSkeleton(2'000'000'000, "Loading").rows(), MVUsageSkeleton::kMaxRows);
  auto h = show(MVUsageSkeleton(7, "Loading"), {400, 900});
  // Each row: a 40-point icon, 12, then the name bar at its share of the rest.
  std::vector<double> names;
  for (const auto& item : h->displayList())
    if (const auto* f = std::get_if<ui::FillItem>(&item.content))
      if (f->path.bounds().height == 14 && f->path.bounds().width < 300)
        names.push_back(f->path.bounds().width);
  ASSERT_EQ(names.size(), 7u + 1u);  // and the meter's line, 104 wide
  const double rest = 400 - 32 - 52 - 12 - 34;
  const double expected[] = {0.56, 0.42, 0.64, 0.36, 0.5, 0.56, 0.42};
  for (int i = 0; i < 7; ++i)
    EXPECT_NEAR(names[static_cast<std::size_t>(i) + 1], rest * expected[i], 1e-9);
  const auto& tree = h->accessibilityTree();
  ASSERT_EQ(tree.children.size(), 1u);
  EXPECT_EQ(tree.children[0].label, "Loading");
  EXPECT_TRUE(tree.children[0].children.empty());
}

}  // namespace
}  // namespace MarvaneSettings
