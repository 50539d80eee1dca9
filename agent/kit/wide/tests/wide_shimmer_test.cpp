// The shimmer's sweep and band, the skeleton's two layouts and the delayed appearance.

#include "agent/kit/wide/wide_shimmer.hpp"

#include <gtest/gtest.h>

#include "agent/kit/challenge/challenge_keyframes.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/wide/tests/wide_probe.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// Pins the band's path through one cycle. On a 1600 wide screen it travels 2300, from -700 to
// 1600, reaches the middle (450) at 0.648 and arrives at twice that time, 1.296. From then on it
// stays parked at the screen's width.
TEST(WideShimmer, TheBandSweepsFromOffTheLeftToTheScreensEndThenRests) {
  const double cycle = 0;  // the start of a cycle
  EXPECT_DOUBLE_EQ(MVWideShimmer::bandX(cycle, 1600), -700);
  EXPECT_NEAR(MVWideShimmer::bandX(cycle + 0.648, 1600), (1600 + 700) * 0.5 - 700, 1e-6);
  // The tolerance also pins the easing. A constant speed sweep would still be about 0.18 short
  // 0.0001 before the end, so the band has to slow down as it arrives.
  EXPECT_NEAR(MVWideShimmer::bandX(cycle + 1.2959, 1600), 1600, 0.01);
  EXPECT_DOUBLE_EQ(MVWideShimmer::bandX(cycle + 1.5, 1600), 1600);
  EXPECT_DOUBLE_EQ(MVWideShimmer::bandX(cycle + 1.5, 1280), 1280);
  EXPECT_EQ(MVWideShimmer::bandColor(ui::ColorScheme::dark).resolve(ui::ColorScheme::dark).alpha,
            0.075);
  EXPECT_EQ(MVWideShimmer::bandColor(ui::ColorScheme::light).resolve(ui::ColorScheme::light).alpha,
            0.75);
  // Compares addresses, not colours: skeletonFill must return a reference to the token itself, and
  // an equal copy would fail.
  EXPECT_EQ(&skeletonFill(MVLayout::wide), &MVColor::shimmer);
  EXPECT_EQ(&skeletonFill(MVLayout::phone), &MVColor::sunken);
}

// Counts the fills painted with a linear gradient. The block's own fill is a flat colour and adds
// nothing, so the result is the number of bands drawn.
std::size_t gradients(ui::Harness& h) {
  std::size_t n = 0;
  for (const auto& item : h.displayList())
    if (const auto* f = std::get_if<ui::FillItem>(&item.content))
      n += std::holds_alternative<ui::ResolvedLinear>(f->paint) ? 1 : 0;
  return n;
}

ui::View block() { return ui::fill(ui::RoundedRectangle(8), MVColor::shimmer).frame(200, 20); }

// Each later case changes one condition of the first, wide one, so a missing band can be traced to
// that condition alone.
TEST(WideShimmer, NoBandOutOfFrontOrWithReduceMotionAndTheSkeletonSaysLoading) {
  ui::testkit::Fixture f;
  ui::EnvironmentValues wide;
  wide.set<mvLayout>(MVLayout::wide);
  ui::Harness shown(mvSkeletonLoading(block()), f.options({300, 40}, wide));
  shown.update();
  EXPECT_EQ(gradients(shown), 1u);
  // The placeholder blocks must not surface as children; the skeleton is a single element that
  // says it is loading.
  EXPECT_EQ(shown.get(Query::label("Loading")).element().children.size(), 0u);

  ui::EnvironmentValues behind = wide;
  behind.set<mvInFront>(false);
  ui::Harness back(mvSkeletonLoading(block()), f.options({300, 40}, behind));
  back.update();
  EXPECT_EQ(gradients(back), 0u);

  ui::EnvironmentValues still = wide;
  still.reduceMotion = true;
  ui::Harness calm(mvSkeletonLoading(block()), f.options({300, 40}, still));
  calm.update();
  EXPECT_EQ(gradients(calm), 0u);
  EXPECT_EQ(calm.count(Query::label("Loading")), 1u);

  // Built with no environment of its own, so the layout is the default one: the band goes, the
  // label stays.
  ui::Harness phone(mvSkeletonLoading(block()), f.options({300, 40}));
  phone.update();
  EXPECT_EQ(gradients(phone), 0u);
  EXPECT_EQ(phone.count(Query::label("Loading")), 1u);
}

TEST(WideShimmer, TwoBlocksShowOneBandAtTheirOwnPlaces) {
  ui::testkit::Fixture f;
  ui::EnvironmentValues env;
  env.set<mvWideScreenWidth>(800.0);
  // Two 200 wide blocks with a gap of 100 fill the 500 wide window, so they start at 0 and 300. A
  // band placed relative to its own block would show up 300 apart in the two.
  ui::Harness h(ui::HStack({.spacing = 100}, {mvWideShimmer(block()), mvWideShimmer(block())}),
                f.options({500, 40}, env));
  h.update();
  h.update();  // the blocks' places are known after the first pass
  // Path bounds are local to each item, so the item's translation is added to compare both bands
  // in window coordinates.
  std::vector<double> at;
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content);
        fill && std::holds_alternative<ui::ResolvedLinear>(fill->paint))
      at.push_back(fill->path.bounds().x + item.transform.tx);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_NEAR(at[0], at[1], 1e-6);  // one band on the window, whichever block draws it
}

// The clock stops at 0.2, short of the 0.25 delay, and then at 0.26, just past it. While hidden,
// the text is in the tree at opacity 0 but is not exposed by its label.
TEST(WideAppearsAfter, HiddenUntilTheDelayAndAgainOnEachAppearance) {
  ui::testkit::Fixture f;
  ui::Harness h(mvWideAppearsAfter(ui::Text("late"), 0.25), f.options({100, 40}));
  h.update();
  EXPECT_EQ(h.get(Query::text("late")).opacity(), 0);
  EXPECT_EQ(h.count(Query::label("late")), 0u);
  f.clock.advance(0.2);
  h.update();
  EXPECT_EQ(h.get(Query::text("late")).opacity(), 0);
  f.clock.advance(0.06);
  h.update();
  EXPECT_EQ(h.get(Query::text("late")).opacity(), 1);

  // Without the wide layout set, the wide-only variant has to show on the first update, with no
  // clock advance.
  ui::Harness phone(mvWideOnlyAppearsAfter(ui::Text("now")), f.options({100, 40}));
  phone.update();
  EXPECT_EQ(phone.get(Query::text("now")).opacity(), 1);
}

}  // namespace
}  // namespace MarvaneDesign

namespace MarvaneDesign {
namespace {

// The frozen moment of 490 must give the position for 0.49, so the key counts in thousandths of
// bandX's unit. The leading padding of 28 does not appear in the expected value, because the band
// is placed on the window and not on the block.
TEST(WideShimmer, UnderAFrozenMomentTheBandStandsWhereTheClockPutsIt) {
  ui::testkit::ViewFixture f;
  ui::EnvironmentValues env;
  env.set<mvWideScreenWidth>(1000.0);
  env.set<MVChallengeFrozenKey>(490.0);
  ui::Harness h = f.show(mvWideShimmer(block()).padding({.leading = 28}),
                         {.size = {400, 40}, .environment = env});
  h.update();
  // The second pass draws the band with the block's place learnt in the first.
  h.update();
  std::optional<double> left;
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content);
        fill && std::holds_alternative<ui::ResolvedLinear>(fill->paint))
      left = fill->path.bounds().x + item.transform.tx;
  ASSERT_TRUE(left);
  EXPECT_NEAR(*left, MVWideShimmer::bandX(0.49, 1000), 1e-6);
}

}  // namespace
}  // namespace MarvaneDesign
