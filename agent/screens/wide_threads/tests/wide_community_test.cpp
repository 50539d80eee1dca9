// The desktop community pieces: the grid's chunking as a table, its cells, row rules and column
// rule; the row and head skeletons; the head's words, gaps and reading; the share button.

#include <gtest/gtest.h>

#include "agent/screens/wide_threads/tests/wide_threads_test_support.hpp"
#include "agent/screens/wide_threads/wide_community_grid.hpp"
#include "agent/screens/wide_threads/wide_community_head.hpp"
#include "agent/screens/wide_threads/wide_community_head_skeleton.hpp"
#include "agent/screens/wide_threads/wide_community_row_skeleton.hpp"
#include "agent/screens/wide_threads/wide_community_share.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWideThreads {
namespace {

using MarvaneDesign::MVThreadIcon;
using ui::Query;
using Ranges = std::vector<std::pair<std::size_t, std::size_t>>;

// The pairs are half open ranges of item indexes, so {4, 5} is a row with item 4 alone. The table
// also fixes how odd column counts are taken: 100 acts as two, while 0 and -1 act as one. No items
// give no rows, not one empty row.
TEST(WideCommunityGrid, CutsItsItemsIntoRowsOfOneOrTwo) {
  struct Case {
    std::size_t count;
    int columns;
    Ranges rows;
  } cases[] = {
      {0, 2, {}},
      {5, 2, {{0, 2}, {2, 4}, {4, 5}}},
      {4, 2, {{0, 2}, {2, 4}}},
      {3, 100, {{0, 2}, {2, 3}}},
      {3, 1, {{0, 1}, {1, 2}, {2, 3}}},
      {2, 0, {{0, 1}, {1, 2}}},
      {2, -1, {{0, 1}, {1, 2}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MVWideCommunityGrid::chunked(c.count, c.columns), c.rows)
        << c.count << " in " << c.columns;
}

// Makes items whose text sits 14 points inside its cell. The tests below add that 14 to the cell's
// edge when they look for a text's x, so the two numbers have to change together.
std::vector<MVWideCommunityGrid::Item> communities(std::size_t n) {
  std::vector<MVWideCommunityGrid::Item> items;
  for (std::size_t i = 0; i < n; ++i) {
    const std::string name = "Community " + std::to_string(i);
    items.push_back({name, ui::Text(name).padding(14)});
  }
  return items;
}

TEST(WideCommunityGrid, LaysTwoEqualColumnsWithRulesOnlyWhereARowHasItems) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVWideCommunityGrid{communities(5), 2}, {.size = {620, 600}});
  // Cells: 10 in from each side, 20 apart, equally wide.
  const double cell = (620 - 2 * 10 - 20) / 2.0;
  // With 620 points of width a cell is (620 - 20 - 20) / 2 = 290 wide. The first text thus starts
  // at 24 and the second at 10 + 290 + 20 + 14 = 334. Item 4 is alone in the third row and still
  // starts at 24, so a lone item keeps to the left column.
  EXPECT_DOUBLE_EQ(h.get(Query::text("Community 0")).frame().x, 10 + 14);
  EXPECT_DOUBLE_EQ(h.get(Query::text("Community 1")).frame().x, 10 + cell + 20 + 14);
  EXPECT_DOUBLE_EQ(h.get(Query::text("Community 4")).frame().x, 10 + 14);
  // The row rules of the list colour, drawn: two above the second row, one above the third.
  std::vector<ui::Rect> rules = testing::fillsOf(h.displayList(), "#DBD8E6");
  // Comes to (620 - 48 - 48) / 2 = 262, which is shorter than the 290 point cell, so a row rule
  // does not run the full width of its cell.
  const double ruleWidth = (620 - 2 * 24 - 48) / 2.0;
  std::size_t rowRules = 0;
  // The height test keeps the column rule out of the count, and the width is compared with a small
  // tolerance because it comes from a division during layout.
  for (const ui::Rect& r : rules)
    if (r.height == 1 && std::abs(r.width - ruleWidth) < 1e-9) ++rowRules;
  // Five items make three rows and so two gaps with two rules in each. The clear rule still
  // counts, since it is among the fills: four are found where three can be seen.
  EXPECT_EQ(rowRules, 4u);  // the third row's trailing rule is drawn clear
  const double hidden = testing::drawnOpacity(h.displayList(), "#DBD8E6");
  EXPECT_EQ(hidden, 1);  // the column rule, over everything
  // The column rule: one point wide, 24 short of the card's top and bottom, in the middle.
  bool column = false;
  // The middle of 620 is 310, and a rule one point wide centred there starts at 309.5.
  for (const ui::Rect& r : rules)
    column = column || (r.width == 1 && r.x == 310 - 0.5 && r.y == 24);
  EXPECT_TRUE(column);
}

// Three items in one column leave two gaps, hence two rules, each 400 - 48 = 352 wide. Any fill
// one point wide in the list colour would be a column rule, and there must be none.
TEST(WideCommunityGrid, OneColumnHasNoColumnRuleAndFullRowRules) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVWideCommunityGrid{communities(3), 1}, {.size = {400, 600}});
  std::size_t rowRules = 0, columnRules = 0;
  for (const ui::Rect& r : testing::fillsOf(h.displayList(), "#DBD8E6")) {
    if (r.height == 1 && r.width == 400 - 48) ++rowRules;
    if (r.width == 1) ++columnRules;
  }
  EXPECT_EQ(rowRules, 2u);
  EXPECT_EQ(columnRules, 0u);
}

// In light both layouts share one tile colour, so the first loop cannot tell them apart by it; the
// second loop goes over to dark, where the colours differ.
TEST(WideCommunityRowSkeleton, SpeaksOnlyWhenAskedAndFollowsTheLayoutFamily) {
  struct Case {
    bool spoken;
    MarvaneDesign::MVLayout layout;
    const char* tile;
    std::vector<std::string> read;
  } cases[] = {{true, MarvaneDesign::MVLayout::wide, "#E8E6F0", {"Loading"}},
               {false, MarvaneDesign::MVLayout::wide, "#E8E6F0", {}},
               {true, MarvaneDesign::MVLayout::phone, "#E8E6F0", {"Loading"}}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::EnvironmentValues env;
    env.set<MarvaneDesign::mvLayout>(c.layout);
    ui::Harness h = f.show(MVWideCommunityRowSkeleton{.share = 0.5, .spoken = c.spoken},
                           {.size = {400, 200},
                            .appearance = ui::ColorScheme::light,
                            .reduceMotion = true,
                            .environment = env});
    EXPECT_EQ(testing::readingOrder(h), c.read);
    const std::vector<ui::Rect> bones = testing::fillsOf(h.displayList(), c.tile);
    // Stops the test here if no bone was drawn, as the next line reads the first element. The tile
    // is 44 points square in a row 78 high, which puts its top at (78 - 44) / 2 = 17.
    ASSERT_GE(bones.size(), 1u);
    EXPECT_EQ(bones[0], ui::Rect(14, (78 - 44) / 2.0, 44, 44));
  }
  // Dark, the families part: the wide fill is its own, the phone's is the second surface.
  for (const auto& [layout, hex] : {std::pair{MarvaneDesign::MVLayout::wide, "#2A292E"},
                                    std::pair{MarvaneDesign::MVLayout::phone, "#202023"}}) {
    ui::testkit::ViewFixture f;
    ui::EnvironmentValues env;
    env.set<MarvaneDesign::mvLayout>(layout);
    ui::Harness h =
        f.show(MVWideCommunityRowSkeleton{.spoken = true}, {.size = {400, 200},
                                                            .appearance = ui::ColorScheme::dark,
                                                            .reduceMotion = true,
                                                            .environment = env});
    EXPECT_FALSE(testing::fillsOf(h.displayList(), hex).empty()) << hex;
  }
}

// The name and the members are joined by a comma into one spoken heading. An empty introduction
// has to act like an absent one: the second case expects two texts and no further stop in the
// reading order.
TEST(WideCommunityHead, ReadsItsTitleBlockAsOneHeading) {
  struct Case {
    std::optional<std::string> members, intro;
    std::string spoken;
    std::size_t texts;
  } cases[] = {{std::nullopt, std::nullopt, "Sleep", 1},
               {"2,104 members", "", "Sleep, 2,104 members", 2},
               {"2,104 members", "Nights and naps.", "Sleep, 2,104 members", 3}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVWideCommunityHead{.icon = MVThreadIcon::moon,
                                               .name = "Sleep",
                                               .members = c.members,
                                               .intro = c.intro,
                                               .actions = ui::Button("Follow", [] {}),
                                               .trailing = ui::Text("end")},
                           {.size = {900, 400}});
    const auto& title = h.get(Query::label(c.spoken)).element();
    EXPECT_TRUE(title.hasTrait(ui::AccessibilityTrait::header));
    // The expected order is the heading, the trailing view, the introduction if there is one, and
    // the actions last. So the trailing view is read before the introduction.
    std::vector<std::string> read{c.spoken, "end"};
    if (c.intro && !c.intro->empty()) read.push_back(*c.intro);
    read.push_back("Follow");
    EXPECT_EQ(testing::readingOrder(h), read);
    EXPECT_EQ(testing::drawnTexts(h).size(), c.texts + 2);  // with "end" and "Follow"
    const ui::Rect follow = h.get(Query::label("Follow")).frame();
    // The actions hang 12 points under whatever ends above them. Without an introduction that is
    // the tile, which puts Follow at 72 + 12 = 84; with one it is the bottom of the introduction's
    // text.
    const double above = c.intro && !c.intro->empty() ? h.get(Query::text(*c.intro)).frame().maxY()
                                                      : 72;  // the tile's foot
    EXPECT_DOUBLE_EQ(follow.y, above + 12);
  }
}

// The window is 1200 wide, so a limit of 620 has to come from the head itself. The 400 letters
// have no space to break at, and more than one line shown proves that the words wrap inside the
// limit.
TEST(WideCommunityHead, KeepsALongIntroductionTo620Points) {
  ui::testkit::ViewFixture f;
  const std::string intro(400, 'a');
  ui::Harness h =
      f.show(MVWideCommunityHead{.name = "Sleep", .intro = intro + " b"}, {.size = {1200, 600}});
  const ui::Rect words = h.get(Query::text(intro + " b")).frame();
  EXPECT_LE(words.width, 620);
  EXPECT_GT(h.get(Query::text(intro + " b")).linesShown().size(), 1u);
}

TEST(WideCommunityHeadSkeleton, AppearsAfterAQuarterSecondOnTheDesktopAndReadsLoading) {
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(MVWideCommunityHeadSkeleton{},
             {.size = {600, 300}, .reduceMotion = true, .environment = testing::inWide()});
  // The bones are in the display list from the start but fully clear, so the check is on their
  // opacity and not on their presence.
  EXPECT_EQ(testing::drawnOpacity(h.displayList(), "#E8E6F0"), 0);
  // The fixture's clock moves by hand, so the test does not wait. The step of 0.3 passes the
  // quarter second, and the update after it is needed before the new opacity can be read.
  f.clock.advance(0.3);
  h.update();
  EXPECT_EQ(testing::drawnOpacity(h.displayList(), "#E8E6F0"), 1);
  const std::vector<ui::Rect> bones = testing::fillsOf(h.displayList(), "#E8E6F0");
  // Guards the four indexes read below. The bones come as the tile, two lines of fixed size and a
  // last line of 0.7 of the width, here 420 points.
  ASSERT_EQ(bones.size(), 4u);
  EXPECT_EQ(bones[0].size(), ui::Size(72, 72));
  EXPECT_EQ(bones[1].size(), ui::Size(200, 20));
  EXPECT_EQ(bones[2].size(), ui::Size(120, 10));
  EXPECT_DOUBLE_EQ(bones[3].width, 0.7 * 600);
  EXPECT_EQ(testing::readingOrder(h), std::vector<std::string>{"Loading"});
}

// The resting edge depends on the colour scheme, while the edge under the pointer is the same
// colour in both. The counter is declared before the harness because the button's callback holds a
// reference to it.
TEST(WideCommunityShare, EdgesInBrandWhileThePointerIsOverIt) {
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    int shared = 0;
    ui::Harness h = f.show(MVWideCommunityShare{.label = "Share", .action = [&] { ++shared; }},
                           {.size = {100, 100}, .appearance = scheme});
    EXPECT_EQ(testing::edgeOf(h.get(Query::label("Share"))),
              scheme == ui::ColorScheme::light ? "#E8E6F0" : "#2E2D32");
    EXPECT_EQ(h.get(Query::label("Share")).frame().size(), ui::Size(36, 36));
    ui::InputRouter input(h.host());
    // The point is the middle of the 36 point button, which lies at the window's corner. The
    // update has to follow the move, since the edge is read from the drawn view.
    input.pointerMove({18, 18}, 0);
    h.update();
    EXPECT_EQ(testing::edgeOf(h.get(Query::label("Share"))), "#A08CF366");
    testing::clickAt(input, {18, 18}, 1);
    EXPECT_EQ(shared, 1);
  }
}

}  // namespace
}  // namespace MarvaneWideThreads
