// The list kit: which line a row shows, its frames and hit area, what the check rows write
// and how they are read, the marks, the list's faces and the card press.

#include "agent/kit/threads/thread_list.hpp"

#include <gtest/gtest.h>

#include "agent/kit/threads/tests/thread_test_support.hpp"
#include "agent/kit/threads/thread_card_face.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// Exercises the parts a list of threads is built from, starting with pure functions such as the
// line a row shows and moving on to shown views. Frames, labels and traits come from queries;
// rings, ticks and washes are read from the display list. Input goes in by taps, a press and
// release pair, or raw pointer events where the exact point matters. Rows and cards own no result:
// a choice, a toggle or an opening is seen in a local variable that the closure or binding
// changes. The press test also moves the fixture's clock and counts its haptics.
TEST(ThreadRadioRow, TheNoteTakesTheLinesPlaceOnTheChosenRowOnly) {
  struct Case {
    bool selected;
    std::optional<std::string> line, note, shown;
  } cases[] = {
      {false, "Line", "Note", "Line"},
      {true, "Line", "Note", "Note"},
      {true, "Line", std::nullopt, "Line"},
      {true, std::nullopt, "Note", "Note"},
      {false, std::nullopt, "Note", std::nullopt},
  };
  // The note wins only when the row is selected and has one. A selected row without a note falls
  // back to its line, and an unselected row with a note alone shows nothing.
  for (const Case& c : cases)
    EXPECT_EQ(
        (MVThreadRadioRow{.title = "T", .line = c.line, .note = c.note, .selected = c.selected}
             .shownLine()),
        c.shown);
}

TEST(ThreadRadioRow, KeepsItsHeightAndLiftsTheRingWithALine) {
  struct Case {
    bool compact;
    std::optional<std::string> line;
    double height;
  } cases[] = {
      {false, std::nullopt, 64},
      {false, "Line", 64},
      {true, std::nullopt, 48},
      // The words (18.75 + 17.25) and 8 above and below pass the compact minimum.
      {true, "Line", 52},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    int picks = 0;
    ui::Harness h = f.show(MVThreadRadioRow{.title = "Newest",
                                            .line = c.line,
                                            .selected = true,
                                            .compact = c.compact,
                                            .action = [&] { ++picks; }},
                           {.size = {300, 200}});
    // The spoken label joins the title and the shown line with a comma, and is the title alone
    // when there is no line.
    const auto row = h.get(Query::label(c.line ? "Newest, Line" : "Newest"));
    EXPECT_EQ(row.frame(), ui::Rect(0, 0, 300, c.height));
    EXPECT_TRUE(has(row.element().traits, ui::AccessibilityTrait::selected));
    EXPECT_EQ(h.get(Query::text("Newest")).font()->size, c.compact ? 15 : 16);
    // The chosen ring's 7-point line runs half inside its path: the ring is 22 square.
    ui::Rect ring{};
    for (const auto& item : h.displayList())
      if (const auto* s = std::get_if<ui::StrokeItem>(&item.content))
        ring = testing::drawnRect(item, s->path);
    // Half of the 7-point line, 3.5, lies outside the path, so the outer edge is the path's edge
    // less 3.5. It meets the row's 14 of leading padding.
    EXPECT_EQ(ring.x - 3.5, 14);
    const ui::Rect title = h.get(Query::text("Newest")).frame();
    if (c.line)
      EXPECT_EQ(ring.y - 3.5, title.y + 1);  // level with the first line, a point lower
    else
      EXPECT_EQ(ring.y - 3.5 + 11, title.y + title.height / 2);  // centred on the title
    // Anywhere in the row counts, even far from the words.
    ui::InputRouter input(h.host());
    // The point is 10 from the trailing edge and 2 above the bottom, where neither words nor ring
    // are drawn. It fails if only the visible content takes the touch.
    input.pointerDown({290, c.height - 2}, 0);
    input.pointerUp({290, c.height - 2}, 0);
    EXPECT_EQ(picks, 1);
  }
}

TEST(ThreadCheckRow, FlipsTheCallersValueAndIsReadAsASwitchByTitleAndShownLine) {
  struct Case {
    std::optional<std::string> line;
    const char* label;
  } cases[] = {{std::nullopt, "Replies"},
               {"", "Replies"},  // an empty line is not shown, so not read
               {"When someone answers", "Replies, When someone answers"}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    bool on = false;
    // The binding reads and writes the local variable, so the taps below prove that the row
    // changes the caller's value and not a copy of its own.
    ui::Binding<bool> isOn([&] { return on; }, [&](bool v) { on = v; });
    MVThreadCheckRow row{.title = "Replies", .line = c.line, .isOn = isOn};
    EXPECT_EQ(row.spokenLabel(), c.label);
    ui::Harness h = f.show(row, {.size = {300, 200}});
    const auto found = h.get(Query::label(c.label));
    EXPECT_TRUE(has(found.element().traits, ui::AccessibilityTrait::toggle));
    // As a switch the row reports its state as the value, "0" for off. It is read here before the
    // first tap changes it.
    EXPECT_EQ(found.element().value, "0");
    // An empty line leaves no text item at all in a check row, unlike in the thread heads, where
    // it keeps its place.
    EXPECT_EQ(h.count(Query::text("")), 0u);
    h.tap(Query::text("Replies"));
    EXPECT_TRUE(on);
    h.tap(Query::text("Replies"));
    EXPECT_FALSE(on);
  }
}

TEST(ThreadCheckMark, FillsAndTicksWhenOn) {
  for (bool on : {false, true}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVThreadCheckMark{on});
    int strokes = 0;
    std::vector<std::string> fills;
    for (const auto& item : h.displayList()) {
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
        if (const auto* rgba = std::get_if<ui::RGBA>(&fill->paint)) fills.push_back(rgba->hex());
      if (std::holds_alternative<ui::StrokeItem>(item.content)) ++strokes;
    }
    // The box's edge, and the tick when on; the box fills with brand.
    EXPECT_EQ(strokes, on ? 2 : 1);
    if (on) {
      EXPECT_EQ(fills.front(), "#A08CF3");
    }
  }
}

// In light, page and surface differ in ground but share one edge colour; the dark case shows that
// both colours follow the scheme.
TEST(ThreadList, EachFaceHasItsGroundWithinALinedRoundedEdge) {
  struct Case {
    MVThreadList::Face face;
    ui::ColorScheme scheme;
    const char* ground;
    const char* edge;
  } cases[] = {{MVThreadList::Face::page, ui::ColorScheme::light, "#F3F2F7", "#DBD8E6"},
               {MVThreadList::Face::surface, ui::ColorScheme::light, "#FCFCFE", "#DBD8E6"},
               {MVThreadList::Face::surface, ui::ColorScheme::dark, "#262529", "#37363C"}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVThreadList{c.face, ui::Text("row").frame(std::nullopt, 40)})
                               .accessibilityIdentifier("list"),
                           {.size = {300, 200}, .appearance = c.scheme});
    const auto list = h.get(Query::testId("list"));
    EXPECT_EQ(list.fillColor()->hex(), c.ground);
    const auto edge = list.stroke();
    // The optional stroke is dereferenced next, so a missing edge has to stop the test here.
    ASSERT_TRUE(edge);
    EXPECT_EQ(std::get<ui::RGBA>(edge->paint).hex(), c.edge);
    // The list takes the full width offered but only the height of its content, 40 of the 200
    // available.
    EXPECT_EQ(list.frame(), ui::Rect(0, 0, 300, 40));
  }
}

TEST(ThreadCardPress, WashesWhilePressedAndTicksOnlyAsThePressBegins) {
  ui::testkit::ViewFixture f;
  int opened = 0;
  ui::Harness h = f.show(ui::Button(ui::Text("card").padding(14), [&] { ++opened; })
                             .buttonStyle(MVThreadCardPress{.radius = 16})
                             .accessibilityIdentifier("card"),
                         {.size = {300, 200}});
  // The wash (ink at 7 % over the light surface) as drawn: its groups' opacity, 0 if absent.
  const auto washOpacity = [&] {
    // A stack of running products: each group pushes its parent's opacity times its own and its
    // end pops it, so a group of 0.5 inside another of 0.5 gives 0.25. The starting 1 serves a
    // fill outside any group.
    std::vector<double> groups{1};
    for (const auto& item : h.displayList()) {
      if (const auto* g = std::get_if<ui::BeginGroup>(&item.content))
        groups.push_back(groups.back() * g->opacity);
      if (std::holds_alternative<ui::EndGroup>(item.content)) groups.pop_back();
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
        if (const auto* rgba = std::get_if<ui::RGBA>(&fill->paint))
          if (rgba->hex() == "#19171F12") return groups.back();
    }
    return 0.0;
  };
  // The card spreads over the full width although its text is short.
  EXPECT_EQ(h.get(Query::testId("card")).frame().width, 300);
  EXPECT_EQ(washOpacity(), 0);
  h.press(Query::testId("card"));
  // Time has to pass and the view be updated before the wash is read, so that it is measured at
  // its settled value and not on the way there.
  f.clock.advance(1);
  h.update();
  EXPECT_EQ(washOpacity(), 1);
  EXPECT_EQ(f.haptics.played.size(), 1u);
  h.release(Query::testId("card"));
  f.clock.advance(1);
  h.update();
  EXPECT_EQ(washOpacity(), 0);
  // Still one: letting go must not play a second haptic.
  EXPECT_EQ(f.haptics.played.size(), 1u);
  h.tap(Query::testId("card"));
  // The count is 1 after both gestures, so the press and release above did not open the card; only
  // the tap did.
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace MarvaneDesign
