// The page's strip, climb chip, crowd card, row card, moment banner and invite card.

#include <gtest/gtest.h>

#include <limits>

#include "agent/kit/design/tokens/challenge_colors.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/challenge_page/climb_chip.hpp"
#include "agent/screens/challenge_page/crowd_card.hpp"
#include "agent/screens/challenge_page/invite_card.hpp"
#include "agent/screens/challenge_page/moment_banner.hpp"
#include "agent/screens/challenge_page/offline_strip.hpp"
#include "agent/screens/challenge_page/row_card.hpp"
#include "agent/screens/challenge_page/tests/challenge_page_probe.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

using namespace MarvaneDesign;
using ui::Query;

// Checks the small cards and strips of the page one by one. The climb chip's scale and opacity are
// plain functions of its pop and are compared with a table; the others are shown at a fixed size
// and read back through their colours, line counts, frames and accessibility elements. Long
// unbroken words force wrapping, so that the strip and the invite card have to grow.
TEST(ClimbChipTest, ThePopScalesWithTheBackCurveAndFadesInOverTheFirstThird) {
  struct Case {
    double pop;
    double scale;
    double opacity;
  };
  // The scales fit 1 + 4.34(p − 1)³ + 3.34(p − 1)²: at 0.5 that is 1 − 0.5425 + 0.835 = 1.2925,
  // past full size before it settles at 1. Opacity is three times the pop, capped at 1, so 0.2
  // gives 0.6. A pop below 0 counts as 0, one above 1 as 1, and NaN shows the finished chip rather
  // than hiding it.
  for (const Case& c : {Case{0, 0, 0}, Case{-1, 0, 0}, Case{0.1, 0.5415, 0.3},
                        Case{0.2, 0.9155, 0.6}, Case{0.5, 1.2925, 1}, Case{1, 1, 1}, Case{4, 1, 1},
                        Case{std::numeric_limits<double>::quiet_NaN(), 1, 1}}) {
    const MVClimbChip chip{.places = 3, .pop = c.pop};
    // The table's scales are rounded to four places, hence the wider tolerance than for opacity.
    EXPECT_NEAR(chip.scale(), c.scale, 5e-4) << c.pop;
    EXPECT_NEAR(chip.opacity(), c.opacity, 1e-9) << c.pop;
  }
  // Zero and negative places are drawn as the bare number, minus sign included, and the chip adds
  // nothing to the accessibility tree.
  for (const int places : {0, -2, 14}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVClimbChip{.places = places, .pop = 1});
    EXPECT_EQ(h.count(Query::text(std::to_string(places))), 1u);
    EXPECT_TRUE(h.accessibilityTree().children.empty());
  }
}

TEST(OfflineStripTest, TheWarmStripWrapsItsWordsAndReadsAsOne) {
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    // Ninety letters without a space cannot fit in 300, so the strip has to break inside the word
    // to show them.
    const std::string words(90, 'w');
    ui::Harness h = f.show(ui::View(MVOfflineStrip{.text = words}).accessibilityIdentifier("strip"),
                           {.size = {300, 200}, .appearance = scheme});
    EXPECT_GT(h.get(Query::text(words)).linesShown().size(), 1u);
    EXPECT_EQ(*h.get(Query::text(words)).textColor(), MVColor::sunInk.resolve(scheme));
    EXPECT_EQ(*h.get(Query::testId("strip")).fillColor(), MVColor::sunTint.resolve(scheme));
    EXPECT_EQ(h.get(Query::testId("strip")).frame().width, 300);
    EXPECT_EQ(h.accessibilityTree().children.size(), 1u);
  }
}

TEST(CrowdCardTest, TheHeadingTheBarAndTheOptionalLineReadAsOne) {
  for (const bool line : {false, true}) {
    ui::testkit::ViewFixture f;
    MVCrowdCard card{.title = "24 people", .standing = 18, .seeds = 2, .quiet = 4};
    if (line) card.line = "Most are standing.";
    ui::Harness h = f.show(card, {.size = {360, 300}});
    EXPECT_EQ(h.count(Query::text("Most are standing.")), line ? 1u : 0u);
    EXPECT_TRUE(probe::filled(h, "#7DB82F"));
    ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
    // rfind with position 0 can match only at the start, so this asks whether the label begins
    // with the title; what follows it is left open.
    EXPECT_EQ(h.accessibilityTree().children[0].label.rfind("24 people", 0), 0u);
  }
}

TEST(RowCardTest, TheWholeRaisedCardTakesTheTap) {
  ui::testkit::ViewFixture f;
  int taps = 0;
  ui::Harness h = f.show(MVRowCard{.title = "How seeds work", .sub = "", .action = [&] { ++taps; }},
                         {.size = {360, 200}});
  // The press lands near the card's corner, away from the words, so the action runs only if the
  // whole card is the target.
  h.input().pointerDown({5, 5}, 0);
  h.input().pointerUp({5, 5}, 0);
  h.update();
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(h.count(Query::text("")), 1u);  // the empty second line keeps its place
  // The line colour among the fills is what shows the card as raised.
  EXPECT_TRUE(probe::filled(h, MVColor::line.resolve(ui::ColorScheme::light).hex()));
  EXPECT_TRUE(h.accessibilityTree().children[0].hasTrait(ui::AccessibilityTrait::button));
}

TEST(MomentBannerTest, TheEyebrowIsInCapitalsAndTheTitleAHeader) {
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(MVMomentBanner{.eyebrow = "day 12", .title = "Twelve", .line = "Keep going."},
             {.size = {300, 300}});
  // The query uses the eyebrow as it was passed in; only the drawn line is in capitals.
  EXPECT_EQ(h.get(Query::text("day 12")).linesShown(), std::vector<std::string>{"DAY 12"});
  EXPECT_TRUE(h.get(Query::text("Twelve")).element().hasTrait(ui::AccessibilityTrait::header));
  EXPECT_EQ(*h.get(Query::text("day 12")).textColor(),
            MVColor::ink.resolve(ui::ColorScheme::light));
}

TEST(InviteCardTest, AWashedCardOnItsLipThatGrowsWithItsNote) {
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    const std::string note(200, 'n');
    ui::Harness h = f.show(ui::View(MVInviteCard{.title = "Invite friends",
                                                 .right = "2 of 8",
                                                 .note = note,
                                                 .code = ui::Text("ABC123"),
                                                 .action = ui::Text("Share")})
                               .accessibilityIdentifier("card"),
                           {.size = {360, 400}, .appearance = scheme});
    const std::vector<std::string> fills = probe::fills(h);
    // The next two checks index the list, so the test stops here if there are fewer than two
    // fills.
    ASSERT_GE(fills.size(), 2u);
    // Fills come in drawing order: the edge goes down first and the wash is painted over it, which
    // leaves the edge visible as the lip.
    EXPECT_EQ(fills[0], MVChallengeInk::cardEdge.resolve(scheme).hex());
    EXPECT_EQ(fills[1], MVChallengeInk::cardWash.resolve(scheme).hex());
    EXPECT_GT(h.get(Query::text(note)).linesShown().size(), 1u);
    EXPECT_EQ(h.get(Query::text("2 of 8")).linesShown().size(), 1u);
    // The right-hand text stays on one line and ends at 344, which is 16 inside the card.
    EXPECT_EQ(h.get(Query::text("2 of 8")).frame().maxX(), 360 - 16);
    EXPECT_TRUE(
        h.get(Query::text("Invite friends")).element().hasTrait(ui::AccessibilityTrait::header));
    // The note sits 16 above the card's bottom, which stands 4 above the frame's for the lip.
    EXPECT_EQ(h.get(Query::testId("card")).frame().maxY() - h.get(Query::text(note)).frame().maxY(),
              16 + 4);
  }
}

}  // namespace
}  // namespace MarvaneChallengePage
