/*
 * Checks the share bar in two ways: the arithmetic that turns values into segment widths, called
 * directly, and the whole view, laid out 300 wide in a fixture. The view tests read frames by text
 * or label and colours from the display list. They share one builder of parts, whose ids and words
 * carry the index, so a part that was dropped can be told from one that was kept.
 */
#include "agent/screens/wide_garden/wide_share_bar.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWideGarden {
namespace {

using SharePart = MVWideShareBar::Part;
using ui::Query;

std::vector<SharePart> shareParts(const std::vector<double>& values) {
  std::vector<SharePart> parts;
  for (std::size_t i = 0; i < values.size(); ++i)
    parts.push_back(
        {.id = "p" + std::to_string(i), .value = values[i], .words = "Part " + std::to_string(i)});
  return parts;
}

TEST(WideShareBar, StretchesNeverRunPastTheTrack) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    std::vector<double> values;
    double whole;
    std::vector<double> widths;
  };
  // The track is 200 wide. In the second row 60 of 100 takes 120, 50 would take 100 but gets the
  // 80 that are left, and 10 gets nothing.
  const Case cases[] = {
      {"less than the whole", {30, 20}, 100, {60, 40}},
      {"more than the whole", {60, 50, 10}, 100, {120, 80, 0}},
      {"no whole", {30, 20}, 0, {0, 0}},
      {"a whole that is no number", {30}, nan, {0}},
      {"no parts", {}, 100, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(wideShareSegmentWidths(shareParts(c.values), 200, c.whole), c.widths) << c.name;
}

TEST(WideShareBar, KeepsOnlyPartsWithAValueAndListsEachInTheLegend) {
  // The values at 1 and 2 are zero and negative, so the second part kept is the one built at index
  // 3.
  const MVWideShareBar bar(shareParts({30, 0, -2, 20}), 100, 10, "Two parts of a hundred");
  ASSERT_EQ(bar.parts.size(), 2U);
  EXPECT_EQ(bar.parts[1].id, "p3");
  ui::testkit::ViewFixture f;
  auto h = f.show(ui::View(bar), {.size = {300, 100}});
  EXPECT_TRUE(h.find(Query::text("Part 0")));
  EXPECT_FALSE(h.find(Query::text("Part 1")));
  EXPECT_TRUE(h.find(Query::text("Part 3")));
  const ui::Rect track = h.get(Query::label("Two parts of a hundred")).frame();
  EXPECT_EQ(track.height, 10);
  EXPECT_EQ(track.width, 300);
  EXPECT_DOUBLE_EQ(h.get(Query::text("Part 0")).frame().minY() - track.maxY(), 10);
}

TEST(WideShareBar, TheSixthPartTakesTheFirstColourAgain) {
  const MVWideShareBar bar(shareParts({1, 1, 1, 1, 1, 1}), 6, 10, "Six");
  ui::testkit::ViewFixture f;
  auto h = f.show(ui::View(bar), {.size = {300, 100}});
  std::vector<std::string> swatches;
  // Swatches are picked by size. The bar is 10 high as well, but a sixth of 300 makes its segments
  // about 50 wide, so the width keeps them out.
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      if (const ui::Rect b = fill->path.bounds();
          std::abs(b.width - 10) < 1e-9 && std::abs(b.height - 10) < 1e-9)
        swatches.push_back(ui::solidColor(fill->paint)->hex());
  ASSERT_EQ(swatches.size(), 6U);
  EXPECT_EQ(swatches[0], "#5957BC");
  EXPECT_EQ(swatches[1], "#A08CF3");
  EXPECT_EQ(swatches[2], "#2CA6F4");
  EXPECT_EQ(swatches[5], swatches[0]);
}

TEST(WideShareBar, WithoutPartsOnlyTheTrackShows) {
  const MVWideShareBar bar(shareParts({0, -1}), 10, 12, "Nothing yet");
  ui::testkit::ViewFixture f;
  auto h = f.show(ui::View(bar), {.size = {300, 100}});
  EXPECT_FALSE(h.find(Query::text("Part 0")));
  EXPECT_EQ(h.get(Query::label("Nothing yet")).frame().height, 12);
}

}  // namespace
}  // namespace MarvaneWideGarden
