/*
 * Checks the garden page's smaller text views: where their words stand, their colour and font
 * size, and what accessibility reads. Most tests pass a view through shown, which fixes the width
 * and lets the height follow, then query the harness by drawn text or by label. The two kinds of
 * query are kept apart because a view can draw several texts and still be read as one element. The
 * last test covers sizes that cannot be used as given.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "agent/screens/garden/garden_caption.hpp"
#include "agent/screens/garden/garden_foot.hpp"
#include "agent/screens/garden/garden_here.hpp"
#include "agent/screens/garden/garden_label.hpp"
#include "agent/screens/garden/garden_lead.hpp"
#include "agent/screens/garden/garden_message.hpp"
#include "agent/screens/garden/garden_seeds.hpp"
#include "agent/screens/garden/pot_sheet_head.hpp"
#include "agent/screens/garden/stage_sheet_head.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneGarden {
namespace {

using MarvaneDesign::MVPlantStage;

// Fixes the width at 300 and leaves the height free, inside a space 500 high. The fixture stays
// with the caller, so a test can show several views through the same one.
ui::Harness shown(ui::testkit::ViewFixture& f, ui::View v,
                  ui::ColorScheme scheme = ui::ColorScheme::light) {
  return f.show(v.frame(300, std::nullopt), {.size = {300, 500}, .appearance = scheme});
}

// Trailing alignment still gives x = 0: it arranges lines within the block, and a block of one
// short line is only as wide as its words. Centring moves the block itself, to (300 - 30) / 2 =
// 135.
TEST(GardenLead, AlignsItsLinesButKeepsTheBlockAtTheLeadingEdgeUnlessCentred) {
  struct Case {
    ui::TextAlignment alignment;
    double x;  // "Grow" is 30 points wide at 15 points
  };
  const Case cases[] = {{ui::TextAlignment::leading, 0},
                        {ui::TextAlignment::trailing, 0},
                        {ui::TextAlignment::center, (300 - 30) / 2.0}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = shown(f, MVGardenLead{.text = "Grow", .alignment = c.alignment});
    EXPECT_NEAR(h.get(ui::Query::text("Grow")).frame().x, c.x, 1e-9);
  }
}

// The colour depends on both ahead and the scheme, so the four combinations are listed; the size
// stays 14 in each of them.
TEST(GardenCaption, TakesInkForWhatIsAheadAndLeafForWhatIsReached) {
  struct Case {
    bool ahead;
    ui::ColorScheme scheme;
    const char* colour;
  };
  const Case cases[] = {{true, ui::ColorScheme::light, "#5640C2"},
                        {false, ui::ColorScheme::light, "#3F6B0E"},
                        {true, ui::ColorScheme::dark, "#C8BBFF"},
                        {false, ui::ColorScheme::dark, "#C4F28C"}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        shown(f, MVGardenCaption{.text = "Nine days to bloom", .ahead = c.ahead}, c.scheme);
    const auto caption = h.get(ui::Query::text("Nine days to bloom"));
    EXPECT_EQ(caption.textColor()->hex(), c.colour);
    EXPECT_EQ(caption.font()->size, 14);
  }
}

// The button needs its words and an action together. The symbol belongs to the button, so a
// systemImage given without a button draws nothing, as the last two cases show. The title is a
// header in every case.
TEST(GardenMessage, ShowsItsButtonOnlyWithWordsAndAnAction) {
  struct Case {
    std::optional<std::string> button, symbol;
    bool action;
    std::size_t buttons, symbols;
  };
  const Case cases[] = {{"Start", std::nullopt, true, 1, 0},
                        {"Start", "leaf.fill", true, 1, 1},
                        {"Start", "leaf.fill", false, 0, 0},
                        {std::nullopt, "leaf.fill", true, 0, 0}};
  for (const Case& c : cases) {
    int taps = 0;
    MVGardenMessage message{.title = "Nothing planted yet",
                            .line = "Your first day plants a seed.",
                            .size = 24,
                            .spacing = 12,
                            .button = c.button,
                            .systemImage = c.symbol,
                            .art = ui::Text("art")};
    // The action is left unset unless the case asks for it, since having one is part of what
    // decides whether the button appears.
    if (c.action) message.action = [&] { ++taps; };
    ui::testkit::ViewFixture f;
    ui::Harness h = shown(f, message);
    EXPECT_EQ(h.count(ui::Query::label("Start")), c.buttons);
    EXPECT_EQ(h.count(ui::Query::kind("symbol")), c.symbols);
    EXPECT_TRUE(h.get(ui::Query::label("Nothing planted yet"))
                    .element()
                    .hasTrait(ui::AccessibilityTrait::header));
    // A tap is tried only where a button is expected; the other cases have already shown that
    // there is none.
    if (c.buttons) {
      EXPECT_TRUE(h.tap(ui::Query::label("Start")));
      EXPECT_EQ(taps, 1);
    }
  }
}

// The count stays on one line whatever its length, while the line below it wraps and makes the
// head taller. The header trait is on the count, not on the name, so that is where heading
// navigation stops.
TEST(PotSheetHead, KeepsItsCountOnOneLineAndGrowsWithItsLine) {
  ui::testkit::ViewFixture f;
  // 200 letters cannot fit in 300 points, and with no spaces among them the text has to break
  // inside the word.
  const std::string longLine(200, 'x');
  ui::Harness h = shown(f, ui::View(MVPotSheetHead{.name = "Best stretch",
                                                   .days = "1,234 days clean and counting",
                                                   .dates = "March 2 to April 4",
                                                   .line = longLine})
                               .accessibilityIdentifier("head"));
  EXPECT_EQ(h.get(ui::Query::text("1,234 days clean and counting")).linesShown().size(), 1U);
  EXPECT_GT(h.get(ui::Query::text(longLine)).linesShown().size(), 1U);
  EXPECT_TRUE(h.get(ui::Query::label("1,234 days clean and counting"))
                  .element()
                  .hasTrait(ui::AccessibilityTrait::header));
}

// The label joins the title, what is ahead and the odds with commas, in that order. Missing odds
// leave no comma behind. The words are still drawn as separate texts, which is why the odds can be
// counted by text although the element has no children.
TEST(GardenHere, IsReadAsOneElementOfItsWords) {
  for (const bool withOdds : {false, true}) {
    ui::testkit::ViewFixture f;
    MVGardenHere here{.stage = MVPlantStage::bud, .title = "A bud", .ahead = "9 days to bloom"};
    if (withOdds) here.odds = "Most buds bloom";
    ui::Harness h = shown(f, here);
    const std::string label =
        withOdds ? "A bud, 9 days to bloom, Most buds bloom" : "A bud, 9 days to bloom";
    EXPECT_TRUE(h.get(ui::Query::label(label)).element().children.empty());
    EXPECT_EQ(h.count(ui::Query::text("Most buds bloom")), withOdds ? 1U : 0U);
  }
}

// One fixture serves four harnesses here, each with its own view. The label is shown without the
// fixed width of shown, and its words start 2 points in.
TEST(GardenPageTexts, LabelSeedsFootAndStageHeadSetTheirWords) {
  ui::testkit::ViewFixture f;
  ui::Harness label = f.show(MVGardenLabel{.text = "Your pots"}, {.size = {300, 100}});
  EXPECT_TRUE(
      label.get(ui::Query::label("Your pots")).element().hasTrait(ui::AccessibilityTrait::header));
  EXPECT_EQ(label.get(ui::Query::text("Your pots")).frame().x, 2);
  ui::Harness seeds = shown(f, MVGardenSeeds{.text = "3 seeds wait"});
  // The words come after an inset of 4, something 30 wide and a gap of 10, so they start at 44.
  EXPECT_EQ(seeds.get(ui::Query::text("3 seeds wait")).frame().x, 4 + 30 + 10);
  ui::Harness foot = shown(f, MVGardenFoot{.text = "One stage at a time"});
  EXPECT_EQ(foot.get(ui::Query::text("One stage at a time")).textColor()->hex(), "#565266");
  ui::Harness head = shown(
      f, MVStageSheetHead{.stage = MVPlantStage::bloom, .name = "Bloom", .range = "Days 30 to 59"});
  EXPECT_TRUE(
      head.get(ui::Query::label("Bloom")).element().hasTrait(ui::AccessibilityTrait::header));
  EXPECT_EQ(head.get(ui::Query::text("Days 30 to 59")).font()->size, 15);
}

}  // namespace
}  // namespace MarvaneGarden

namespace MarvaneGarden {
namespace {

// A NaN size falls back to 24 and a spacing of -4 to 12, so a negative number is refused as well
// as one that is no number.
TEST(GardenPageTexts, SizesThatAreNoNumberFallBackToTheUsualOnes) {
  ui::testkit::ViewFixture f;
  ui::Harness message = shown(
      f,
      MVGardenMessage{
          .title = "T", .line = "L", .size = std::nan(""), .spacing = -4, .art = ui::Text("art")});
  EXPECT_EQ(message.get(ui::Query::text("T")).font()->size, 24);
  const ui::Rect art = message.get(ui::Query::text("art")).frame();
  // The art's lower edge plus 12 is where the title must start; had the -4 been used, the title
  // would overlap the art.
  EXPECT_NEAR(message.get(ui::Query::text("T")).frame().y, art.y + art.height + 12, 1e-9);
}

}  // namespace
}  // namespace MarvaneGarden
