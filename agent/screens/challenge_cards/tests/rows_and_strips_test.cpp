// The create flow's form and pick rows with their sunk press, the day-one strip, the step strip
// and its sentence.

#include <gtest/gtest.h>

#include "agent/screens/challenge_cards/day1_strip.hpp"
#include "agent/screens/challenge_cards/form_row.hpp"
#include "agent/screens/challenge_cards/pick_chosen.hpp"
#include "agent/screens/challenge_cards/pick_row.hpp"
#include "agent/screens/challenge_cards/step_strip.hpp"
#include "agent/screens/challenge_cards/step_strip_text.hpp"
#include "agent/screens/challenge_cards/tests/drawn_items.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengeCards {
namespace {

using MarvaneDesign::MVChallengeIcon;
using ui::Query;

// Shows each row or strip in a fixture, works it by press, tap or label, and checks the callbacks
// together with what is drawn and read aloud. Callbacks write to locals of the test, which
// therefore have to outlive the harness. Several parts share one colour, so the tests tell them
// apart by count or by bounds.
TEST(FormRowTest, TheSymbolPicksTheIconCaseSensitively) {
  struct Case {
    std::string symbol;
    MVChallengeIcon icon;
  };
  // A symbol naming both takes the calendar, so that check wins over the globe. With a capital C
  // nothing matches and the lock is used.
  for (const Case& c : {Case{"calendar.globe", MVChallengeIcon::calendar},
                        Case{"globe.europe", MVChallengeIcon::globe},
                        Case{"Calendar", MVChallengeIcon::lock}, Case{"", MVChallengeIcon::lock}})
    EXPECT_EQ(MVFormRow::iconForSymbol(c.symbol), c.icon) << c.symbol;
}

TEST(FormRowTest, ARuleClosesTheRowOnlyWithItsDividerAndAPressTintsItAll) {
  for (const bool divider : {true, false}) {
    ui::testkit::ViewFixture f;
    int opened = 0;
    ui::Harness h = f.show(ui::View(MVFormRow{.icon = MVChallengeIcon::calendar,
                                              .label = "Starts",
                                              .value = std::string(60, 'v'),
                                              .divider = divider,
                                              .action = [&] { ++opened; }})
                               .accessibilityIdentifier("row"),
                           {.size = {320, 200}});
    const ui::Rect row = h.get(Query::testId("row")).frame();
    // The same 66 with and without the divider: the rule adds nothing to the row's height.
    EXPECT_EQ(row.height, 66);
    // Sixty letters without a break must still stay on one line rather than make the row taller.
    EXPECT_EQ(h.get(Query::text(std::string(60, 'v'))).linesShown().size(), 1u);
    const auto fills = testing::drawnFills(h);
    EXPECT_EQ(testing::countHex(fills, "#E8E6F0"), divider ? 2u : 1u);  // the tile, and the rule
    h.press(Query::testId("row"));
    f.clock.advance(0.2);
    h.update();
    bool tinted = false;
    // The tint has the colour of the tile and the rule, so only a fill with exactly the row's
    // bounds proves that the whole row is tinted.
    for (const auto& d : testing::drawnFills(h)) tinted |= d.bounds == row && d.hex == "#E8E6F0";
    EXPECT_TRUE(tinted);
    h.release(Query::testId("row"));
    h.tap(Query::testId("row"));
    // Press, release and tap together must open the row once.
    EXPECT_EQ(opened, 1);
  }
}

TEST(PickRowTest, ALongTitleWrapsAndTheChosenMarkKeepsItsWord) {
  ui::testkit::ViewFixture f;
  const std::string title(80, 't');
  ui::Harness h = f.show(MVPickRow{.icon = MVChallengeIcon::users,
                                   .title = title,
                                   .action = [] {},
                                   .trail = MVPickChosen{.value = "Chosen"}},
                         {.size = {320, 300}});
  // The title has no spaces, so it has to break inside the word, while the mark beside it must
  // keep its single line.
  EXPECT_GT(h.get(Query::text(title)).linesShown().size(), 1u);
  EXPECT_EQ(h.get(Query::text("Chosen")).linesShown(), std::vector<std::string>{"Chosen"});
  EXPECT_EQ(h.get(Query::text("Chosen")).textColor()->hex(), "#5640C2");
  // Title and mark are read as one element, not two.
  EXPECT_EQ(h.accessibilityTree().children.size(), 1u);
}

TEST(Day1StripTest, AnotherCellTicksAndReportsTheChosenOneReportsQuietly) {
  ui::testkit::ViewFixture f;
  std::vector<int> picked;
  ui::Harness h = f.show(MVDay1Strip{.days = {{"Mon", "3", "Monday"}, {"Tue", "4", "Tuesday"}},
                                     .selected = 0,
                                     .onPick = [&](int i) { picked.push_back(i); }},
                         {.size = {320, 200}});
  EXPECT_TRUE(h.get(Query::label("Monday")).element().hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_FALSE(h.get(Query::label("Tuesday")).element().hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_EQ(h.get(Query::text("3")).textColor()->hex(), "#1B1433");
  // Tapping the chosen day plays nothing but still reports: the 0 in the picked list below comes
  // from this tap.
  h.tap(Query::label("Monday"));
  EXPECT_TRUE(f.haptics.played.empty());
  h.tap(Query::label("Tuesday"));
  EXPECT_EQ(picked, (std::vector<int>{0, 1}));
  EXPECT_EQ(f.haptics.played.size(), 1u);
  // An index past the last day selects no cell. No onPick is given here, and none is needed to
  // show the strip.
  ui::Harness none =
      f.show(MVDay1Strip{.days = {{"Mon", "3", "Monday"}}, .selected = 7}, {.size = {320, 200}});
  EXPECT_FALSE(
      none.get(Query::label("Monday")).element().hasTrait(ui::AccessibilityTrait::selected));
}

TEST(StepStripTest, ADisabledKeyNeverCallsItsActionAndTheNumberStandsOutOnce) {
  ui::testkit::ViewFixture f;
  int fewer = 0, more = 0;
  ui::Harness h =
      f.show(MVStepStrip{.fewer = {"Fewer", false, [&] { ++fewer; }},
                         .more = {"More", true, [&] { ++more; }},
                         .value = MVStepStripText{.text = "3 of 3 seeds", .number = "3"}},
             {.size = {320, 200}});
  // Activated although disabled; its counter must stay at 0 while the other key's reaches 1.
  h.activate(Query::label("Fewer"));
  h.activate(Query::label("More"));
  EXPECT_EQ(fewer, 0);
  EXPECT_EQ(more, 1);
  // Found by the whole sentence, so it is read as one text even though its number is drawn in a
  // larger font.
  const ui::AccessibilityElement& text = h.get(Query::label("3 of 3 seeds")).element();
  EXPECT_TRUE(text.hasTrait(ui::AccessibilityTrait::updatesFrequently));
  std::vector<double> sizes;
  // Gathers the font size of every run in the display list, because the larger number is a run
  // within a line and not a text of its own.
  for (const auto& item : h.displayList())
    if (const auto* t = std::get_if<ui::TextItem>(&item.content))
      for (const auto& line : t->lines)
        for (const auto& run : line.runs)
          if (run.font) sizes.push_back(run.font->size);
  // The digit 3 occurs twice in "3 of 3 seeds", but just one run may have the large size of 22.
  EXPECT_EQ(std::count(sizes.begin(), sizes.end(), 22.0), 1);
}

}  // namespace
}  // namespace MarvaneChallengeCards
