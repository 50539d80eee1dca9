// The keep-it views' reactions: the save-streak mascot's haptics and rumble, the one-cue
// modifier, the popped check, and the shield staying out of the accessibility tree.

#include "agent/kit/onboarding/keep_it_views.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/moments/haptic_system.hpp"
#include "agent/kit/onboarding/rumble_patterns.hpp"
#include "agent/kit/onboarding/setup_views.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "platform/haptics/testing/recording_haptics.hpp"

namespace MarvaneDesign {
namespace {

using Phase = MVKeepItMotion::Phase;
using platform::haptics::RecordingHapticSystem;

// Ties the fixture's clock, a rumble recorder and the last face drawn into one set-up. The
// recorder's clock and the ember's callback both capture this, so a Scene has to stay in place and
// outlive the harnesses that use it. The fixture is declared first because the recorder reads its
// clock.
struct Scene {
  ui::testkit::Fixture f;
  std::shared_ptr<RecordingHapticSystem> rumbles =
      std::make_shared<RecordingHapticSystem>([this] { return f.clock.now(); });
  stories::MVFace lastFace = stories::MVFace::happy;

  // Puts the recorder in the environment, so rumbles land in a list the tests can count. System
  // haptics are recorded separately, in the fixture.
  ui::EnvironmentValues env(bool reduce) {
    ui::EnvironmentValues e;
    e.reduceMotion = reduce;
    e.set<mvHaptics>(rumbles);
    return e;
  }
  // The phase starts at the clock's present time, so later advances count from the moment the
  // ember was made. The drawing callback renders nothing and just notes which face was asked for.
  MVSaveStreakEmber ember(Phase phase) {
    return {phase, f.clock.now(), true, 0, [this](const stories::MVEmberLook& look) {
              lastFace = look.face;
              return ui::EmptyView();
            }};
  }
};

// The first update, at time 0, must stay silent. The clock then goes to 151 ms, just past the
// beat, and on to 351 ms, by which time the face is joy.
TEST(SaveStreakEmber, ASavedStreakBeatsAfter150Milliseconds) {
  Scene s;
  ui::Harness h(s.ember(Phase::saved), s.f.options({200, 200}, s.env(false)));
  h.update();
  EXPECT_TRUE(s.rumbles->players().empty());
  s.f.clock.advance(0.151);
  h.update();
  ASSERT_EQ(s.rumbles->players().size(), 1u);
  EXPECT_EQ(s.rumbles->players()[0].pattern, MVRumblePatterns::emberBeat().pattern());
  s.f.clock.advance(0.2);
  h.update();
  EXPECT_EQ(s.lastFace, stories::MVFace::joy);
}

// Each harness is updated twice, so a haptic tied to drawing instead of to appearing would show up
// as a second entry. Faces are the settled ones from the start: joy for saved, and happy for
// failed, whose oops is skipped.
TEST(SaveStreakEmber, ReduceMotionPlaysTheSystemHapticsOnce) {
  Scene s;
  ui::Harness saved(s.ember(Phase::saved), s.f.options({200, 200}, s.env(true)));
  saved.update();
  saved.update();
  EXPECT_EQ(s.f.haptics.played, (std::vector{ui::HapticFeedback::success}));
  EXPECT_EQ(s.lastFace, stories::MVFace::joy);
  EXPECT_TRUE(s.rumbles->players().empty());
  // The fixture's recorder is shared by both harnesses, so the first result is cleared before the
  // second is checked.
  s.f.haptics.played.clear();
  ui::Harness failed(s.ember(Phase::failed), s.f.options({200, 200}, s.env(true)));
  failed.update();
  failed.update();
  EXPECT_EQ(s.f.haptics.played, (std::vector{ui::HapticFeedback::error}));
  EXPECT_EQ(s.lastFace, stories::MVFace::happy);
}

// The recorders are never cleared here, so the counts run on from one harness to the next. An
// unchanged count is the proof that a case played nothing.
TEST(OneCue, PlaysOnceOnAppearingAndNothingWithoutItsCue) {
  Scene s;
  const auto cue = [](std::optional<MVRumble> r, std::optional<MVHaptic> still, bool play) {
    return ui::View(ui::Color::black()).frame(10, 10).modifier(mvOneCue(r, still, play));
  };
  ui::Harness rumble(cue(MVRumblePatterns::doubleTap(0), MVHaptic::confirm, true),
                     s.f.options({50, 50}, s.env(false)));
  rumble.update();
  EXPECT_EQ(s.rumbles->players().size(), 1u);
  EXPECT_TRUE(s.f.haptics.played.empty());
  // With motion allowed, a missing rumble is not replaced by the still haptic.
  ui::Harness none(cue(std::nullopt, MVHaptic::confirm, true), s.f.options({50, 50}, s.env(false)));
  none.update();
  EXPECT_EQ(s.rumbles->players().size(), 1u);
  // Under reduce motion the haptic takes the rumble's place, and the second update does not repeat
  // it.
  ui::Harness still(cue(MVRumblePatterns::doubleTap(0), MVHaptic::confirm, true),
                    s.f.options({50, 50}, s.env(true)));
  still.update();
  still.update();
  EXPECT_EQ(s.f.haptics.played.size(), 1u);
  EXPECT_EQ(s.rumbles->players().size(), 1u);
  // Reduce motion with no still haptic stays silent and does not fall back to the rumble.
  ui::Harness quiet(cue(MVRumblePatterns::doubleTap(0), std::nullopt, true),
                    s.f.options({50, 50}, s.env(true)));
  quiet.update();
  quiet.update();
  EXPECT_EQ(s.f.haptics.played.size(), 1u);
  ui::Harness off(cue(MVRumblePatterns::doubleTap(0), MVHaptic::confirm, false),
                  s.f.options({50, 50}, s.env(false)));
  off.update();
  EXPECT_EQ(s.rumbles->players().size(), 1u);
}

TEST(SetupViews, TheCheckPopsInAndTheShieldIsDecoration) {
  ui::testkit::Fixture f;
  ui::Harness check(ui::View(MVPoppedCheck{}).accessibilityIdentifier("check"),
                    f.options({50, 50}));
  check.update();
  // Two seconds give the spring time to settle, so the opacity can be held to a tight tolerance.
  f.clock.advance(2);
  check.update();
  EXPECT_NEAR(check.get(ui::Query::testId("check")).opacity(), 1, 1e-6);
  ui::EnvironmentValues calm;
  calm.reduceMotion = true;
  ui::Harness still(ui::View(MVPoppedCheck{}).accessibilityIdentifier("check"),
                    f.options({50, 50}, calm));
  // The clock is not advanced here: with reduce motion the check must be complete on its first
  // update.
  still.update();
  EXPECT_NEAR(still.get(ui::Query::testId("check")).opacity(), 1, 1e-6);

  // The mascot is a text on purpose, since text would normally appear in the accessibility tree.
  // An empty tree then shows that the shield hides whatever its ember draws.
  ui::Harness shield(MVShield{MVShieldFrame::sealed(), MarvaneCore::EmberStage::spark, false,
                              [](const stories::MVEmberLook&) { return ui::Text("Kip"); }},
                     f.options({200, 200}));
  shield.update();
  EXPECT_TRUE(shield.accessibilityTree().children.empty());
  // The shield's drawing scale relies on this extent: 16 units plus 0.6 on each side make its
  // 17.2.
  EXPECT_EQ(MVShield::outline().bounds().x, 4);
  EXPECT_EQ(MVShield::outline().bounds().width, 16);
}

}  // namespace
}  // namespace MarvaneDesign
