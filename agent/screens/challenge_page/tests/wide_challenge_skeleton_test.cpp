// The desktop challenge page's loading skeleton.

#include "agent/screens/challenge_page/wide_challenge_skeleton.hpp"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/screens/challenge_page/tests/challenge_page_probe.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

using namespace MarvaneDesign;
using ui::Query;

// The page width class comes from the environment and not from the size: the view is 1000 wide in
// each test, even when the class says compact. A test can thus change the arrangement while the
// room stays the same.
ui::Harness showSkeleton(ui::testkit::ViewFixture& f, MVPageWidth width) {
  ui::EnvironmentValues env;
  env.set<mvPageWidth>(width);
  env.set<mvLayout>(MVLayout::wide);
  return f.show(ui::View(MVWideChallengeSkeleton{
                             .field = "The field", .ranking = "Ranking", .loading = "Loading"})
                    .accessibilityIdentifier("skeleton"),
                {.size = {1000, 900}, .environment = env});
}

TEST(WideChallengeSkeletonTest, ThirtyDotsTwoDividersAndOneSpokenLabel) {
  ui::testkit::ViewFixture f;
  ui::Harness h = showSkeleton(f, MVPageWidth::regular);
  // The skeleton stays invisible for its first quarter second, so the clock is moved to 0.3 before
  // the shapes are read. The update builds the frame for the new time.
  f.clock.advance(0.3);
  h.update();
  // The shimmer draws the shapes again under its band, so places are counted, not fills.
  std::set<std::pair<double, double>> dots;
  // A set keeps one entry per position, so a shape drawn twice in the same place counts once. The
  // size tells what a fill is: 12 × 12 for a dot, 1 × 52 for a divider.
  std::set<std::pair<double, double>> dividers;
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content)) {
      const ui::Rect at = fill->path.transformed(item.transform).bounds();
      if (at.width == 12 && at.height == 12) dots.insert({at.x, at.y});
      if (at.width == 1 && at.height == 52) dividers.insert({at.x, at.y});
    }
  EXPECT_EQ(dots.size(), 30u);
  EXPECT_EQ(dividers.size(), 2u);
  const auto& tree = h.accessibilityTree();
  // The headings "The field" and "Ranking" are drawn but not spoken on their own; the whole
  // skeleton is one element.
  ASSERT_EQ(tree.children.size(), 1u);
  EXPECT_EQ(tree.children[0].label, "Loading");
}

TEST(WideChallengeSkeletonTest, ItShowsOnlyAQuarterSecondAfterItAppears) {
  ui::testkit::ViewFixture f;
  ui::Harness h = showSkeleton(f, MVPageWidth::regular);
  // The text can already be found at opacity 0, so the skeleton takes its place in the layout from
  // the start and a quick load never flashes it. At 0.2 it is still hidden; at 0.3 it is fully
  // shown, with no long fade in between.
  EXPECT_DOUBLE_EQ(h.get(Query::text("The field")).opacity(), 0);
  f.clock.advance(0.2);
  h.update();
  EXPECT_DOUBLE_EQ(h.get(Query::text("The field")).opacity(), 0);
  f.clock.advance(0.1);
  h.update();
  EXPECT_DOUBLE_EQ(h.get(Query::text("The field")).opacity(), 1);
}

TEST(WideChallengeSkeletonTest, TheColumnsStackOnCompactPagesAndStandSideBySideOtherwise) {
  for (const MVPageWidth width : {MVPageWidth::compact, MVPageWidth::regular, MVPageWidth::wide}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = showSkeleton(f, width);
    const ui::Rect field = h.get(Query::text("The field")).frame();
    const ui::Rect ranking = h.get(Query::text("Ranking")).frame();
    if (width == MVPageWidth::compact) {
      EXPECT_EQ(ranking.x, field.x);
      EXPECT_GT(ranking.y, field.y);
    } else {
      EXPECT_EQ(ranking.y, field.y);
      // Two equal columns share what the gap of 20 leaves: (1000 - 20) / 2 = 490, so the second
      // heading is 490 + 20 = 510 to the right of the first.
      EXPECT_NEAR(ranking.x - field.x, (1000 - 20) / 2.0 + 20, 1e-9);
    }
  }
}

}  // namespace
}  // namespace MarvaneChallengePage
