// The finished challenge's row with its three leads, and the flag badge.

#include <gtest/gtest.h>

#include "agent/screens/challenge_cards/challenge_finished_row.hpp"
#include "agent/screens/challenge_cards/flag_badge.hpp"
#include "agent/screens/challenge_cards/tests/drawn_items.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengeCards {
namespace {

using MarvaneDesign::MVBadgeRarity;
using ui::Query;

// Shows a finished challenge's row and its day-count badge in a test window, then judges them by
// what was drawn, what assistive technologies are told and how often the action ran. `finished`
// builds the row around a caller's counter, and taps through the harness reach that counter by raw
// pointer, so it must outlive the shown row. The ember images come from a recording environment,
// which lets a test read back the names that were requested. Expectations on drawn items depend on
// paint order, so `fills[0]` means whatever the row paints first.
TEST(FlagBadgeTest, TheMetalRisesWithTheDays) {
  struct Case {
    long long days;
    MVBadgeRarity rarity;
  };
  // The days come in pairs on either side of a band's edge, 7 and 8, 30 and 31, 90 and 91, so an
  // edge moved by one day fails. A negative count falls in the lowest band.
  for (const Case c :
       {Case{-3, MVBadgeRarity::standard}, Case{7, MVBadgeRarity::standard},
        Case{8, MVBadgeRarity::rare}, Case{30, MVBadgeRarity::rare}, Case{31, MVBadgeRarity::epic},
        Case{90, MVBadgeRarity::epic}, Case{91, MVBadgeRarity::legendary}})
    EXPECT_EQ(MVFlagBadge::rarity(c.days), c.rarity) << c.days;
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVFlagBadge{.days = 365, .size = 84}, {.size = {200, 200}});
  // The badge gives assistive technologies nothing, so its number is not read out.
  EXPECT_TRUE(h.accessibilityTree().children.empty());
  std::size_t digits = 0;
  // The first line must equal the whole number, so "365" broken over two lines would count
  // nothing. The emptiness check comes first because a text item may hold no lines.
  for (const auto& item : h.displayList())
    if (const auto* t = std::get_if<ui::TextItem>(&item.content))
      digits += !t->lines.empty() && t->lines[0].text == "365";
  EXPECT_GT(digits, 0u);
}

MVChallengeFinishedRow finished(MVFinishedLead lead, int* opened) {
  return {.lead = lead,
          .name = "Evenings off",
          .line = "Best run 40 days",
          .trail = ui::View(ui::Color::clear()).frame(20, 20),
          .action = [opened] { ++*opened; }};
}

TEST(ChallengeFinishedRowTest, TheLeadTellsHowItWent) {
  struct Case {
    MVFinishedLead lead;
    ui::ColorScheme scheme;
    const char* tile;    // the tile's first fill
    const char* stroke;  // the glyph's colour, when there is one
    std::size_t images;
  };
  // The trophy keeps its tile and glyph colours in both appearances, which is why it is listed
  // twice. A best run is told by one image, the other two leads by a stroked glyph and no image.
  const Case cases[] = {
      {MVFinishedLead::best(40), ui::ColorScheme::light, "#E4F4C8", "", 1},
      {MVFinishedLead::best(0), ui::ColorScheme::dark, "#2A3A1A", "", 1},
      {MVFinishedLead::trophy(), ui::ColorScheme::light, "#00000024", "#19171F", 0},
      {MVFinishedLead::trophy(), ui::ColorScheme::dark, "#00000024", "#19171F", 0},
      {MVFinishedLead::ended(), ui::ColorScheme::dark, "#202023", "#A6A2B3", 0},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    int opened = 0;
    const testing::EmberStills stills;
    ui::Harness h =
        f.show(finished(c.lead, &opened),
               {.size = {340, 200}, .appearance = c.scheme, .environment = stills.environment()});
    const auto fills = testing::drawnFills(h);
    // Stops the test here, since the next lines index the first fill.
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0].hex, c.tile);
    EXPECT_EQ(fills[0].bounds.width, 44);
    EXPECT_EQ(testing::imageCount(h), c.images);
    const auto strokes = testing::drawnStrokes(h);
    // An empty string means that no stroke is expected by colour; such a case does not claim that
    // nothing is stroked.
    if (*c.stroke) {
      ASSERT_FALSE(strokes.empty());
      EXPECT_EQ(strokes[0].hex, c.stroke);
    }
  }
  // The ember of the best run's stage: 40 days is a blaze, 0 a spark.
  const testing::EmberStills stills;
  // Both rows are shown with the same `stills`, so its list holds the names in order: the first
  // comes from 40 days, the last from 0. At least two are required, not exactly two, so a repeated
  // request does no harm.
  ui::testkit::ViewFixture f;
  int opened = 0;
  for (const long long days : {40LL, 0LL})
    f.show(finished(MVFinishedLead::best(days), &opened),
           {.size = {340, 200}, .environment = stills.environment()});
  ASSERT_GE(stills.asked->size(), 2u);
  EXPECT_EQ(stills.asked->front(), "EmberStage4");
  EXPECT_EQ(stills.asked->back(), "EmberStage0");
  // Leads compare by value, and the days count: two best runs differ when their lengths do.
  EXPECT_EQ(MVFinishedLead::best(3), MVFinishedLead::best(3));
  EXPECT_NE(MVFinishedLead::best(3), MVFinishedLead::best(4));
  EXPECT_NE(MVFinishedLead::trophy(), MVFinishedLead::ended());
}

TEST(ChallengeFinishedRowTest, TheWholePaddedRowIsOneButtonReadAsItsTexts) {
  ui::testkit::ViewFixture f;
  int opened = 0;
  ui::Harness h =
      f.show(ui::View(finished(MVFinishedLead::ended(), &opened)).accessibilityIdentifier("row"),
             {.size = {340, 200}});
  const ui::Rect row = h.get(Query::testId("row")).frame();
  EXPECT_EQ(row.height, 44 + 24);
  const auto& tree = h.accessibilityTree();
  // The lead, both texts and the trail merge into a single element.
  ASSERT_EQ(tree.children.size(), 1u);
  EXPECT_NE(tree.children[0].label.find("Evenings off"), std::string::npos);
  EXPECT_NE(tree.children[0].label.find("Best run 40 days"), std::string::npos);
  EXPECT_TRUE(tree.children[0].hasTrait(ui::AccessibilityTrait::button));
  // A tap in the blank between the name and the trail, and one in the top padding.
  for (const ui::Point at : {ui::Point{250, row.height / 2}, ui::Point{100, 4}}) {
    // Points are in window coordinates and hit because the row stands at the window's top: 34 is
    // the middle of its 68.
    h.input().pointerDown(at, 0);
    h.input().pointerUp(at, 0.05);
    h.update();
  }
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(f.haptics.played.size(), 2u);
}

}  // namespace
}  // namespace MarvaneChallengeCards
