// The community switch: its reach, the live position (clamped, rounded, and none for a
// position that is not a number), where the pill lies, taps, the haptic of a commit and the
// reading; right to left.

#include "agent/screens/threads/community_switch.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "agent/screens/threads/tests/thread_room_test_support.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneThreads {
namespace {

using ui::Query;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(CommunitySwitch, EverySideReachesAFortyFourPointStrip) {
  struct Case {
    double side;
    bool folded;
    MVCommunitySwitch::Reach reach;
  } cases[] = {{26, false, {9, 9}},
               {48, false, {0, 0}},
               {22, true, {7, 15}},
               {30, true, {7, 15}},
               {18, true, {9, 17}}};
  for (const Case& c : cases)
    EXPECT_EQ(MVCommunitySwitch::sideReach(c.side, c.folded), c.reach) << c.side;
}

TEST(CommunitySwitch, TheLivePositionIsClampedAndOnlyEverAFiniteNumber) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    std::optional<double> value;
    std::size_t sides;
    bool reduceMotion;
    std::optional<double> live;
    int shown;  // with 0 committed
  } cases[] = {
      {std::nullopt, 2, false, std::nullopt, 0},
      {-0.3, 2, false, 0.0, 0},
      {5, 3, false, 2.0, 2},
      {0.4, 1, false, 0.0, 0},
      {0.5, 2, false, 0.5, 1},
      {1.5, 3, false, 1.5, 2},
      {0.7, 2, true, std::nullopt, 0},
      {kNaN, 2, false, std::nullopt, 0},
      {inf, 2, false, std::nullopt, 0},
      {-inf, 3, false, std::nullopt, 0},
      {0.7, 0, false, 0.0, 0},
  };
  for (const Case& c : cases) {
    const auto live = MVCommunitySwitch::livePosition(c.value, c.sides, c.reduceMotion);
    EXPECT_EQ(live, c.live);
    EXPECT_EQ(MVCommunitySwitch::shownSide(live, 0), c.shown);
  }
  EXPECT_EQ(MVCommunitySwitch::shownSide(std::nullopt, 1), 1);
}

TEST(CommunitySwitch, ThePillLiesBetweenTheSidesItMovesBetween) {
  const std::vector<ui::Rect> sides{{2, 2, 60, 26}, {64, 2, 80, 26}, {146, 2, 40, 26}};
  EXPECT_EQ(MVCommunitySwitch::pillFrame(sides, 0), sides[0]);
  EXPECT_EQ(MVCommunitySwitch::pillFrame(sides, 0.5), (ui::Rect{33, 2, 70, 26}));
  EXPECT_EQ(MVCommunitySwitch::pillFrame(sides, 2), sides[2]);  // the last: its own frame
  EXPECT_EQ(MVCommunitySwitch::pillFrame(sides, 7), sides[2]);
  EXPECT_FALSE(MVCommunitySwitch::pillFrame({}, 0.5));
  EXPECT_FALSE(MVCommunitySwitch::pillFrame(sides, kNaN));
}

// Where the pill is drawn: the fill of the pill's colour (the track's is another).
ui::Rect drawnPill(ui::Harness& h) {
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      if (std::get<ui::RGBA>(fill->paint).hex() == "#FCFCFE") {
        const ui::Rect b = fill->path.bounds();
        const ui::Point o = item.transform.apply({b.x, b.y});
        return {o.x, o.y, b.width, b.height};
      }
  return {};
}

TEST(CommunitySwitch, FollowsASwipeLiveAndSettlesOnTheCommittedSide) {
  for (auto direction : {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
    ui::testkit::ViewFixture f;
    auto progress = std::make_shared<MarvaneDesign::MVSideProgress>();
    std::vector<int> picked;
    const auto make = [&](int selected) {
      return MVCommunitySwitch{.options = {"Chat", "Threads"},
                               .selected = selected,
                               .label = "Sides",
                               .progress = progress,
                               .onSelect = [&](int i) { picked.push_back(i); }};
    };
    ui::Harness h = f.show(make(0), {.size = {300, 100}, .direction = direction});
    const ui::Rect chat = h.get(Query::label("Chat")).frame();
    const ui::Rect threads = h.get(Query::label("Threads")).frame();
    EXPECT_EQ(drawnPill(h), chat);
    EXPECT_EQ(chat.height, 26);
    // Half way: between the two, and the second side drawn as chosen.
    progress->setValue(0.5);
    h.update();
    const ui::Rect half = drawnPill(h);
    EXPECT_NEAR(half.x, (chat.x + threads.x) / 2, 1e-9);
    EXPECT_EQ(h.get(Query::text("Threads")).textColor()->hex(), "#19171F");
    // A position that is not a number is no position: the pill goes back to the chosen side.
    progress->setValue(kNaN);
    h.update();
    EXPECT_EQ(drawnPill(h), chat);
    EXPECT_EQ(h.get(Query::text("Chat")).textColor()->hex(), "#19171F");
    // Taps: the committed side does nothing, the other reports; a commit ticks once.
    h.tap(Query::label("Chat"));
    h.tap(Query::label("Threads"));
    EXPECT_EQ(picked, std::vector<int>{1});
    EXPECT_TRUE(f.haptics.played.empty());
    h.host().setRoot(f.placed(make(1)));
    h.update();
    EXPECT_EQ(f.haptics.played.size(), 1u);
    EXPECT_TRUE(
        has(h.get(Query::label("Threads")).element().traits, ui::AccessibilityTrait::selected));
    if (direction == ui::LayoutDirection::rightToLeft) {
      EXPECT_GT(chat.x, threads.x);  // the first side at the right
    }
  }
}

TEST(CommunitySwitch, ASideTakesTapsOnItsWholeReach) {
  ui::testkit::ViewFixture f;
  std::vector<int> picked;
  ui::Harness h =
      f.show(ui::View(MVCommunitySwitch{.options = {"Chat", "Threads"},
                                        .label = "Sides",
                                        .onSelect = [&](int i) { picked.push_back(i); }})
                 .padding(20),
             {.size = {300, 100}});
  const ui::Rect threads = h.get(Query::label("Threads")).frame();
  ui::InputRouter input(h.host());
  for (double y : {threads.y - 8.5, threads.maxY() + 8.5, threads.y - 9.5}) {
    input.pointerDown({threads.midX(), y}, 0);
    input.pointerUp({threads.midX(), y}, 0.05);
  }
  EXPECT_EQ(picked, (std::vector<int>{1, 1}));  // 9 above and below, not 9.5
}

}  // namespace
}  // namespace MarvaneThreads
