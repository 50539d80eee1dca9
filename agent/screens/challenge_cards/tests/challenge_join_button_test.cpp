// The join key: its phases drawn from the phase clock on the motion clock, the end state once
// a phase has settled (even when no frame was drawn meanwhile), taps only while idle or failed,
// its haptics, rumble and announcement, and its spoken name and value.

#include "agent/screens/challenge_cards/challenge_join_button.hpp"

#include <gtest/gtest.h>

#include "agent/kit/challenge/challenge_keyframes.hpp"
#include "agent/kit/moments/haptic_system.hpp"
#include "agent/screens/challenge_cards/tests/drawn_items.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"
#include "platform/haptics/testing/recording_haptics.hpp"

namespace MarvaneChallengeCards {
namespace {

using ui::Query;

struct JoinSetup {
  ui::testkit::ViewFixture f;
  std::shared_ptr<platform::haptics::RecordingHapticSystem> rumbles =
      std::make_shared<platform::haptics::RecordingHapticSystem>();
  int taps = 0;

  MVChallengeJoinButton key(MVJoinPhase phase, bool compact = false) {
    return {.title = "Join",
            .joined = "You're in",
            .joining = "Joining",
            .phase = phase,
            .compact = compact,
            .action = [this] { ++taps; }};
  }
  ui::Harness show(MVJoinPhase phase, ui::testkit::ShowOptions shown = {}) {
    shown.size = {320, 120};
    shown.environment.set<MarvaneDesign::mvHaptics>(rumbles);
    return f.show(ui::View(key(phase)).accessibilityIdentifier("key"), shown);
  }
  void to(ui::Harness& h, MVJoinPhase phase, bool compact = false) {
    h.host().setRoot(ui::testkit::ViewFixture::placed(
        ui::View(key(phase, compact)).accessibilityIdentifier("key")));
    h.update();
  }
  void advance(ui::Harness& h, double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.05) {
      f.clock.advance(0.05);
      h.update();
    }
  }
};

// The key's face: of the two key-sized fills (the lip below, then the face), the second.
std::string faceHex(ui::Harness& h) {
  int seen = 0;
  for (const auto& s : testing::drawnFills(h))
    if (s.bounds.width > 300 && s.bounds.height >= 54 && ++seen == 2) return s.hex;
  return "none";
}

TEST(ChallengeJoinButtonTest, AJoinSettlesGreenWithItsTickAndWordsEvenIfNoFrameWasDrawn) {
  JoinSetup s;
  ui::Harness h = s.show(MVJoinPhase::idle);
  EXPECT_EQ(faceHex(h), "#A08CF3");
  s.to(h, MVJoinPhase::joining);
  s.to(h, MVJoinPhase::joined);
  // The window was hidden and the wall clock set back an hour: the motion clock still moves.
  s.f.clock.jumpWall(-3600);
  s.f.clock.advance(2);
  h.update();
  h.update();
  EXPECT_EQ(faceHex(h), "#6A9E25");
  EXPECT_NEAR(h.get(Query::text("You're in")).opacity(), 1, 1e-9);
  EXPECT_NEAR(h.get(Query::text("Join")).opacity(), 0, 1e-9);
  EXPECT_EQ(s.f.announcer.announced.size(), 1u);
  EXPECT_EQ(s.f.announcer.announced[0].first, "You're in");
}

TEST(ChallengeJoinButtonTest, AFrozenMomentDrawsEveryPhaseAsItLooksThenAndRumblesNever) {
  struct Case {
    MVJoinPhase phase;
  };
  // At 300 ms a join is 1 − (1 − 0.75)³ of the way green; a failure, 20 ms into its fading
  // from 0.85 of its red over 340 ms.
  for (const Case c : {Case{MVJoinPhase::joined}, Case{MVJoinPhase::failed}}) {
    JoinSetup s;
    ui::testkit::ShowOptions shown;
    shown.environment.set<MarvaneDesign::MVChallengeFrozenKey>(300.0);
    ui::Harness h = s.show(c.phase, shown);
    const std::string first = faceHex(h);
    s.advance(h, 1);
    EXPECT_EQ(faceHex(h), first);  // nothing moves
    const double k =
        c.phase == MVJoinPhase::joined ? 1 - std::pow(0.25, 3) : 0.85 * (1 - 20.0 / 340);
    const ui::Color expected =
        ui::mix(ui::Color::hex(0xA08CF3),
                ui::Color::hex(c.phase == MVJoinPhase::joined ? 0x6A9E25 : 0xD93A42), k);
    EXPECT_EQ(first, expected.resolve(ui::ColorScheme::light).hex());
    EXPECT_TRUE(s.rumbles->players().empty());
  }
}

TEST(ChallengeJoinButtonTest, AJoinRumblesAfterAMomentWithoutReduceMotion) {
  JoinSetup s;
  ui::Harness h = s.show(MVJoinPhase::joining);
  s.to(h, MVJoinPhase::joined);
  EXPECT_TRUE(s.rumbles->players().empty());
  s.advance(h, 0.2);
  EXPECT_EQ(s.rumbles->players().size(), 1u);
  EXPECT_TRUE(s.f.haptics.played.empty());  // the rumble stands in for the success tap
}

TEST(ChallengeJoinButtonTest, UnderReduceMotionEachPhaseShowsItsEndAtOnceWithItsFeedback) {
  JoinSetup s;
  ui::Harness h = s.show(MVJoinPhase::idle, {.reduceMotion = true});
  s.to(h, MVJoinPhase::joined);
  EXPECT_EQ(faceHex(h), "#6A9E25");
  EXPECT_NEAR(h.get(Query::text("You're in")).opacity(), 1, 1e-9);
  EXPECT_EQ(s.f.haptics.played, std::vector<ui::HapticFeedback>{ui::HapticFeedback::success});
  s.to(h, MVJoinPhase::failed);
  EXPECT_EQ(faceHex(h), "#A08CF3");                              // no red flash
  EXPECT_EQ(h.get(Query::testId("key")).drawTransform().tx, 0);  // no shake
  EXPECT_EQ(s.f.haptics.played.back(), ui::HapticFeedback::error);
  s.advance(h, 0.5);
  EXPECT_TRUE(s.rumbles->players().empty());
}

TEST(ChallengeJoinButtonTest, TapsReachTheCallerOnlyWhileIdleOrFailed) {
  struct Case {
    MVJoinPhase phase;
    int taps;
    std::string value;
  };
  for (const Case& c :
       {Case{MVJoinPhase::idle, 1, ""}, Case{MVJoinPhase::joining, 0, "Joining"},
        Case{MVJoinPhase::joined, 0, "You're in"}, Case{MVJoinPhase::failed, 1, ""}}) {
    JoinSetup s;
    ui::Harness h = s.show(c.phase);
    h.tap(Query::label("Join"));
    h.activate(Query::label("Join"));
    EXPECT_EQ(s.taps, 2 * c.taps) << static_cast<int>(c.phase);
    const auto& tree = h.accessibilityTree();
    ASSERT_EQ(tree.children.size(), 1u);
    EXPECT_EQ(tree.children[0].value, c.value);
    EXPECT_TRUE(tree.children[0].hasTrait(ui::AccessibilityTrait::button));
    EXPECT_TRUE(tree.children[0].children.empty());
  }
}

// Joined, failed, joined again: the first join's settling, due 1330 ms after it, must not cut
// the second short, which still throws its burst at 750 ms.
TEST(ChallengeJoinButtonTest, EachPhaseRestartsTheClockAndAnOldSettlingLeavesANewOneRunning) {
  JoinSetup s;
  ui::Harness h = s.show(MVJoinPhase::joined);
  s.advance(h, 0.3);
  s.to(h, MVJoinPhase::failed);
  s.advance(h, 0.3);
  s.to(h, MVJoinPhase::joined);
  s.advance(h, 0.75);  // 1.35 s after the first join
  const auto bits = testing::drawnFills(h).size();
  s.advance(h, 1);  // settled: the burst is over
  EXPECT_GT(bits, testing::drawnFills(h).size());
  EXPECT_EQ(faceHex(h), "#6A9E25");
}

TEST(ChallengeJoinButtonTest, TheCompactKeyIsAsWideAsItsWordsAndShakesLess) {
  JoinSetup s;
  ui::Harness h = s.show(MVJoinPhase::idle);
  s.to(h, MVJoinPhase::failed, true);
  const ui::Rect key = h.get(Query::testId("key")).frame();
  EXPECT_EQ(key.height, 38 + 4);                 // and its lip
  EXPECT_NEAR(key.width, 2 * 14 + 4 * 7, 1e-9);  // "Join" at 14, inset 14 each side
  s.advance(h, 0.1);
  const double e = 100;
  const double full = (1 - e / 460) * std::sin(7 * std::numbers::pi * e / 460) * 9;
  EXPECT_NEAR(h.get(Query::label("Join")).drawTransform().tx, full * 19 / 27, 0.5);
}

}  // namespace
}  // namespace MarvaneChallengeCards
