// The placed widget: its size at the stage's scale with the badge kept at full size, the drop
// when it arrives, the squeeze and the late face swap (two quick changes too), the hop and its
// haptic, and reduce motion, under which nothing moves but the haptic still plays.

#include "agent/screens/widgets/placed_widget.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/widgets/tests/drawn_bounds.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWidgets {
namespace {

using namespace MarvaneCore;
using testing::drawnBounds;
using ui::Query;

struct PlacedWidgetTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  MVPlacedWidget widget{.kind = WidgetKind::ember,
                        .scale = 0.5,
                        .placed = true,
                        .opened = true,
                        .words = MVWidgetWords{{}}};
  std::optional<ui::Harness> h;
  ui::View view() const { return ui::View(widget).accessibilityIdentifier("placed"); }
  ui::Harness& show(bool still = false) {
    h.emplace(f.show(view(), {.size = {400, 400}, .reduceMotion = still}));
    return *h;
  }
  void rebuild() {
    h->host().setRoot(f.placed(view()));
    h->update();
  }
  void advance(double seconds) {
    f.clock.advance(seconds);
    h->update();
  }
  // The background behind the face: the surface colour of the discreet look, or the sky.
  bool discreetShown() {
    return h->get(Query::testId("placed.face")).fillColor() ==
           std::optional(MarvaneDesign::MVColor::surface.resolve(ui::ColorScheme::light));
  }
  double faceScale() { return h->get(Query::testId("placed.face")).drawTransform().a; }
  double faceOpacity() { return h->get(Query::testId("placed.face")).opacity(); }
  double faceY() { return h->get(Query::testId("placed.face")).drawTransform().ty; }
};

TEST_F(PlacedWidgetTest, HalfScaleMeasuresHalfTheFaceAndTheBadgeKeepsItsSize) {
  show();
  EXPECT_EQ(h->get(Query::testId("placed")).frame().size(), (ui::Size{85, 85}));
  const ui::Rect badge = drawnBounds(h->get(Query::testId("placed.badge")));
  EXPECT_EQ(badge.size(), (ui::Size{28, 28}));
  EXPECT_DOUBLE_EQ(badge.maxX(), 85 + 9);
  EXPECT_DOUBLE_EQ(badge.y, -9);
  EXPECT_TRUE(h->accessibilityTree().children.size() <= 1);
}

TEST_F(PlacedWidgetTest, NothingPlaysOnTheFirstAppearanceAndClosedHidesEverything) {
  show();
  EXPECT_DOUBLE_EQ(faceOpacity(), 1);
  EXPECT_DOUBLE_EQ(faceScale(), 0.5);
  widget.opened = false;
  rebuild();
  EXPECT_DOUBLE_EQ(faceOpacity(), 0);
  EXPECT_DOUBLE_EQ(h->get(Query::testId("placed.badge")).opacity(), 0);
}

TEST_F(PlacedWidgetTest, ArrivingItFallsFadesInAndSettles) {
  widget.opened = false;
  show();
  widget.opened = true;
  rebuild();
  EXPECT_DOUBLE_EQ(faceOpacity(), 0);
  const double rest = 0;
  EXPECT_NEAR(faceY() - rest, -16 - 85 * 0.07 / 2, 1e-6);  // 16 up, 7 % larger about the centre
  advance(0.14);
  EXPECT_DOUBLE_EQ(faceOpacity(), 1);
  advance(0.32);
  EXPECT_NEAR(faceY(), rest, 1e-9);
  EXPECT_NEAR(faceScale(), 0.5, 1e-9);
}

TEST_F(PlacedWidgetTest, TheNewLookShowsAtTheBottomOfTheSqueeze) {
  show();
  widget.look = WidgetLook::discreet;
  rebuild();
  EXPECT_FALSE(discreetShown());
  advance(0.1);
  EXPECT_FALSE(discreetShown());
  EXPECT_LT(faceScale(), 0.5);
  advance(0.02);
  EXPECT_TRUE(discreetShown());
  advance(0.2);
  EXPECT_NEAR(faceScale(), 0.5, 1e-9);
}

TEST_F(PlacedWidgetTest, TwoQuickChangesShowTheMiddleLookAtOnceAndTheLastOneLater) {
  widget.model.takeover = std::nullopt;
  show();
  widget.look = WidgetLook::discreet;
  rebuild();
  advance(0.05);
  widget.look = WidgetLook::scene;
  rebuild();
  EXPECT_TRUE(discreetShown());  // the cut task put its own look up
  advance(0.1);
  EXPECT_TRUE(discreetShown());
  advance(0.02);
  EXPECT_FALSE(discreetShown());
}

TEST_F(PlacedWidgetTest, ASecondSqueezeOrHopPicksUpWhereTheFirstOneIs) {
  show();
  widget.look = WidgetLook::discreet;
  rebuild();
  advance(0.05);
  const double squeezed = faceScale();
  ASSERT_LT(squeezed, 0.5);
  widget.look = WidgetLook::scene;
  rebuild();
  EXPECT_NEAR(faceScale(), squeezed, 1e-9);
  advance(0.11);
  EXPECT_NEAR(faceScale(), 0.5 * 0.93, 1e-9);  // then down to its deepest point as before
  widget.landed = 1;
  rebuild();
  advance(0.1);
  const double up = faceY();
  ASSERT_LT(up, -1);
  widget.landed = 2;
  rebuild();
  EXPECT_NEAR(faceY(), up, 1e-9);
  advance(0.19);
  EXPECT_NEAR(faceY(), -12, 1e-9);
}

TEST_F(PlacedWidgetTest, EveryLandingHopsAndPlaysSuccessEvenBackwards) {
  widget.landed = 3;
  show();
  EXPECT_TRUE(f.haptics.played.empty());
  widget.landed = 2;
  rebuild();
  advance(0.19);
  EXPECT_NEAR(faceY(), -12, 1e-9);
  advance(0.23);
  EXPECT_NEAR(faceY(), 0, 1e-9);
  EXPECT_EQ(f.haptics.played, (std::vector<ui::HapticFeedback>{ui::HapticFeedback::success}));
}

TEST_F(PlacedWidgetTest, ReduceMotionMovesNothingSwapsAtOnceAndStillPlaysTheHaptic) {
  widget.opened = false;
  show(true);
  widget.opened = true;
  widget.look = WidgetLook::discreet;
  widget.landed = 1;
  rebuild();
  EXPECT_DOUBLE_EQ(faceOpacity(), 1);
  EXPECT_DOUBLE_EQ(faceScale(), 0.5);
  EXPECT_DOUBLE_EQ(faceY(), 0);
  EXPECT_TRUE(discreetShown());
  advance(0.1);
  EXPECT_DOUBLE_EQ(faceY(), 0);
  EXPECT_DOUBLE_EQ(faceScale(), 0.5);
  EXPECT_EQ(f.haptics.played, (std::vector<ui::HapticFeedback>{ui::HapticFeedback::success}));
}

TEST_F(PlacedWidgetTest, ANewKindShowsTheCurrentLookAtOnce) {
  show();
  widget.kind = WidgetKind::sos;
  widget.look = WidgetLook::discreet;
  rebuild();
  EXPECT_TRUE(discreetShown());
}

TEST(PlacedWidgetTracks, EveryTrackEndsOnItsRestAndShrinksWithReduceMotion) {
  struct Row {
    ui::KeyframeTrack moving, still;
    double rest;
    double movingLength;
  };
  for (const Row& row :
       {Row{MVPlacedWidget::squeezeTrack(false), MVPlacedWidget::squeezeTrack(true), 1, 0.28},
        Row{MVPlacedWidget::dropYTrack(false), MVPlacedWidget::dropYTrack(true), 0, 0.46},
        Row{MVPlacedWidget::dropScaleTrack(false), MVPlacedWidget::dropScaleTrack(true), 1, 0.46},
        Row{MVPlacedWidget::dropAlphaTrack(false), MVPlacedWidget::dropAlphaTrack(true), 1, 0.14},
        Row{MVPlacedWidget::hopTrack(false), MVPlacedWidget::hopTrack(true), 0, 0.42}}) {
    EXPECT_NEAR(row.moving.duration(), row.movingLength, 1e-12);
    EXPECT_NEAR(row.moving.valueAt(row.movingLength), row.rest, 1e-12);
    for (double t : {0.0, 0.005, 0.1, 0.3}) EXPECT_NEAR(row.still.valueAt(t), row.rest, 1e-12) << t;
  }
  EXPECT_NEAR(MVPlacedWidget::dropScaleTrack(false).valueAt(0), 1.07, 1e-12);
  EXPECT_NEAR(MVPlacedWidget::squeezeTrack(false).valueAt(0.11), 0.93, 1e-12);
}

}  // namespace
}  // namespace MarvaneWidgets
