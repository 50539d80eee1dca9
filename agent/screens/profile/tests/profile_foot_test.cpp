// The foot and problem of a person's page, and the badge grid's columns and rows.

#include "agent/screens/profile/profile_foot.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/profile/badge_grid_rules.hpp"
#include "agent/screens/profile/profile_problem.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneProfile {
namespace {

using MarvaneDesign::MVLayout;
using ui::Query;

// The phone cases keep 4 columns whatever the count. The wide ones follow the count between 4 and
// 7: 3 items still get 4, 5 get 5, and 9 stop at 7.
TEST(BadgeGridRules, ColumnsFollowTheFamilyAndTheCount) {
  struct Case {
    MVLayout layout;
    std::size_t items, columns;
    std::vector<std::size_t> starts;
  } cases[] = {{MVLayout::phone, 0, 4, {}},        {MVLayout::phone, 5, 4, {0, 4}},
               {MVLayout::wide, 3, 4, {0}},        {MVLayout::wide, 5, 5, {0}},
               {MVLayout::wide, 6, 6, {0}},        {MVLayout::wide, 9, 7, {0, 7}},
               {MVLayout::phone, 12, 4, {0, 4, 8}}};
  for (const Case& c : cases) {
    EXPECT_EQ(badgeGridColumns(c.layout, c.items), c.columns) << c.items;
    // Starts are the multiples of the column count below the item count, so 9 items in 7 columns
    // start rows at 0 and 7, and no items give no rows. The expected column count is passed in, so
    // a wrong answer from badgeGridColumns doesn't fail this check as well.
    EXPECT_EQ(badgeGridRowStarts(c.items, c.columns), c.starts) << c.items;
  }
  // With zero columns there is no step from one row to the next, and the rule answers with no
  // rows.
  EXPECT_TRUE(badgeGridRowStarts(5, 0).empty());
}

TEST(ProfileFootTest, TheFootAndProblemReadAndRetry) {
  ui::testkit::ViewFixture f;
  ui::Harness foot = f.show(MVProfileFoot{.text = "Only friends see this."}, {.size = {300, 100}});
  EXPECT_EQ(foot.get(Query::text("Only friends see this.")).textColor()->hex(),
            MarvaneDesign::MVColor::text3.resolve(ui::ColorScheme::light).hex());
  EXPECT_EQ(foot.count(Query::kind("symbol")), 1u);
  int retries = 0;
  ui::Harness problem = f.show(MVProfileProblem{.title = "Can't load this page",
                                                .line = "Check your connection.",
                                                .retry = "Try again",
                                                .onRetry = [&] { ++retries; }},
                               {.size = {300, 300}});
  EXPECT_TRUE(ui::has(problem.get(Query::label("Can't load this page")).element().traits,
                      ui::AccessibilityTrait::header));
  EXPECT_TRUE(problem.tap(Query::label("Try again")));
  // One tap gives exactly one retry.
  EXPECT_EQ(retries, 1);
}

}  // namespace
}  // namespace MarvaneProfile
