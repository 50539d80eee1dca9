// The action strip: its arrangement on one line or wrapped, the capsules' faces, how each is
// read, the helpful toggle's busy state and its bounce, and the row skeleton's rows.

#include "agent/screens/threads/thread_row_actions.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/threads/tests/thread_room_test_support.hpp"
#include "agent/screens/threads/thread_capsule.hpp"
#include "agent/screens/threads/thread_helpful_capsule.hpp"
#include "agent/screens/threads/thread_row_skeleton.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneThreads {
namespace {

using MarvaneDesign::MVThreadIcon;
using ui::Query;

// Shows the action strip, its capsules and the row skeleton on their own and checks them by what
// is drawn, where it lies and how it is read. Frames, traits and values come from harness queries;
// shapes without a label are found in the display list by their size or scale. Presses that depend
// on an exact point go through an InputRouter on the harness's host, and the bounce is checked
// first as a function of time, then on a shown capsule with the fixture's clock moved by hand.
TEST(ThreadRowActions, ShareStandsAtTheTrailingEdgeUntilTheyWrap) {
  struct Case {
    double width;
    bool oneLine;
  } cases[] = {{360, true}, {150, false}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::View(MVThreadRowActions{
                            .helpful = MVThreadRowHelpful{.title = "Helpful", .count = "12"},
                            .replies = MVThreadRowReplies{"Reply", "Replies", "4"},
                            .share = MVThreadRowShare{"Share"}})
                   .frame(c.width, std::nullopt),
               {.size = {c.width, 300}});
    const ui::Rect helpful = h.get(Query::label("Helpful")).frame();
    const ui::Rect replies = h.get(Query::label("Replies")).frame();
    const ui::Rect share = h.get(Query::label("Share")).frame();
    EXPECT_EQ(helpful.x, 0);
    EXPECT_EQ(share.width, 36);  // a circle without words
    EXPECT_EQ(share.height, 36);
    // At 360 the share circle starts at 324, so that its far edge meets the strip's end, and the
    // replies capsule follows the helpful one after a gap of 8. At 150 the three no longer fit,
    // and share begins a lower line at 0.
    if (c.oneLine) {
      EXPECT_EQ(share.x + 36, c.width);
      EXPECT_EQ(replies.x, helpful.x + helpful.width + 8);
      EXPECT_EQ(share.y, helpful.y);
    } else {
      EXPECT_GT(share.y, helpful.y);
      EXPECT_EQ(share.x, 0);
    }
  }
}

TEST(ThreadRowActions, OnlyShareIsACircleAtTheTrailingEdge) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(
      ui::View(MVThreadRowActions{.share = MVThreadRowShare{"Share"}}).frame(300, std::nullopt),
      {.size = {300, 200}});
  // With nothing before it, share still keeps to the trailing edge: 300 - 36 = 264.
  EXPECT_EQ(h.get(Query::label("Share")).frame(), ui::Rect(264, 0, 36, 36));
}

TEST(ThreadRowActions, EachIsReadByItsLabelAndCount) {
  struct Case {
    std::optional<std::string> count;
    const char* label;
    const char* value;
    const char* shown;
  } cases[] = {{std::nullopt, "Reply", "", "Reply"}, {"4", "Replies", "4", "4"}};
  // Without a count the capsule shows and is read as "Reply", with an empty value. With "4" it
  // draws only the number, so the label has to become "Replies" and the number its value.
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(MVThreadRowActions{.replies = MVThreadRowReplies{"Reply", "Replies", c.count}});
    const auto e = h.get(Query::label(c.label)).element();
    EXPECT_EQ(e.value, c.value);
    EXPECT_TRUE(has(e.traits, ui::AccessibilityTrait::button));
    // Counts exact matches over the whole display list, so a second arrangement that was drawn as
    // well would make this 2.
    std::size_t drawn = 0;  // the arrangement not shown draws nothing
    for (const auto& item : h.displayList())
      if (const auto* t = std::get_if<ui::TextItem>(&item.content))
        drawn += !t->lines.empty() && t->lines.front().text == c.shown;
    EXPECT_EQ(drawn, 1u);
  }
}

TEST(ThreadHelpfulCapsule, OnIsInkOnTintAndBusyTakesNoPress) {
  struct Case {
    bool on, busy;
    ui::ColorScheme scheme;
    const char* ink;
    const char* ground;
  } cases[] = {{true, false, ui::ColorScheme::light, "#5640C2", "#E7E1FD"},
               {true, false, ui::ColorScheme::dark, "#C8BBFF", "#302A4B"},
               {false, true, ui::ColorScheme::light, "#3E3B4A", "#00000000"}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    int toggles = 0;
    ui::Harness h = f.show(MVThreadHelpfulCapsule{{.title = "Helpful",
                                                   .count = "12",
                                                   .on = c.on,
                                                   .busy = c.busy,
                                                   .action = [&] { ++toggles; }}},
                           {.appearance = c.scheme});
    const auto button = h.get(Query::label("Helpful"));
    EXPECT_EQ(h.get(Query::text("12")).textColor()->hex(), c.ink);
    // A capsule that is neither on nor busy is not among the cases; the busy one is off, and its
    // ground is fully clear.
    EXPECT_EQ(button.fillColor()->hex(), c.ground);
    EXPECT_EQ(has(button.element().traits, ui::AccessibilityTrait::selected), c.on);
    EXPECT_EQ(button.element().value, "12");
    ui::InputRouter input(h.host());
    // Down and up at the same point, 0.05 apart, make one whole press. It toggles once when the
    // capsule is free and not at all when busy.
    input.pointerDown(testing::centre(button.frame()), 0);
    input.pointerUp(testing::centre(button.frame()), 0.05);
    EXPECT_EQ(toggles, c.busy ? 0 : 1);
  }
}

TEST(ThreadHelpfulCapsule, TheGlyphBouncesToAQuarterMoreAndBack) {
  // The argument is the time since the change, in the same unit as the fixture's clock: at rest at
  // 0, at its peak of 1.25 at 0.14, on the way down at 0.2 and settled by 5. The next test moves
  // the clock by that same 0.14.
  EXPECT_EQ(MVThreadHelpfulCapsule::bounceScale(0), 1);
  EXPECT_NEAR(MVThreadHelpfulCapsule::bounceScale(0.14), 1.25, 1e-9);
  EXPECT_GT(MVThreadHelpfulCapsule::bounceScale(0.2), 1);
  EXPECT_LT(MVThreadHelpfulCapsule::bounceScale(0.42), 1.05);  // the spring nearly home
  EXPECT_NEAR(MVThreadHelpfulCapsule::bounceScale(5), 1, 1e-9);
}

TEST(ThreadHelpfulCapsule, TheGlyphBouncesOnEachChangeButStaysStillUnderReduceMotion) {
  for (bool reduce : {false, true}) {
    ui::testkit::ViewFixture f;
    // The reader's tap turns it on; the screen shows it again with the new value.
    auto on = std::make_shared<bool>(false);
    // The capsule is built inside the reader's closure, which looks up `*on` each time it runs.
    // Passed in directly, it would keep the value it was first made with.
    ui::Harness h = f.show(
        ui::GeometryReader([on](const ui::GeometryProxy&) {
          return ui::View(MVThreadHelpfulCapsule{{.title = "Helpful", .count = "12", .on = *on}});
        }),
        {.reduceMotion = reduce});
    *on = true;
    // Changing the shared bool tells the view nothing by itself; the new size makes the reader
    // build the capsule again, now on.
    h.host().setSize({320, 480});
    // This update has to come before the clock moves: it is where the capsule first sees the
    // change, and the 0.14 is measured from there.
    h.update();
    f.clock.advance(0.14);
    h.update();
    // The heart at the top of its bounce: its grid is scaled by 18 / 24 times the bounce (the
    // capsule's own shapes are drawn unscaled).
    EXPECT_NEAR(testing::glyphBounce(h.displayList(), 18), reduce ? 1 : 1.25, 0.02) << reduce;
  }
}

TEST(ThreadCapsule, TakesTapsJustBeyondItsDrawing) {
  ui::testkit::ViewFixture f;
  int taps = 0;
  ui::Harness h =
      f.show(ui::Button(MVThreadCapsule{.icon = MVThreadIcon::share}, [&] { ++taps; }).padding(20),
             {.size = {100, 100}});
  ui::InputRouter input(h.host());
  // The padding puts the 36-point circle from 20 to 56 on both axes, with its centre at 38. So 17
  // and 59 lie 3 outside it and still count, while 14 lies 6 outside and does not.
  for (ui::Point p : {ui::Point{38, 17}, ui::Point{17, 38}, ui::Point{38, 59}, ui::Point{38, 14}}) {
    input.pointerDown(p, 0);
    input.pointerUp(p, 0.05);
  }
  EXPECT_EQ(taps, 3);  // 3 above, 3 to the side, 3 below; 6 above is past the reach
}

TEST(ThreadRowSkeleton, HasThreeRowsOfShapesOrFourWithTheExcerpt) {
  for (bool excerpt : {false, true}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVThreadRowSkeleton{excerpt}).accessibilityIdentifier("s"),
                           {.size = {360, 400}});
    std::size_t capsules = 0, tallBars = 0, shortBars = 0;
    for (const auto& item : h.displayList())
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content)) {
        const ui::Rect b = fill->path.bounds();
        // The shapes are told apart by size alone, so a change to the skeleton's measures has to
        // be made here too.
        if (b.width == 64 && b.height == 36) ++capsules;
        if (b.height == 14) ++tallBars;
        // A bar 10 high and 120 wide is passed over, which leaves the excerpt's own lines: 0
        // without it, 2 with it.
        if (b.height == 10 && b.width != 120) ++shortBars;
      }
    EXPECT_EQ(capsules, 2u);
    EXPECT_EQ(tallBars, 2u);
    EXPECT_EQ(shortBars, excerpt ? 2u : 0u);
    EXPECT_EQ(h.get(Query::testId("s")).element().label, "Loading");
  }
}

}  // namespace
}  // namespace MarvaneThreads
