// The widgets page's boards and the how-to boards: each board's stage and panel, their names,
// the lock-screen wallpaper of the timer board alone, the added board's badge, confirmation and
// link, and the two how-to pages' steps and note.

#include "agent/screens/widgets/widgets_page_sample.hpp"

#include <gtest/gtest.h>

#include "agent/screens/widgets/widgets_how_to_sample.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWidgets {
namespace {

using namespace MarvaneCore;
using Board = MVWidgetsPageSample::Board;
using ui::Query;

// Checks the sample boards in two ways: first the static tables that give a board its setup,
// tiles, action and foot, then the page as it is drawn from them. The drawn tests fix the instant,
// the calendar and the locale, so the result does not depend on the machine or the day. The last
// test does the same for the how-to samples, comparing the steps for the home and lock screens
// before showing both pages.
TEST(WidgetsPageSample, EachBoardSetsUpItsStage) {
  const std::vector<MVWidgetLookOption> both{{WidgetLook::scene, "Scene"},
                                             {WidgetLook::discreet, "Private"}};
  // The today and world boards offer this single look; the other five offer both.
  const std::vector<MVWidgetLookOption> scene{{WidgetLook::scene, "Scene"}};
  struct Row {
    Board board;
    const char* raw;
    // The three flags at the end each set one board apart: the first is true for added alone, the
    // second false for opening alone and the third true for timer alone.
    MVWidgetsPageSample::Setup setup;
  };
  for (const Row& row : std::vector<Row>{
           {Board::ember,
            "ember",
            {WidgetKind::ember, WidgetLook::scene, both, false, true, false}},
           {Board::opening,
            "opening",
            {WidgetKind::ember, WidgetLook::scene, both, false, false, false}},
           {Board::emberPrivate,
            "emberPrivate",
            {WidgetKind::ember, WidgetLook::discreet, both, false, true, false}},
           {Board::today,
            "today",
            {WidgetKind::today, WidgetLook::scene, scene, false, true, false}},
           {Board::world,
            "world",
            {WidgetKind::world, WidgetLook::scene, scene, false, true, false}},
           {Board::timer, "timer", {WidgetKind::timer, WidgetLook::scene, both, false, true, true}},
           {Board::added, "added", {WidgetKind::ember, WidgetLook::scene, both, true, true, false}},
       }) {
    EXPECT_EQ(MVWidgetsPageSample::setup(row.board), row.setup) << row.raw;
    EXPECT_EQ(platform::rawValue(row.board), row.raw);
    // Going from the case to its raw value and back must return the same board, so two boards
    // cannot share a string.
    EXPECT_EQ(platform::fromRawValue<Board>(row.raw), row.board);
  }
  // Equals the number of rows above. A new board fails here until it gets its own row, since the
  // loop would not notice it.
  EXPECT_EQ(platform::allCases<Board>().size(), 7u);
  // Duvaz is the name shown on a tile and not a raw value, and the match minds upper and lower
  // case, so neither string gives a board.
  EXPECT_FALSE(platform::fromRawValue<Board>("Duvaz"));
  EXPECT_FALSE(platform::fromRawValue<Board>("Ember"));
}

TEST(WidgetsPageSample, OnlyTheAddedBoardBadgesItsMascotAndConfirms) {
  for (Board board : platform::allCases<Board>()) {
    const auto tiles = MVWidgetsPageSample::tiles(board);
    ASSERT_EQ(tiles.size(), 5u);
    std::vector<std::string> names, spoken;
    for (const auto& tile : tiles) {
      names.push_back(tile.name);
      spoken.push_back(tile.spoken);
      // Both conditions count: on the added board the other four tiles stay without a badge, and
      // on the other boards the mascot's tile has none either.
      EXPECT_EQ(tile.badge.has_value(), board == Board::added && tile.kind == WidgetKind::ember);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Duvaz", "Today", "World", "Timer", "SOS"}));
    // The spoken names differ from the shown ones; the page and panel tests find a tile by the
    // spoken name, such as "ember" for the tile that shows "Duvaz".
    EXPECT_EQ(spoken, (std::vector<std::string>{"ember", "today", "world", "timer", "sos"}));
    const bool added = board == Board::added;
    EXPECT_EQ(MVWidgetsPageSample::action(board),
              added ? MVWidgetsAction::added("On your Home Screen")
                    : MVWidgetsAction::button("Show me how", "questionmark.circle"));
    EXPECT_EQ(MVWidgetsPageSample::foot(board),
              added ? MVWidgetsFoot::link("Add another")
                    : MVWidgetsFoot::line("On iPhone, you add widgets yourself."));
  }
}

struct PageBoardTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  ui::Harness show(Board board) {
    // A named zone, so that noon in Berlin does not turn into another hour under the machine's own
    // zone.
    const platform::Calendar berlin("Europe/Berlin");
    return f.show(ui::View(MVWidgetsPageSample{.board = board,
                                               .now = platform::Date(1774778400),  // noon in Berlin
                                               .calendar = berlin,
                                               .locale = "en_US"})
                      .accessibilityIdentifier("page"),
                  {.size = {390, 720}});
  }
};

TEST_F(PageBoardTest, TheTimerBoardAloneStandsOnTheLockScreen) {
  for (Board board : platform::allCases<Board>()) {
    ui::Harness h = show(board);
    // The lock layer is in the tree on every board and is hidden by its opacity, so looking for
    // its presence would tell nothing.
    EXPECT_DOUBLE_EQ(h.get(Query::testId("wallpaper.lock")).opacity(),
                     board == Board::timer ? 1 : 0)
        << platform::rawValue(board);
    EXPECT_EQ(h.get(Query::testId("page")).frame().height, 720);
  }
}

TEST_F(PageBoardTest, TheAddedBoardConfirmsAndLinks) {
  ui::Harness added = show(Board::added);
  EXPECT_TRUE(added.find(Query::label("On your Home Screen")));
  EXPECT_TRUE(added.find(Query::label("Add another")));
  EXPECT_FALSE(added.find(Query::label("Show me how")));
  // The badge shows up twice, once on the tile in the panel and once on the widget placed on the
  // stage.
  EXPECT_EQ(added.count(Query::testId("tile.badge")), 1u);
  EXPECT_EQ(added.count(Query::testId("placed.badge")), 1u);
  ui::Harness opening = show(Board::opening);
  // On the opening board the menu and the placed face exist already but are transparent, which is
  // why their opacity is read.
  EXPECT_DOUBLE_EQ(opening.get(Query::testId("stage.menu")).opacity(), 0);
  EXPECT_DOUBLE_EQ(opening.get(Query::testId("placed.face")).opacity(), 0);
  ui::Harness ember = show(Board::ember);
  EXPECT_DOUBLE_EQ(ember.get(Query::testId("stage.menu")).opacity(), 1);
  EXPECT_TRUE(
      ember.get(Query::label("ember")).element().hasTrait(ui::AccessibilityTrait::selected));
}

TEST(WidgetsHowToSample, TheHomeAndLockPagesTellTheirOwnSteps) {
  const auto home = MVWidgetsHowToSample::steps(false);
  // The argument chooses the lock screen: false gives the home steps and true the lock steps.
  const auto lock = MVWidgetsHowToSample::steps(true);
  ASSERT_EQ(home.size(), 3u);
  ASSERT_EQ(lock.size(), 3u);
  EXPECT_EQ(home[0].art, MVHowToArt::holdHome);
  EXPECT_EQ(home[1].art, MVHowToArt::editMenu);
  EXPECT_EQ(lock[0].art, MVHowToArt::holdLock);
  EXPECT_EQ(lock[1].art, MVHowToArt::underClock);
  EXPECT_EQ(home[2].art, MVHowToArt::findApp);
  EXPECT_EQ(lock[2].text, "Find Marvane and tap Live timer.");
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVWidgetsHowToSample{}, {.size = {390, 800}});
  ui::Harness l = f.show(MVWidgetsHowToSample{.lockScreen = true}, {.size = {390, 800}});
  EXPECT_EQ(h.count(Query::text("For Private: once it\u2019s added, touch and hold the widget, "
                                "tap Edit Widget and pick Private.")),
            1u);
  EXPECT_EQ(h.get(Query::text("Add me yourself")).frame().y, 16);
  EXPECT_TRUE(l.find(Query::label("Got it")));
  // The last step also mentions Marvane within its sentence. The count is still one because the
  // query matches a whole text and not a part of it.
  EXPECT_EQ(l.count(Query::text("Marvane")), 1u);  // the gallery picture's name
}

}  // namespace
}  // namespace MarvaneWidgets
