// The day path: each node state's colours, the text column with and without a title, the
// dotted connector reaching 4 points above the next node, halos that leave the layout alone,
// node frames reported in the coin-toss space, and what assistive technologies read.

#include "agent/screens/calendar/day_path.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "agent/screens/calendar/day_node.hpp"
#include "agent/screens/calendar/day_step.hpp"
#include "agent/screens/calendar/tests/calendar_fixture.hpp"
#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneCalendar {
namespace {

using State = MVWideDayNodeState;
using Icon = MarvaneDesign::MVChallengeIcon;
using calendar_testing::fillsOf;
using calendar_testing::strokesOf;

// Relies on drawing order: the halo comes before the node's fill, and the border is stroked before
// the glyph.
TEST(DayNode, EachStateDrawsItsHaloFillBorderAndGlyphColours) {
  struct Row {
    State state;
    // Two entries mean a halo and then the node's fill, one means no halo, and none means an
    // unfilled node. An eighth-digit colour such as "#FFC53D24" carries its alpha in the last two
    // digits.
    std::vector<std::string> fills;  // back to front
    std::string border;              // "" for none
    std::string glyph;
  };
  const Row rows[] = {
      {State::done, {"#E4F4C8"}, "#7DB82F", "#3F6B0E"},
      {State::next, {"#F3F0FF", "#E7E1FD"}, "#A08CF3", "#5640C2"},
      {State::open, {"#FCFCFE"}, "#DBD8E6", "#3E3B4A"},
      {State::later, {}, "#DBD8E6", "#8E8A9C"},
      {State::gold, {"#FFF0C2"}, "#FFDC7A", "#FFC53D"},
      {State::golden, {"#FFC53D24", "#FFC53D"}, "", "#19171F"},
  };
  ui::testkit::ViewFixture f;
  for (const Row& r : rows) {
    auto h = f.show(ui::View(MVWideDayNode{.state = r.state, .icon = Icon::sprout}).padding(20),
                    {.size = {100, 100}});
    std::vector<std::string> fills;
    std::vector<std::string> strokes;
    // Collects only items painted in a plain colour; any other paint is passed over and would not
    // show up in these lists.
    for (const ui::DisplayItem& item : h.displayList()) {
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
        if (const auto* c = std::get_if<ui::RGBA>(&fill->paint)) fills.push_back(c->hex());
      if (const auto* s = std::get_if<ui::StrokeItem>(&item.content))
        if (const auto* c = std::get_if<ui::RGBA>(&s->paint)) strokes.push_back(c->hex());
    }
    EXPECT_EQ(fills, r.fills) << static_cast<int>(r.state);
    // Guards the `back()` and `front()` calls below, which need at least one stroke.
    ASSERT_FALSE(strokes.empty());
    EXPECT_EQ(strokes.back(), r.glyph) << static_cast<int>(r.state);
    // The glyph here is a single stroke, so a lone stroke means the node has no border, as in the
    // golden state. With two or more, the first is the border.
    EXPECT_EQ(strokes.size() > 1 ? strokes.front() : std::string(), r.border)
        << static_cast<int>(r.state);
    EXPECT_TRUE(h.accessibilityTree().children.empty());
  }
}

// `placed` is shared because the steps' callbacks hold their own reference to it, while the test
// reads what they reported.
struct DayPathTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::shared_ptr<std::vector<ui::Rect>> placed = std::make_shared<std::vector<ui::Rect>>();

  // Gives every step the same icon and a plain "K" as its key, so tests differ only in the state,
  // words and link they pass.
  MVWideDayStep step(State s, std::optional<std::string> title, std::string line,
                     std::optional<MVWideDayLink> link) {
    return {.state = s,
            .icon = Icon::sprout,
            .title = std::move(title),
            .line = std::move(line),
            .link = link,
            .onNodePlaced = [p = placed](ui::Rect r) { p->push_back(r); },
            .key = ui::Text("K")};
  }
};

// Without a title the line is centred on the node's middle, 26 points down. With one, the text
// column starts at a fixed 7 points instead. The text begins at x = 46 after the 32-point node and
// a gap of 14.
TEST_F(DayPathTest, AStepWithoutATitleCentresItsLineOnTheNode) {
  auto h = f.show(
      ui::View(step(State::open, std::nullopt, "Rest day", std::nullopt)).frame(400, std::nullopt),
      {.size = {400, 200}});
  const ui::Rect line = h.get(ui::Query::text("Rest day")).frame();
  EXPECT_DOUBLE_EQ(line.y + line.height / 2, 26);  // the node's centre: 10 + 16
  auto titled =
      f.show(ui::View(step(State::open, "Day 2", "Kept", std::nullopt)).frame(400, std::nullopt),
             {.size = {400, 200}});
  EXPECT_DOUBLE_EQ(titled.get(ui::Query::text("Day 2")).frame().y, 7);
  EXPECT_DOUBLE_EQ(titled.get(ui::Query::text("K")).frame().y, 11);
  EXPECT_EQ(titled.get(ui::Query::text("Day 2")).frame().x, 32 + 14);
}

// The connector's ends are measured from the steps' tops. A node spans 10 to 42 points below its
// step's top, so dots starting at 46 leave 4 points under the node, and dots ending at the next
// top + 6 leave 4 above the next one.
TEST_F(DayPathTest, TheConnectorRunsFromUnderTheNodeToJustAboveTheNextOne) {
  MVWideDayPath path{.steps = {ui::View(step(State::done, "Day 1", "Kept", MVWideDayLink::passed)),
                               ui::View(step(State::next, "Day 2", "Today", MVWideDayLink::ahead)),
                               ui::View(step(State::later, "Day 3", "Ahead", std::nullopt))}};
  auto h = f.show(ui::View(path).frame(400, std::nullopt), {.size = {400, 400}});
  const auto green = strokesOf(h, "#7DB82F");
  ASSERT_GE(green.size(), 2u);  // the done node's ring, then its connector
  // The ring and the connector share this green, and the connector is drawn after the ring, so the
  // last stroke is the dots.
  const ui::Rect dots = green.back();
  // A title sits 7 points below its step's top, so taking 7 off its frame gives the top without
  // asking for the step itself.
  const double firstTop = h.get(ui::Query::text("Day 1")).frame().y - 7;  // the steps' tops
  const double secondTop = h.get(ui::Query::text("Day 2")).frame().y - 7;
  EXPECT_DOUBLE_EQ(dots.y, firstTop + 46);
  EXPECT_DOUBLE_EQ(dots.y + dots.height, secondTop + 10 - 4);  // 4 points above the next node
  EXPECT_EQ(strokesOf(h, "#C7C4D3").size(), 1u);               // the step ahead; the last has none
}

// Open has no halo and golden has one. If the halo took part in layout, the title would shift
// between the two drawings.
TEST_F(DayPathTest, HalosLeaveTheRowsAlone) {
  auto plain =
      f.show(ui::View(step(State::open, "Day", "Line", std::nullopt)).frame(400, std::nullopt),
             {.size = {400, 200}});
  auto golden =
      f.show(ui::View(step(State::golden, "Day", "Line", std::nullopt)).frame(400, std::nullopt),
             {.size = {400, 200}});
  EXPECT_EQ(plain.get(ui::Query::text("Day")).frame(), golden.get(ui::Query::text("Day")).frame());
}

// Only the second step reports its node. Tapping the first step's key makes its line grow from one
// row to six, which pushes the second node down and must bring exactly one further report.
TEST_F(DayPathTest, NodesReportTheirFramesInTheCoinTossSpaceAndAgainWhenTheyMove) {
  struct Host {
    std::shared_ptr<std::vector<ui::Rect>> placed;
    ui::View body(ui::Context& ctx) const {
      static constexpr ui::StateKey<bool> kLong{"long"};
      auto longer = ctx.state(kLong, false);
      auto first =
          MVWideDayStep{.line = longer.get() ? "A line\nthat\nhas\ngrown\nto six\nlines" : "Short",
                        .key = ui::Button("grow", [longer] { longer.set(true); })};
      auto second = MVWideDayStep{.line = "Second",
                                  .onNodePlaced = [p = placed](ui::Rect r) { p->push_back(r); }};
      // The order matters: the 30-point padding is inside the named space, while the 50 points
      // added around the host lie outside it.
      return ui::View(MVWideDayPath{.steps = {ui::View(first), ui::View(second)}})
          .padding(30)
          .modifier(ui::coordinateSpace(MVWideDayStep::coinSpace));
    }
  };
  auto h = f.show(ui::View(Host{placed}).padding(50), {.size = {500, 500}});
  h.update();
  ASSERT_EQ(placed->size(), 1u);
  EXPECT_EQ(placed->back().width, 32);
  // In window coordinates this would be 98, with the outer padding of 50 included.
  EXPECT_EQ(placed->back().x, 30 + 18);  // in the space, not the window
  const double before = placed->back().y;
  h.tap(ui::Query::label("grow"));
  h.update();
  ASSERT_EQ(placed->size(), 2u);
  // Both values are in the same space, so the growth comes from the layout moving and not from a
  // change of origin.
  EXPECT_GT(placed->back().y, before);
}

// Title and line are joined into one element, while the key stays an element of its own so that a
// button there can still be reached. The node and its connector add nothing, hence exactly two
// children.
TEST_F(DayPathTest, AssistiveTechnologiesReadEachStepsWordsThenItsKey) {
  auto h = f.show(ui::View(MVWideDayPath{.steps = {ui::View(step(State::done, "Day 1", "Kept",
                                                                 MVWideDayLink::passed))}})
                      .frame(400, std::nullopt),
                  {.size = {400, 200}});
  const auto& card = h.accessibilityTree().children.at(0);
  ASSERT_EQ(card.children.size(), 2u);
  EXPECT_EQ(card.children[0].label, "Day 1, Kept");
  EXPECT_EQ(card.children[1].label, "K");
}

}  // namespace
}  // namespace MarvaneCalendar
