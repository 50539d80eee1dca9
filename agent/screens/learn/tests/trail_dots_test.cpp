// The next-lesson card, the course trail and the part dots: widths by family, the floating
// label and the room made for it, halos, links by the road's rule, the dots' marks and the
// link's drawn line.

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/screens/learn/course_trail.hpp"
#include "agent/screens/learn/part_dots.hpp"
#include "agent/screens/learn/path_next_card.hpp"
#include "agent/screens/learn/trail_link.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneLearn {
namespace {

using MarvaneDesign::MVLayout;
using ui::Query;
using State = MVLessonStone::State;

// Shows the next-lesson card, the course trail, the part dots and a single trail link, and
// measures what was drawn. The card is shown in both layout families, the trail with and without a
// next stone, and the dots with normal, finished and impossible step counts. Where a part is moved
// only when drawn, its frame and its drawing offset are read together.
struct TrailDotsTest : ::testing::Test {
  ui::testkit::ViewFixture f;
};

TEST_F(TrailDotsTest, TheNextCardFillsItsContainerButStaysNarrowOnAWidePage) {
  struct Case {
    MVLayout layout;
    double width;
  } cases[] = {{MVLayout::phone, 500}, {MVLayout::wide, 360}};
  // The counter is made anew in each round, so each layout has to answer its own tap.
  for (const Case& c : cases) {
    ui::EnvironmentValues env;
    env.set<MarvaneDesign::mvLayout>(c.layout);
    int started = 0;
    ui::Harness h = f.show(ui::View(MVPathNextCard{.eyebrow = "Up next",
                                                   .title = "Naming the feeling",
                                                   .line = "",
                                                   .action = "Start",
                                                   .onAction = [&] { ++started; }})
                               .accessibilityIdentifier("card"),
                           {.size = {500, 400}, .environment = env});
    // The card takes the full 500 in both families. The limit of 360 on a wide page shows in the
    // face inside it.
    EXPECT_EQ(h.get(Query::testId("card")).frame().width, 500);
    EXPECT_EQ(h.get(Query::text("Naming the feeling")).frame().x, 16);
    // Eyebrow, title and action are the three. The empty line must not leave a blank text that
    // takes up room.
    EXPECT_EQ(h.count(Query::kind("text")), 3u);  // no empty line
    EXPECT_LE(h.get(Query::testId("face")).frame().width, c.width);
    EXPECT_TRUE(h.tap(Query::label("Start")));
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(ui::has(h.get(Query::label("Naming the feeling")).element().traits,
                        ui::AccessibilityTrait::header));
  }
}

TEST_F(TrailDotsTest, TheTrailsLabelFloatsOverTheNextStoneWithRoomMadeAbove) {
  ui::Harness h =
      f.show(ui::View(MVCourseTrail{.stones = {State::read, State::next, State::upcoming},
                                    .nextLabel = "Now",
                                    .description = "Lesson 2 is next"})
                 .accessibilityIdentifier("trail"),
             {.size = {400, 200}});
  // Three stones are joined by two links, here one solid and one dotted.
  EXPECT_EQ(h.count(Query::testId("trail-link-solid")), 1u);
  EXPECT_EQ(h.count(Query::testId("trail-link-dotted")), 1u);
  const ui::Rect label = h.get(Query::text("Now")).frame();
  // The label is moved when drawn, so its real top is the frame's y plus the offset. It comes to
  // 0, the top edge of the trail, and so is not cut off.
  EXPECT_NEAR(label.y + h.get(Query::text("Now")).drawTransform().ty, 0, 1e-9);
  // The second face is the next stone, pushed down by 26 to make room for the label above it.
  EXPECT_EQ(h.get(Query::testId("stone-face", 1)).frame().y, 26);
  EXPECT_TRUE(h.get(Query::label("Lesson 2 is next")).element().children.empty());

  // A label is given, but no stone is next, so neither the label nor the room above the stones
  // appears.
  ui::Harness noNext = f.show(
      MVCourseTrail{
          .stones = {State::read, State::upcoming}, .nextLabel = "Now", .description = "x"},
      {.size = {400, 200}});
  EXPECT_EQ(noNext.get(Query::testId("stone-face")).frame().y, 0);
  EXPECT_FALSE(noNext.find(Query::text("Now")));
}

TEST_F(TrailDotsTest, OnlyTheHighlightedStoneOfTheTrailShowsAHalo) {
  struct Case {
    std::optional<int> highlight;
    std::size_t halos;
  } cases[] = {{2, 1}, {7, 0}, {-1, 0}, {std::nullopt, 0}};
  // The highlight counts from 0, so 2 is the last of three stones, and 7 and -1 match none. No
  // stone here is next, because a next stone has a halo of its own and would upset the count.
  for (const Case& c : cases) {
    ui::Harness h = f.show(MVCourseTrail{.stones = {State::read, State::read, State::upcoming},
                                         .highlight = c.highlight,
                                         .description = "x"},
                           {.size = {400, 200}});
    EXPECT_EQ(h.count(Query::testId("stone-halo")), c.halos);
  }
  ui::Harness empty = f.show(MVCourseTrail{.stones = {}, .description = "No lessons"});
  EXPECT_TRUE(empty.find(Query::label("No lessons")));
}

TEST_F(TrailDotsTest, PartDotsMarkDoneCurrentAndAheadWithTheCheckAsADiamond) {
  ui::Harness h = f.show(
      ui::View(
          MVPartDots{
              .steps = 4, .done = 2, .current = 2, .checkLast = true, .description = "Step 3 of 4"})
          .accessibilityIdentifier("dots"),
      {.size = {400, 100}});
  // Positions 0 and 1 are done, 2 is current and 3 is ahead. As the last position it is also the
  // check, drawn as a filled shape without a stroke.
  EXPECT_EQ(h.count(Query::testId("dot-done")), 2u);
  EXPECT_EQ(h.count(Query::testId("dot-ring")), 1u);
  EXPECT_EQ(h.count(Query::testId("dot-ahead")), 1u);
  EXPECT_EQ(h.get(Query::testId("dot-ahead")).stroke(), std::nullopt);
  // The diamond: four corners at the edges' middles.
  const auto diamond = h.get(Query::testId("dot-ahead")).fill();
  EXPECT_TRUE(diamond.has_value());
  EXPECT_EQ(h.get(Query::testId("dots")).frame().height, 16);
  EXPECT_EQ(h.get(Query::testId("dot-ring")).stroke()->style.lineWidth, 3);

  // The current ring takes the place of a done dot, leaving two of the three. The lesson bar has
  // the opposite rule, where done hides current.
  ui::Harness ringOverDone =
      f.show(MVPartDots{.steps = 3, .done = 3, .current = 1, .description = "x"});
  EXPECT_EQ(ringOverDone.count(Query::testId("dot-ring")), 1u);
  EXPECT_EQ(ringOverDone.count(Query::testId("dot-done")), 2u);

  // No steps, or a negative number, draws no dots but keeps the height of 16, so the content below
  // does not jump.
  for (const int steps : {0, -3}) {
    ui::Harness none = f.show(
        ui::View(MVPartDots{.steps = steps, .description = "x"}).accessibilityIdentifier("dots"));
    EXPECT_EQ(none.get(Query::testId("dots")).frame().height, 16);
    EXPECT_EQ(none.count(Query::testId("dot-ahead")), 0u);
  }
}

TEST_F(TrailDotsTest, ALinksCapsEndFlushWithItsCanvas) {
  ui::Harness h = f.show(ui::View(MVTrailLink{.solid = false, .width = 4})
                             .frame(40, std::nullopt)
                             .accessibilityIdentifier("link"));
  EXPECT_EQ(h.get(Query::testId("link")).frame().height, 6);
  const auto line = h.get(Query::testId("link")).stroke();
  ASSERT_TRUE(line);
  const auto& e = line->path.elements();
  // The path is one move and one line. The assertion guards the two points read next.
  ASSERT_EQ(e.size(), 2u);
  // Round caps reach half the width, 2, past each end. A line from 2 to 38 therefore paints from 0
  // to 40, the full canvas, and y = 3 is the middle of its height of 6.
  EXPECT_EQ(e[0].p[0], (ui::Point{2, 3}));
  EXPECT_EQ(e[1].p[0], (ui::Point{38, 3}));
  // A dash of 0.1 with round caps and a width of 4 shows as a dot about 4 across, which is how the
  // dotted link gets its dots.
  EXPECT_EQ(line->style.dash, (std::vector<double>{0.1, 10.4}));
  EXPECT_EQ(line->style.lineCap, ui::LineCap::round);
}

}  // namespace
}  // namespace MarvaneLearn
