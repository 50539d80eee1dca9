// The status strip of the desktop challenge page, its big numbers and its pill.

#include "agent/screens/challenge_page/wide_challenge_status.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/challenge_page/wide_big_stat.hpp"
#include "agent/screens/challenge_page/wide_status_pill.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

using namespace MarvaneDesign;
using ui::Query;

// The lead is a clear box of 20 × 20, so a stat's width can be worked out by hand: the lead, a gap
// of 12, then the wider of value and line.
ui::View stat(std::optional<std::string> value, const char* line) {
  return MVWideBigStat{
      .value = std::move(value), .line = line, .lead = ui::View(ui::Color::clear()).frame(20, 20)};
}

// The pill carries an identifier because the strip holds it once in each of its two forms, and the
// tests pick one by index.
MVWideChallengeStatus strip() {
  return {.stats = {stat("12", "days"), stat("3", "seeds")},
          .trailing =
              ui::View(MVWideStatusPill{.text = "On track", .tone = MVWideStatusPill::Tone::leaf})
                  .accessibilityIdentifier("pill")};
}

TEST(WideChallengeStatusTest, OneRowWhileItFitsElseTheStatsOverThePill) {
  // The stats: 20 + 12 + max(2 × 20, 4 × 7) = 72 and 20 + 12 + max(20, 5 × 7) = 67 wide; the
  // pill 16 + 8 × 7.5 + 16 = 92. In a row: 72 + 44 + 67 + 44 + 24 + 44 + 92 = 387.
  struct Case {
    double width;
    bool row;
  };
  // 387 is the exact width of the row with its gaps, so it still fits, and one point less must
  // switch to the stacked form. The other two widths lie well to either side.
  for (const Case& c : {Case{600, true}, Case{387, true}, Case{386, false}, Case{250, false}}) {
    SCOPED_TRACE(c.width);
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(strip(), {.size = {c.width, 400}});
    // Both forms are built; the one not chosen is never placed. The row is the first.
    const std::size_t form = c.row ? 0 : 1;
    const ui::Rect pill = h.get(Query::testId("pill", form)).frame();
    const ui::Rect seeds = h.get(Query::text("seeds", form)).frame();
    const ui::Rect days = h.get(Query::text("days", form)).frame();
    EXPECT_EQ(pill.width, 92);
    if (c.row) {
      // The pill is flush with the right edge. At 600 the spare 213 points therefore go between
      // the stats and the pill; the distance between the stats stays the same.
      EXPECT_EQ(pill.maxX(), c.width);
      EXPECT_EQ(seeds.x - days.x, 72 + 44);
    } else {
      // Stacked, the pill moves to the left edge, 18 below the stats. The stats also stand closer,
      // with a gap of 36 in place of 44, so their distance here is 72 + 36 = 108 and not 116.
      EXPECT_EQ(pill.x, 0);
      EXPECT_GT(pill.y, seeds.maxY());
      EXPECT_EQ(pill.y - seeds.maxY(), 18);
      EXPECT_EQ(seeds.x - days.x, 72 + 36);
    }
  }
}

TEST(WideBigStatTest, ABlankValueKeepsItsLineAndOnlyTheNumberTakesTheInk) {
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    // The second stat is given no value. It draws a single space instead, which keeps the height
    // of the number line; without it "seeds" would move up and no longer share a line with "days".
    // Top alignment makes such a shift show.
    ui::Harness h = f.show(ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 0},
                                      {stat("12", "days"), MVWideBigStat{.line = "seeds",
                                                                         .ink = MVColor::leafInk,
                                                                         .lead = ui::EmptyView()}}),
                           {.size = {400, 200}, .appearance = scheme});
    EXPECT_EQ(h.get(Query::text("days")).frame().y, h.get(Query::text("seeds")).frame().y);
    EXPECT_DOUBLE_EQ(h.get(Query::text("12")).font()->size, 40);
    EXPECT_EQ(*h.get(Query::text("12")).textColor(), MVColor::text.resolve(scheme));
    // The blank is found by its one space and still takes the given ink. The line below it stays
    // in the quiet colour, so the ink reaches the number alone; a stat without an ink uses the
    // normal text colour.
    EXPECT_EQ(*h.get(Query::text(" ")).textColor(), MVColor::leafInk.resolve(scheme));
    EXPECT_EQ(*h.get(Query::text("seeds")).textColor(), MVColor::text3.resolve(scheme));
    ASSERT_EQ(h.accessibilityTree().children.size(), 2u);
    // A stat is read as one element, value first and then its line.
    EXPECT_EQ(h.accessibilityTree().children[0].label, "12, days");
  }
}

TEST(WideStatusPillTest, EachToneFillsItsCapsuleAndInksItsWordFortyHigh) {
  struct Case {
    MVWideStatusPill::Tone tone;
    ui::Color fill;
    ui::Color ink;
  };
  // The brand tone takes its word's colour from the general ink token, while leaf and sun have
  // inks of their own.
  for (const Case& c : {Case{MVWideStatusPill::Tone::leaf, MVColor::leafTint, MVColor::leafInk},
                        Case{MVWideStatusPill::Tone::sun, MVColor::sunTint, MVColor::sunInk},
                        Case{MVWideStatusPill::Tone::brand, MVColor::brandTint, MVColor::ink}})
    for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark})
      for (const bool glyph : {false, true}) {
        ui::testkit::ViewFixture f;
        MVWideStatusPill pill{.text = "Ahead", .tone = c.tone};
        if (glyph) pill.icon = MVChallengeIcon::check;
        ui::Harness h = f.show(ui::View(pill).accessibilityIdentifier("pill"),
                               {.size = {300, 100}, .appearance = scheme});
        const ui::Rect frame = h.get(Query::testId("pill")).frame();
        EXPECT_EQ(frame.height, 40);
        // Five letters at 7.5 and 16 on each side give 69.5. A glyph adds its 17 and a gap of 8,
        // which makes 94.5. Without a glyph the gap must go as well, or the word would sit off
        // centre. The height is 40 either way.
        EXPECT_EQ(frame.width, 16 + (glyph ? 17 + 8 : 0) + 5 * 7.5 + 16);
        EXPECT_EQ(*h.get(Query::testId("pill")).fillColor(), c.fill.resolve(scheme));
        EXPECT_EQ(*h.get(Query::text("Ahead")).textColor(), c.ink.resolve(scheme));
      }
}

}  // namespace
}  // namespace MarvaneChallengePage
