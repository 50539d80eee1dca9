// The parts the faces are made of: the chip's lip, the band's two sizes and its inks, the
// progress bar's fill (NaN and the ends included), the live clock's span, the glyphs' grid, the
// discreet face's takeovers, and the title and sub's type.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "agent/kit/design/tokens/widget_colors.hpp"
#include "agent/screens/widgets/discreet_days.hpp"
#include "agent/screens/widgets/live_clock.hpp"
#include "agent/screens/widgets/widget_band.hpp"
#include "agent/screens/widgets/widget_chip.hpp"
#include "agent/screens/widgets/widget_glyph.hpp"
#include "agent/screens/widgets/widget_progress.hpp"
#include "agent/screens/widgets/widget_sub.hpp"
#include "agent/screens/widgets/widget_title.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWidgets {
namespace {

using namespace MarvaneCore;
using ui::Query;
using Tone = MVWidgetChip::Tone;

// A NaN fails every comparison, so the code under test has to catch it apart from its ordinary
// limits.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct WidgetPartsTest : ::testing::Test {
  ui::testkit::ViewFixture f;
};

TEST_F(WidgetPartsTest, AChipStandsOnAThreePointLipExceptAtNight) {
  struct Row {
    Tone tone;
    const char* face;
    std::optional<std::string> lip;
  };
  // An empty lip stands for the flat night chip, whose face takes the full height.
  const std::vector<Row> rows{{Tone::grape, "#8250E6", "#6A3CCB"},
                              {Tone::coral, "#D93A42", "#B42A31"},
                              {Tone::sun, "#FFC53D", "#E0A21A"},
                              {Tone::night, "#251D57", std::nullopt}};
  for (const auto& row : rows) {
    ui::Harness h = f.show(MVWidgetChip{.text = "Strict", .tone = row.tone, .height = 26});
    const ui::Rect face = h.get(Query::testId("widget.chip.face")).frame();
    const ui::Rect lip = h.get(Query::testId("widget.chip.lip")).frame();
    EXPECT_EQ(h.get(Query::testId("widget.chip.face")).fillColor()->hex(), row.face);
    // The lip spans the whole chip, and the face covers all but its lowest 3 points: 26 - 3 = 23.
    // At night the lip's view is still there at full height, but the face hides it.
    EXPECT_EQ(lip.height, 26);
    EXPECT_EQ(face.height, row.lip ? 23 : 26);
    if (row.lip) {
      EXPECT_EQ(h.get(Query::testId("widget.chip.lip")).fillColor()->hex(), *row.lip);
    }
  }
}

TEST_F(WidgetPartsTest, AChipTallerThanThirtyPointsHasWiderSides) {
  // 30 still counts as low and 31 is the first whole height with wider sides. The sides are 12
  // each up to 30 (24 in all) and 14 each above (28), measured against the same text.
  ui::Harness low = f.show(MVWidgetChip{.text = "SOS", .tone = Tone::night, .height = 30});
  ui::Harness high = f.show(MVWidgetChip{.text = "SOS", .tone = Tone::night, .height = 31});
  const double text = low.get(Query::text("SOS")).frame().width;
  EXPECT_EQ(low.get(Query::testId("widget.chip.face")).frame().width, text + 24);
  EXPECT_EQ(high.get(Query::testId("widget.chip.face")).frame().width, text + 28);
}

TEST_F(WidgetPartsTest, ABandAboveFortyPointsHasTheLargerPieces) {
  struct Row {
    double height, leading, bar, flame;
  };
  // The limit is inclusive: 40 has the smaller pieces and 41 the larger ones. The margin, bar and
  // flame change together at that one step.
  for (const Row& row : {Row{40, 11, 7, 16}, Row{41, 14, 8, 22}}) {
    SCOPED_TRACE(row.height);
    ui::Harness h = f.show(MVWidgetBand{.line = "Glow in 3 days",
                                        .progress = 0.5,
                                        .next = EmberStage::glow,
                                        .height = row.height},
                           {.size = {300, 100}});
    EXPECT_EQ(h.get(Query::text("Glow in 3 days")).frame().x, row.leading);
    EXPECT_EQ(h.get(Query::testId("widget.band.progress")).frame().height, row.bar);
    EXPECT_EQ(h.get(Query::testId("widget.band.flame")).frame().width, row.flame);
    EXPECT_EQ(h.get(Query::testId("widget.band.fill")).frame().height, row.height);
  }
}

TEST_F(WidgetPartsTest, TheBandsInkFollowsTheSkyAndAMoonIsAlwaysGold) {
  // Night alone turns the band dark. Evening keeps the dark ink on a light fill, so the band's
  // split isn't simply day against evening and night.
  for (SkySlot sky : {SkySlot::morning, SkySlot::day, SkySlot::evening, SkySlot::night}) {
    SCOPED_TRACE(static_cast<int>(sky));
    // With neither progress nor a next stage given, the band has no bar and no flame, as the two
    // counts of 0 below confirm.
    ui::Harness h = f.show(MVWidgetBand{.line = "Sleep", .sky = sky, .icon = "moon.fill"});
    const bool night = sky == SkySlot::night;
    EXPECT_EQ(h.get(Query::text("Sleep")).textColor()->hex(), night ? "#FFFFFF" : "#1F1838");
    EXPECT_EQ(h.get(Query::testId("widget.band.fill")).fillColor()->hex(),
              night ? "#120E2EC7" : "#FFFFFFE0");
    EXPECT_EQ(h.count(Query::testId("widget.band.progress")), 0u);
    EXPECT_EQ(h.count(Query::testId("widget.band.flame")), 0u);
  }
  EXPECT_EQ(MarvaneDesign::MVWidgetColor::gold.resolve(ui::ColorScheme::light).hex(), "#FFC53D");
}

TEST_F(WidgetPartsTest, ProgressIsHeldToTheUnitAndAnyProgressShowsADot) {
  struct Row {
    double value, stored, fill;
  };
  // On a bar of 200, 0.5 fills 100. 0.01 would fill just 2 and is raised to 7, so that the
  // smallest progress can be seen, while 0 stays empty. NaN is stored as 0, and the infinities end
  // at 1 and 0 like other values out of range.
  const std::vector<Row> rows{{-0.5, 0, 0},  {0, 0, 0},    {0.01, 0.01, 7}, {0.5, 0.5, 100},
                              {1.5, 1, 200}, {kNaN, 0, 0}, {kInf, 1, 200},  {-kInf, 0, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    const MVWidgetProgress bar(row.value);
    EXPECT_EQ(bar.value(), row.stored);
    // The bar takes its width from the frame, so 200 makes the fills easy to work out.
    ui::Harness h = f.show(ui::View(bar).frame(200, 8));
    EXPECT_NEAR(h.get(Query::testId("widget.progress.fill")).frame().width, row.fill, 1e-9);
  }
}

TEST_F(WidgetPartsTest, TheLiveClockCountsUpForADayAndNoLonger) {
  const platform::Date from{1774785600.0};
  // A moment before the start, as after the clock is set back, shows 0 and not a negative time.
  EXPECT_EQ(MVLiveClock::shownSeconds(from, from.adding(-30)), 0);
  // 90 * 60 + 0.9 is 5400.9; the fraction is dropped, not rounded up.
  EXPECT_EQ(MVLiveClock::shownSeconds(from, from.adding(90 * 60 + 0.9)), 5400);
  // 200,000 seconds are more than two days, and the clock stops at one: 86,400.
  EXPECT_EQ(MVLiveClock::shownSeconds(from, from.adding(200'000)), 86'400);
  // A start that is NaN gives 0 as well, so the formatter gets a real number.
  EXPECT_EQ(MVLiveClock::shownSeconds(platform::Date(kNaN), from), 0);
  platform::text::Formatters formats;
  // 5400 seconds read as 1:30:00, hours first and without a leading zero.
  EXPECT_EQ(formats.positionalDuration(MVLiveClock::shownSeconds(from, from.adding(5400)), "en"),
            "1:30:00");
}

TEST_F(WidgetPartsTest, GlyphsSitOnATwentyFourUnitGridCentredInTheirBox) {
  for (auto kind :
       {MVWidgetGlyph::Kind::handHeart, MVWidgetGlyph::Kind::wind, MVWidgetGlyph::Kind::leaf}) {
    // The grid is scaled to the shorter side, 24, so one unit is one point here. The 24 points
    // left over are split, 12 on both sides, which keeps the glyph between x = 12 and x = 36.
    const ui::Rect bounds = MVWidgetGlyph::path(kind, {0, 0, 48, 24}).bounds();
    EXPECT_GE(bounds.x, 12);
    EXPECT_LE(bounds.maxX(), 36);
    // A box without width leaves no scale to draw at, and the path is empty.
    EXPECT_TRUE(MVWidgetGlyph::path(kind, {0, 0, 0, 24}).empty());
  }
  // The leaf reaches from (5, 19) to (19, 5) of the grid.
  const ui::Rect leaf = MVWidgetGlyph::path(MVWidgetGlyph::Kind::leaf, {0, 0, 48, 24}).bounds();
  EXPECT_NEAR(leaf.x, 12 + 5, 1e-9);
  EXPECT_NEAR(leaf.y, 5, 1e-9);
  // The line grows with the box: 28 gives 2.8, a tenth of the side.
  EXPECT_NEAR(MVWidgetGlyph::stroke({0, 0, 28, 28}).lineWidth, 2.8, 1e-9);
  EXPECT_EQ(MVWidgetGlyph::stroke({0, 0, 28, 28}).lineCap, ui::LineCap::round);
}

TEST_F(WidgetPartsTest, TheDiscreetFaceGivesWayToItsTakeovers) {
  const MVWidgetWords words({});
  struct Row {
    std::optional<WidgetTakeover> takeover;
    std::int64_t day;
    MVDiscreetDays::Shown shown;
  };
  // Zero takes the plural, and 1200 is written without a thousands separator. Lost is the one
  // takeover that keeps the number, 9, and sets the flag; out leaves the second line empty.
  const std::vector<Row> rows{
      {std::nullopt, 1, {"1", "day", false}},
      {std::nullopt, 0, {"0", "days", false}},
      {std::nullopt, 1200, {"1200", "days", false}},
      {WidgetTakeover::out, 9, {"Open to start", "", false}},
      {WidgetTakeover::off, 9, {"Off", "Tap to turn on", false}},
      {WidgetTakeover::lost, 9, {"9", "Tap to fix", true}},
  };
  for (const auto& row : rows) {
    WidgetModel model;
    model.takeover = row.takeover;
    model.day = row.day;
    EXPECT_EQ(MVDiscreetDays::shown(model, words), row.shown) << row.day;
  }
}

TEST_F(WidgetPartsTest, TheDiscreetFacesNumberStaysItsSizeUnderLargeText) {
  WidgetModel model;
  model.day = 42;
  model.takeover = WidgetTakeover::lost;
  // The number keeps 56 points at both scales, and the places below must hold at both too, so
  // larger text may not push the line out of its row.
  for (double scale : {1.0, 1.5}) {
    ui::Harness h =
        f.show(ui::View(MVDiscreetDays{.model = model, .words = MVWidgetWords({})}).frame(170, 170),
               {.textScale = scale});
    EXPECT_EQ(h.get(Query::text("42")).font()->size, 56);
    // The number stands on the foot of its 62-point box, 2 points over the line's row.
    const ui::Rect number = h.get(Query::text("42")).frame();
    const ui::Rect line = h.get(Query::text("Tap to fix")).frame();
    EXPECT_NEAR(number.maxY(), line.y - 2, 1e-9);
    // The line ends 18 above the foot of the 170-point face, and the number begins 18 from its
    // left side, the same margin.
    EXPECT_EQ(h.get(Query::text("Tap to fix")).frame().maxY(), 170 - 18);
    EXPECT_EQ(h.get(Query::text("42")).frame().x, 18);
  }
}

TEST_F(WidgetPartsTest, TheSubIsBoldAtTwelvePointsOrLessAndTheTitleKeepsItsSize) {
  // 12 is the last bold size; 12.5 is already medium.
  ui::Harness bold = f.show(MVWidgetSub{.text = "since Mar 29", .size = 12});
  ui::Harness medium = f.show(MVWidgetSub{.text = "since Mar 29", .size = 12.5});
  EXPECT_EQ(bold.get(Query::text("since Mar 29")).font()->weight, ui::FontWeight::bold);
  EXPECT_EQ(medium.get(Query::text("since Mar 29")).font()->weight, ui::FontWeight::medium);
  EXPECT_EQ(medium.get(Query::text("since Mar 29")).frame().y, 4);
  // Without a maximum width the text begins at the left edge, 0. With one, the sub may be narrower
  // than 80 but not wider.
  ui::Harness wide =
      f.show(MVWidgetSub{.text = "Hi", .maxWidth = std::nullopt}, {.size = {300, 50}});
  ui::Harness narrow =
      f.show(ui::View(MVWidgetSub{.text = "Hi", .maxWidth = 80}).accessibilityIdentifier("sub"),
             {.size = {300, 50}});
  EXPECT_EQ(wide.get(Query::text("Hi")).frame().x, 0);
  EXPECT_LE(narrow.get(Query::testId("sub")).frame().width, 80);
  // At a text scale of 1.5 a title that grew would be 51 points; it stays at the 34 it was given.
  ui::Harness title = f.show(MVWidgetTitle{.text = "12", .size = 34}, {.textScale = 1.5});
  EXPECT_EQ(title.get(Query::text("12")).font()->size, 34);
}

}  // namespace
}  // namespace MarvaneWidgets
