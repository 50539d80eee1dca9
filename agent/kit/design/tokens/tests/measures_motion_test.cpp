// Spacing, radius, depth, motion and haptic tokens.

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/haptics.hpp"
#include "agent/kit/design/tokens/measures.hpp"
#include "agent/kit/design/tokens/motion.hpp"

namespace MarvaneDesign {
namespace {

// Each token is compared by position with a list of plain numbers, so both arrays of a pair must
// keep the same order.
TEST(Measures, ScaleRadiiAndDepth) {
  const double spaces[] = {MVSpace::xxs, MVSpace::xs, MVSpace::s,  MVSpace::m,
                           MVSpace::l,   MVSpace::xl, MVSpace::xxl};
  const double expectedSpaces[] = {4, 8, 12, 16, 24, 32, 48};
  // The bound is the length of both arrays and has to change with them; the index is printed to
  // tell which step failed.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(spaces[i], expectedSpaces[i]) << i;
  const double radii[] = {MVRadius::tag,    MVRadius::tile, MVRadius::button,
                          MVRadius::choice, MVRadius::card, MVRadius::sheet};
  const double expectedRadii[] = {10, 14, 16, 20, 24, 32};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(radii[i], expectedRadii[i]) << i;
  EXPECT_EQ(MVDepth::lip, 4);
  EXPECT_EQ(MVDepth::border, 2);
  EXPECT_EQ(mvMinTouch, 44);
}

TEST(Motion, CurvesSpringsAndTimings) {
  using A = ui::Animation;
  struct Case {
    const char* name;
    const A& animation;
    A expected;
  };
  // Several names stand for one movement and must stay equal: press, pressDown and pressIn all
  // expect easeOut(0.09), and quick, snappy, snapSpring, snap and briskSpring all expect
  // spring(0.15, 0.85). Retuning a movement therefore means changing its row in every group.
  const Case cases[] = {
      {"press", MVMotion::press, A::easeOut(0.09)},
      {"release", MVMotion::release, A::easeOut(0.13)},
      {"quick", MVMotion::quick, A::spring(0.15, 0.85)},
      {"standard", MVMotion::standard, A::spring(0.25, 1)},
      {"emphasized", MVMotion::emphasized, A::spring(0.4, 1)},
      {"pop", MVMotion::pop, A::spring(0.42, 0.65)},
      {"settle", MVMotion::settle, A::spring(0.5, 0.85)},
      // The base controls' names for the same movements.
      {"pressDown", MVMotion::pressDown, A::easeOut(0.09)},
      {"pressUp", MVMotion::pressUp, A::easeOut(0.13)},
      {"snappy", MVMotion::snappy, A::spring(0.15, 0.85)},
      {"quickSpring", MVMotion::quickSpring, A::spring(0.25, 1)},
      {"softSpring", MVMotion::softSpring, A::spring(0.42, 0.65)},
      // The wide pages' names.
      {"pressIn", MVMotion::pressIn, A::easeOut(0.09)},
      {"pressOut", MVMotion::pressOut, A::easeOut(0.13)},
      {"snapSpring", MVMotion::snapSpring, A::spring(0.15, 0.85)},
      {"snap", MVMotion::snap, A::spring(0.15, 0.85)},
      {"briskSpring", MVMotion::briskSpring, A::spring(0.15, 0.85)},
      {"selectSpring", MVMotion::selectSpring, A::spring(0.42, 0.65)},
      {"popSpring", MVMotion::popSpring, A::spring(0.42, 0.65)},
      {"slideSpring", MVMotion::slideSpring, A::spring(0.5, 0.85)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.animation, c.expected) << c.name;
    // Checked against a literal because the expected value comes from the same factories: if their
    // blend duration changed, both sides of the equality above would change together and still
    // match.
    EXPECT_EQ(c.animation.blendDuration, 0) << c.name;
  }
  // Pins the curve itself for the same reason, since the table only compares press with what
  // easeOut returns.
  EXPECT_EQ(MVMotion::press.curve, A::Curve::easeOut);
  EXPECT_EQ(MVMotion::breatheIn, 4);
  EXPECT_EQ(MVMotion::breatheOut, 6);
  EXPECT_EQ(MVMotion::holdPledge, 3);
  EXPECT_EQ(MVMotion::holdSOS, 1.5);
}

TEST(Haptics, EachKindAsksForItsFeedback) {
  using F = MVSensoryFeedback;
  const F success{F::Kind::success}, selection{F::Kind::selection}, error{F::Kind::error};
  // Each impact in this test sets either a weight or a flexibility and leaves the other as
  // nullopt. softFull and softLow differ only in the last number, 1.0 against 0.6, so equality has
  // to take that number into account.
  const F softFull{F::Kind::impact, std::nullopt, F::Flexibility::soft, 1.0};
  const F softLow{F::Kind::impact, std::nullopt, F::Flexibility::soft, 0.6};
  struct Case {
    MVHaptic kind;
    F expected;
  };
  const Case cases[] = {
      {MVHaptic::confirm, success},
      {MVHaptic::tick, selection},
      {MVHaptic::reject, error},
      {MVHaptic::controlTap, {F::Kind::impact, F::Weight::light, std::nullopt, 1.0}},
      {MVHaptic::menuOpen, softFull},
      {MVHaptic::commit, success},
      {MVHaptic::toggle, {F::Kind::impact, F::Weight::light, std::nullopt, 0.7}},
      {MVHaptic::clear, softLow},
      {MVHaptic::armTick, {F::Kind::impact, std::nullopt, F::Flexibility::rigid, 0.8}},
      {MVHaptic::glide, softLow},
      {MVHaptic::settle, softFull},
      {MVHaptic::scrubTick, selection},
  };
  // The cast is there for the failure message: a scoped enum has no stream output of its own, so
  // the kind is shown as its number.
  for (const auto& c : cases) EXPECT_EQ(feedback(c.kind), c.expected) << static_cast<int>(c.kind);
}

// Runs each kind through both steps, first to the kit's feedback and then to the platform's.
// Different descriptions may meet on the way: toggle, a light impact at 0.7, and glide, a soft one
// at 0.6, both end as impactLight, while the rigid armTick ends as impactMedium.
TEST(Haptics, NearestPlatformFeedback) {
  EXPECT_EQ(nearestPlatformFeedback(feedback(MVHaptic::confirm)), ui::HapticFeedback::success);
  EXPECT_EQ(nearestPlatformFeedback(feedback(MVHaptic::tick)), ui::HapticFeedback::selection);
  EXPECT_EQ(nearestPlatformFeedback(feedback(MVHaptic::reject)), ui::HapticFeedback::error);
  EXPECT_EQ(nearestPlatformFeedback(feedback(MVHaptic::toggle)), ui::HapticFeedback::impactLight);
  EXPECT_EQ(nearestPlatformFeedback(feedback(MVHaptic::glide)), ui::HapticFeedback::impactLight);
  EXPECT_EQ(nearestPlatformFeedback(feedback(MVHaptic::armTick)), ui::HapticFeedback::impactMedium);
}

}  // namespace
}  // namespace MarvaneDesign
