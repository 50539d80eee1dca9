// The badge showcase: the sway and the drag's tilt as numbers, the entrance's pop, the turn in
// depth that follows the tilt, and the still badge under reduce motion.

#include "agent/kit/challenge/badge_showcase.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "agent/kit/challenge/challenge_keyframes.hpp"
#include "agent/ui/projective.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using Sway = MVBadgeShowcase::Sway;

TEST(BadgeShowcaseTest, ADragOfHalfTheBadgeTiltsItFully) {
  struct Case {
    ui::Point translation;
    double size;
    ui::Point tilt;
  };
  for (const Case c : {Case{{40, 0}, 160, {0.5, 0}}, Case{{200, 0}, 160, {1, 0}},
                       Case{{0, -40}, 160, {0, -0.5}}, Case{{-500, 500}, 160, {-1, 1}},
                       Case{{40, 40}, 0, {0, 0}}, Case{{std::nan(""), 10}, 160, {0, 0.125}}}) {
    const ui::Point t = MVBadgeShowcase::dragTilt(c.translation, c.size);
    EXPECT_DOUBLE_EQ(t.x, c.tilt.x) << c.translation.x;
    EXPECT_DOUBLE_EQ(t.y, c.tilt.y) << c.translation.y;
  }
}

TEST(BadgeShowcaseTest, TheIdleSwaySwingsAcrossEverySevenSecondsAndNodsTwiceAsOften) {
  struct Case {
    double seconds;
    ui::Point tilt;
  };
  for (const Case c : {Case{0, {0, 0.06}}, Case{1.75, {0.22, -0.06}}, Case{3.5, {0, 0.06}},
                       Case{5.25, {-0.22, -0.06}}, Case{7, {0, 0.06}}}) {
    const ui::Point t = MVBadgeShowcase::tilt({}, c.seconds, Sway::swaying);
    EXPECT_NEAR(t.x, c.tilt.x, 1e-12) << c.seconds;
    EXPECT_NEAR(t.y, c.tilt.y, 1e-12) << c.seconds;
  }
  for (double s = 0; s < 14; s += 0.13) {
    const ui::Point t = MVBadgeShowcase::tilt({1, -1}, s, Sway::swaying);
    EXPECT_LE(std::abs(t.x), 1.22 + 1e-12);
    EXPECT_LE(std::abs(t.y), 1.06 + 1e-12);
  }
  const ui::Point still = MVBadgeShowcase::tilt({0.3, 0.1}, 1.75, Sway::still);
  EXPECT_EQ(still.x, 0.3);
  EXPECT_EQ(still.y, 0.1);
}

MVBadgeShowcase showcase(bool entrance) {
  return {.face = MVBadgeTrophy{},
          .rarity = MVBadgeRarity::epic,
          .size = 168,
          .description = "A trophy",
          .entrance = entrance};
}

ui::Harness shown(ui::testkit::ViewFixture& f, bool entrance, bool reduceMotion = false) {
  return f.show(ui::View(showcase(entrance)).accessibilityIdentifier("showcase"),
                {.size = {300, 300}, .reduceMotion = reduceMotion});
}

// The badge's first drawing is its ground shadow, squashed to 0.14 of its height: its width
// tells the scale the showcase draws the badge at.
double drawnScale(ui::Harness& h) {
  const ui::Transform t = h.get(ui::Query::label("A trophy")).drawTransform();
  return std::hypot(t.a, t.b);
}

// The tilt the badge was drawn with, read from the light spot of its face (64 + 18 tx,
// 50 + 12 ty in its design, a design unit a point at 168).
ui::Point drawnTilt(ui::Harness& h) {
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      if (const auto* r = std::get_if<ui::ResolvedRadial>(&fill->paint); r && r->endRadius == 165)
        return {(r->center.x - 64) / 18, (r->center.y - 50) / 12};
  ADD_FAILURE() << "no face drawn";
  return {};
}

// How many layers the frame keeps the pixels of: a tilting badge's still parts.
std::size_t keptLayerCount(ui::Harness& h) {
  std::size_t n = 0;
  for (const auto& item : h.displayList())
    if (const auto* g = std::get_if<ui::BeginGroup>(&item.content); g && g->keepsPixels) ++n;
  return n;
}

// The badge's one turn in depth is the turn across by 24 degrees a unit of tilt, then down by
// −18, each about its centre in a perspective of 0.5: both warped at once.
void expectTurnedBy(ui::Harness& h, ui::Point tilt) {
  const ui::Found badge = h.get(ui::Query::label("A trophy"));
  const auto maps = badge.projections();
  ASSERT_EQ(maps.size(), 1u);
  EXPECT_FALSE(maps[0].isAffine());
  const ui::Rect frame = badge.frame();
  const double degree = std::numbers::pi / 180;
  const ui::Point centre{frame.midX(), frame.midY()};
  const ui::ProjectiveTransform expected =
      ui::rotation3D(tilt.x * 24 * degree, {0, 1, 0}, centre, 0, 0.5, frame.size())
          .concatenating(
              ui::rotation3D(tilt.y * -18 * degree, {1, 0, 0}, centre, 0, 0.5, frame.size()));
  for (const ui::Point p : {frame.origin(), ui::Point{frame.maxX(), frame.y}, centre,
                            ui::Point{frame.x, frame.maxY()}}) {
    const auto got = maps[0].apply(p), want = expected.apply(p);
    ASSERT_TRUE(got && want);
    EXPECT_NEAR(got->x, want->x, 1e-6) << p.x << "," << p.y;
    EXPECT_NEAR(got->y, want->y, 1e-6) << p.x << "," << p.y;
  }
}

TEST(BadgeShowcaseTest, WithoutAnEntranceTheBadgeIsWholeFromTheFirstFrame) {
  ui::testkit::ViewFixture f;
  ui::Harness h = shown(f, false);
  EXPECT_NEAR(drawnScale(h), 1, 1e-9);
  EXPECT_NEAR(h.get(ui::Query::label("A trophy")).drawTransform().b, 0, 1e-9);
  const auto& tree = h.accessibilityTree();
  ASSERT_EQ(tree.children.size(), 1u);
  EXPECT_EQ(tree.children[0].label, "A trophy");
  EXPECT_TRUE(tree.children[0].hasTrait(ui::AccessibilityTrait::image));
}

TEST(BadgeShowcaseTest, AnEntrancePopsFromSmallAndTurnedToWholeAndUpright) {
  ui::testkit::ViewFixture f;
  ui::Harness h = shown(f, true);
  h.update();
  const ui::Transform first = h.get(ui::Query::label("A trophy")).drawTransform();
  EXPECT_LT(std::hypot(first.a, first.b), 0.5);
  EXPECT_LT(first.b, 0);  // turned anticlockwise
  for (int i = 0; i < 60; ++i) {
    f.clock.advance(0.05);
    h.update();
  }
  const ui::Transform settled = h.get(ui::Query::label("A trophy")).drawTransform();
  EXPECT_NEAR(std::hypot(settled.a, settled.b), 1, 1e-3);
  EXPECT_NEAR(settled.b, 0, 1e-3);
}

// Two turns in depth, across and down, both seen in perspective.
TEST(BadgeShowcaseTest, TheBadgeTurnsInDepthWithItsTilt) {
  ui::testkit::ViewFixture f;
  ui::EnvironmentValues env;
  env.set<MVChallengeFrozenKey>(1750.0);  // the sway's far right: tilt (0.22, −0.06)
  ui::Harness h = f.show(showcase(false), {.size = {300, 300}, .environment = env});
  expectTurnedBy(h, {0.22, -0.06});
  // Drawn again at every frame, it keeps what the tilt leaves alone (MVBadge::Motion).
  EXPECT_EQ(keptLayerCount(h), 3u);
}

TEST(BadgeShowcaseTest, DraggingTiltsAndLettingGoSpringsBack) {
  ui::testkit::ViewFixture f;
  ui::EnvironmentValues env;
  env.set<MVChallengeFrozenKey>(0.0);  // the sway holds at (0, 0.06)
  ui::Harness h = f.show(showcase(false), {.size = {300, 300}, .environment = env});
  EXPECT_NEAR(drawnTilt(h).x, 0, 1e-9);
  EXPECT_NEAR(drawnTilt(h).y, 0.06, 1e-9);
  expectTurnedBy(h, {0, 0.06});  // the nod alone
  h.input().pointerDown({84, 100}, 0);
  h.input().pointerMove({110, 80}, 0.05);
  h.input().pointerMove({126, 58}, 0.1);  // half the badge's width right, a quarter up
  h.update();
  EXPECT_NEAR(drawnTilt(h).x, 0.5, 1e-9);
  EXPECT_NEAR(drawnTilt(h).y, 0.06 - 0.5, 1e-9);
  expectTurnedBy(h, {0.5, 0.06 - 0.5});
  h.input().pointerUp({126, 58}, 0.15);
  h.update();
  f.clock.advance(0.05);
  h.update();
  const double springing = drawnTilt(h).x;
  EXPECT_GT(springing, 0.05);  // on its way back, not snapped
  EXPECT_LT(springing, 0.5);
  for (int i = 0; i < 80; ++i) {
    f.clock.advance(0.05);
    h.update();
  }
  EXPECT_NEAR(drawnTilt(h).x, 0, 1e-3);
  EXPECT_NEAR(drawnTilt(h).y, 0.06, 1e-3);
}

TEST(BadgeShowcaseTest, UnderReduceMotionTheBadgeStandsStillUprightAndWhole) {
  ui::testkit::ViewFixture f;
  ui::Harness h = shown(f, true, true);
  EXPECT_NEAR(drawnScale(h), 1, 1e-9);
  EXPECT_TRUE(h.get(ui::Query::label("A trophy")).projections().empty());
  EXPECT_EQ(keptLayerCount(h), 0u);  // still: nothing to keep between frames
  f.clock.advance(1.75);
  h.update();
  EXPECT_EQ(drawnTilt(h).x, 0);
  EXPECT_EQ(drawnTilt(h).y, 0);
  h.input().pointerDown({80, 100}, 0);
  h.input().pointerMove({160, 100}, 0.1);
  h.update();
  EXPECT_TRUE(h.get(ui::Query::label("A trophy")).projections().empty());
  EXPECT_EQ(drawnTilt(h).x, 0);
  h.input().pointerUp({160, 100}, 0.15);
}

}  // namespace
}  // namespace MarvaneDesign
