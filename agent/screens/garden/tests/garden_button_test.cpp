/*
 * Checks the garden button's wave, first as a plain function of milliseconds and then as drawn on
 * a clock the test moves by hand. The drawn angle is read back from the display list, so timing,
 * environment and drawing are tested together. The last test covers the press, its haptic and the
 * action.
 */
#include "agent/screens/garden/garden_button.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneGarden {
namespace {

TEST(GardenButton, TheWaveSwingsThroughItsKeyframesAlongHalfCosines) {
  struct Case {
    double ms, degrees;
  };
  // Half way in time between two keyframes is half way in angle: 150 ms gives -6.5 on the way to
  // -13 at 300. Times outside the wave, and NaN, give 0.
  const Case cases[] = {{-5, 0},   {0, 0},     {150, -6.5}, {300, -13},
                        {660, 10}, {1020, -6}, {1380, 3},   {1560, 1.5},
                        {1740, 0}, {1741, 0},  {9999, 0},   {std::nan(""), 0}};
  for (const Case& c : cases) EXPECT_NEAR(MVGardenButton::waveAngle(c.ms), c.degrees, 1e-9) << c.ms;
}

// The plant's turn as drawn: the angle of its stem's transform, in degrees.
double drawnTurn(ui::Harness& h) {
  for (const auto& item : h.displayList()) {
    if (std::holds_alternative<ui::StrokeItem>(item.content)) {
      // For a pure turn, a and b are the cosine and sine of the angle, so atan2 recovers it with
      // its sign.
      return std::atan2(item.transform.b, item.transform.a) * 180 / std::numbers::pi;
    }
  }
  // NaN fails every EXPECT_NEAR, so a plant drawn without a stroke cannot pass as upright.
  return std::nan("");
}

struct WaveCase {
  bool reduceMotion, inFront;
  bool waves;
};

TEST(GardenButton, WavesSixSecondsApartOnlyInFrontAndWithMotion) {
  // The last two cases each break one condition alone, so either is enough to stop the wave.
  const WaveCase cases[] = {{false, true, true}, {true, true, false}, {false, false, false}};
  for (const WaveCase& c : cases) {
    ui::testkit::Fixture f;
    ui::EnvironmentValues env;
    env.reduceMotion = c.reduceMotion;
    ui::Harness h(ui::View(MVGardenButton{.description = "Open the garden"})
                      .environment<MarvaneDesign::mvInFront>(c.inFront),
                  f.options({100, 100}, env));
    h.update();
    EXPECT_NEAR(drawnTurn(h), 0, 1e-9);
    f.clock.advance(1.4);  // the first wave begins
    h.update();
    f.clock.advance(0.3);
    h.update();
    EXPECT_NEAR(drawnTurn(h), c.waves ? -13 : 0, 1e-6);
    f.clock.advance(1.44);  // the wave is over
    h.update();
    EXPECT_NEAR(drawnTurn(h), 0, 1e-9);
    // 1.74 s of the six are already spent, so 4.26 remain; 0.66 s later the second wave is at its
    // 10 degree keyframe.
    f.clock.advance(6 - 1.74);  // the next one begins six seconds after the first
    h.update();
    f.clock.advance(0.66);
    h.update();
    EXPECT_NEAR(drawnTurn(h), c.waves ? 10 : 0, 1e-6);
  }
}

TEST(GardenButton, AWindowGoingToTheBackStandsThePlantUpAtOnce) {
  ui::testkit::Fixture f;
  const auto shown = [](bool front) {
    return ui::View(MVGardenButton{.description = "Open the garden"})
        .environment<MarvaneDesign::mvInFront>(front);
  };
  ui::Harness h(shown(true), f.options({100, 100}));
  h.update();
  f.clock.advance(1.4);
  h.update();
  f.clock.advance(0.3);
  h.update();
  EXPECT_NEAR(drawnTurn(h), -13, 1e-6);
  h.host().setRoot(shown(false));
  h.update();
  // The clock stands still over both updates, so the plant cannot be easing back.
  h.update();
  EXPECT_NEAR(drawnTurn(h), 0, 1e-9);
}

TEST(GardenButton, APressShrinksItWithOneTickAndATapActs) {
  int taps = 0;
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(MVGardenButton{.description = "Open the garden", .action = [&] { ++taps; }},
             {.size = {100, 100}});
  const auto& element = h.get(ui::Query::label("Open the garden")).element();
  EXPECT_TRUE(element.hasTrait(ui::AccessibilityTrait::button));
  EXPECT_EQ(element.frame.size(), ui::Size(44, 44));
  h.press(ui::Query::label("Open the garden"));
  EXPECT_EQ(f.haptics.played.size(), 1U);
  // The release adds no second tick, and this press and release leave the action uncalled: only
  // the tap below counts.
  h.release(ui::Query::label("Open the garden"));
  EXPECT_EQ(f.haptics.played.size(), 1U);
  EXPECT_TRUE(h.tap(ui::Query::label("Open the garden")));
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace MarvaneGarden
