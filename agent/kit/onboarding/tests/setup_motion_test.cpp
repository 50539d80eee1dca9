// The set-up flow's moments and frames: what changed, the step rows' frames by case, the
// shield's hops and faces, the captions, the seal and the telling's times.

#include "agent/kit/onboarding/setup_motion.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace MarvaneDesign {
namespace {

using L = MVPowerLook;
using K = MVPowerMoment::Kind;
using Face = stories::MVFace;
using Gesture = stories::MVGesture;

// The kind comes from comparing the two lists. No earlier list, or one of another length, is an
// arrival, and equal lists are a rest, even when both are empty. The -1 says that no single step
// is meant.
TEST(SetupMotion, MomentsSayWhatChanged) {
  EXPECT_EQ(MVPowerMoment::between(std::nullopt, {}), (MVPowerMoment{K::arrive, -1, {}, {}}));
  EXPECT_EQ(MVPowerMoment::between(std::vector<L>{}, {}).kind, K::rest);
  EXPECT_EQ(MVPowerMoment::between(std::vector<L>{L::next}, {L::next, L::later}).kind, K::arrive);
  // Two steps change at once here: index 0 is refused and index 2 turns on. Turning on wins, so
  // `k` is 2 although the refusal comes earlier in the list.
  const auto both = MVPowerMoment::between(std::vector<L>{L::next, L::later, L::later},
                                           {L::denied, L::later, L::done});
  EXPECT_EQ(both.kind, K::on);
  EXPECT_EQ(both.k, 2);
  EXPECT_EQ(both.before, (std::vector<L>{L::next, L::later, L::later}));
  const auto refused =
      MVPowerMoment::between(std::vector<L>{L::done, L::next}, {L::done, L::denied});
  EXPECT_EQ(refused.kind, K::refused);
  EXPECT_EQ(refused.k, 1);
  // The refusal is new in this change, so it holds for the list now and not for the one before.
  // The captions and the face need both answers to know whether to move.
  EXPECT_TRUE(refused.refusedNow());
  EXPECT_FALSE(refused.refusedBefore());
  EXPECT_EQ(refused.onCount(), 1);
  EXPECT_EQ(refused.rumble(), MVSetupMotion::refusedRumble());
  // A first arrival does not rumble, although a step may already be waiting.
  EXPECT_FALSE(MVPowerMoment::between(std::nullopt, {L::next}).rumble());
  const auto last = MVPowerMoment::between(std::vector<L>{L::done, L::next}, {L::done, L::done});
  EXPECT_TRUE(last.allOn());
  // The rumble depends on whether steps remain: the last one ends in the finish, and an earlier
  // one swells towards the next step.
  EXPECT_EQ(last.rumble()->buzzes.size(), 3u);  // the tap and its finish
  const auto first = MVPowerMoment::between(std::vector<L>{L::next, L::later}, {L::done, L::next});
  EXPECT_EQ(first.rumble()->buzzes.size(), 6u);  // tap, four swell pieces, end
}

TEST(SetupMotion, AStepTurningOnChecksBurstsAndFillsItsRail) {
  const auto m = MVPowerMoment::between(std::vector<L>{L::next, L::later}, {L::done, L::next});
  // The arguments are the moment, the row's index, a flag that holds the ring still, and the
  // milliseconds since the change. In the result -1 means that a ring or burst is not running,
  // which differs from 0, its first instant.
  const MVStepFrame at0 = MVSetupMotion::step(m, 0, false, 0);
  EXPECT_EQ(at0.check, 0);
  EXPECT_EQ(at0.burst, -1);
  EXPECT_EQ(at0.rise, 1);
  EXPECT_EQ(at0.next, 1);  // the old look fully visible
  EXPECT_EQ(at0.done, 0);
  EXPECT_EQ(MVSetupMotion::step(m, 0, false, 480).check, 1);
  // The check must pass 1 on its way and come back to exactly 1 at 480. Sampling every 10 ms finds
  // the overshoot without fixing where its peak lies.
  bool over = false;
  for (double t = 180; t < 480; t += 10) over |= MVSetupMotion::step(m, 0, false, t).check > 1;
  EXPECT_TRUE(over);
  EXPECT_GT(MVSetupMotion::step(m, 0, false, 400).burst, 0);
  const MVStepFrame end = MVSetupMotion::step(m, 0, false, 2000);
  EXPECT_EQ(end.done, 1);
  EXPECT_EQ(end.rail, 1);
  // The following step becomes the one to do, its ring starting at 950.
  EXPECT_EQ(MVSetupMotion::step(m, 1, false, 940).ring, -1);
  // A quarter turn in 400 ms means that one ring takes 1600.
  EXPECT_NEAR(MVSetupMotion::step(m, 1, false, 950 + 400).ring, 0.25, 1e-12);
  EXPECT_EQ(MVSetupMotion::step(m, 1, false, 2000).next, 1);
  // With the flag set the ring stays at 0.12. Moving, it would be at 50 / 1600, about 0.03, at
  // this time.
  EXPECT_EQ(MVSetupMotion::step(m, 1, true, 1000).ring, 0.12);
}

TEST(SetupMotion, ARefusedStepShakesAndArrivingRowsRiseInTurn) {
  const auto m = MVPowerMoment::between(std::vector<L>{L::next}, {L::denied});
  const MVStepFrame f = MVSetupMotion::step(m, 0, false, 1000);
  EXPECT_EQ(f.denied, 1);
  EXPECT_EQ(f.deniedLine, 1);
  EXPECT_EQ(f.shake, 0);
  // Checking that the shake moves at 200 keeps the 0 at 1000 from passing for a row that never
  // shook.
  EXPECT_NE(MVSetupMotion::step(m, 0, false, 200).shake, 0);
  const auto arrive = MVPowerMoment::between(std::nullopt, {L::done, L::next, L::later, L::later});
  // Rows start one after another, so the fourth has not moved at 400, while the first is fully up
  // at 580.
  EXPECT_EQ(MVSetupMotion::step(arrive, 3, false, 400).rise, 0);
  EXPECT_EQ(MVSetupMotion::step(arrive, 0, false, 580).rise, 1);
  EXPECT_EQ(MVSetupMotion::step(arrive, 1, false, 799).ring, -1);
  EXPECT_EQ(MVSetupMotion::step(arrive, 1, false, 800).ring, 0);
  EXPECT_EQ(MVSetupMotion::step(arrive, 1, true, 799).ring, -1);
  // The flag changes the ring's value but not its start: nothing shows at 799 in either case.
  EXPECT_EQ(MVSetupMotion::step(arrive, 1, true, 800).ring, 0.12);
  const MVStepFrame done = MVSetupMotion::step(arrive, 0, false, 5000);
  // Compares the whole frame by position, so a change in the order of the fields has to be carried
  // over to this list as well.
  EXPECT_EQ(done, (MVStepFrame{0, 0, 1, 0, 1, -1, -1, 0, 0, 1, 1}));
}

TEST(SetupMotion, TheShieldHopsTwiceWhenTheLastStepTurnsOn) {
  const auto m = MVPowerMoment::between(std::vector<L>{L::done, L::next}, {L::done, L::done});
  const MVShieldFrame f = MVSetupMotion::shield(m, 480);
  // At 480 the first hop, from 200 to 520, is still in the air, so the shield's height must equal
  // that hop alone. The second hop must not add to it yet.
  const MVHop first = MVSetupMotion::hop(480, 200, 520, 10);
  EXPECT_NEAR(f.hop, 3.8, 0.05);
  EXPECT_EQ(f.hop, first.hop);
  EXPECT_NEAR(f.squashX, 1.06, 0.005);
  EXPECT_NEAR(f.squashY, 0.93, 0.005);
  EXPECT_EQ(MVSetupMotion::shield(m, 100).face, Face::happy);  // one on before
  // Face and gesture switch together at 450, hence the checks 1 ms apart. Until then the shield
  // keeps the look of the list before the change.
  EXPECT_EQ(MVSetupMotion::shield(m, 449).gesture, Gesture::idle);
  EXPECT_EQ(MVSetupMotion::shield(m, 450).face, Face::joy);
  EXPECT_EQ(MVSetupMotion::shield(m, 450).gesture, Gesture::cheer);
  // Hop edges: squash exactly 1 at start − 70 and end + 80.
  EXPECT_EQ(MVSetupMotion::hop(130, 200, 620, 12), (MVHop{0, 1, 1}));
  EXPECT_EQ(MVSetupMotion::hop(700, 200, 620, 12), (MVHop{0, 1, 1}));
  // Faces at rest follow the list.
  const auto refused = MVPowerMoment::between(std::vector<L>{L::next}, {L::denied});
  // The worried face comes at 150, not with the change itself, so for a moment the old look stays.
  EXPECT_EQ(MVSetupMotion::shield(refused, 100).face, Face::determined);
  EXPECT_EQ(MVSetupMotion::shield(refused, 150).face, Face::worried);
  const auto arrive = MVPowerMoment::between(std::nullopt, {});
  // On arrival the scale grows from 0.85 to 1. The empty list takes the same path, with the
  // determined face.
  EXPECT_EQ(MVSetupMotion::shield(arrive, 0).kipScale, 0.85);
  EXPECT_EQ(MVSetupMotion::shield(arrive, 0).face, Face::determined);
  EXPECT_NEAR(MVSetupMotion::shield(arrive, 1000).kipScale, 1, 1e-12);
}

TEST(SetupMotion, CaptionsSealAndTelling) {
  const auto arriveRefused = MVPowerMoment::between(std::nullopt, {L::denied, L::next});
  const MVLines l = MVSetupMotion::lines(arriveRefused, 1000);
  // The step was already refused on arrival, so the refused caption shows in full and the plain
  // one not at all.
  EXPECT_EQ(l.plain, 0);
  EXPECT_EQ(l.refused, 1);
  const auto regained = MVPowerMoment::between(std::vector<L>{L::denied}, {L::done});
  // When the refusal is lifted, the captions start from the old state and have changed over by
  // 440.
  EXPECT_EQ(MVSetupMotion::lines(regained, 0).plain, 0);
  EXPECT_EQ(MVSetupMotion::lines(regained, 440).plain, 1);

  // With the flag set the time is ignored and the resting pose comes back, even at 500, when the
  // seal would still be moving.
  EXPECT_EQ(MVSetupMotion::seal(500, true), MVShieldFrame::make(Face::happy, Gesture::idle));
  EXPECT_EQ(MVSetupMotion::seal(-1, false).solid, 0);
  const MVShieldFrame s = MVSetupMotion::seal(600, false);
  EXPECT_EQ(s.face, Face::joy);
  EXPECT_EQ(s.solid, 1);
  EXPECT_NEAR(s.shine, 0.5, 1e-12);
  EXPECT_GT(s.seal, 1);  // overshooting
  EXPECT_EQ(MVSetupMotion::seal(2000, false).seal, 1);
  EXPECT_EQ(MVShieldFrame::sealed().fill, 1);

  const MVTellTimes none = MVTellTimes::make({}, MVSaidPace::brisk);
  EXPECT_EQ(none.lastUntil, 0);
  EXPECT_EQ(none.walkAt, 60);
  // The walk takes 480 from its start at 60, and the hub follows that start by 200. With no lines
  // said, `lastUntil` is 0 and these offsets stand alone.
  EXPECT_EQ(none.landed, 540);
  EXPECT_EQ(none.hubAt, 260);
  EXPECT_EQ(none.end(), 1660);
  const MVTellTimes two = MVTellTimes::make({"a", "b"}, MVSaidPace::brisk);
  EXPECT_EQ(two.said[0].at, 380);
  // The first line starts at 380. Each short line takes 800 and a gap of 280, so the second starts
  // 1080 later, at 1460, and ends at 2260.
  EXPECT_EQ(two.lastUntil, 380 + 1080 + 800);
  const MVTellPose start = two.walk(two.said, 0);
  // The figure starts enlarged, at about 1.65, and must reach exactly 1 at `landed`, the moment
  // the walk ends, so that nothing jumps when it comes to rest.
  EXPECT_NEAR(start.scale, 150.0 / 91.0, 1e-12);
  EXPECT_EQ(start.lift, -8);
  EXPECT_EQ(start.shown, 0);
  EXPECT_TRUE(start.walking);
  const MVTellPose landed = two.walk(two.said, two.landed);
  EXPECT_EQ(landed.scale, 1);
  EXPECT_FALSE(landed.walking);
  EXPECT_EQ(MVSetupMotion::rise(1, 450).progress, 0);
  EXPECT_EQ(MVSetupMotion::rise(0, 550).lift, 0);
  // Halfway the shake is at 0 only to within rounding, hence the tolerance; from its end at 450 it
  // must be exactly 0.
  EXPECT_NEAR(MVSetupMotion::shake(225), 0, 1e-12);
  EXPECT_EQ(MVSetupMotion::shake(450), 0);
}

}  // namespace
}  // namespace MarvaneDesign
