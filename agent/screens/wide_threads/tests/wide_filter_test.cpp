// The desktop filter line and the threads pop-up: what the line holds and where, picked
// chips, links read by their labels, scrolling or cutting when too wide, the plus button, and
// the pop-up's looks, tooltips and colours.

#include <gtest/gtest.h>

#include "agent/screens/wide_threads/tests/wide_threads_test_support.hpp"
#include "agent/screens/wide_threads/wide_filter_line.hpp"
#include "agent/screens/wide_threads/wide_threads_pop_up.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWideThreads {
namespace {

using MarvaneDesign::MVThreadIcon;
using testing::centre;
using ui::Query;

// Shows a filter line and a pop-up button in a test harness and checks their frames, colours,
// drawn fills and what a tap or click runs. FilterRun hands out callbacks that append a name to
// its list, fullLine wires one to each choice, link and the plus, and a test taps them and
// compares the list. The callbacks point back at the FilterRun, so it is declared before the
// harness and must not move while the view can still call it. Colour checks under the pointer go
// through an InputRouter on the harness's host and need an update() before the new colour is read.
struct FilterRun {
  std::vector<std::string> ran;
  std::function<void()> note(std::string what) {
    return [this, what] { ran.push_back(what); };
  }
};

// The 1 × 18 rules between the choices and the links.
std::size_t dividers(ui::Harness& h) {
  std::size_t n = 0;
  // Matches one exact colour and then the size, so a fill of the same colour but another shape is
  // not counted, and neither is a rule drawn in a different colour.
  for (const ui::Rect& r : testing::fillsOf(h.displayList(), "#DBD8E6"))
    if (r.size() == ui::Size(1, 18)) ++n;
  return n;
}

// Two of the three choices are on at once, so the tests can tell several picked choices from a
// single selection.
MVWideFilterLine fullLine(FilterRun& run) {
  return {.choices = {{"all", "All", true, run.note("all")},
                      {"new", "New", true, run.note("new")},
                      {"mine", "Mine", false, run.note("mine")}},
          .links = {{"saved", MVThreadIcon::bell, "Saved", "Saved threads", run.note("saved")}},
          .more = MVWideFilterMore{"More filters", run.note("more")},
          .trailing = ui::Text("end")};
}

TEST(WideFilterLine, HoldsTheChoicesThenTheLinksThenThePlusAndTheTrailingViewAtTheEnd) {
  ui::testkit::ViewFixture f;
  FilterRun run;
  ui::Harness h = f.show(fullLine(run), {.size = {700, 100}});
  const ui::Rect all = h.get(Query::label("All")).frame();
  const ui::Rect newer = h.get(Query::label("New")).frame();
  const ui::Rect saved = h.get(Query::label("Saved threads")).frame();
  const ui::Rect plus = h.get(Query::label("More filters")).frame();
  // Three letters at 7 each plus 24 around them make "All" 45 wide, which puts "New" at 49 after
  // the gap of 4.
  EXPECT_EQ(all, ui::Rect(0, 1, 3 * 7 + 24, 34));
  EXPECT_DOUBLE_EQ(newer.x, all.maxX() + 4);
  EXPECT_EQ(plus.size(), ui::Size(34, 34));
  EXPECT_DOUBLE_EQ(plus.x, saved.maxX() + 4 + 4);
  EXPECT_EQ(h.get(Query::text("end")).frame().maxX(), 700);
  EXPECT_EQ(h.count(Query::text("Saved")), 1u);  // shown by its title, read by its label
  EXPECT_EQ(dividers(h), 1u);
  for (const char* label : {"All", "New", "Mine", "Saved threads", "More filters"})
    h.tap(Query::label(label));
  // Comparing the whole list checks the order, and that each tap ran its own callback once and no
  // other.
  EXPECT_EQ(run.ran, (std::vector<std::string>{"all", "new", "mine", "saved", "more"}));
}

TEST(WideFilterLine, DrawsEverySelectedChoicePickedAndLinksNever) {
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    FilterRun run;
    ui::Harness h = f.show(fullLine(run), {.size = {700, 100}, .appearance = scheme});
    const bool light = scheme == ui::ColorScheme::light;
    for (const char* picked : {"All", "New"}) {
      EXPECT_TRUE(h.get(Query::label(picked)).element().hasTrait(ui::AccessibilityTrait::selected));
      EXPECT_EQ(h.get(Query::text(picked)).textColor()->hex(), light ? "#5640C2" : "#C8BBFF");
    }
    EXPECT_FALSE(h.get(Query::label("Mine")).element().hasTrait(ui::AccessibilityTrait::selected));
    EXPECT_EQ(h.get(Query::text("Mine")).textColor()->hex(), light ? "#3E3B4A" : "#C0BDCB");
    EXPECT_EQ(testing::edgeOf(h.get(Query::label("Mine"))), light ? "#DBD8E6" : "#37363C");
    // Two picked grounds and nothing else tinted.
    EXPECT_EQ(testing::fillsOf(h.displayList(), light ? "#E7E1FD" : "#302A4B").size(), 2u);
    ui::InputRouter input(h.host());
    input.pointerMove(centre(h.get(Query::label("Mine")).frame()), 0);
    // The hovered colour shows only after this pass: in light, "Mine" goes from #3E3B4A to #19171F
    // without being picked.
    h.update();
    EXPECT_EQ(h.get(Query::text("Mine")).textColor()->hex(), light ? "#19171F" : "#EDEBF2");
  }
}

TEST(WideFilterLine, WithoutLinksThePlusFollowsTheChoicesAndEmptyItStillStands34High) {
  ui::testkit::ViewFixture f;
  FilterRun run;
  MVWideFilterLine line = fullLine(run);
  line.links.clear();
  ui::Harness h = f.show(line, {.size = {700, 100}});
  // The same gap of 8 as after a link in the full line, so dropping the links must not change the
  // space before the plus.
  EXPECT_DOUBLE_EQ(h.get(Query::label("More filters")).frame().x,
                   h.get(Query::label("Mine")).frame().maxX() + 8);
  EXPECT_EQ(dividers(h), 0u);

  ui::testkit::ViewFixture g;
  // With no choices, links or plus, only the trailing view is left; the label is put on the whole
  // line so that its frame can be looked up.
  ui::Harness empty =
      g.show(ui::View(MVWideFilterLine{.trailing = ui::Text("end")}).accessibilityLabel("line"),
             {.size = {700, 100}});
  EXPECT_EQ(empty.get(Query::label("line")).frame().height, 34);
  EXPECT_EQ(empty.get(Query::text("end")).frame().maxX(), 700);
}

TEST(WideFilterLine, ScrollsSidewaysWhenTooWideOrIsCutWhenDrawnStill) {
  for (const bool still : {false, true}) {
    ui::testkit::ViewFixture f;
    FilterRun run;
    MVWideFilterLine line = fullLine(run);
    // The added choices make the line far wider than 400, without which neither the scrolling nor
    // the cutting would be put to the test.
    for (int i = 0; i < 12; ++i)
      line.choices.push_back({"c" + std::to_string(i), "Choice " + std::to_string(i)});
    ui::EnvironmentValues env;
    env.set<MarvaneDesign::mvDrawsStill>(still);
    ui::Harness h = f.show(line, {.size = {400, 100}, .environment = env});
    EXPECT_EQ(h.count(Query::kind("scrollView")), still ? 0u : 1u) << still;
    // The trailing view keeps its place at the end either way.
    EXPECT_EQ(h.get(Query::text("end")).frame().maxX(), 400);
  }
}

TEST(WideThreadsPopUp, ShowsTheChoiceOrTheGlyphAloneAndSaysItsLabel) {
  // The tooltip gives whatever the face leaves out: the full look draws "Newest", so it says "Sort
  // by", while the compact look draws no words, so it says "Newest".
  struct Case {
    MVWideThreadsPopUp::Look look;
    std::string tooltip;
    bool words;
  } cases[] = {{MVWideThreadsPopUp::Look::full, "Sort by", true},
               {MVWideThreadsPopUp::Look::compact, "Newest", false}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    int opened = 0;
    ui::Harness h = f.show(
        MVWideThreadsPopUp{
            .title = "Newest", .label = "Sort by", .look = c.look, .action = [&] { ++opened; }},
        {.size = {300, 100}});
    const ui::Rect face = h.get(Query::label("Sort by")).frame();
    EXPECT_EQ(face.height, 34);
    if (!c.words) {
      EXPECT_EQ(face.width, 34);
    }
    EXPECT_EQ(h.count(Query::text("Newest")), c.words ? 1u : 0u);
    // The spoken value holds the current choice in both looks, even where it is not drawn.
    EXPECT_EQ(h.get(Query::label("Sort by")).element().value, "Newest");
    ui::InputRouter input(h.host());
    input.pointerMove({face.x + 3, face.midY()}, 0);
    // The pointer rests for 1.5 before a tooltip is expected; the fixture's clock and the router
    // are both moved to the same time, and the click below comes later, at 2.
    f.clock.advance(1.5);
    input.tick(1.5);
    ASSERT_TRUE(input.tooltip().has_value());
    EXPECT_EQ(input.tooltip()->text, c.tooltip);
    testing::clickAt(input, {face.x + 3, face.midY()}, 2);
    EXPECT_EQ(opened, 1);
  }
}

TEST(WideThreadsPopUp, IsTintedWhileOpenAndEdgesInBrandOnlyWhileClosedAndHovered) {
  // While open, the edge has the colour of the ground and hovering leaves it alone; only the
  // closed row has a different hovered edge.
  struct Case {
    bool open;
    const char *ground, *edge, *hoveredEdge, *title;
  } cases[] = {{false, "#FCFCFE", "#E8E6F0", "#A08CF366", "#19171F"},
               {true, "#E7E1FD", "#E7E1FD", "#E7E1FD", "#5640C2"}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(MVWideThreadsPopUp{.title = "Newest", .label = "Sort by", .open = c.open},
               {.size = {300, 100}});
    EXPECT_EQ(testing::fillsOf(h.displayList(), c.ground).size(), 1u);
    EXPECT_EQ(testing::edgeOf(h.get(Query::label("Sort by"))), c.edge);
    EXPECT_EQ(h.get(Query::text("Newest")).textColor()->hex(), c.title);
    ui::InputRouter input(h.host());
    input.pointerMove(centre(h.get(Query::label("Sort by")).frame()), 0);
    h.update();
    EXPECT_EQ(testing::edgeOf(h.get(Query::label("Sort by"))), c.hoveredEdge);
  }
}

}  // namespace
}  // namespace MarvaneWideThreads
