#include "platform/haptics/haptics.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/haptics/desktop_haptics.hpp"
#include "platform/haptics/testing/recording_haptics.hpp"

namespace platform::haptics {
namespace {

TEST(HapticPattern, RefusesTimesAndValuesAnEngineWouldRefuse) {
  EXPECT_TRUE(Pattern::make({Event::transient(1, 0.5, 0), Event::continuous(0.2, 0.5, 0.1, 0.3)}));
  EXPECT_FALSE(Pattern::make({Event::transient(1, 0.5, -0.01)}));
  EXPECT_FALSE(Pattern::make({Event::transient(NAN, 0.5, 0)}));
  EXPECT_FALSE(Pattern::make({Event::transient(1.5F, 0.5, 0)}));
  EXPECT_FALSE(Pattern::make({Event::continuous(1, 0.5, 0, INFINITY)}));
  EXPECT_FALSE(Pattern::make({}, {{.points = {{0, 0.2F}, {NAN, 1}}}}));
  EXPECT_TRUE(Pattern::make({}, {{.points = {{0, 0.2F}, {0.4, 1}}, .relativeTime = 0.1}}));
}

TEST(DesktopHaptics, HasNoHardwareAndMakesNoEngine) {
  DesktopHaptics desktop;
  EXPECT_FALSE(desktop.capabilitiesForHardware().supportsHaptics);
  EXPECT_EQ(desktop.makeEngine(), nullptr);
}

TEST(RecordingHaptics, FeltEventsLandOnTheClockAndStopAtTheCut) {
  double now = 0.5;
  RecordingHapticSystem haptics([&] { return now; });
  auto engine = haptics.makeEngine();
  ASSERT_TRUE(engine->start());
  auto pattern =
      Pattern::make({Event::transient(0.8F, 0.5F, 0), Event::continuous(1, 0.5F, 0.05, 0.1),
                     Event::transient(0.3F, 0.5F, 0.2)},
                    {{.points = {{0, 0.2F}, {0.1, 0.9F}}, .relativeTime = 0.05}});
  auto player = engine->makePlayer(*pattern);
  ASSERT_TRUE(player->start(0));
  now = 0.6;
  ASSERT_TRUE(player->stop(0));

  const auto felt = haptics.felt();
  ASSERT_EQ(felt.size(), 2U);  // the tap at 700 ms came after the stop
  EXPECT_DOUBLE_EQ(felt[0].atMs, 500);
  EXPECT_EQ(felt[0].type, EventType::transient);
  EXPECT_NEAR(felt[0].intensity, 0.8, 1e-6);
  EXPECT_DOUBLE_EQ(felt[1].atMs, 550);
  EXPECT_NEAR(felt[1].ms, 50, 1e-9);  // cut at 600
  EXPECT_NEAR(felt[1].intensity, 0.2, 1e-6);
  EXPECT_NEAR(felt[1].endIntensity, 0.9, 1e-6);
  EXPECT_EQ(haptics.calls(),
            (std::vector<std::string>{"makeEngine", "engine 0 start", "engine 0 makePlayer",
                                      "player 0 start 0", "player 0 stop 0"}));
}

TEST(RecordingHaptics, FailsWhereAskedAndFiresHandlers) {
  RecordingHapticSystem haptics;
  haptics.failures().makeEngine = true;
  EXPECT_EQ(haptics.makeEngine(), nullptr);
  haptics.failures() = {.startEngine = true};
  auto engine = haptics.makeEngine();
  EXPECT_FALSE(engine->start());
  haptics.failures() = {};
  int stopped = 0, reset = 0;
  engine->setStoppedHandler([&](StoppedReason) { ++stopped; });
  engine->setResetHandler([&] { ++reset; });
  ASSERT_TRUE(engine->start());
  EXPECT_TRUE(haptics.reportStopped(0));
  EXPECT_TRUE(haptics.reportReset(0));
  EXPECT_FALSE(haptics.reportReset(7));
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(reset, 1);
  EXPECT_FALSE(haptics.engines()[0].running);
  haptics.setSupportsHaptics(false);
  EXPECT_FALSE(haptics.capabilitiesForHardware().supportsHaptics);
}

}  // namespace
}  // namespace platform::haptics
