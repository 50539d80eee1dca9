// The callout's insets with and without an action, the group's card and insets, the
// dock's selection, taps and width, and the stepper's guards.

#include <gtest/gtest.h>

#include "agent/kit/wide/tests/wide_probe.hpp"
#include "agent/kit/wide/wide_callout.hpp"
#include "agent/kit/wide/wide_dock.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// A solid block of known size with an id, so that a test can find a row and measure its frame
// without depending on text metrics.
ui::View brick(double w, double h, const char* id) {
  return ui::View(ui::Color::hex(0x00AA00)).frame(w, h).accessibilityIdentifier(id);
}

// Keeps the fixture as a member so that it outlives the harnesses a test creates. Views are placed
// at the window's top leading corner, which lets the tests read a frame's x and y directly as
// insets.
struct WideBlocksTest : ::testing::Test {
  ui::testkit::Fixture f;
  std::unique_ptr<ui::Harness> show(ui::View v, ui::Size window = {600, 400}) {
    return probe::showTopLeading(f, std::move(v), window);
  }
};

TEST_F(WideBlocksTest, ACalloutInsetsItsRemarkAndReadsAsOne) {
  auto h = show(MVWideCallout{.text = "Heads up", .hue = MVWideHue::sun});
  const ui::Rect text = h->get(Query::text("Heads up")).frame();
  EXPECT_EQ(text.x, 16);
  EXPECT_EQ(text.y, 12);
  EXPECT_EQ(h->get(Query::text("Heads up")).textColor()->hex(), "#7A5000");
  // Declared before the harness that holds the closure, since the closure refers to it.
  int runs = 0;
  auto acting = show(MVWideCallout{.text = "Heads up",
                                   .hue = MVWideHue::coral,
                                   .systemImage = "lock.fill",
                                   .action = MVWideCallout::Action{"Fix", [&] { ++runs; }}});
  EXPECT_GT(acting->get(Query::text("Heads up")).frame().x, 16);  // after the symbol
  acting->tap(Query::text("Fix"));
  EXPECT_EQ(runs, 1);
  const ui::Rect fix = acting->get(Query::kind("button")).frame();
  // With an action the trailing inset is 8, tighter than the 16 before the text: in the 600 wide
  // window the button ends at 592.
  EXPECT_DOUBLE_EQ(600 - fix.maxX(), 8);
}

TEST_F(WideBlocksTest, AGroupInsetsItsRowsInItsCard) {
  // The two blocks are 20 high, so the second must start exactly where the first ends. The bare
  // group further down sets neither title nor footnote and must draw no text at all, not an empty
  // line.
  auto h = show(MVWideGroup{.title = "Browsers",
                            .footnote = "Two are covered.",
                            .rows = ui::Group({brick(50, 20, "r1"), brick(50, 20, "r2")})});
  const ui::Rect r1 = h->get(Query::testId("r1")).frame();
  const ui::Rect r2 = h->get(Query::testId("r2")).frame();
  EXPECT_EQ(r2.y, r1.maxY());  // no spacing between rows
  EXPECT_EQ(h->get(Query::text("Browsers")).frame().x, 4);
  EXPECT_EQ(h->get(Query::text("Two are covered.")).frame().x, 4);
  auto bare = show(MVWideGroup{.rows = brick(50, 20, "r1")});
  EXPECT_EQ(bare->count(Query::kind("text")), 0u);
}

// Adds a recorder for the reported indices. Two items share the title "Rooms" on purpose, so a
// dock that told its items apart by title would fail here.
struct DockTest : WideBlocksTest {
  std::vector<int> picks;
  MVWideDock dock(std::optional<int> selected) {
    return MVWideDock{.items = {{"Today", "sun.max"}, {"Rooms", "person"}, {"Rooms", "star"}},
                      .selected = selected,
                      .label = "Sections",
                      .onSelect = [this](int i) { picks.push_back(i); }};
  }
};

TEST_F(DockTest, TapsOnOtherItemsAreReportedOnceWithAHaptic) {
  auto h = show(ui::View(dock(0)).accessibilityIdentifier("dock"));
  EXPECT_EQ(h->get(Query::testId("dock")).frame().size(), (ui::Size{278, 62}));
  EXPECT_EQ(h->count(Query::testId("pill")), 1u);
  // The selected item is already showing, so its tap reports nothing and plays no haptic; the
  // count of two at the end comes from the later taps alone.
  h->tap(Query::label("Today"));
  EXPECT_TRUE(picks.empty());
  // Both counts start at zero: the second view labelled "Rooms" is item 2.
  h->tap(Query::label("Rooms", 1));  // the same title twice: still two buttons
  h->tap(Query::label("Rooms", 1));  // not passed back: accepted again
  EXPECT_EQ(picks, (std::vector<int>{2, 2}));
  EXPECT_EQ(f.haptics.played.size(), 2u);
}

TEST_F(DockTest, ThePillMarksTheSelectedItemAndAnIndexOutsideTheItemsMarksNothing) {
  // Valid indices run from 0 to 2, so 3 is the first one past the end. Each row checks the
  // computed selection and the drawn pill, which must agree.
  const struct {
    std::optional<int> selected;
    std::optional<int> marked;
  } rows[] = {{std::nullopt, std::nullopt},
              {-1, std::nullopt},
              {-3, std::nullopt},
              {3, std::nullopt},
              {7, std::nullopt},
              {0, 0},
              {2, 2}};
  for (const auto& row : rows) {
    // The trace prints -99 for an absent selection, a value no row uses.
    SCOPED_TRACE(row.selected.value_or(-99));
    EXPECT_EQ(dock(row.selected).selection(), row.marked);
    auto h = show(dock(row.selected));
    // Asserted because the lines below need the pill to exist; a failure ends the test.
    ASSERT_EQ(h->count(Query::testId("pill")), row.marked ? 1u : 0u);
    if (!row.marked) continue;
    const ui::Rect pill = h->get(Query::testId("pill")).frame();
    // Items stand 2 apart, so item 2 starts two item widths and two gaps after the padding.
    EXPECT_DOUBLE_EQ(pill.x,
                     MVWideDockMetrics::padding + *row.marked * (MVWideDockMetrics::itemWidth + 2));
  }
}

// Each direction is tried by a tap and by the accessibility action, and the guard must hold for
// both: two attempts at less give 0, two at more give 2. The disabled key stays visible, dimmed to
// 0.4.
TEST_F(WideBlocksTest, AStepperDisablesADirectionItCannotGo) {
  int less = 0, more = 0;
  auto h = show(MVWideAmountStepper{.value = "30",
                                    .unit = "min",
                                    .canLess = false,
                                    .canMore = true,
                                    .lessLabel = "Less",
                                    .moreLabel = "More",
                                    .onLess = [&] { ++less; },
                                    .onMore = [&] { ++more; }});
  h->tap(Query::label("Less"));
  h->tap(Query::label("More"));
  h->activate(Query::testId("amount"), "decrement");
  h->activate(Query::testId("amount"), "increment");
  EXPECT_EQ(less, 0);
  EXPECT_EQ(more, 2);
  EXPECT_GE(h->get(Query::testId("amount")).frame().width, 260);
  EXPECT_DOUBLE_EQ(h->get(Query::label("Less")).opacity(), 0.4);
}

}  // namespace
}  // namespace MarvaneDesign
