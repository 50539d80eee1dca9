// The daily strip: the card's look (golden, coin), the marks by state with their badge, the
// slot targets and which press runs what, the spoken label and action, and the frames each
// mark reports in the coin toss's space.

#include "agent/screens/trail/daily_strip.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "agent/screens/garden/coin_toss.hpp"
#include "agent/screens/trail/tests/trail_test_support.hpp"
#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneTrail {
namespace {

using MarvaneDesign::MVChallengeIcon;
using State = MVDailySlot::State;
using testing::drawnAt;
using ui::Query;

// The action decides whether a slot gets a press target, and it is empty unless given. The label
// for the action is left unset too.
MVDailySlot slot(State state, std::string words, std::function<void()> action = {}) {
  return {.icon = MVChallengeIcon::book,
          .state = state,
          .description = std::move(words),
          .action = std::move(action)};
}

// The default action does nothing but is not empty, so a strip built without one still acts as a
// button.
MVDailyStrip strip(
    std::vector<MVDailySlot> slots, std::function<void()> action = [] {}) {
  return {.icon = MVChallengeIcon::book,
          .title = "Today",
          .line = ui::Text("2 of 3 done"),
          .slots = std::move(slots),
          .description = "Today's challenges",
          .action = std::move(action)};
}

TEST(DailyStripTest, AStripWithoutSlotsSaysItsDescriptionAloneAndHasNoTarget) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(strip({}), {.size = {390, 120}});
  // The query matches the whole label. With no slots there are no words to join on, so the
  // description stands alone without a trailing comma.
  const auto& card = h.get(Query::label("Today's challenges")).element();
  EXPECT_TRUE(card.hasTrait(ui::AccessibilityTrait::button));
  // The actions offered to a reader come from the slots, so a strip with no slots has none,
  // although the card itself can be pressed.
  EXPECT_TRUE(card.actions.empty());
  EXPECT_EQ(h.count(Query::testId("strip.target")), 0u);
}

TEST(DailyStripTest, OnlySlotsWithActionsGetTargetsAndOnlyTheFirstIsOffered) {
  int card = 0, second = 0, third = 0;
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(strip({slot(State::done, "Walk"), slot(State::next, "Read", [&second] { ++second; }),
                    slot(State::later, "Call", [&third] { ++third; })},
                   [&card] { ++card; }),
             {.size = {390, 120}});
  // There are three marks but two targets, because "Walk" has no action.
  EXPECT_EQ(h.count(Query::testId("strip.target")), 2u);
  // The words of each slot follow the description in order, whether or not the slot can be
  // pressed.
  const ui::Found label = h.get(Query::label("Today's challenges, Walk, Read, Call"));
  ASSERT_EQ(label.element().actions.size(), 1u);
  // The slot was given no label for its action, so the name is empty.
  EXPECT_EQ(label.element().actions[0].name, "");
  // Each target is 44 wide, centred on its mark.
  const ui::Rect mark = drawnAt(h.get(Query::testId("strip.mark", 1)));
  // Marks and targets are numbered separately. Target 0 belongs to mark 1, since the slot before
  // it has no target.
  const ui::Rect target = drawnAt(h.get(Query::testId("strip.target", 0)));
  EXPECT_EQ(target.size(), ui::Size(44, 44));
  EXPECT_NEAR(target.midX(), mark.midX(), 1e-9);
  EXPECT_NEAR(target.midY(), mark.midY(), 1e-9);
  // A press on the target runs the slot and ticks, and the card neither runs nor sinks.
  ui::InputRouter input(h.host());
  // The press is sent to a point and not to a named view, so hit testing itself has to choose
  // between the target and the card that lies under it.
  input.pointerDown({target.midX(), target.midY()}, 0);
  // This is long enough for the card to have sunk if it had taken the press, so an unmoved face
  // below means that it did not.
  f.clock.advance(1);
  h.update();
  EXPECT_EQ(h.get(Query::testId("face")).drawTransform(), ui::Transform());
  input.pointerUp({target.midX(), target.midY()}, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(card, 0);
  // One tick for the whole press: the slot and the card do not both answer it.
  EXPECT_EQ(f.haptics.played.size(), 1u);
  // The first mark has no target: a press there is the card's.
  const ui::Rect first = drawnAt(h.get(Query::testId("strip.mark", 0)));
  // A second pointer number keeps this press apart from the one that has just ended.
  input.pointerDown({first.midX(), first.midY()}, 1);
  input.pointerUp({first.midX(), first.midY()}, 1);
  EXPECT_EQ(card, 1);
  // The offered action runs the first slot with one.
  label.element().actions[0].perform();
  // One run came from the pointer and one from the offered action.
  EXPECT_EQ(second, 2);
  // The last slot has an action too, but only the first slot with one is offered to a reader.
  EXPECT_EQ(third, 0);
}

TEST(DailyStripTest, TheOfferedActionIsNamedByItsLabel) {
  MVDailySlot read = slot(State::next, "Read", [] {});
  // The label is set on the slot before it is moved into the strip, and the strip passes it on as
  // the action's name.
  read.actionLabel = "Open the reading";
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(strip({read}), {.size = {390, 120}});
  const auto& actions = h.get(Query::label("Today's challenges, Read")).element().actions;
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].name, "Open the reading");
}

TEST(DailyStripTest, MarksByStateInBothAppearances) {
  struct Case {
    State state;
    ui::ColorScheme scheme;
    const char *fill, *edge;
    bool dashed, badge;
  };
  const auto L = ui::ColorScheme::light, D = ui::ColorScheme::dark;
  // A slot for later has a clear fill, but the fill is still part of the tree, so its colour can
  // be read in each case.
  for (const Case& c : {Case{State::done, L, "#E4F4C8", "#7DB82F", false, true},
                        Case{State::next, D, "#3A3020", "#FFC53D", false, false},
                        Case{State::open, L, "#FCFCFE", "#FFDC7A", false, false},
                        Case{State::open, D, "#262529", "#5A4A20", false, false},
                        Case{State::later, L, "#00000000", "#DBD8E6", true, false}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVDailySlotMark{.icon = MVChallengeIcon::book, .state = c.state},
                           {.size = {60, 60}, .appearance = c.scheme});
    EXPECT_EQ(h.get(Query::testId("mark.fill")).fillColor()->hex(), c.fill);
    const auto edge = *h.get(Query::testId("mark.edge")).stroke();
    // The paint can be of several kinds. Taking it as a plain colour throws if the edge is painted
    // with anything else.
    EXPECT_EQ(std::get<ui::RGBA>(edge.paint).hex(), c.edge);
    EXPECT_EQ(edge.style.lineWidth, 2);
    // Only whether there is a dash pattern is checked, not its lengths.
    EXPECT_EQ(!edge.style.dash.empty(), c.dashed);
    // Without a badge the view is missing altogether, so its absence is what is tested and not its
    // opacity.
    EXPECT_EQ(h.find(Query::testId("mark.badge")).has_value(), c.badge);
  }
}

TEST(DailyStripTest, TheBadgeMovesFourOutwardEitherWay) {
  for (const auto direction :
       {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
    ui::testkit::ViewFixture f;
    // The padding of 20 on each side of the 30-point mark fills the 70-point window, which leaves
    // room for the badge to stand outside the mark.
    ui::Harness h = f.show(
        ui::View(MVDailySlotMark{.icon = MVChallengeIcon::book, .state = State::done}).padding(20),
        {.size = {70, 70}, .direction = direction});
    const ui::Rect badge = drawnAt(h.get(Query::testId("mark.badge")));
    // The mark spans 20 … 50 across and down; the 15-point badge sits at its lower outer
    // corner, 3 down and 4 out.
    EXPECT_EQ(badge.y, 50 - 15 + 3);
    if (direction == ui::LayoutDirection::leftToRight) {
      // This gives 39, so the badge's right edge is at 54, four points beyond the mark's edge at
      // 50.
      EXPECT_EQ(badge.x, 50 - 15 + 4);
    } else {
      // Mirrored, the badge starts at 16, four points outside the mark's left edge at 20. It moves
      // outward here as well, not to the right.
      EXPECT_EQ(badge.x, 20 - 4);
    }
  }
}

TEST(DailyStripTest, TheCoinLookMakesDoneMarksCoinsWithTheirBadge) {
  ui::testkit::ViewFixture f;
  MVDailyStrip coins = strip({slot(State::done, "Walk"), slot(State::open, "Read")});
  coins.coin = true;
  ui::Harness h = f.show(coins, {.size = {390, 120}});
  EXPECT_EQ(h.count(Query::testId("mark.fill")), 1u);  // only the open one is a ring
  // The finished slot keeps its badge as a coin. The open one has none in either look, so the
  // count stays at one.
  EXPECT_EQ(h.count(Query::testId("mark.badge")), 1u);
}

TEST(DailyStripTest, TheGoldenLookInBothAppearances) {
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    MVDailyStrip gold = strip({slot(State::next, "Read")});
    gold.golden = true;
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(gold, {.size = {390, 120}, .appearance = scheme});
    const bool light = scheme == ui::ColorScheme::light;
    // The tile's face (in the card's label, found first), then the card's face and lip.
    EXPECT_EQ(h.get(Query::testId("face", 0)).fillColor()->hex(), "#FFC53D");
    // The tile keeps the same gold in both appearances, so these two colours do not depend on the
    // scheme. Those of the card below do.
    EXPECT_EQ(h.get(Query::testId("lip", 0)).fillColor()->hex(), "#E0A21A");
    EXPECT_EQ(h.get(Query::testId("face", 1)).fillColor()->hex(), light ? "#FFF0C2" : "#3A3020");
    EXPECT_EQ(h.get(Query::testId("lip", 1)).fillColor()->hex(), light ? "#FFDC7A" : "#5A4A20");
    EXPECT_EQ(h.get(Query::text("2 of 3 done")).textColor()->hex(), light ? "#3E3B4A" : "#C0BDCB");
  }
}

TEST(DailyStripTest, PressingTheCardSinksItsRowByFourAndTicks) {
  int card = 0;
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(strip({slot(State::open, "Read")}, [&card] { ++card; }), {.size = {390, 120}});
  EXPECT_GE(h.get(Query::label("Today's challenges, Read")).frame().height, 68);
  // The press is held over the clock step and the update, so the transform is read while the card
  // is down and the tick is counted after the release.
  h.press(Query::label("Today's challenges, Read"));
  f.clock.advance(1);
  h.update();
  // The title is checked and not the face, which shows that the card's content goes down together
  // with it.
  EXPECT_EQ(h.get(Query::text("Today")).drawTransform(), ui::Transform::translation(0, 4));
  h.release(Query::label("Today's challenges, Read"));
  EXPECT_EQ(f.haptics.played.size(), 1u);
}

// The strip 30 points down a space named as the coin toss names its own.
struct StripInSpace {
  // The height of the spacer above the strip. Changing it moves the marks inside the named space.
  double y;
  // The map belongs to the test and has to outlive the view, whose callback writes through this
  // pointer.
  std::map<int, ui::Rect>* placed;
  ui::View body(ui::Context&) const {
    MVDailyStrip s = strip({slot(State::done, "Walk"), slot(State::next, "Read")});
    // The pointer is copied into the callback and this is not captured, so the callback does not
    // depend on how long this struct lives. A later report for a slot overwrites the earlier one.
    s.onSlotPlaced = [placed = placed](int i, const ui::Rect& r) { (*placed)[i] = r; };
    // The order of the modifiers matters. The space is named on the 390 by 300 frame and the
    // padding goes on after it, so the space begins 50 points below the top of the window.
    return ui::VStack({.spacing = 0}, {ui::Spacer().frame(std::nullopt, y), ui::View(s)})
        .frame(390, 300, ui::Alignment::top())
        .modifier(ui::coordinateSpace(std::string(MarvaneGarden::MVCoinToss::spaceName)))
        .padding({.top = 50});
  }
};

TEST(DailyStripTest, EachMarkReportsItsFrameInTheCoinTossSpaceAndAgainWhenItMoves) {
  std::map<int, ui::Rect> placed;
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(StripInSpace{30, &placed}, {.size = {390, 400}});
  // The reported frames are read only after this further update has run on the first layout.
  h.update();
  // Both slots report although neither has an action, so the report does not hang on the press
  // targets.
  ASSERT_EQ(placed.size(), 2u);
  // In the space, not the window: the 50 points above the space do not count.
  const ui::Rect inWindow = h.get(Query::testId("strip.mark", 1)).frame();
  EXPECT_EQ(placed[1].y, inWindow.y - 50);
  EXPECT_EQ(placed[1].width, 30);
  h.host().setRoot(ui::testkit::ViewFixture::placed(StripInSpace{60, &placed}));
  h.update();
  // The window frame was copied before the move. Less 50 it gives the old place in the space, and
  // the spacer growing from 30 to 60 adds the other 30.
  EXPECT_EQ(placed[1].y, inWindow.y - 50 + 30);
}

}  // namespace
}  // namespace MarvaneTrail
