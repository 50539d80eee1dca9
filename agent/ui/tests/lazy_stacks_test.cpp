// Lazy stacks and grids: which cells exist after offsets and jumps, the order cells
// appear and disappear in, pinned headers, grid columns, and the line lengths behind them.

#include "agent/ui/lazy_stacks.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "agent/ui/input.hpp"
#include "agent/ui/internal/node.hpp"
#include "agent/ui/lazy_lines.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/scrolling.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace {

using namespace ui;

// The rows built now, in tree order, by their test ids "row<i>".
std::vector<int> builtRows(Harness& h) {
  // The update comes first so that the walk sees the tree with pending changes applied. The node
  // pointers gathered below are raw, so nothing may update the host until the walk ends.
  h.update();
  std::vector<int> out;
  std::vector<const Node*> stack{&h.host().root()};
  while (!stack.empty()) {
    const Node* n = stack.back();
    stack.pop_back();
    const std::string_view id = n->testId();
    // A lazyVStack node is passed over even if its id starts with "row". Any other id with that
    // prefix needs digits after it, because std::stoi throws when it finds no number.
    if (id.starts_with("row") && n->kind() != std::string_view("lazyVStack"))
      out.push_back(std::stoi(std::string(id.substr(3))));
    // Children go on the stack last to first, so the first child is popped first and the walk
    // keeps tree order. Tests compare the result with ascending lists, so pushing them forwards
    // would reverse siblings and fail.
    for (auto it = n->children().rbegin(); it != n->children().rend(); ++it)
      stack.push_back(it->get());
  }
  return out;
}

// Both ends are included: range(0, 4) holds five numbers. It is empty when `from` is above `to`.
std::vector<int> range(int from, int to) {
  std::vector<int> out;
  for (int i = from; i <= to; ++i) out.push_back(i);
  return out;
}

// With a log, each row writes "+i" when it appears and "-i" when it disappears. The callbacks keep
// the raw pointer, so the log has to outlive the harness; declaring it before the harness does
// that.
LazyCells rowsOf(std::size_t count, double height, std::vector<std::string>* log = nullptr) {
  return {.count = count, .cell = [height, log](std::size_t i) {
            const std::string name = std::to_string(i);
            View row = Text("r" + name).frame(100, height).accessibilityIdentifier("row" + name);
            if (!log) return row;
            return row.modifier(onAppear([log, name] { log->push_back("+" + name); }))
                .modifier(onDisappear([log, name] { log->push_back("-" + name); }));
          }};
}

TEST(LazyLines, EstimatesUnseenLinesByTheMeanOfThoseMeasured) {
  LazyLines lines(44, 2);
  lines.resize(100);
  // Gaps lie between lines only, so 100 lines have 99 of them: 4400 + 198 = 4598.
  EXPECT_EQ(lines.total(), 100 * 44 + 99 * 2);
  EXPECT_TRUE(lines.learn(0, 10));
  EXPECT_TRUE(lines.learn(1, 30));
  // learn() tells whether it changed anything, so the same length given twice reports false the
  // second time.
  EXPECT_FALSE(lines.learn(1, 30));
  EXPECT_FALSE(lines.learn(100, 5));  // past the end: ignored
  // The mean of 10 and 30 replaces the initial guess of 44 for the 98 lines not yet measured.
  EXPECT_EQ(lines.estimate(), 20);
  EXPECT_EQ(lines.start(1), 12);
  EXPECT_EQ(lines.start(2), 44);
  EXPECT_EQ(lines.start(3), 44 + 22);
  EXPECT_EQ(lines.lineAt(11.9), 0u);
  EXPECT_EQ(lines.lineAt(12), 1u);
  EXPECT_EQ(lines.lineAt(1e9), 99u);
  EXPECT_EQ(lines.lineAt(-5), 0u);
  // Growing keeps what was learnt; shrinking forgets the lines cut off.
  lines.resize(1000);
  EXPECT_EQ(lines.start(2), 44);
  EXPECT_EQ(lines.total(), 10 + 30 + 998 * 20 + 999 * 2);
  EXPECT_TRUE(lines.learn(999, 50));
  lines.resize(2);
  EXPECT_EQ(lines.estimate(), 20);
  EXPECT_EQ(lines.total(), 42);
  lines.resize(0);
  EXPECT_EQ(lines.total(), 0);
  // With no lines the answer is still 0, which is then not a valid line index; the count has to be
  // checked separately.
  EXPECT_EQ(lines.lineAt(3), 0u);
}

TEST(LazyLines, AppendingOneLineAtATimeMatchesAResizeAtOnce) {
  LazyLines grown(10, 0), once(10, 0);
  for (std::size_t n = 1; n <= 37; ++n) {
    grown.resize(n);
    grown.learn(n - 1, static_cast<double>(n));
  }
  once.resize(37);
  for (std::size_t k = 0; k < 37; ++k) once.learn(k, static_cast<double>(k + 1));
  for (std::size_t k = 0; k <= 37; ++k) EXPECT_EQ(grown.start(k), once.start(k)) << k;
}

TEST(LazyStacks, OnlyTheCellsInSightAndTheMarginAreBuilt) {
  struct Case {
    const char* name;
    double offset;
    std::vector<int> rows;
  } cases[] = {
      {"at the start: 100 in sight and 30 beyond", 0, range(0, 4)},
      {"part way: 30 either side", 300, range(9, 14)},
      {"a jump far down", 29000, range(965, 970)},
      {"past the end: kept at the end", 1e9, range(995, 999)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::Fixture f;
    // The estimate equals the real row height, so a jump lands exactly without measuring the rows
    // it skips. At 300, the view and margins cover 270 to 430, which is rows 9 to 14. At 29000
    // they end at 29130, just where row 971 starts, so 970 is the last one built.
    Harness h(ScrollView(LazyVStack({.spacing = 0, .margin = 30, .estimatedLength = 30},
                                    rowsOf(1000, 30))),
              f.options({100, 100}));
    h.scroll(Query::kind("lazyVStack"), c.offset);
    EXPECT_EQ(builtRows(h), c.rows);
    const int first = c.rows.front();
    // Frames are relative to the view, so the offset is taken off, capped at the furthest one,
    // 30000 - 100 = 29900. For the last case row 995 sits at 29850 - 29900 = -50.
    EXPECT_EQ(h.get(Query::testId("row" + std::to_string(first))).frame().y,
              first * 30 - std::min(c.offset, 1000 * 30 - 100.0));
  }
}

// After the wheel moved the stack, a press anywhere in sight reaches the row drawn there,
// the lower part of the view as well as the upper.
TEST(LazyStacks, PressesReachTheRowsInSightAfterAScroll) {
  testkit::Fixture f;
  std::vector<int> pressed;
  LazyCells cells{.count = 100, .cell = [&pressed](std::size_t i) {
                    return Button(Text("r" + std::to_string(i)).frame(100, 30),
                                  [&pressed, i] { pressed.push_back(static_cast<int>(i)); });
                  }};
  Harness h(ScrollView(LazyVStack({.spacing = 0, .margin = 30, .estimatedLength = 30}, cells)),
            f.options({100, 100}));
  InputRouter input(h.host());
  // The wheel moves the content by 40, so a press at y lands at y + 40: 45 is in row 1, 90 in row
  // 3, and 125 and 138 are both in row 4.
  input.scroll({50, 50}, 0, 40, 0);
  h.update();
  for (const double y : {5.0, 50.0, 85.0, 98.0}) {
    input.pointerDown({50, y}, 1);
    input.pointerUp({50, y}, 1.05);
    h.update();
  }
  EXPECT_EQ(pressed, (std::vector<int>{1, 3, 4, 4}));
}

TEST(LazyStacks, CellsDisappearBeforeTheNewOnesAppearInOrder) {
  testkit::Fixture f;
  std::vector<std::string> log;
  Harness h(ScrollView(LazyVStack({.spacing = 0, .margin = 0}, rowsOf(100, 40, &log))),
            f.options({100, 100}));
  h.update();
  EXPECT_EQ(log, (std::vector<std::string>{"+0", "+1", "+2"}));
  log.clear();
  // The harness takes an absolute offset, not a distance. Row 0 ends at 40 and leaves; row 4 would
  // start at 160, exactly where the view ends, so it isn't built.
  h.scroll(Query::kind("lazyVStack"), 60);  // 60..160: rows 1 to 3
  EXPECT_EQ(log, (std::vector<std::string>{"-0", "+3"}));
  log.clear();
  h.scroll(Query::kind("lazyVStack"), 2000);  // 2000..2100: rows 50 to 52
  // Cells that leave go first (in no set order among themselves), then the new ones in order.
  ASSERT_EQ(log.size(), 6u);
  // Only the three leaving entries are sorted. The rest stay as logged, so the comparison still
  // fails if a new cell appears early or out of order.
  std::sort(log.begin(), log.begin() + 3);
  EXPECT_EQ(log, (std::vector<std::string>{"-1", "-2", "-3", "+50", "+51", "+52"}));
}

TEST(LazyStacks, UnseenCellsCountAtTheMeanOfTheSeenAndSeenOnesAtTheirOwnLength) {
  testkit::Fixture f;
  std::vector<ScrollGeometry> seen;
  // Rows of 10, 20, 30, 10, 20, 30 … points.
  LazyCells cells{.count = 30, .cell = [](std::size_t i) {
                    const std::string name = std::to_string(i);
                    return Text(name)
                        .frame(50, 10.0 * static_cast<double>(i % 3 + 1))
                        .accessibilityIdentifier("row" + name);
                  }};
  Harness h(
      ScrollView(LazyVStack({.spacing = 0, .margin = 0}, std::move(cells)))
          .modifier(onScrollGeometryChange(
              [&seen](const ScrollGeometry&, const ScrollGeometry& g) { seen.push_back(g); })),
      f.options({100, 45}));
  // Rows 0 to 2 are in sight (60 points tall, 45 shown): they are measured; the others
  // count at their mean, 20.
  EXPECT_EQ(builtRows(h), range(0, 2));
  // The row is centred, (100 - 50) / 2 = 25, and starts below rows of 10 and 20.
  EXPECT_EQ(h.get(Query::testId("row2")).frame(), Rect(25, 30, 50, 30));
  ASSERT_FALSE(seen.empty());
  // Three measured rows make 60 and the other 27 count 20 each, 540 more. The latest report is
  // compared, since it reflects what has been measured.
  EXPECT_EQ(seen.back().contentSize, Size(100, 600));
}

TEST(LazyStacks, OutsideAScrollViewEveryCellIsBuilt) {
  testkit::Fixture f;
  Harness h(LazyVStack({.spacing = 0}, rowsOf(6, 10)), f.options({100, 100}));
  EXPECT_EQ(builtRows(h), range(0, 5));
  // The stack is 60 tall and centred in 100, so it starts at 20, and row 5 is 50 further down.
  EXPECT_EQ(h.get(Query::testId("row5")).frame(), Rect(0, 70, 100, 10));
}

TEST(LazyStacks, CellStateFollowsItsIdWhenItemsMove) {
  testkit::Fixture f;
  // Static storage lets the member function of the local struct below use the key.
  static constexpr StateKey<int> kTaps{"taps"};
  struct Counter {
    std::string name;
    View body(Context& ctx) const {
      auto taps = ctx.state(kTaps, 0);
      return Button(name + ":" + std::to_string(taps.get()), [taps] { taps.set(taps.get() + 1); })
          .frame(100, 20)
          .accessibilityIdentifier(name);
    }
  };
  // The order is shared by pointer, so the cell and id callbacks read whatever it holds when they
  // run. The count, though, is fixed each time list() is called.
  auto order = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b"});
  auto list = [order] {
    return ScrollView(LazyVStack(
        {.spacing = 0},
        LazyCells{.count = order->size(),
                  .cell = [order](std::size_t i) { return View(Counter{(*order)[i]}); },
                  .id = [order](std::size_t i) { return std::hash<std::string>{}((*order)[i]); }}));
  };
  Harness h(list(), f.options({100, 100}));
  // "b" is tapped while it is the second cell. After the swap its count has to turn up in the
  // first place; state kept by position would give "a" the tap instead.
  h.tap(Query::label("b:0"));
  *order = {"b", "a"};
  h.host().setRoot(list());
  EXPECT_EQ(h.get(Query::testId("b")).frame().y, 0);
  EXPECT_EQ(h.get(Query::testId("a")).frame().y, 20);
  EXPECT_EQ(h.count(Query::label("b:1")), 1u);
  EXPECT_EQ(h.count(Query::label("a:0")), 1u);
}

// Two sections of a 20-point header and five 30-point rows: section 0 spans 0..170,
// section 1 170..340.
View sectioned() {
  // Row ids run from 0 to 4 in section 0 and from 10 to 14 in section 1, so they don't clash.
  auto section = [](int s) {
    return LazySection{
        .cells = {.count = 5,
                  .cell =
                      [s](std::size_t i) {
                        return Text("r").frame(100, 30).accessibilityIdentifier(
                            "row" + std::to_string(s * 10 + static_cast<int>(i)));
                      }},
        .header = Text("h").frame(100, 20).accessibilityIdentifier("head" + std::to_string(s))};
  };
  return ScrollView(
      LazyVStack({.spacing = 0, .pinnedHeaders = true, .margin = 0}, {section(0), section(1)}));
}

// At 160, section 0 ends 10 points below the top, too little for its 20-point header, which moves
// up to -10 while the next header follows at 170 - 160 = 10. The furthest offset is 340 - 100 =
// 240, so 250 stops there, still inside section 1.
TEST(LazyStacks, PinnedHeadersRestAtTheTopUntilTheirSectionPushesThemOut) {
  struct Case {
    const char* name;
    double offset;
    std::optional<double> head0, head1;  // on screen, or not built
  } cases[] = {
      {"at the start: both where they belong", 0, 0, std::nullopt},
      {"into section 0: its header stays on top", 50, 0, std::nullopt},
      {"near its end: pushed up by it", 160, -10, 10},
      {"into section 1: its header on top", 250, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::Fixture f;
    Harness h(sectioned(), f.options({100, 100}));
    // Seen once, every line has its own length.
    for (double at : {100.0, 200.0, 300.0}) h.scroll(Query::kind("lazyVStack"), at);
    h.scroll(Query::kind("lazyVStack"), c.offset);
    for (auto [id, want] : {std::pair{"head0", c.head0}, std::pair{"head1", c.head1}}) {
      auto found = h.find(Query::testId(id));
      // A header without an expected position must be missing from the tree altogether, not merely
      // out of sight.
      ASSERT_EQ(found.has_value(), want.has_value()) << id;
      if (want) {
        EXPECT_EQ(found->frame().y, *want) << id;
      }
    }
  }
  // Headers draw over the rows and take the pointer there.
  testkit::Fixture f;
  Harness h(sectioned(), f.options({100, 100}));
  h.scroll(Query::kind("lazyVStack"), 50);
  // At offset 50, row 1 spans 0 to 30 on screen, so the point lies over both that row and the
  // pinned header. The hit may be an inner node without an id, so the loop climbs to the nearest
  // ancestor that has one.
  const Node* hit = h.host().hitTest({50, 5});
  while (hit && hit->testId().empty()) hit = hit->parent();
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->testId(), "head0");
}

TEST(LazyGrids, ColumnsShareTheWidthByTheirKinds) {
  struct Case {
    const char* name;
    std::vector<GridItem> items;
    double width;
    std::vector<double> widths;
  } cases[] = {
      {"flexible ones share evenly", {GridItem::flexible(), GridItem::flexible()}, 108, {50, 50}},
      {"a fixed one first", {GridItem::fixed(30), GridItem::flexible()}, 108, {30, 70}},
      {"a flexible one held at its maximum leaves the rest to others",
       {GridItem::flexible(10, 20), GridItem::flexible()},
       108,
       {20, 80}},
      {"a flexible one held at its minimum",
       {GridItem::flexible(90), GridItem::flexible()},
       108,
       {90, 10}},
      {"adaptive: as many of the minimum as fit", {GridItem::adaptive(40)}, 148, {44, 44, 44}},
      {"adaptive, narrower than its minimum: one column", {GridItem::adaptive(40)}, 30, {40}},
      {"adaptive held at its maximum", {GridItem::adaptive(30, 35)}, 100, {35, 35}},
      {"none", {}, 100, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Gaps of 8 come off the width first. Adaptive 40 in 148 fits three columns (3 × 40 + 16 =
    // 136; four need 184), each (148 - 16) / 3 = 44 wide. Adaptive 30 to 35 in 100 fits two, whose
    // even share of 46 is cut to 35.
    EXPECT_EQ(gridColumnWidths(c.items, c.width, 8), c.widths);
  }
}

TEST(LazyGrids, OnlyTheRowsInSightAreBuiltAndCellsSitInTheirColumns) {
  testkit::Fixture f;
  LazyCells cells{
      .count = 1800, .cell = [](std::size_t i) {
        return Text("e").frame(30, 30).accessibilityIdentifier("row" + std::to_string(i));
      }};
  Harness h(ScrollView(LazyVGrid({.columns = {GridItem::fixed(40), GridItem::fixed(40),
                                              GridItem::fixed(40), GridItem::fixed(40)},
                                  .spacing = 0,
                                  .lineSpacing = 10,
                                  .margin = 0,
                                  .estimatedLength = 30},
                                 std::move(cells))),
            f.options({200, 100}));
  // Rows of 30 with 10 between: 40 a row. At 400, rows 10 to 12 are in sight.
  h.scroll(Query::kind("lazyVGrid"), 400);
  EXPECT_EQ(builtRows(h), range(40, 51));
  // The columns (160 of 200) sit in the middle; a cell is centred in its column.
  EXPECT_EQ(h.get(Query::testId("row41")).frame(), Rect(20 + 40 + 5, 0, 30, 30));
}

}  // namespace

namespace {

TEST(LazyStacks, AFrameBuildsEachCellInRangeOnceWhenItsLengthIsKnown) {
  testkit::Fixture f;
  auto calls = std::make_shared<int>(0);
  LazyCells cells{.count = 100, .cell = [calls](std::size_t) {
                    ++*calls;
                    return HStack({.spacing = 10},
                                  {fill(Circle(), Color::hex(0xC8BBFF)).frame(32, 32),
                                   Text("Reactor"), Spacer()})
                        .padding(EdgeInsets::symmetric(16, 6));
                  }};
  Harness h(ScrollView(LazyVStack({.spacing = 0, .margin = 0}, cells)), f.options({200, 100}));
  // These stops measure the rows ahead of the count. Each row is 32 + 2 × 6 = 44 tall, and the
  // final stop at 150 already shows rows 3 to 5, the ones the counted scroll needs.
  for (double at : {0.0, 150.0, 300.0, 150.0}) h.scroll(Query::kind("lazyVStack"), at);
  *calls = 0;
  h.scroll(Query::kind("lazyVStack"), 160);  // rows 3 to 5 (132 to 264)
  // Three means one call for each row in range, even though those rows were already on screen. A
  // second call to measure a row would raise the count.
  EXPECT_EQ(*calls, 3);
}

}  // namespace
