// The fix card's switch that only asks, its confirming line, the swap sides' one size, and
// the spark burst's tracks, trigger and pass-through.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/urge/fix_card.hpp"
#include "agent/screens/urge/spark_burst.hpp"
#include "agent/screens/urge/swap_side.hpp"
#include "agent/screens/urge/tests/urge_fixture.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneUrge {
namespace {

using ui::Query;

// `onTurnOn` only counts. The card's state comes from the `on` given to `card`, so a test plays
// the caller's part by setting a new root.
struct FixCardTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  int asked = 0;
  ui::View card(bool on) {
    return ui::View(MVFixCard{.because = "Late nights",
                              .becauseImage = "moon.fill",
                              .title = "Lock the phone at 23:00",
                              .line = "Sleep mode keeps it closed.",
                              .isOn = on,
                              .doneLine = "Sleep mode is on",
                              .onTurnOn = [this] { ++asked; }})
        .accessibilityIdentifier("card");
  }
};

// The title is read as a header; the switch after it carries the same words.
const Query kSwitch = Query::label("Lock the phone at 23:00", 1);

// The switch shows `isOn` rather than a state of its own, so after the tap its value is still "0"
// and the confirming line stays absent.
TEST_F(FixCardTest, TheSwitchAsksOnceAndStaysOffUntilTheCallerSaysOn) {
  ui::Harness h = f.show(card(false), {.size = {358, 400}});
  EXPECT_TRUE(ui::has(h.get(Query::label("Lock the phone at 23:00")).element().traits,
                      ui::AccessibilityTrait::header));
  h.tap(kSwitch);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(h.get(kSwitch).element().value, "0");
  EXPECT_FALSE(h.find(Query::testId("fix.done")));
  EXPECT_EQ(urge_testing::fillHex(h, "fix.face"), "#120E2E");  // the lip, drawn first
}

TEST_F(FixCardTest, OnTheSwitchLocksAndTheConfirmingLineSlidesInWithTheQuickSpring) {
  ui::Harness h = f.show(card(false), {.size = {358, 400}});
  const double offHeight = h.get(Query::testId("card")).frame().height;
  // Changing the root of the same harness makes this an update of a card already on screen, so the
  // move from off to on can animate.
  h.host().setRoot(f.placed(card(true)));
  h.update();
  EXPECT_TRUE(h.host().isAnimating(f.clock.now()));
  EXPECT_TRUE(h.find(Query::testId("fix.done")));
  EXPECT_GT(h.get(Query::testId("card")).frame().height, offHeight);
  EXPECT_EQ(h.get(Query::text("Sleep mode is on")).textColor()->hex(), "#C4F28C");
  // A switch that is on takes no more taps: `asked` is still 0, as nothing was tapped before this.
  h.tap(kSwitch);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(h.get(kSwitch).element().value, "1");
  EXPECT_TRUE(ui::has(h.get(kSwitch).element().traits, ui::AccessibilityTrait::notEnabled));
}

TEST(SwapSideTest, BothSidesHaveOneSizeAndOnlyTheAfterSideShowsItsBorder) {
  ui::testkit::ViewFixture f;
  // Both sides get the same 170 by 70 frame but different words. Two of them and the gap come to
  // 348, within the window's 358.
  auto side = [](bool after) {
    return ui::View(MVSwapSide{.big = after ? "A walk" : "Scrolling",
                               .small = "at 23:00",
                               .stage = MarvaneCore::EmberStage::glow,
                               .after = after})
        .frame(170, 70);
  };
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::Harness h = f.show(ui::HStack({.spacing = 8}, {side(false), side(true)}),
                           {.size = {358, 100}, .appearance = scheme});
    EXPECT_EQ(h.get(Query::testId("swap.face", 0)).frame().size(),
              h.get(Query::testId("swap.face", 1)).frame().size());
    EXPECT_EQ(ui::solidColor(h.get(Query::testId("swap.border", 1)).stroke()->paint)->hex(),
              "#C8BBFF");
    // The plain side still draws its border, in a clear colour, so the query finds a stroke whose
    // alpha is 0.
    EXPECT_EQ(ui::solidColor(h.get(Query::testId("swap.border", 0)).stroke()->paint)->alpha, 0);
    EXPECT_EQ(urge_testing::fillHex(h, "swap.face", 1),
              MarvaneDesign::MVColor::brandWash.resolve(scheme).hex());
    EXPECT_EQ(h.accessibilityTree().children.size(), 2u);
  }
}

// The way out starts with a jump, from 0 to a quarter of the distance by 0.01 seconds, and is
// complete at 0.71. Opacity is still full at 0.2 and gone at 0.8, so the sparks arrive before they
// vanish. Scale goes up to 1.2 at 0.3 and comes back to 0.6.
TEST(SparkBurstTest, TheTracksEndFarOutInvisibleAndAtSixTenths) {
  EXPECT_EQ(MVSparkBurst::outTrack().valueAt(0), 0);
  EXPECT_NEAR(MVSparkBurst::outTrack().valueAt(0.01), 0.25, 1e-9);
  EXPECT_NEAR(MVSparkBurst::outTrack().valueAt(0.71), 1, 1e-9);
  EXPECT_EQ(MVSparkBurst::opacityTrack().valueAt(0.2), 1);
  EXPECT_NEAR(MVSparkBurst::opacityTrack().valueAt(0.8), 0, 1e-9);
  EXPECT_NEAR(MVSparkBurst::scaleTrack().valueAt(0.3), 1.2, 1e-9);
  EXPECT_GT(MVSparkBurst::scaleTrack().valueAt(0.15), 0.4);
  EXPECT_NEAR(MVSparkBurst::scaleTrack().valueAt(0.8), 0.6, 1e-9);
}

// The burst lies above the button in the stack, so a press that is counted shows that touches pass
// through it.
TEST(SparkBurstTest, OnlyAChangeOfTriggerPlaysAndTheSparksFlyTheirRadius) {
  ui::testkit::ViewFixture f;
  int taps = 0;
  auto page = [&](int trigger) {
    return f.placed(
        ui::ZStack({ui::Button(ui::View(ui::Color::hex(0x251D57)).frame(200, 200), [&] { ++taps; }),
                    ui::View(MVSparkBurst{.trigger = trigger, .radius = 40})}));
  };
  // The sparks as drawn, in their order: where each centre lands and its opacity.
  struct Drawn {
    ui::Point centre;
    double alpha;
  };
  // Walks the drawing commands in order and gives each symbol the opacity of the latest group
  // opened before it, or 1 when there is none. This relies on each spark opening a group of its
  // own. The item's transform turns the symbol's middle into the place where it is drawn.
  auto sparks = [](ui::Harness& h) {
    std::vector<Drawn> out;
    double opacity = 1;
    for (const ui::DisplayItem& item : h.displayList()) {
      if (const auto* group = std::get_if<ui::BeginGroup>(&item.content)) opacity = group->opacity;
      if (const auto* s = std::get_if<ui::SymbolItem>(&item.content))
        if (s->name == "sparkle" || s->name == "circle.fill")
          out.push_back({item.transform.apply({s->rect.midX(), s->rect.midY()}), opacity});
    }
    return out;
  };
  ui::Harness h(page(0), f.options({200, 200}));
  h.update();
  for (const Drawn& d : sparks(h)) EXPECT_EQ(d.alpha, 0);
  ui::InputRouter input(h.host());
  input.pointerDown({100, 100}, 0);
  input.pointerUp({100, 100}, 0.05);
  EXPECT_EQ(taps, 1);

  // Going from 0 to −3 must play too, so the trigger need not be a rising count.
  h.host().setRoot(page(-3));
  h.update();
  f.clock.advance(0.2);
  h.update();
  ASSERT_EQ(sparks(h).size(), 8u);
  EXPECT_EQ(sparks(h)[0].alpha, 1);
  // At 0.75 the flight is over (0.71) but the fade is not (0.8), so the positions are final while
  // the sparks are still there to be found.
  f.clock.advance(0.55);  // 0.75 s in: past the end of the flight
  h.update();
  const auto far = sparks(h);
  ASSERT_EQ(far.size(), 8u);
  // Spark 0 lands 40 straight above the centre and spark 6 lands 40 to its left, as eight sparks
  // set clockwise at 45 degrees would: 6 × 45 = 270.
  EXPECT_NEAR(far[0].centre.x, 100, 1e-6);
  EXPECT_NEAR(far[0].centre.y, 100 - 40, 1e-6);
  EXPECT_NEAR(far[6].centre.x, 100 - 40, 1e-6);
  EXPECT_NEAR(far[6].centre.y, 100, 1e-6);
  f.clock.advance(1);
  h.update();
  for (const Drawn& d : sparks(h)) EXPECT_EQ(d.alpha, 0);
  EXPECT_TRUE(h.accessibilityTree().children.size() == 1);
}

}  // namespace
}  // namespace MarvaneUrge
