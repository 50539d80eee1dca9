// The run bar as drawn: segments or strip, their colours, the caret, and left to right always.

#include "agent/screens/challenge_cards/challenge_run_bar.hpp"

#include <gtest/gtest.h>

#include <variant>

#include "agent/kit/design/tokens/palette.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengeCards {
namespace {

// One filled shape of the bar as drawn: its resolved colour and its bounds after the item's
// transform, so a scaled segment reports its scaled size.
struct RunBarFill {
  std::string hex;
  ui::Rect box;
};

// Lays the bar out 300 wide and returns its fills in drawing order, so an index in the tests below
// is also a place in the stacking: a later entry is painted over an earlier one. Strokes and text
// are skipped. The results are plain copies, so they outlive the harness.
std::vector<RunBarFill> runBarFills(
    const MVChallengeRunBar& bar, ui::ColorScheme scheme,
    ui::LayoutDirection direction = ui::LayoutDirection::leftToRight) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(ui::View(bar).frame(300, std::nullopt),
                         {.size = {300, 40}, .appearance = scheme, .direction = direction});
  std::vector<RunBarFill> out;
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      out.push_back(
          {ui::solidColor(fill->paint)->hex(), fill->path.transformed(item.transform).bounds()});
  return out;
}

// A week on its sixth day. With quietFrom at 4, day 4 still takes the slip colour, days 5 and 6
// the quiet one, and day 7, after today, the bare track.
MVChallengeRunBar weekBar() {
  return {.days = 7,
          .today = 6,
          .clean = {{1, 3}},
          .slips = {4},
          .height = 10,
          .tone = MarvaneDesign::MVPalette::leaf500,
          .quietFrom = 4,
          .caret = true};
}

TEST(ChallengeRunBarTest, ASegmentADayInItsRoleColourInBothAppearances) {
  struct Case {
    ui::ColorScheme scheme;
    std::vector<std::string> colours;
  };
  const Case cases[] = {
      {ui::ColorScheme::light,
       {"#7DB82F", "#7DB82F", "#7DB82F", "#C8955E", "#DBD8E6", "#DBD8E6", "#E8E6F0"}},
      {ui::ColorScheme::dark,
       {"#7DB82F", "#7DB82F", "#7DB82F", "#C8955E", "#4D4C54", "#4D4C54", "#2E2E32"}},
  };
  for (const Case& c : cases) {
    const auto fills = runBarFills(weekBar(), c.scheme);
    ASSERT_EQ(fills.size(), 8u);  // seven days and the caret
    // Six gaps of 2 leave 288 points for seven segments, about 41.14 each, so each segment starts
    // about 43.14 after the one before.
    const double w = (300 - 12) / 7.0;
    for (std::size_t d = 0; d < 7; ++d) {
      EXPECT_EQ(fills[d].hex, c.colours[d]) << d + 1;
      EXPECT_NEAR(fills[d].box.x - fills[0].box.x, d * (w + 2), 1e-6) << d + 1;
      EXPECT_NEAR(fills[d].box.width, w, 1e-6) << d + 1;
    }
    EXPECT_EQ(fills[7].hex, "#A08CF3");
  }
}

TEST(ChallengeRunBarTest, TheCaretPointsAtTodayFromAboveAndTheBarStaysLeftToRight) {
  for (const auto dir : {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
    const auto fills = runBarFills(weekBar(), ui::ColorScheme::light, dir);
    ASSERT_EQ(fills.size(), 8u);
    const ui::Rect bar{fills[0].box.x, fills[0].box.y, 300, 10};
    EXPECT_LT(fills[0].box.x, fills[6].box.x);  // day 1 at the left
    const ui::Rect caret = fills[7].box;
    // The middle of day 6 as a share of the whole width, (6 − 0.5) / 7 of 300 = 235.7. The gaps
    // are not counted, so this is about half a point left of the segment's own centre at 236.3.
    EXPECT_NEAR(caret.midX() - bar.x, 300 * 5.5 / 7, 1e-6);
    EXPECT_NEAR(caret.width, 12, 1e-6);
    EXPECT_NEAR(caret.y - bar.y, -11, 1e-6);
    EXPECT_NEAR(caret.maxY() - bar.y, -3, 1e-6);
  }
  MVChallengeRunBar before = weekBar();
  // With no day reached there is nothing to point at: the caret is left out although it is asked
  // for.
  before.today = 0;
  EXPECT_EQ(runBarFills(before, ui::ColorScheme::light).size(), 7u);
}

TEST(ChallengeRunBarTest, ARevealFadesACleanDayInAndAPoppedSegmentIsDrawnOverItsNeighbours) {
  MVChallengeRunBar bar = weekBar();
  bar.caret = false;
  bar.reveal = [](int day) { return day == 2 ? 0.0 : 1.0; };
  // The popped day leaves its place in the drawing order and goes last, giving 1, 2, 4, 5, 6, 7,
  // 3. Day 2 therefore keeps index 1.
  bar.pop = [](int day) { return day == 3 ? 1.3 : 1.0; };
  const auto fills = runBarFills(bar, ui::ColorScheme::light);
  ASSERT_EQ(fills.size(), 7u);
  EXPECT_EQ(fills[1].hex, "#E8E6F0");  // revealed 0: the track
  EXPECT_EQ(fills.back().hex, "#7DB82F");
  EXPECT_NEAR(fills.back().box.height, 13, 1e-6);  // day 3, last and 30 % larger
}

TEST(ChallengeRunBarTest, ALongChallengeIsOneStripWithMarkersAndRingedSlipDots) {
  const MVChallengeRunBar bar{.days = 60,
                              .today = 40,
                              .clean = {{1, 30}},
                              .slips = {31},
                              .height = 10,
                              .tone = MarvaneDesign::MVPalette::sky500};
  const auto fills = runBarFills(bar, ui::ColorScheme::light);
  // Track, one run, eight week markers, then the slip's ring and dot.
  ASSERT_EQ(fills.size(), 1u + 1 + 8 + 2);
  EXPECT_EQ(fills[0].hex, "#E8E6F0");
  EXPECT_EQ(fills[1].hex, "#2CA6F4");
  // 300 points over 60 days is 5 a day, so the clean run of 30 days is 150 wide.
  EXPECT_NEAR(fills[1].box.width, 150, 1e-6);
  EXPECT_EQ(fills[2].hex, "#FCFCFE");
  // A marker stands at the end of each full week: the first at 7 × 5 = 35, the eighth at day 56.
  EXPECT_NEAR(fills[2].box.midX() - fills[0].box.x, 35, 1e-6);
  EXPECT_EQ(fills[11].hex, "#C8955E");
  // The dot comes after its ring and lies on it, leaving 2 points of ring visible on each side.
  EXPECT_NEAR(fills[11].box.width, 16, 1e-6);
  EXPECT_NEAR(fills[10].box.width, 20, 1e-6);
  // The middle of day 31: 30.5 × 5.
  EXPECT_NEAR(fills[11].box.midX() - fills[0].box.x, 152.5, 1e-6);
}

}  // namespace
}  // namespace MarvaneChallengeCards
