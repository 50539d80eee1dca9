// The squeeze gesture: the shape a pull gives, and a real drag through the input router
// with its callbacks, its spring back and reduce motion.

#include "agent/kit/design/effects/squish.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "agent/ui/input.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

TEST(SquishShape, FollowsThePullClampedUnevenly) {
  struct Case {
    double pull, side;
    MVSquish::Shape shape;
  };
  const Case cases[] = {
      {0, 1, {1, 1, 0}},
      {70, 1, {1.16, 0.91, 15.4}},
      {140, 1, {1.32, 0.82, 30.8}},
      {300, 1, {1.32, 0.82, 66}},       // at most 1 towards the right
      {-300, -1, {1.384, 0.784, -66}},  // and 1.2 towards the left
      {-168, -1, {1.384, 0.784, -36.96}},
      {-70, 1, {0.84, 1.09, -15.4}},  // against the side: taller and narrower
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pull);
    const MVSquish::Shape s = MVSquish::shape(c.pull, c.side);
    EXPECT_NEAR(s.scaleX, c.shape.scaleX, 1e-9);
    EXPECT_NEAR(s.scaleY, c.shape.scaleY, 1e-9);
    EXPECT_NEAR(s.offsetX, c.shape.offsetX, 1e-9);
  }
}

TEST(SquishSpring, IsTheBouncySpringOfStiffness300AndDamping9) {
  const ui::Animation a = MVSquish::releaseSpring();
  EXPECT_EQ(a.curve, ui::Animation::Curve::spring);
  const double stiffness = std::pow(2 * M_PI / a.response, 2);
  EXPECT_NEAR(stiffness, 300, 1e-9);
  EXPECT_NEAR(a.dampingFraction * 2 * std::sqrt(stiffness), 9, 1e-9);
}

class SquishTest : public ::testing::Test {
 protected:
  ui::testkit::ViewFixture f;
  int starts = 0, releases = 0;

  ui::Harness make(bool reduceMotion = false) {
    ui::View blob =
        ui::View(ui::Color::hex(0x7DB82F)).frame(100, 100).accessibilityIdentifier("blob");
    ui::View v = mvSquish(
        blob, [this] { ++starts; }, [this] { ++releases; });
    return f.show(v, {.size = {300, 300}, .reduceMotion = reduceMotion});
  }
  static ui::Transform shown(ui::Harness& h) {
    return h.get(Query::testId("blob")).drawTransform();
  }
};

TEST_F(SquishTest, AClickWithoutMovementIsNoSqueeze) {
  ui::Harness h = make();
  ui::InputRouter input(h.host());
  input.pointerDown({50, 50}, 0);
  input.pointerMove({52, 51}, 0.05);
  input.pointerUp({52, 51}, 0.1);
  h.update();
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(releases, 0);
  EXPECT_EQ(shown(h), ui::Transform{});
}

TEST_F(SquishTest, ADragWidensFlattensOnItsBaseAndSpringsBack) {
  ui::Harness h = make();
  ui::InputRouter input(h.host());
  input.pointerDown({50, 50}, 0);
  for (double x : {60.0, 90.0, 120.0}) input.pointerMove({x, 50}, 0.1);
  h.update();
  EXPECT_EQ(starts, 1);                               // once, however many changes came
  EXPECT_FALSE(h.host().isAnimating(f.clock.now()));  // it follows the pointer directly
  EXPECT_EQ(releases, 0);
  const ui::Transform t = shown(h);
  EXPECT_NEAR(t.a, 1.16, 1e-9);
  EXPECT_NEAR(t.d, 0.91, 1e-9);
  // Scaled about the bottom centre (50, 100), then moved 15.4 points.
  EXPECT_NEAR(t.apply({50, 100}).x, 50 + 15.4, 1e-9);
  EXPECT_NEAR(t.apply({50, 100}).y, 100, 1e-9);

  // Back across the start: the squeeze keeps widening on the other side.
  input.pointerMove({-20, 50}, 0.2);
  h.update();
  EXPECT_NEAR(shown(h).a, 1 + 0.32 * 0.5, 1e-9);
  EXPECT_NEAR(shown(h).d, 1 - 0.18 * 0.5, 1e-9);

  input.pointerUp({-20, 50}, 0.3);
  h.update();
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(shown(h), ui::Transform{});
  EXPECT_TRUE(h.host().isAnimating(f.clock.now()));  // the bounce back
  f.clock.advance(5);
  EXPECT_FALSE(h.host().isAnimating(f.clock.now()));

  // A second squeeze starts again, exactly once.
  input.pointerDown({50, 50}, 6);
  input.pointerMove({80, 50}, 6.1);
  input.pointerUp({80, 50}, 6.2);
  h.update();
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(releases, 2);
}

TEST_F(SquishTest, WithReduceMotionTheCallbacksComeButTheViewKeepsItsShape) {
  ui::Harness h = make(/*reduceMotion=*/true);
  ui::InputRouter input(h.host());
  input.pointerDown({50, 50}, 0);
  input.pointerMove({120, 50}, 0.1);
  h.update();
  EXPECT_EQ(shown(h), ui::Transform{});
  input.pointerMove({150, 50}, 0.15);
  input.pointerUp({150, 50}, 0.2);
  h.update();
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(shown(h), ui::Transform{});
  EXPECT_TRUE(f.haptics.played.empty());
}

}  // namespace
}  // namespace MarvaneDesign
