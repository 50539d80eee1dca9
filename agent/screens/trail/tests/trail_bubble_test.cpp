// The trail's bubble: the first published one is drawn over the rows, centred on its spot's
// top edge and growing upward, left to right in every language, taking no touches, and coming
// with a grow unless motion is reduced.

#include "agent/screens/trail/trail_bubble.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "agent/screens/trail/tests/trail_test_support.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneTrail {
namespace {

using testing::drawnAt;
using ui::Query;

// A 176 × 0 box publishing `line`, moved to (x, y) of a 300 × 300 page, as a trail row moves it.
ui::View spot(const std::string& line, double x, double y) {
  return ui::View(ui::Color::clear())
      .frame(MVTrailBubble::width, 0)
      .modifier(publishTrailBubble(line))
      .offset(x, y);
}

ui::View page(std::vector<ui::View> spots) {
  return ui::ZStack(ui::Alignment::topLeading(), std::move(spots))
      .frame(300, 300, ui::Alignment::topLeading())
      .modifier(mvTrailBubbleLayer());
}

TEST(TrailBubbleTest, ABubbleThereAsTheTrailOpensIsShownAtOnce) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(page({spot("Hello", 40, 200)}), {.size = {300, 300}});
  h.update();
  EXPECT_FALSE(h.host().isAnimating(f.clock.now()));
  EXPECT_TRUE(h.find(Query::text("Hello")).has_value());
}

TEST(TrailBubbleTest, NothingPublishedDrawsNothing) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(page({ui::View(ui::Color::black()).frame(20, 20)}), {.size = {300, 300}});
  EXPECT_FALSE(h.find(Query::testId("trail.bubble")).has_value());
}

TEST(TrailBubbleTest, TheFirstBubbleIsDrawnCentredOnItsSpotsTopEdge) {
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(page({spot("First", 40, 200), spot("Second", 60, 100)}), {.size = {300, 300}});
  EXPECT_EQ(h.count(Query::testId("trail.bubble")), 1u);
  EXPECT_TRUE(h.find(Query::text("First")).has_value());
  EXPECT_FALSE(h.find(Query::text("Second")).has_value());
  const ui::Rect bubble = drawnAt(h.get(Query::testId("trail.bubble")));
  EXPECT_EQ(bubble.width, 176);
  EXPECT_EQ(bubble.x, 40);
  EXPECT_EQ(bubble.y + bubble.height, 200);
}

TEST(TrailBubbleTest, ALongLineWrapsAndTheBubbleGrowsUpward) {
  ui::testkit::ViewFixture f;
  ui::Harness shortOne = f.show(page({spot("Hi", 40, 200)}), {.size = {300, 300}});
  ui::testkit::ViewFixture g;
  ui::Harness longOne =
      g.show(page({spot("Six days in a row, and the seventh is just around the bend", 40, 200)}),
             {.size = {300, 300}});
  const ui::Rect a = drawnAt(shortOne.get(Query::testId("trail.bubble")));
  const ui::Rect b = drawnAt(longOne.get(Query::testId("trail.bubble")));
  EXPECT_GT(b.height, a.height);
  EXPECT_EQ(b.y + b.height, 200);
  EXPECT_GT(longOne.get(Query::testId("trail.bubble")).linesShown().size(), 1u);
}

TEST(TrailBubbleTest, RightToLeftTheBubbleStaysLeftToRight) {
  for (const auto direction :
       {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(page({spot("Hi", 40, 200)}), {.size = {300, 300}, .direction = direction});
    const ui::Found text = h.get(Query::text("Hi"));
    const ui::Rect bubble = drawnAt(h.get(Query::testId("trail.bubble")));
    // The words start at the bubble's left side either way.
    EXPECT_LT(drawnAt(text).x - bubble.x, 88) << static_cast<int>(direction);
  }
}

TEST(TrailBubbleTest, TheBubbleTakesNoTouches) {
  for (const bool layer : {false, true}) {
    int taps = 0;
    ui::testkit::ViewFixture f;
    const ui::View under =
        ui::ZStack(ui::Alignment::topLeading(),
                   {ui::Button(ui::Text("under").frame(300, 300), [&taps] { ++taps; }),
                    spot("Over the button", 40, 250)})
            .frame(300, 300, ui::Alignment::topLeading());
    ui::Harness h =
        f.show(layer ? under.modifier(mvTrailBubbleLayer()) : under, {.size = {300, 300}});
    h.update();
    // Where the bubble's words are drawn when it is there: 40 + 88 across, above 250.
    const ui::Point at{128, 240};
    ui::InputRouter input(h.host());
    input.pointerDown(at, 0);
    input.pointerUp(at, 0);
    EXPECT_EQ(taps, 1) << layer;
  }
}

// A page whose spot comes and goes with a state the test holds.
struct Coming {
  ui::State<bool>* out;
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kShown{"bubble-shown"};
    auto shown = ctx.state(kShown, false);
    *out = shown;
    std::vector<ui::View> spots;
    if (shown.get()) spots.push_back(spot("Hello", 40, 200));
    return page(std::move(spots));
  }
};

struct Drawn {
  ui::Rect body;
  double alpha = 1;
};

// The bubble's body as shown at the clock's time: the widest fill drawn, with its opacity and
// that of the groups around it.
std::optional<Drawn> bubbleBody(ui::Harness& h, double now) {
  std::optional<Drawn> out;
  std::vector<double> groups{1};
  for (const auto& item : h.host().presentedList(now)) {
    if (const auto* g = std::get_if<ui::BeginGroup>(&item.content))
      groups.push_back(groups.back() * g->opacity);
    if (std::holds_alternative<ui::EndGroup>(item.content) && groups.size() > 1) groups.pop_back();
    const auto* fill = std::get_if<ui::FillItem>(&item.content);
    if (!fill || fill->path.bounds().height <= 0) continue;
    const ui::Rect b = fill->path.bounds();
    const ui::Point o = item.transform.apply({b.x, b.y});
    const ui::Point e = item.transform.apply({b.maxX(), b.maxY()});
    if (!out || e.x - o.x > out->body.width)
      out = Drawn{{o.x, o.y, e.x - o.x, e.y - o.y},
                  groups.back() * ui::solidColor(fill->paint).value_or(ui::RGBA{}).alpha};
  }
  return out;
}

// The bubble is read a pass after the change that published it, so it comes by a motion of its
// own, whatever the change's animation.
TEST(TrailBubbleTest, ItGrowsInUnlessMotionIsReducedAndAlwaysFades) {
  for (const bool reduce : {false, true}) {
    ui::testkit::ViewFixture f;
    ui::State<bool> shown(std::make_shared<ui::detail::StateBox<bool>>());
    ui::Harness h = f.show(Coming{&shown}, {.size = {300, 300}, .reduceMotion = reduce});
    h.update();
    // The trail opened without a bubble; now today's row says something.
    shown.set(true);
    h.update();
    const auto coming = bubbleBody(h, f.clock.now() + 0.04);
    const auto settled = bubbleBody(h, f.clock.now() + 5);
    ASSERT_TRUE(coming && settled) << reduce;
    EXPECT_LT(coming->alpha, 1) << reduce;
    EXPECT_EQ(settled->alpha, 1) << reduce;
    if (reduce) {
      EXPECT_NEAR(coming->body.width, settled->body.width, 1e-6);
    } else {
      EXPECT_LT(coming->body.width, settled->body.width);
    }
  }
}

}  // namespace
}  // namespace MarvaneTrail
