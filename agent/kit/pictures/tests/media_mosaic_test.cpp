/*
 * Checks how a list of aspect ratios and a width become tiles: the template chosen, the frame of
 * each tile, the total height and the number of items counted as more. The tests pass plain values
 * to layout and tile and compare most results exactly, so a change in rounding or in the gap
 * between tiles fails here.
 */
#include "agent/kit/pictures/media_mosaic.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace MarvaneDesign {
namespace {

using MVMediaMosaic::Template;
using R = ui::Rect;

// Makes n aspects and replaces the first one, since that one often decides the template. With n =
// 0 there is no element to replace and the list stays empty.
std::vector<std::optional<double>> items(std::size_t n, std::optional<double> first = 1,
                                         std::optional<double> rest = 1) {
  std::vector<std::optional<double>> out(n, rest);
  if (n > 0) out[0] = first;
  return out;
}

// Tiles lie 2 points apart. Two in a row get (272 - 2) / 2 = 135 each; three get 268 / 3 rounded
// down to 89, and the last takes 90 so that the row ends at 272. A wide first picture is 272 × 9 /
// 16 = 153 high. Heights add up with the gaps, as in 135 + 2 + 89 = 226 for five.
TEST(MediaMosaic, FramesOfEveryTemplateAt272) {
  struct Case {
    const char* what;
    std::vector<std::optional<double>> aspects;
    Template templ;
    std::vector<R> frames;
    double height;
  };
  const Case cases[] = {
      {"two tall", {0.8, 0.8}, Template::pairTall, {{0, 0, 135, 169}, {137, 0, 135, 169}}, 169},
      {"two", {1.5, 0.8}, Template::pair, {{0, 0, 135, 135}, {137, 0, 135, 135}}, 135},
      {"three, wide first",
       {1.5, 1, 1},
       Template::threeUnder,
       {{0, 0, 272, 153}, {0, 155, 135, 112}, {137, 155, 135, 112}},
       267},
      {"three",
       {0.8, 1.5, 0.8},
       Template::threeBeside,
       {{0, 0, 179, 184}, {181, 0, 91, 91}, {181, 93, 91, 91}},
       184},
      {"four, wide first",
       {1.5, 1, 1, 1},
       Template::fourUnder,
       {{0, 0, 272, 153}, {0, 155, 89, 89}, {91, 155, 89, 89}, {182, 155, 90, 89}},
       244},
      {"four",
       {0.8, 1.5, 0.8, 1.5},
       Template::grid,
       {{0, 0, 135, 135}, {137, 0, 135, 135}, {0, 137, 135, 135}, {137, 137, 135, 135}},
       272},
      {"five",
       items(5),
       Template::fiveRows,
       {{0, 0, 135, 135},
        {137, 0, 135, 135},
        {0, 137, 89, 89},
        {91, 137, 89, 89},
        {182, 137, 90, 89}},
       226},
      {"six",
       items(6),
       Template::sixRows,
       {{0, 0, 89, 89},
        {91, 0, 89, 89},
        {182, 0, 90, 89},
        {0, 91, 89, 89},
        {91, 91, 89, 89},
        {182, 91, 90, 89}},
       180},
  };
  for (const auto& c : cases) {
    const auto layout = MVMediaMosaic::layout(c.aspects, 272);
    EXPECT_EQ(layout.templ, c.templ) << c.what;
    EXPECT_EQ(layout.frames, c.frames) << c.what;
    EXPECT_EQ(layout.height, c.height) << c.what;
    EXPECT_EQ(layout.more, 0) << c.what;
  }
}

TEST(MediaMosaic, OddWidthsGiveTheRemainderToTheLastTile) {
  // (301 - 2) / 2 = 149.5 is rounded down to 149, and the right tile takes the remaining 150.
  const auto grid = MVMediaMosaic::layout(items(4), 301);
  EXPECT_EQ(grid.frames[0], R(0, 0, 149, 149));
  EXPECT_EQ(grid.frames[1], R(151, 0, 150, 149));
  EXPECT_EQ(grid.height, 300);  // rows use the left half
  // (301 - 4) / 3 is exactly 99, so nothing is left over. At 300 the share is 98.67, rounded down
  // to 98, and the last tile gets 100.
  const auto six301 = MVMediaMosaic::layout(items(6), 301);
  EXPECT_EQ(six301.frames[2], R(202, 0, 99, 99));
  const auto six300 = MVMediaMosaic::layout(items(6), 300);
  EXPECT_EQ(six300.frames[0].width, 98);
  EXPECT_EQ(six300.frames[2], R(200, 0, 100, 98));

  // The small tiles are a third of the width, rounded, and the first takes what is left: 280.5 - 2
  // - 94 = 184.5. Its height spans both small ones, 2 × 94 + 2 = 190.
  const auto beside = MVMediaMosaic::layout(items(3), 280.5);
  EXPECT_EQ(beside.frames[0], R(0, 0, 184.5, 190));  // s = nearest(93.5) = 94
  EXPECT_EQ(beside.frames[1], R(186.5, 0, 94, 94));
  EXPECT_EQ(beside.height, 190);
  const auto under = MVMediaMosaic::layout(items(3, 2), 280.5);
  EXPECT_EQ(under.frames[0].height, 158);  // nearest(157.78125)
  EXPECT_EQ(under.frames[2], R(141, 160, 139.5, 115));
}

// A pair is tall only if both aspects are known and narrow enough: 0.9 passes and 0.95 does not.
// With three or four items the first aspect alone decides, so three wide ones after an unknown
// first still give the grid. Missing and NaN count as not wide and not tall.
TEST(MediaMosaic, TemplatesFollowTheFirstAspects) {
  struct Case {
    std::vector<std::optional<double>> aspects;
    Template templ;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {{0.8, std::nullopt}, Template::pair},
      {{0.9, 0.9}, Template::pairTall},
      {{0.95, 0.95}, Template::pair},
      {{nan, 0.8}, Template::pair},
      {{1.1, 1, 1}, Template::threeBeside},  // strictly wider than 1.1
      {{1.11, 1, 1}, Template::threeUnder},
      {{nan, 1, 1}, Template::threeBeside},
      {{std::nullopt, 3, 3, 3}, Template::grid},
  };
  for (const auto& c : cases) EXPECT_EQ(MVMediaMosaic::layout(c.aspects, 272).templ, c.templ);
}

// From seven items on five tiles are shown and more is min(n, 10) - 5, so 10 and 12 both give 5.
// Six items have a template of their own with nothing left over, and fewer than two give no frames
// at all.
TEST(MediaMosaic, OverflowCountsUpToTheTenthItem) {
  struct Case {
    std::size_t n;
    Template templ;
    std::size_t frames;
    std::int64_t more;
  };
  const Case cases[] = {
      {0, Template::pair, 0, 0},      {1, Template::pair, 0, 0},      {6, Template::sixRows, 6, 0},
      {7, Template::fiveRows, 5, 2},  {8, Template::fiveRows, 5, 3},  {9, Template::fiveRows, 5, 4},
      {10, Template::fiveRows, 5, 5}, {12, Template::fiveRows, 5, 5},
  };
  for (const auto& c : cases) {
    const auto layout = MVMediaMosaic::layout(items(c.n), 272);
    EXPECT_EQ(layout.templ, c.templ) << c.n;
    EXPECT_EQ(layout.frames.size(), c.frames) << c.n;
    EXPECT_EQ(layout.more, c.more) << c.n;
    if (c.n < 2) {
      EXPECT_EQ(layout.height, 0);
    }
  }
}

TEST(MediaMosaic, WidthsUnderFourPointsDrawNothing) {
  for (const double w : {3.9, 0.0, -10.0, std::numeric_limits<double>::quiet_NaN()}) {
    const auto layout = MVMediaMosaic::layout(items(5), w);
    EXPECT_TRUE(layout.frames.empty()) << w;
    EXPECT_EQ(layout.height, 0) << w;
    EXPECT_EQ(layout.more, 0) << w;
  }
  // At 4 points the two gaps of a row of three use up the whole width: tiles may shrink to
  // nothing, but never below 0.
  const auto four = MVMediaMosaic::layout(items(6), 4);
  for (const auto& f : four.frames) {
    EXPECT_GE(f.width, 0);
    EXPECT_GE(f.height, 0);
  }
}

// The index is clamped to the tiles shown, not to the items: eight items show five tiles, so 5
// becomes 4, while six items show all six and 5 stays.
TEST(MediaMosaic, TileIndexClampsToTheShownTiles) {
  EXPECT_EQ(MVMediaMosaic::tile(-3, 4), 0);
  EXPECT_EQ(MVMediaMosaic::tile(9, 4), 3);
  EXPECT_EQ(MVMediaMosaic::tile(5, 6), 5);
  EXPECT_EQ(MVMediaMosaic::tile(5, 8), 4);
  for (const std::int64_t count : {0, 1}) EXPECT_EQ(MVMediaMosaic::tile(3, count), 0);
}

}  // namespace
}  // namespace MarvaneDesign
