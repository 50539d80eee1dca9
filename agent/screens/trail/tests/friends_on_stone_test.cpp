// Friends beside a stone: where the group, each face and the tag stand on either side, how wide
// the area spreads, the poses (glow, opacity, turn, scale) and the one button it reads as; the
// ghost invite's place; the glow and the star mark.

#include "agent/screens/trail/friends_on_stone.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "agent/screens/trail/friend_ghost.hpp"
#include "agent/screens/trail/spark_glow.hpp"
#include "agent/screens/trail/spark_mark.hpp"
#include "agent/screens/trail/tests/trail_test_support.hpp"
#include "agent/screens/trail/trail_row.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneTrail {
namespace {

using testing::drawnAt;
using ui::Query;

// Today's stone at the right crest of a row 390 wide, and a badge at the left one.
const MVStoneSpot kRight{263, 67, 32, 1, 95};
// The numbers are the stone's centre across and down, its radius, the side the friends stand on (1
// right, -1 left) and the free room there. Here the room is 127 - 30 = 97; above it is 390 - 263 -
// 32 = 95.
const MVStoneSpot kLeft{127, 41, 30, -1, 97};

// The ids run f0, f1 and so on, which the tests use to find each face, and the initials run from
// A. No friend has a photo.
std::vector<MVFriendLook> friends(int n) {
  std::vector<MVFriendLook> out;
  for (int i = 0; i < n; ++i)
    out.push_back({.id = "f" + std::to_string(i), .letter = std::string(1, char('A' + i))});
  return out;
}

// The group is pinned to the top leading corner of a space as wide as the row, so the spot's
// coordinates can be compared with window positions directly.
ui::Harness showGroup(ui::testkit::ViewFixture& f, MVFriendsOnStone group,
                      ui::LayoutDirection direction = ui::LayoutDirection::leftToRight) {
  return f.show(ui::ZStack(ui::Alignment::topLeading(), {ui::View(std::move(group))})
                    .frame(390, 120, ui::Alignment::topLeading()),
                {.size = {390, 120}, .direction = direction});
}

ui::Rect faceAt(ui::Harness& h, int i) {
  return drawnAt(h.get(Query::testId("friend.f" + std::to_string(i))));
}

TEST(FriendsOnStoneTest, OneFriendRightOfTheStoneWithTheTagUnderIt) {
  ui::testkit::ViewFixture f;
  ui::Harness h = showGroup(f, {.spot = kRight,
                                .looks = friends(1),
                                .tag = "Ana",
                                .description = "Ana is here",
                                .action = [] {}});
  // Across, the face starts 6 beyond the stone's edge: 263 + 32 + 6 = 301. Down, it starts 28
  // above the stone's centre: 67 - 28 = 39.
  EXPECT_EQ(faceAt(h, 0), ui::Rect(301, 39, 44, 44));
  const ui::Rect tag = drawnAt(h.get(Query::testId("friends.tag")));
  EXPECT_EQ(tag.x, 301);
  // The tag begins 48 below the top of the face, which is the face's 44 and a gap of 4.
  EXPECT_EQ(tag.y, 39 + 48);
  EXPECT_EQ(tag.width, 85);  // the room less 10
}

TEST(FriendsOnStoneTest, ThreeFriendsLeftOfTheStoneTheFirstInFront) {
  ui::testkit::ViewFixture f;
  ui::Harness h = showGroup(f, {.spot = kLeft,
                                .looks = friends(3),
                                .tag = "Ana +2",
                                .description = "Three friends",
                                .action = [] {}});
  // The group is 78 wide, its first face ends 6 short of the stone's left edge at 97.
  EXPECT_EQ(faceAt(h, 0), ui::Rect(47, 13, 44, 44));
  // Each further friend stands 17 points farther from the stone, so the faces overlap by 27 and
  // three of them take 44 + 2 × 17 = 78.
  EXPECT_EQ(faceAt(h, 1), ui::Rect(30, 13, 44, 44));
  EXPECT_EQ(faceAt(h, 2), ui::Rect(13, 13, 44, 44));
  // Drawn last friend first: the first friend's ring comes last.
  std::vector<double> ringsAt;
  // The rings are picked out by their width of 44. A path's bounds are in its own coordinates, so
  // the item's transform is applied to get the place in the window.
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      if (fill->path.bounds().width == 44)
        ringsAt.push_back(item.transform.apply({fill->path.bounds().x, 0}).x);
  EXPECT_EQ(ringsAt, (std::vector<double>{13, 30, 47}));  // f0, by the stone, last
  // The tag ends at the area's right edge, by the stone: 127 − 30 − 6 = 91.
  const ui::Rect tag = drawnAt(h.get(Query::testId("friends.tag")));
  EXPECT_EQ(tag.x + tag.width, 91);
}

TEST(FriendsOnStoneTest, TheAreaSpreadsToTheRoomUpTo100UnlessTheGroupIsWider) {
  struct Case {
    double room;
    int count;
    double width;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The width is the room less 10, at most 100, but never less than the group's 44 + 17 for each
  // further face. A room of 40 leaves 30, so one face still gets 44; eight faces need 163, past
  // the limit. With NaN for the room the group's own width is left, 61 for two.
  for (const Case& c : {Case{40, 1, 44}, Case{40, 3, 78}, Case{95, 1, 85}, Case{500, 1, 100},
                        Case{500, 8, 163}, Case{nan, 2, 61}}) {
    // The spot is copied so that only its room changes from case to case.
    MVStoneSpot spot = kRight;
    spot.room = c.room;
    EXPECT_EQ(MVFriendsOnStone::areaWidth(spot, c.count), c.width) << c.room << " " << c.count;
  }
}

TEST(FriendsOnStoneTest, PosesGlowFadeTurnAndScaleEachFaceAndTheButtonStaysWhole) {
  ui::testkit::ViewFixture f;
  int opened = 0;
  ui::Harness h = showGroup(f, {.spot = kRight,
                                .looks = friends(3),
                                .tag = "Three",
                                .description = "Three friends",
                                .pose =
                                    [](const std::string& id) {
                                      // The pose is asked for by friend id. Each of the three
                                      // faces gets a different one, so an effect that spreads to a
                                      // neighbour would show.
                                      if (id == "f0") return MVFriendPose{.glow = 0.5};
                                      if (id == "f1") return MVFriendPose::hidden();
                                      return MVFriendPose{.scale = 0.5, .turn = 60};
                                    },
                                .action = [&opened] { ++opened; }});
  // Only the glowing face has its glow, a radial fade 70.4 wide behind it.
  int glows = 0;
  // Glows are counted by their radial paint, since nothing else in the group is painted that way.
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      if (std::holds_alternative<ui::ResolvedRadial>(fill->paint)) ++glows;
  EXPECT_EQ(glows, 1);
  // A hidden friend is still in the tree at opacity 0, so the places of the others do not close
  // up.
  EXPECT_EQ(h.get(Query::testId("friend.f1")).opacity(), 0);
  // Turned by 60 degrees: narrower than its width times cos 60 and a little for perspective.
  const auto turns = h.get(Query::testId("friend.f2")).projections();
  ASSERT_EQ(turns.size(), 1u);
  const ui::Rect drawnFace = faceAt(h, 2);
  // The middle of the left and right edges is sent through the projection, and the distance
  // between the two results is the width as seen.
  const auto left = turns[0].apply({drawnFace.x, drawnFace.midY()});
  const auto right = turns[0].apply({drawnFace.maxX(), drawnFace.midY()});
  // A projected point can be missing, so both have to be there before they are read.
  ASSERT_TRUE(left && right);
  // The cosine of 60 degrees is 0.5, which would give 22 of the 44 points. The limit of 26.4
  // leaves some room for the perspective.
  EXPECT_LT(std::abs(right->x - left->x), 44 * 0.6);
  EXPECT_GT(std::abs(right->x - left->x), 0);
  // Halved towards its bottom centre.
  const ui::Rect r = h.get(Query::testId("friend.f2")).frame();
  const ui::Transform half = h.get(Query::testId("friend.f2")).drawTransform();
  // The bottom centre is the fixed point of the scaling, so it stays at 39 + 44 = 83.
  EXPECT_NEAR(half.apply({r.midX(), r.maxY()}).y, 39 + 44, 1e-9);
  // The top comes down halfway towards it, from 39 to 61.
  EXPECT_NEAR(half.apply({r.midX(), r.y}).y, 39 + 22, 1e-9);
  // One button over the whole area, whatever the poses.
  const ui::Found button = h.get(Query::label("Three friends"));
  // The size comes from the area and not from the faces: the room of 95 less 10 is 85. The hidden,
  // turned and halved faces do not shrink it.
  EXPECT_EQ(button.frame().size(), ui::Size(85, 68));
  EXPECT_TRUE(button.element().hasTrait(ui::AccessibilityTrait::button));
  EXPECT_TRUE(button.element().children.empty());
  // A press beside the faces, where nothing is drawn, still opens the group.
  ui::InputRouter input(h.host());
  // The area runs from 301 to 386 and the last face ends at 335 + 44 = 379, so 383 is inside the
  // button but beside each face.
  input.pointerDown({383, 45}, 0);
  input.pointerUp({383, 45}, 0);
  EXPECT_EQ(opened, 1);
  // Far from where it is drawn, nothing opens.
  input.pointerDown({40, 30}, 0);
  input.pointerUp({40, 30}, 0);
  // The count has not moved, so the button takes presses in its own area only and not across the
  // whole row.
  EXPECT_EQ(opened, 1);
}

TEST(FriendsOnStoneTest, RightToLeftKeepsTheGroupsPlacesInItsRow) {
  for (const auto direction :
       {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVTrailRow{.node = testing::stopNode(MVTrailKind::badge),
                                      .geo = {82, 41, -1, {}},
                                      .outer =
                                          [](const MVStoneSpot& spot) {
                                            // The spot comes from the row itself here. The faces
                                            // land where they do for the left stone above, so the
                                            // row has to work out the same centre, radius and
                                            // side.
                                            return ui::View(MVFriendsOnStone{.spot = spot,
                                                                             .looks = friends(2),
                                                                             .tag = "Two",
                                                                             .description = "Two",
                                                                             .action = [] {}});
                                          }},
                           {.size = {390, 82}, .direction = direction});
    // The expected places are the same for both directions: the group follows the stone's side and
    // is not mirrored with the text.
    EXPECT_EQ(faceAt(h, 0), ui::Rect(47, 13, 44, 44)) << static_cast<int>(direction);
    EXPECT_EQ(faceAt(h, 1), ui::Rect(30, 13, 44, 44)) << static_cast<int>(direction);
  }
}

TEST(FriendGhostTest, TheEmptySeatStandsSixOutsideTheStoneOnItsOuterSide) {
  struct Case {
    MVStoneSpot spot;
    double circleLeft;
  };
  // The seat begins where a first friend's face would: 263 + 32 + 6 = 301 on the right, and 47 on
  // the left, where it ends 6 short of the stone.
  for (const Case& c : {Case{kRight, 301}, Case{kLeft, 127 - 30 - 6 - 44}}) {
    ui::testkit::ViewFixture f;
    int invited = 0;
    ui::Harness h =
        f.show(ui::ZStack(ui::Alignment::topLeading(),
                          {ui::View(MVFriendGhost{.spot = c.spot,
                                                  .tag = "Invite",
                                                  .description = "Invite a friend",
                                                  .action = [&invited] { ++invited; }})})
                   .frame(390, 120, ui::Alignment::topLeading()),
               {.size = {390, 120}});
    const ui::Found circle = h.get(Query::testId("ghost.circle"));
    EXPECT_EQ(drawnAt(circle).x, c.circleLeft) << c.spot.out;
    // The seat stands 28 above the stone's centre, the same height as a friend's face.
    EXPECT_EQ(drawnAt(circle).y, c.spot.cy - 28);
    EXPECT_EQ(circle.stroke()->style.dash, (std::vector<double>{5, 5}));
    EXPECT_TRUE(h.tap(Query::label("Invite a friend")));
    EXPECT_EQ(invited, 1);
  }
}

TEST(SparkPiecesTest, TheGlowFadesFromItsCentreAndTheMarkIsAGoldStar) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double strength, centre;
  };
  // The alpha at the centre is 0.55 times the strength, so half strength gives 0.275. A negative
  // strength and NaN both count as none.
  for (const Case& c : {Case{1, 0.55}, Case{0.5, 0.275}, Case{nan, 0}, Case{-2, 0}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVSparkGlow{.strength = c.strength}).frame(70.4, 70.4));
    // The glow draws its gradient as the first item, and reading it as a radial throws if it is
    // painted in any other way.
    const auto& fill = std::get<ui::FillItem>(h.displayList().front().content);
    const auto& gradient = std::get<ui::ResolvedRadial>(fill.paint);
    EXPECT_NEAR(gradient.stops.front().color.alpha, c.centre, 1e-9) << c.strength;
    // The radius does not change with the strength, and 34 stays just inside half of the 70.4
    // frame, which is 35.2.
    EXPECT_EQ(gradient.endRadius, 34);
  }
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVSparkMark{.size = 20});
  // The pointers lead into the harness's own list, so the harness must not be updated while they
  // are in use.
  std::vector<const ui::DisplayItem*> drawn;
  // The markers that open and close a group draw nothing, so they are left out before the items
  // are counted.
  for (const auto& item : h.displayList())
    if (!std::holds_alternative<ui::BeginGroup>(item.content) &&
        !std::holds_alternative<ui::EndGroup>(item.content))
      drawn.push_back(&item);
  // The count is asserted before the items are read by position: the star is the second and its
  // outline the third.
  ASSERT_EQ(drawn.size(), 3u);
  const auto& star = std::get<ui::FillItem>(drawn[1]->content);
  // The star takes 0.95 of the mark's size, so 19 points of 20.
  EXPECT_NEAR(star.path.bounds().width, 0.95 * 20, 1e-9);
  EXPECT_EQ(std::get<ui::RGBA>(star.paint).hex(), "#FFC53D");
  EXPECT_EQ(std::get<ui::RGBA>(std::get<ui::StrokeItem>(drawn[2]->content).paint).hex(), "#E0A21A");
}

}  // namespace
}  // namespace MarvaneTrail
