// Scrolling to a child by id with an anchor (at once, gliding, from a task, into a lazy
// stack), view-aligned snapping on the content margin, and the margins themselves.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "agent/ui/lazy_stacks.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/motion.hpp"
#include "agent/ui/scrolling.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace {

using namespace ui;

// Fifty rows of 30 points (1500 in all) in a view 100 high, each a target by its index.
View targetRows(std::shared_ptr<ScrollPosition> position) {
  std::vector<View> rows;
  // The index is a std::uint64_t because that is the type the tests pass to scrollTo as the id.
  for (std::uint64_t i = 0; i < 50; ++i)
    rows.push_back(Text(std::to_string(i))
                       .frame(100, 30)
                       .accessibilityIdentifier("row" + std::to_string(i))
                       .modifier(scrollTarget(i)));
  return ScrollView(VStack({.spacing = 0}, rows)).modifier(scrollPosition(std::move(position)));
}

// The first row starts at y 0 and moves up as the content scrolls, so a y of -600 means an offset
// of 600. It needs row0 in the tree, which holds here because the stack is not lazy.
double offsetOf(Harness& h) { return -h.get(Query::testId("row0")).frame().y; }

// Row 20 spans 600 to 630. Its middle on the middle of the view gives 615 - 50 = 565. The last two
// cases are held to the content: row 0 at the bottom would need 30 - 100 = -70 and stops at 0, row
// 49 at the top would need 1470 and stops at 1500 - 100 = 1400.
TEST(ScrollTargets, ATargetComesToTheAnchorAsFarAsTheContentLets) {
  struct Case {
    const char* name;
    std::uint64_t id;
    UnitPoint anchor;
    double offset;
  } cases[] = {
      {"top edge on top", 20, UnitPoint::top(), 600},
      {"middle on middle", 20, UnitPoint::center(), 600 + 15 - 50},
      {"bottom edge on bottom", 20, UnitPoint::bottom(), 630 - 100},
      {"the first at the bottom: the content starts first", 0, UnitPoint::bottom(), 0},
      {"the last at the top: the content ends first", 49, UnitPoint::top(), 1400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::Fixture f;
    auto position = std::make_shared<ScrollPosition>();
    Harness h(targetRows(position), f.options({100, 100}));
    h.update();
    position->scrollTo(c.id, c.anchor);
    EXPECT_EQ(offsetOf(h), c.offset);
    // Served once: the wheel moves on from there.
    h.input().scroll({50, 50}, 0, -10, 0);
    // A request that stayed in force would pull the offset back to c.offset; instead 600 becomes
    // 590, and at the start of the content it stays 0.
    EXPECT_EQ(offsetOf(h), std::max(0.0, c.offset - 10));
  }
}

TEST(ScrollTargets, AnAnimatedScrollGlidesFrameByFrameOnTheMotionClock) {
  testkit::Fixture f;
  auto position = std::make_shared<ScrollPosition>();
  Harness h(targetRows(position), f.options({100, 100}));
  h.update();
  const Animation a = Animation::easeInOut(0.2);
  position->scrollTo(std::uint64_t{20}, UnitPoint::top(), a);
  // The clock has not moved since the request, so the glide is still at its beginning.
  EXPECT_EQ(offsetOf(h), 0);
  for (double t : {0.05, 0.1, 0.15}) {
    f.clock.advance(0.05);
    ASSERT_TRUE(h.needsUpdate());
    // The three steps add up to t on the fixture's clock, so the offset must match the curve's
    // progress at that time.
    EXPECT_DOUBLE_EQ(offsetOf(h), 600 * animationProgress(a, t)) << t;
  }
  f.clock.advance(0.05);
  EXPECT_EQ(offsetOf(h), 600);
  f.clock.advance(1);
  // A glide that has ended must stop asking for frames, or the host would go on updating for
  // nothing.
  EXPECT_FALSE(h.needsUpdate());
  EXPECT_EQ(offsetOf(h), 600);
}

TEST(ScrollTargets, ATaskMayAskAndAnIdOfAnyKindNamesATarget) {
  testkit::Fixture f;
  auto position = std::make_shared<ScrollPosition>();
  std::vector<View> rows;
  for (const char* name : {"a", "b", "c", "d", "e", "f"})
    rows.push_back(Text(name).frame(100, 40).accessibilityIdentifier(name).modifier(
        scrollTarget(std::string(name))));
  Harness h(ScrollView(VStack({.spacing = 0}, rows))
                .modifier(scrollPosition(position))
                .modifier(task([position](TaskToken) {
                  // Row "e" ends at 5 x 40 = 200, so the offset becomes 100. The content is 240
                  // high and allows 140, so the end of the content plays no part.
                  position->scrollTo(std::string("e"), UnitPoint::bottom());
                })),
            f.options({100, 100}));
  EXPECT_EQ(h.get(Query::testId("e")).frame().maxY(), 100);
}

TEST(ScrollTargets, ALazyCellNotYetBuiltIsBuiltAndBroughtToTheAnchor) {
  struct Case {
    const char* name;
    // The real rows average 30 points, so 700 of them take 21000; at 44 each they would be put at
    // 30800. The target must reach the top edge all the same.
    double estimated;
  } cases[] = {{"estimates that hold", 30}, {"estimates that are wrong", 44}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::Fixture f;
    auto position = std::make_shared<ScrollPosition>();
    // Rows of 20 and 40 in turn, ids 5000 + index.
    LazyCells cells{.count = 1000,
                    .cell =
                        [](std::size_t i) {
                          return Text("r")
                              .frame(100, 20 + 20.0 * static_cast<double>(i % 2))
                              .accessibilityIdentifier("row" + std::to_string(i));
                        },
                    .id = [](std::size_t i) { return 5000 + i; }};
    Harness h(ScrollView(LazyVStack({.spacing = 0, .estimatedLength = c.estimated}, cells))
                  .modifier(scrollPosition(position)),
              f.options({100, 100}));
    h.update();
    position->scrollTo(std::uint64_t{5700}, UnitPoint::top());
    EXPECT_EQ(h.get(Query::testId("row700")).frame().y, 0);
  }
}

// Cards of 80 with 10 between in a view 200 wide, 16 points of margin before the first.
View carousel() {
  std::vector<View> cards;
  for (std::uint64_t i = 0; i < 10; ++i)
    cards.push_back(Text("card")
                        .frame(80, 50)
                        .accessibilityIdentifier("card" + std::to_string(i))
                        .modifier(scrollTarget(i)));
  // With the margin and the gaps, card i starts at 16 + 90 x i, so the resting offsets are
  // multiples of 90.
  return ScrollView(HStack({.spacing = 10}, cards), Axis::horizontal)
      .modifier(scrollSnap(ScrollSnap::viewAligned))
      .modifier(scrollContentMargins({.leading = 16, .trailing = 16}));
}

// A wheel of 130 lies 40 from card 1's rest at 90 and 50 from card 2's at 180, so card 1 wins; at
// 140 the distances swap and card 2 does.
TEST(ScrollTargets, AViewAlignedViewRestsWithACardsLeadingEdgeOnTheMargin) {
  struct Case {
    double wheel;
    int card;  // the card whose leading edge rests on the margin
  } cases[] = {{130, 1}, {140, 2}, {10, 0}, {300, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wheel);
    testkit::Fixture f;
    Harness h(carousel(), f.options({200, 50}));
    h.update();
    ASSERT_TRUE(h.input().scroll({100, 25}, c.wheel, 0, f.clock.now()));
    // The wheel moves the content by the full amount at once; snapping waits until the wheel has
    // been quiet.
    EXPECT_EQ(h.get(Query::testId("card0")).frame().x, 16 - c.wheel);  // not yet
    // Two waits follow, in this order: the quiet time that lets the snap begin, then the length of
    // its glide. The update between them starts the glide.
    f.clock.advance(kWheelQuiet);
    ASSERT_TRUE(h.needsUpdate());
    h.update();
    f.clock.advance(kSnapGlide);
    h.update();
    EXPECT_EQ(h.get(Query::testId("card" + std::to_string(c.card))).frame().x, 16);
    EXPECT_FALSE(h.needsUpdate());
  }
}

TEST(ScrollTargets, ContentMarginsScrollWithTheContentAndCountInItsSize) {
  testkit::Fixture f;
  std::vector<ScrollGeometry> seen;
  Harness h(carousel().modifier(onScrollGeometryChange(
                [&seen](const ScrollGeometry&, const ScrollGeometry& g) { seen.push_back(g); })),
            f.options({200, 50}));
  EXPECT_EQ(h.get(Query::testId("card0")).frame(), Rect(16, 0, 80, 50));
  ASSERT_FALSE(seen.empty());
  // 16 + 800 + 90 + 16 = 922, margins included.
  EXPECT_EQ(seen.back().contentSize, Size(16 + 10 * 80 + 9 * 10 + 16, 50));
  EXPECT_EQ(seen.back().contentInsets, (EdgeInsets{.leading = 16, .trailing = 16}));
  h.input().scroll({100, 25}, 10000, 0, 0);
  // At the end the offset is 922 - 200 = 722, and the last card, which ends at 906, stops at 184
  // with the trailing margin still in view.
  EXPECT_EQ(h.get(Query::testId("card9")).frame().maxX(), 200 - 16);
}

// A rest is a start less the margin of 16, kept between 0 and 700. From 152 the choices 90 and 180
// are 62 and 28 away, so 180 is taken. With no starts the offset stays as it is, and from 900 the
// start at 1000 would rest at 984 and is held to 700.
TEST(ScrollTargets, TheRestNearestTheSnapLineWithinTheContent) {
  struct Case {
    double offset;
    std::vector<double> starts;
    double rest;
  } cases[] = {
      {130, {16, 106, 196}, 90},
      {152, {16, 106, 196}, 180},
      {0, {16, 106}, 0},
      {500, {16, 106, 196}, 180},
      {50, {}, 50},
      {900, {16, 1000}, 700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    EXPECT_EQ(viewAlignedRest(c.offset, c.starts, 16, 700), c.rest);
  }
}

}  // namespace

namespace {

// A scroll asked for by the owner moves rows under a pointer that rests: the next frame hovers
// the row brought under it and tells the one it left, jumped to or glided to alike.
TEST(ScrollTargets, AScrollFromTheOwnerHoversTheRowItBringsUnderARestingPointer) {
  for (const bool glide : {false, true}) {
    SCOPED_TRACE(glide ? "glide" : "jump");
    testkit::Fixture f;
    auto position = std::make_shared<ScrollPosition>();
    std::vector<std::pair<int, bool>> heard;
    std::vector<View> rows;
    // Each callback copies its own row number but shares the one list, which is declared before
    // the harness and so outlives it.
    for (int i = 0; i < 50; ++i)
      rows.push_back(Text(std::to_string(i))
                         .frame(100, 30)
                         .onHover([&heard, i](bool on) { heard.emplace_back(i, on); })
                         .modifier(scrollTarget(static_cast<std::uint64_t>(i))));
    Harness h(ScrollView(VStack({.spacing = 0}, rows)).modifier(scrollPosition(position)),
              f.options({100, 100}));
    h.input().pointerMove({50, 15}, 0);
    ASSERT_EQ(heard, (std::vector<std::pair<int, bool>>{{0, true}}));
    position->scrollTo(std::uint64_t{20}, UnitPoint::top(),
                       glide ? std::optional(Animation::linear(0.2)) : std::nullopt);
    // Thirty frames are half a second, well past the 0.2 second glide, so the same loop serves
    // both cases.
    for (int frame = 1; frame <= 30; ++frame) {
      f.clock.advance(1.0 / 60);
      h.update();
      // The tick comes after the update, when the rows are in their new places under the resting
      // pointer.
      h.input().tick(f.clock.now());
    }
    // Only a lower bound, as a glide may also hover rows that pass under the pointer on the way.
    ASSERT_GE(heard.size(), 3u);
    // The row left is told before another row hears that the pointer is on it.
    EXPECT_EQ(heard[1], (std::pair<int, bool>{0, false}));
    // At an offset of 600 row 20 covers y 0 to 30, and the pointer has rested at 15 throughout.
    EXPECT_EQ(heard.back(), (std::pair<int, bool>{20, true}));
  }
}

}  // namespace
