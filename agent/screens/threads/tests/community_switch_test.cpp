// The community switch: its reach, the live position (clamped, rounded, and none for a
// position that is not a number), where the pill lies, taps, the haptic of a commit and the
// reading; right to left.

#include "agent/screens/threads/community_switch.hpp"

#include <gtest/gtest.h>

#include <algorithm>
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

TEST(CommunitySwitch, SidesWiderThanTheRoomShareItNarrowFirst) {
  struct Case {
    const char* name;
    std::vector<double> ideal;
    std::optional<double> room;
    std::vector<double> widths;
  } cases[] = {
      {"fits: their own", {60, 80}, 200, {60, 80}},
      {"exactly", {60, 80}, 140, {60, 80}},
      {"no room given", {60, 80}, std::nullopt, {60, 80}},
      {"endless room", {60, 80}, std::numeric_limits<double>::infinity(), {60, 80}},
      {"room not a number", {60, 80}, kNaN, {60, 80}},
      {"both wider than half: even", {90, 120}, 100, {50, 50}},
      {"the narrow keeps its own", {30, 120, 200}, 150, {30, 60, 60}},
      {"in the sides' order", {200, 30, 120}, 150, {60, 30, 60}},
      {"no room at all", {60, 80}, -10, {0, 0}},
      {"a side that is not a number takes none", {kNaN, 80}, 50, {0, 50}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MVCommunitySwitch::sideWidths(c.ideal, c.room), c.widths) << c.name;
}

// The switch given less room than its words ask: its words shrink to fit, and only past 70 %
// are they cut. (The fixed measurer's words are half a point wide a point of size, so
// "Community" asks 63 points at 14 and "Threads" 49, each with 28 of padding.)
TEST(CommunitySwitch, ItsWordsShrinkToTheRoomItIsGiven) {
  struct Case {
    double room;
    bool shrunk;
    bool cut;
  } cases[] = {{400, false, false}, {174, false, false}, {160, true, false}, {70, true, true}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::View(MVCommunitySwitch{.options = {"Community", "Threads"}, .label = "Sides"})
                   .frame(c.room, 60),
               {.size = {500, 100}});
    const ui::Rect chat = h.get(Query::label("Community")).frame();
    const ui::Rect threads = h.get(Query::label("Threads")).frame();
    EXPECT_GE(std::min(chat.x, threads.x), 0) << c.room;
    EXPECT_LE(std::max(chat.maxX(), threads.maxX()), c.room + 1e-9) << c.room;
    bool shrunk = false, cut = false;
    for (const auto& item : h.displayList())
      if (const auto* text = std::get_if<ui::TextItem>(&item.content)) {
        shrunk = shrunk || text->font.size < 14 - 1e-9;
        cut = cut || text->lines.empty() ||
              (text->lines.front().text != "Community" && text->lines.front().text != "Threads");
      }
    EXPECT_EQ(shrunk, c.shrunk) << c.room;
    EXPECT_EQ(cut, c.cut) << c.room;
  }
}

// The pills of the presented frame: where each is drawn and how strongly.
struct ShownPill {
  ui::Rect frame;
  double alpha;
};
std::vector<ShownPill> presentedPills(const ui::DisplayList& list) {
  std::vector<ShownPill> pills;
  std::vector<double> groups{1};
  for (const auto& item : list) {
    if (const auto* begin = std::get_if<ui::BeginGroup>(&item.content)) {
      groups.push_back(groups.back() * begin->opacity);
    } else if (std::holds_alternative<ui::EndGroup>(item.content)) {
      groups.pop_back();
    } else if (const auto* fill = std::get_if<ui::FillItem>(&item.content)) {
      const auto colour = ui::solidColor(fill->paint);
      if (!colour || colour->hex().substr(0, 7) != "#FCFCFE") continue;
      const ui::Rect b = fill->path.bounds();
      const ui::Point o = item.transform.apply({b.x, b.y});
      pills.push_back({{o.x, o.y, b.width, b.height}, colour->alpha * groups.back()});
    }
  }
  return pills;
}

// A new choice, part way through its motion: the pill slides across; with reduce motion it
// does not move, the old side's fades out as the new side's fades in.
TEST(CommunitySwitch, WithReduceMotionANewChoiceCrossFadesThePills) {
  for (const bool reduceMotion : {false, true}) {
    ui::testkit::ViewFixture f;
    const auto make = [](int selected) {
      return MVCommunitySwitch{.options = {"Chat", "Threads"},
                               .selected = selected,
                               .label = "Sides",
                               .onSelect = [](int) {}};
    };
    ui::Harness h = f.show(make(0), {.size = {300, 100}, .reduceMotion = reduceMotion});
    const ui::Rect chat = h.get(Query::label("Chat")).frame();
    const ui::Rect threads = h.get(Query::label("Threads")).frame();
    EXPECT_LE(chat.maxX() + 2, threads.x) << reduceMotion;  // side by side, 2 apart
    h.host().setRoot(f.placed(make(1)));
    h.update();
    f.clock.advance(0.05);
    const auto mid = presentedPills(h.host().presentedList(f.clock.now()));
    if (!reduceMotion) {
      ASSERT_EQ(mid.size(), 1u);
      EXPECT_GT(mid[0].frame.x, chat.x);
      EXPECT_LT(mid[0].frame.x, threads.x);
      EXPECT_EQ(mid[0].alpha, 1);
    } else {
      ASSERT_EQ(mid.size(), 2u);
      for (const ShownPill& pill : mid) {
        EXPECT_TRUE(pill.frame == chat || pill.frame == threads)
            << ::testing::PrintToString(pill.frame);
        EXPECT_GT(pill.alpha, 0);
        EXPECT_LT(pill.alpha, 1);
      }
      EXPECT_NE(mid[0].frame, mid[1].frame);
    }
    f.clock.advance(2);
    const auto settled = presentedPills(h.host().presentedList(f.clock.now()));
    ASSERT_EQ(settled.size(), 1u) << reduceMotion;
    EXPECT_EQ(settled[0].frame, threads);
    EXPECT_EQ(settled[0].alpha, 1);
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
