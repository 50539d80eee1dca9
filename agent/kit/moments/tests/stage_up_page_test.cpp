#include "agent/kit/moments/stage_up_page.hpp"

#include <gtest/gtest.h>

#include "agent/kit/moments/haptic_system.hpp"
#include "agent/kit/moments/rumble.hpp"
#include "agent/kit/moments/stage_up_stage.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "platform/haptics/testing/recording_haptics.hpp"

namespace MarvaneDesign {
namespace {

using platform::haptics::RecordingHapticSystem;

struct StageUpPageTest : ::testing::Test {
  ui::testkit::Fixture f;
  std::shared_ptr<RecordingHapticSystem> haptics =
      std::make_shared<RecordingHapticSystem>([this] { return f.clock.now(); });
  std::vector<MVStageUpBeat> beats;

  ui::View page(std::optional<double> frozenAt = std::nullopt) {
    return ui::View(MVStageUp{.eyebrow = "New stage",
                              .title = "Sprout",
                              .line = "Seven days of care",
                              .button = "Continue",
                              .onButton = [] {},
                              .frozenAt = frozenAt,
                              .ember =
                                  [this](const MVStageUpBeat& b) {
                                    beats.push_back(b);
                                    return ui::fill(ui::Circle(), ui::Color::white())
                                        .accessibilityIdentifier("ember");
                                  }})
        .environment<mvHaptics>(haptics);
  }
  ui::HostOptions options(bool reduceMotion = false) {
    ui::EnvironmentValues env;
    env.reduceMotion = reduceMotion;
    return f.options({390, 760}, env);
  }
  // Where the rumble's taps and buzzes landed, ms on the motion clock.
  std::vector<double> feltTimes() const {
    std::vector<double> out;
    for (const auto& e : haptics->felt()) out.push_back(e.atMs);
    return out;
  }
};

TEST_F(StageUpPageTest, TheRumbleLandsOnItsMillisecondsAndStopsWhenThePageLeaves) {
  f.clock.advance(2);  // the page starts at 2000 ms on the clock
  ui::Harness h(page(), options());
  f.clock.advance(1.2);
  h.update();
  h.host().setRoot(ui::EmptyView());
  h.update();
  // The buzzes of the stage-up rumble up to the moment the page left, 1200 ms in; the ramp at
  // 650 ms rises from 20/255 to 230/255 under its curve.
  EXPECT_EQ(feltTimes(), (std::vector<double>{2060, 2360, 2650, 3150}));
  const auto felt = haptics->felt();
  EXPECT_NEAR(felt[2].intensity, 20 / 255.0, 1e-6);
  EXPECT_NEAR(felt[2].endIntensity, 230 / 255.0, 1e-6);
  EXPECT_NEAR(felt[3].ms, 50, 1e-9);  // the 90 ms buzz at 1150 was cut at 1200
  EXPECT_TRUE(f.haptics.played.empty());
}

TEST_F(StageUpPageTest, AWholeShowPlaysEveryBuzz) {
  ui::Harness h(page(), options());
  f.clock.advance(5);
  h.update();
  std::vector<double> want;
  for (const auto& b : MVRumble::stageUp().buzzes) want.push_back(b.at);
  EXPECT_EQ(feltTimes(), want);
  // Finished: the timeline is paused and nothing more is due.
  EXPECT_FALSE(h.host().nextUpdateTime());
}

TEST_F(StageUpPageTest, ReduceMotionGivesOneSuccessAndNoRumble) {
  ui::Harness h(page(), options(true));
  f.clock.advance(1);
  h.update();
  EXPECT_EQ(f.haptics.played, (std::vector<ui::HapticFeedback>{ui::HapticFeedback::success}));
  EXPECT_TRUE(haptics->calls().empty());
  // The words and the button are there from the first frame; only the two mascots cross-fade.
  EXPECT_EQ(h.get(ui::Query::text("Sprout")).opacity(), 1);
  EXPECT_EQ(h.get(ui::Query::label("Continue")).opacity(), 1);
  EXPECT_EQ(h.count(ui::Query::testId("ember")), 2U);
}

TEST_F(StageUpPageTest, AFrozenPagePlaysNothing) {
  ui::Harness h(page(1700), options());
  f.clock.advance(5);
  h.update();
  EXPECT_TRUE(haptics->calls().empty());
  EXPECT_TRUE(f.haptics.played.empty());
}

TEST_F(StageUpPageTest, FramesAtFixedTimes) {
  {
    ui::Harness h(page(0), options());
    EXPECT_EQ(h.get(ui::Query::text("Sprout")).opacity(), 0);
    EXPECT_EQ(h.get(ui::Query::label("Continue")).opacity(), 0);
    EXPECT_EQ(h.get(ui::Query::text("New stage")).opacity(), 0);
    EXPECT_EQ(h.get(ui::Query::testId("ember")).opacity(), 0);  // fully faded at its start
    EXPECT_NEAR(h.get(ui::Query::testId("ember")).drawTransform().a, 0.4, 1e-9);
  }
  {
    ui::Harness h(page(1700), options());
    const auto title = h.get(ui::Query::text("Sprout"));
    EXPECT_EQ(title.opacity(), 0);
    EXPECT_NEAR(title.drawTransform().a, 2, 1e-9);
    EXPECT_NEAR(h.get(ui::Query::text("New stage")).opacity(), MVStageUpMotion::arrival(1700, 1500),
                1e-9);
  }
  beats.clear();
  {
    // Past the cap the page shows the picture of 4500 ms.
    ui::Harness late(page(9000), options());
    ui::Harness end(page(4500), options());
    EXPECT_EQ(late.get(ui::Query::text("Sprout")).drawTransform(),
              end.get(ui::Query::text("Sprout")).drawTransform());
    EXPECT_EQ(beats.back(), MVStageUpBeat::settled());
  }
}

TEST_F(StageUpPageTest, TheMascotIsDrawnWithTheBeatOfItsTime) {
  ui::Harness h(page(1150), options());
  ASSERT_FALSE(beats.empty());
  EXPECT_EQ(beats.back(), (MVStageUpBeat{MVStageUpBeat::Face::excited, true, true, false}));
}

// The effect layers are pure functions of the time: what they draw at a few instants.
TEST(StageUpStage, EffectLayersDrawInTheirWindows) {
  const auto count = [](std::function<void(ui::GraphicsContext&)> draw) {
    ui::testkit::Fixture f;
    ui::Harness h(ui::Canvas([draw](ui::GraphicsContext& g, ui::Size) { draw(g); }),
                  f.options({460, 467}));
    return h.displayList().size();
  };
  using namespace MVStageUpStage;
  EXPECT_EQ(count([](auto& g) { drawMotesAndSparkles(g, 600); }), 0U);
  EXPECT_EQ(count([](auto& g) { drawMotesAndSparkles(g, 900); }), 12U);  // every mote in flight
  EXPECT_EQ(count([](auto& g) { drawMotesAndSparkles(g, 1150); }), 1U);  // the last arrives
  EXPECT_EQ(count([](auto& g) { drawMotesAndSparkles(g, 1350); }), 2U);  // two sparkles
  EXPECT_EQ(count([](auto& g) { drawMotesAndSparkles(g, 1900); }), 0U);
  EXPECT_EQ(count([](auto& g) { drawDust(g, 1549, ui::ColorScheme::light); }), 0U);
  EXPECT_EQ(count([](auto& g) { drawDust(g, 1700, ui::ColorScheme::light); }), 6U);
  EXPECT_EQ(count([](auto& g) { drawDust(g, 2031, ui::ColorScheme::light); }), 0U);
  // No burst before the stage was laid out; the cannons do not wait for it.
  const ui::Rect page{0, 0, 390, 760};
  EXPECT_EQ(count([&](auto& g) { drawBackgroundConfetti(g, 1600, page, {}); }), 0U);
  EXPECT_GT(count([&](auto& g) {
              drawBackgroundConfetti(g, 1600, page, {100, 300, 180, 187});
            }),
            0U);
  EXPECT_EQ(count([&](auto& g) { drawBackgroundConfetti(g, 1700, page, {}); }), 0U);
  EXPECT_GT(count([&](auto& g) { drawBackgroundConfetti(g, 1780, page, {}); }), 0U);
}

}  // namespace
}  // namespace MarvaneDesign
