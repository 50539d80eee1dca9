// The growth stage: its bands' height, the wash's middle colour by height, the halo and ground
// shadow, the sparkles' pulse and stillness, and the plant's entrance on each new stage.

#include "agent/screens/challenge_cards/growth_stage.hpp"

#include <gtest/gtest.h>

#include "agent/kit/challenge/challenge_keyframes.hpp"
#include "agent/screens/challenge_cards/stage_sparkles.hpp"
#include "agent/screens/challenge_cards/stage_wash_art.hpp"
#include "agent/screens/challenge_cards/tests/drawn_items.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengeCards {
namespace {

using ui::Query;

// Checks the growth stage from its parts up: the sparkles' opacity as a function of time, the
// wash's gradient as a function of height, then the assembled stage with a plant on it. Motion is
// driven by the fixture's clock, and a change shows in the harness after `update`, so tests
// advance the clock first and then update. Drawn opacities and gradients are read from the display
// list, the plant's from its element.
TEST(StageSparklesTest, EachSparklePulsesFromAQuarterToFullOverItsCycle) {
  EXPECT_NEAR(MVStageSparkles::opacity(0), 0.25, 1e-9);
  // The cycle is 2400 long: dimmest at 0, full at its middle, dimmest again at its end.
  EXPECT_NEAR(MVStageSparkles::opacity(1200), 1, 1e-9);
  EXPECT_NEAR(MVStageSparkles::opacity(2400), 0.25, 1e-9);
  // Easing is symmetric, so half of the rise in time is also half in brightness: 0.625.
  EXPECT_NEAR(MVStageSparkles::opacity(600), 0.25 + 0.75 * 0.5, 1e-6);  // eased in and out
  // A negative time gives full brightness, not the dim start of the cycle.
  EXPECT_EQ(MVStageSparkles::opacity(-5), 1);
}

// The opacities the sparkles are drawn at below full: their groups' (a bright one has none).
std::vector<double> dimmedSparkles(ui::Harness& h) {
  // The threshold sits just under 1 so that a full opacity with a rounding error is not taken for
  // a dimmed one.
  std::vector<double> out;
  for (const auto& item : h.displayList())
    if (const auto* g = std::get_if<ui::BeginGroup>(&item.content); g && g->opacity < 0.999)
      out.push_back(g->opacity);
  return out;
}

TEST(StageSparklesTest, StillAndBrightUnderReduceMotionOrAFrozenMoment) {
  struct Case {
    bool reduce;
    bool frozen;
  };
  // Each case switches on one cause alone, which proves that either is enough.
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    ui::testkit::ViewFixture f;
    ui::EnvironmentValues env;
    if (c.frozen) env.set<MarvaneDesign::MVChallengeFrozenKey>(300.0);
    ui::Harness h = f.show(MVStageSparkles{.top = 96},
                           {.size = {422, 300}, .reduceMotion = c.reduce, .environment = env});
    // Time passes before the look, so a pulse that merely began late would be caught too.
    f.clock.advance(0.6);
    h.update();
    EXPECT_TRUE(dimmedSparkles(h).empty());
  }
  ui::testkit::ViewFixture f;
  // The same view with neither setting does draw dimmed groups, so the empty lists above are not
  // just a failure to find them.
  ui::Harness h = f.show(MVStageSparkles{.top = 96}, {.size = {422, 300}});
  const auto first = dimmedSparkles(h);
  ASSERT_FALSE(first.empty());
  EXPECT_NEAR(first.front(), 0.25, 1e-9);  // the first sparkle starts dim
}

TEST(StageWashArtTest, TheWashMiddleMixesTowardsItsSecondColourWithHeight) {
  struct Case {
    double height;
    const char* mid;
  };
  // At height 0 the middle stop equals the first one, so nothing is mixed in; at 980 it has moved
  // to the lighter colour while the first stop stays as it was.
  for (const Case c : {Case{0, "#E4DEFA"}, Case{980, "#EEEBF9"}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVStageWashArt{.top = 96, .height = c.height}).frame(390, 300),
                           {.size = {390, 300}});
    std::optional<ui::ResolvedLinear> wash;
    std::size_t radials = 0;
    for (const auto& item : h.displayList())
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content)) {
        // Keeps the last linear gradient found, so a second one in the art would replace the wash
        // here.
        if (const auto* l = std::get_if<ui::ResolvedLinear>(&fill->paint)) wash = *l;
        radials += std::holds_alternative<ui::ResolvedRadial>(fill->paint);
      }
    ASSERT_TRUE(wash.has_value());
    ASSERT_EQ(wash->stops.size(), 4u);
    EXPECT_EQ(wash->stops[0].color.hex(), "#E4DEFA");
    EXPECT_EQ(wash->stops[1].color.hex(), c.mid) << c.height;
    EXPECT_EQ(radials, 2u);  // the halo and the ground shadow
  }
}

TEST(GrowthStageTest, TheBandsMakeItsHeightAndANewStageReplaysThePlantsEntrance) {
  ui::testkit::ViewFixture f;
  // Two calls differ in `stage` alone, so whatever restarts the entrance must come from that
  // number.
  const auto stageOf = [](int n) {
    return ui::View(
               MVGrowthStage{
                   .height = 190,
                   .top = 96,
                   .overlap = 20,
                   .stage = n,
                   .plant =
                       ui::View(ui::Color::black()).frame(60, 80).accessibilityIdentifier("plant")})
        .accessibilityIdentifier("stage");
  };
  ui::Harness h = f.show(stageOf(1), {.size = {390, 400}});
  // The top inset, the overlap and the given height add up: 96 + 20 + 190 = 306.
  EXPECT_EQ(h.get(Query::testId("stage")).frame().height, 96 + 20 + 190);
  EXPECT_TRUE(h.accessibilityTree().children.empty());
  EXPECT_LT(h.get(Query::testId("plant")).opacity(), 0.5);  // entering
  // Twelve steps of 0.05 make 0.6 seconds, which must be enough for the entrance to finish. A
  // longer entrance would need more steps.
  for (int i = 0; i < 12; ++i) {
    f.clock.advance(0.05);
    h.update();
  }
  EXPECT_EQ(h.get(Query::testId("plant")).opacity(), 1);
  // The plant's foot stands 8 above the stage's lower edge, at 298.
  EXPECT_EQ(h.get(Query::testId("plant")).frame().maxY(), 96 + 20 + 190 - 8);
  h.host().setRoot(ui::testkit::ViewFixture::placed(stageOf(1)));
  h.update();
  EXPECT_EQ(h.get(Query::testId("plant")).opacity(), 1);  // the same stage: no replay
  h.host().setRoot(ui::testkit::ViewFixture::placed(stageOf(2)));
  // The clock has not moved since the new stage was set, so the opacity is read at the very start
  // of its entrance.
  h.update();
  EXPECT_LT(h.get(Query::testId("plant")).opacity(), 0.5);
  // The scale is the height over 190, so 95 gives a half, and it stops at 1: a taller stage does
  // not enlarge the plant.
  EXPECT_EQ(MVGrowthStage::fit(95), 0.5);
  EXPECT_EQ(MVGrowthStage::fit(400), 1);
}

}  // namespace
}  // namespace MarvaneChallengeCards
