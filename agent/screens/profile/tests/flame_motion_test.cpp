// The flame motion: its four channels each told apart (a write of the held value tells nobody),
// apply and reset, reads by index, and the shake, nudge and ripple modifiers, each built again
// only for its own channel.

#include "agent/screens/profile/flame_motion.hpp"

#include <gtest/gtest.h>

#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneProfile {
namespace {

using ui::Query;

// How many times each channel told its observers.
struct ChannelCounts {
  int shake = 0, nudges = 0, ripples = 0, tile = 0;
  // The subscriptions are kept beside the counters, so both have the same lifetime.
  std::vector<ui::Observable::Subscription> subs;
  // Each observer captures this, so a ChannelCounts has to stay where it was built: the observers
  // of a copied or moved one would still count into the old object.
  explicit ChannelCounts(MVFlameMotion& m) {
    subs.push_back(m.shake.subscribe([this] { ++shake; }));
    subs.push_back(m.nudges.subscribe([this] { ++nudges; }));
    subs.push_back(m.ripples.subscribe([this] { ++ripples; }));
    subs.push_back(m.tile.subscribe([this] { ++tile; }));
  }
  // The order is shake, nudges, ripples, tile; the expected arrays in the tests are read in it.
  std::array<int, 4> all() const { return {shake, nudges, ripples, tile}; }
};

TEST(FlameMotion, ApplyWritesOnlyTheChannelsThatChange) {
  MVFlameMotion m;
  ChannelCounts counts(m);
  const MVFlameTileLook look{.number = "12", .bump = 0.5};
  m.apply({3, 0}, {0, 0, 0}, {1}, look);
  EXPECT_EQ(counts.all(), (std::array<int, 4>{1, 0, 1, 1}));  // the nudges were already zeros
  // The same values a second time leave every count as it was, so a channel compares what it holds
  // with what is written.
  m.apply({3, 0}, {0, 0, 0}, {1}, look);
  EXPECT_EQ(counts.all(), (std::array<int, 4>{1, 0, 1, 1}));
  m.apply({3, 0}, {0, 0}, {1}, look);  // a shorter list is another list
  EXPECT_EQ(counts.nudges, 1);
  // This look is built anew, so it is equality by value and not identity that keeps the tile
  // quiet.
  m.tile.set(MVFlameTileLook{.number = "12", .bump = 0.5});
  EXPECT_EQ(counts.tile, 1);
  // Reset tells the nudges' observers too: the list held two zeros after the shorter write and
  // goes back to three, so that count moves from 1 to 2.
  m.reset();
  EXPECT_EQ(counts.all(), (std::array<int, 4>{2, 2, 2, 2}));
  EXPECT_EQ(m.shake.get(), (ui::Size{0, 0}));
  EXPECT_EQ(m.nudges.get(), std::vector<double>(3, 0.0));
  EXPECT_TRUE(m.ripples.get().empty());
  EXPECT_FALSE(m.tile.get());
}

TEST(FlameMotion, ReadsByIndexGiveZeroOutsideTheLists) {
  MVFlameMotion m;
  // A new motion holds three zero nudges, so 0 and 2 fall inside that list while -1, 3 and 2 to
  // the 40th fall outside; neither kind of read may fail on them.
  for (const long long i : {-1LL, 0LL, 2LL, 3LL, 1LL << 40}) {
    EXPECT_EQ(m.nudge(i), 0) << i;
    EXPECT_EQ(m.ripple(i), 0) << i;
  }
  // With values other than zero, a held entry can be told from the fallback: index 1 gives -2, and
  // index 3, one past the end, gives 0.
  m.nudges.set({1, -2, 3});
  EXPECT_EQ(m.nudge(1), -2);
  EXPECT_EQ(m.nudge(3), 0);
  EXPECT_EQ(MVBestEverPose::hidden(), (MVBestEverPose{0, -6, 1.6}));
  EXPECT_EQ(MVFlameTileLook{}.chip, MVBestEverPose::settled());
}

struct FlameModifierTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  // Shared with the modifiers under test, so a write made here after the view is shown reaches
  // them.
  std::shared_ptr<MVFlameMotion> motion = std::make_shared<MVFlameMotion>();
  // Three of these side by side without spacing take 20 points each, so the third runs from 40 to
  // 60 and has its centre at x 50.
  static ui::View block(std::string id) {
    return ui::View(ui::Color::black()).frame(20, 20).accessibilityIdentifier(std::move(id));
  }
};

TEST_F(FlameModifierTest, EachModifierMovesByItsOwnChannel) {
  ui::Harness h =
      f.show(ui::HStack({.spacing = 0}, {flameShake(block("shaken"), motion),
                                         flameNudge(block("nudged"), motion, 1),
                                         block("rippled").modifier(MVFlameRipple{motion, 0})}),
             {.size = {200, 100}});
  EXPECT_EQ(h.get(Query::testId("rippled")).drawTransform(), ui::Transform{});
  // Only index 1 of the nudges is set, the index the middle block was given, and the ripple of 1
  // is at index 0, which the last block reads.
  motion->apply({4, -2}, {0, 6, 0}, {1}, std::nullopt);
  // A write only marks the view as due; the new transforms are there to read after the update.
  h.update();
  EXPECT_EQ(h.get(Query::testId("shaken")).drawTransform(), ui::Transform::translation(4, -2));
  EXPECT_EQ(h.get(Query::testId("nudged")).drawTransform(), ui::Transform::translation(0, 6));
  // 10 % larger about its centre (50, 10 within the row's 40 + 10), then 4 higher.
  const ui::Transform t = h.get(Query::testId("rippled")).drawTransform();
  EXPECT_NEAR(t.a, 1.1, 1e-12);
  EXPECT_NEAR(t.d, 1.1, 1e-12);
  // Scaling by 1.1 about y 10 shifts by 10 - 1.1 × 10 = -1, and the lift adds -4, so ty is -5. The
  // lift comes after the scale; the other way round it would grow to -4.4.
  EXPECT_NEAR(t.ty, -4 - 0.1 * 10, 1e-9);
  motion->reset();
  h.update();
  EXPECT_EQ(h.get(Query::testId("shaken")).drawTransform(), ui::Transform{});
  EXPECT_EQ(h.get(Query::testId("rippled")).drawTransform(), ui::Transform{});
}

TEST_F(FlameModifierTest, AViewIsBuiltAgainOnlyWhenItsOwnChannelChanges) {
  ui::Harness h = f.show(flameNudge(block("nudged"), motion, 0), {.size = {100, 100}});
  // All three writes change a value and so do tell their observers, but this view reads the nudges
  // alone and must not become due.
  motion->shake.set({5, 5});
  motion->ripples.set({1, 2});
  motion->tile.set(MVFlameTileLook{});
  EXPECT_FALSE(h.needsUpdate());
  // The entry at index 0 goes from 0 to 2. No update is run here, because it would clear the state
  // being checked.
  motion->nudges.set({2});
  EXPECT_TRUE(h.needsUpdate());
}

TEST_F(FlameModifierTest, WithoutAMotionTheContentIsLeftAsItIs) {
  // A null motion is a valid argument for the shake and the ripple: the block is still shown, with
  // the identity transform.
  ui::Harness h = f.show(ui::HStack(
      {flameShake(block("a"), nullptr), block("b").modifier(MVFlameRipple{nullptr, 0})}));
  EXPECT_EQ(h.get(Query::testId("a")).drawTransform(), ui::Transform{});
  EXPECT_EQ(h.get(Query::testId("b")).drawTransform(), ui::Transform{});
}

}  // namespace
}  // namespace MarvaneProfile
