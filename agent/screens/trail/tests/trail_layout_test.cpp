// The trail's geometry: row heights and centres, the waves, the path pieces and how they are
// cut into rows, the stone's spot, the friends' frames, how many faces fit, and the mascot box.

#include "agent/screens/trail/trail_layout.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace MarvaneTrail {
namespace {

using K = MVTrailKind;

// Checks the trail's geometry as plain numbers, without showing a view. MVTrailLayout::rows turns
// a list of bands and stops into one geo per entry: height, stone centre, wave and the path
// segments that cross the row, all measured from the row's own top. The row tests add up the
// heights above a row to get from there to trail coordinates, and wholePath does so for a whole
// list. A geo, a kind and a row width then give MVStoneSpot, which places the friends' faces on
// the stone's outer side, and emberOrigin, which places the mascot on the inner one.
MVTrailStop stop(K kind) { return {.kind = kind}; }
MVTrailStop firstStop(K kind) { return {.kind = kind, .first = true}; }
MVTrailStop lastStop(K kind) { return {.kind = kind, .last = true}; }

TEST(TrailKindTest, StoneSizesAndBigKinds) {
  struct Case {
    K kind;
    double w, h;
    bool big;
  };
  // Big goes by kind and not by measure: today's stone is the largest at 64 × 60 and still is not
  // big.
  for (const Case& c :
       {Case{K::past, 52, 48, false}, Case{K::golden, 52, 48, false}, Case{K::today, 64, 60, false},
        Case{K::future, 52, 48, false}, Case{K::badge, 60, 60, true}, Case{K::chest, 60, 60, true},
        Case{K::gate, 60, 60, true}, Case{K::gateDone, 60, 60, true}}) {
    EXPECT_EQ(size(c.kind), ui::Size(c.w, c.h)) << static_cast<int>(c.kind);
    EXPECT_EQ(isBig(c.kind), c.big) << static_cast<int>(c.kind);
  }
}

TEST(TrailEntryTest, BandsEqualByGapStopsByAllThreeAndNeverEachOther) {
  EXPECT_EQ(MVTrailEntry(MVTrailBand{.gap = 4}), MVTrailEntry(MVTrailBand{.gap = 4}));
  EXPECT_NE(MVTrailEntry(MVTrailBand{.gap = 4}), MVTrailEntry(MVTrailBand{.gap = 5}));
  EXPECT_NE(MVTrailEntry(stop(K::past)), MVTrailEntry(firstStop(K::past)));
  EXPECT_NE(MVTrailEntry(stop(K::past)), MVTrailEntry(stop(K::golden)));
  EXPECT_NE(MVTrailEntry(MVTrailBand{}), MVTrailEntry(stop(K::past)));
}

TEST(TrailRowsTest, NoEntriesAndOnlyBands) {
  EXPECT_TRUE(MVTrailLayout::rows({}, false).empty());
  const auto geos = MVTrailLayout::rows({MVTrailBand{.gap = 0}, MVTrailBand{.gap = 30}}, true);
  ASSERT_EQ(geos.size(), 2u);
  // A band is 60 plus its gap tall, has -1 for a centre as it holds no stone, and wave 0. Headroom
  // changes nothing without a stop.
  EXPECT_EQ(geos[0], (MVTrailRowGeo{60, -1, 0, {}}));
  EXPECT_EQ(geos[1], (MVTrailRowGeo{90, -1, 0, {}}));
}

TEST(TrailRowsTest, AGapThatIsNoNumberCountsAsNoneAndNoRowIsNegative) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The first two gaps count as 0 and give 60; -100 would give 60 - 100 = -40 and is held at 0. A
  // height that is no number would spoil the place of each row after it.
  const auto geos = MVTrailLayout::rows(
      {MVTrailBand{.gap = nan}, MVTrailBand{.gap = inf}, MVTrailBand{.gap = -100},
       MVTrailStop{.kind = K::past, .first = true, .last = true}},
      false);
  EXPECT_EQ(geos[0].height, 60);
  EXPECT_EQ(geos[1].height, 60);
  EXPECT_EQ(geos[2].height, 0);
  // The stone below still has a place the path can reach.
  ASSERT_EQ(geos[3].segments.size(), 1u);
  EXPECT_EQ(geos[3].segments[0].y0, 61);
}

TEST(TrailRowsTest, OneStopFirstAndLastHasOnlyItsDottedTail) {
  const auto geos =
      MVTrailLayout::rows({MVTrailStop{.kind = K::past, .first = true, .last = true}}, false);
  ASSERT_EQ(geos.size(), 1u);
  // 82 for a plain row, 20 more above a first stone and 12 more below a last one. With no today in
  // the list there is no lead-in, which leaves the tail as the one segment.
  EXPECT_EQ(geos[0].height, 114);
  EXPECT_EQ(geos[0].center, 61);
  EXPECT_NEAR(geos[0].wave, 1, 1e-12);
  ASSERT_EQ(geos[0].segments.size(), 1u);
  const MVTrailSegment tail = geos[0].segments[0];
  EXPECT_EQ(tail.y0, 61);
  EXPECT_EQ(tail.y1, 114);
  EXPECT_FALSE(tail.passed);
  EXPECT_TRUE(tail.straight);
  // The tail runs straight down, so both of its ends have the same wave.
  EXPECT_EQ(tail.a, tail.b);
}

// What varies is the space above the centre. Below it there are 41 in each case, or 53 in a last
// row: today's 108 - 67 = 41, and 120 - 67 = 53 when it is last.
TEST(TrailRowsTest, HeightsAndCentresOfEveryKindOfStop) {
  struct Case {
    const char* what;
    std::vector<MVTrailEntry> entries;
    // Adds 76 above the stone, and only where today is the first stop: 122 becomes 198 and the
    // centre goes from 81 to 157.
    bool headroom;
    std::size_t row;
    double height, center;
  };
  // A today after a gate, passed or not, gets 10 more above it: 108 becomes 118. The gate is
  // remembered across a band, while a badge adds nothing.
  const std::vector<Case> cases{
      {"plain", {firstStop(K::past), stop(K::past), lastStop(K::future)}, false, 1, 82, 41},
      {"first", {firstStop(K::past), lastStop(K::future)}, false, 0, 102, 61},
      {"last", {firstStop(K::past), lastStop(K::future)}, false, 1, 94, 41},
      {"today", {firstStop(K::past), stop(K::today), lastStop(K::future)}, false, 1, 108, 67},
      {"today last", {firstStop(K::past), lastStop(K::today)}, false, 1, 120, 67},
      {"today first", {firstStop(K::today), lastStop(K::future)}, false, 0, 122, 81},
      {"today first, headroom", {firstStop(K::today), lastStop(K::future)}, true, 0, 198, 157},
      {"today first and last, headroom",
       {MVTrailStop{.kind = K::today, .first = true, .last = true}},
       true,
       0,
       210,
       157},
      {"headroom only when first", {firstStop(K::past), stop(K::today)}, true, 1, 108, 67},
      {"after a gate", {firstStop(K::gate), stop(K::today)}, false, 1, 118, 77},
      {"after a passed gate", {firstStop(K::gateDone), stop(K::today)}, false, 1, 118, 77},
      {"a band does not forget the gate",
       {firstStop(K::gate), MVTrailBand{.gap = 10}, stop(K::today)},
       false,
       2,
       118,
       77},
      {"after a badge and a band",
       {firstStop(K::badge), MVTrailBand{.gap = 10}, stop(K::today)},
       false,
       2,
       108,
       67},
  };
  for (const Case& c : cases) {
    const auto geos = MVTrailLayout::rows(c.entries, c.headroom);
    ASSERT_EQ(geos.size(), c.entries.size()) << c.what;
    EXPECT_EQ(geos[c.row].height, c.height) << c.what;
    EXPECT_EQ(geos[c.row].center, c.center) << c.what;
  }
}

TEST(TrailRowsTest, WavesFollowTheCosineAroundTodayAndBandsStayStill) {
  const auto geos = MVTrailLayout::rows({firstStop(K::past), stop(K::past), MVTrailBand{.gap = 8},
                                         stop(K::today), stop(K::future), lastStop(K::future)},
                                        false);
  // The angle is 0.95 for each stop away from today, and bands are not counted: the stop before
  // the band is one step off, not two. The band itself has wave 0.
  const double expected[] = {std::cos(-1.9), std::cos(-0.95), 0, 1, std::cos(0.95), std::cos(1.9)};
  for (std::size_t i = 0; i < geos.size(); ++i) EXPECT_NEAR(geos[i].wave, expected[i], 1e-12) << i;
  // Without a today the first stone takes the crest.
  const auto none = MVTrailLayout::rows({firstStop(K::past), lastStop(K::past)}, false);
  EXPECT_NEAR(none[0].wave, 1, 1e-12);
  EXPECT_NEAR(none[1].wave, std::cos(0.95), 1e-12);
}

// Every piece of the whole trail once, in trail coordinates: a piece cut into several rows is
// put back together from its first row.
std::vector<MVTrailSegment> wholePath(const std::vector<MVTrailRowGeo>& geos) {
  std::vector<MVTrailSegment> out;
  double top = 0;
  for (const MVTrailRowGeo& geo : geos) {
    for (MVTrailSegment s : geo.segments) {
      // Each row's copy keeps the uncut ends, which may lie outside the row, so adding the row's
      // top gives the same trail coordinates for all copies of a piece.
      s.y0 += top;
      s.y1 += top;
      bool seen = false;
      // Copies are matched by start and starting wave. The start needs a tolerance, as it went
      // through a subtraction and an addition; the wave is carried over unchanged.
      for (const auto& o : out) seen = seen || (std::abs(o.y0 - s.y0) < 1e-9 && o.a == s.a);
      if (!seen) out.push_back(s);
    }
    // Must follow the row's segments, which are measured from the top as it was before this row.
    top += geo.height;
  }
  return out;
}

TEST(TrailRowsTest, TodayThirdPassesTheLeadInAndThePiecesUpToIt) {
  const auto geos = MVTrailLayout::rows(
      {firstStop(K::past), stop(K::past), stop(K::today), stop(K::future), lastStop(K::future)},
      false);
  const auto path = wholePath(geos);
  // Stones at 61, 102 + 41, 184 + 67, 292 + 41, 374 + 41.
  ASSERT_EQ(path.size(), 6u);
  const MVTrailSegment lead = path[0];
  // The lead-in starts 70 above the first stone, 61 - 70 = -9, and so above the trail's own top.
  EXPECT_EQ(lead.y0, -9);
  EXPECT_EQ(lead.y1, 61);
  EXPECT_TRUE(lead.passed && lead.straight);
  const double stones[] = {61, 143, 251, 333, 415};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(path[i + 1].y0, stones[i]) << i;
    EXPECT_EQ(path[i + 1].y1, stones[i + 1]) << i;
    EXPECT_FALSE(path[i + 1].straight) << i;
    // Pieces 1 and 2 end at the second stone and at today, so they are passed; the two after today
    // are not.
    EXPECT_EQ(path[i + 1].passed, i + 1 <= 2) << i;
  }
  EXPECT_EQ(path[5].y0, 415);
  // The tail ends with the last row: 374 + 94 = 468.
  EXPECT_EQ(path[5].y1, 468);
  EXPECT_FALSE(path[5].passed);
}

TEST(TrailRowsTest, APieceIsGivenToEveryRowItCrossesAndNotToARowItStartsBelow) {
  // The piece from the first stone (61) to the second (60 + 102 + 60 + 41 = 263) crosses the
  // first row, both bands and the second stop's row.
  const auto geos = MVTrailLayout::rows(
      {firstStop(K::past), MVTrailBand{.gap = 0}, MVTrailBand{.gap = 0}, lastStop(K::past)}, false);
  ASSERT_EQ(geos.size(), 4u);
  // Waves at the ends are 1 for the first stone, which takes the crest without a today, and
  // cos(0.95) for the next; the bands between add no step.
  const MVTrailSegment crossing{1, 61, std::cos(0.95), 263, false, false};
  const double tops[] = {0, 102, 162, 222};
  for (std::size_t j = 0; j < 3; ++j) {
    ASSERT_GE(geos[j].segments.size(), 1u) << j;
    MVTrailSegment expected = crossing;
    // In the second row, for example, the piece goes from 61 - 102 = -41 to 263 - 102 = 161,
    // beyond both edges of a band 60 tall.
    expected.y0 -= tops[j];
    expected.y1 -= tops[j];
    EXPECT_EQ(geos[j].segments[0].y0, expected.y0) << j;
    EXPECT_EQ(geos[j].segments[0].y1, expected.y1) << j;
  }
  EXPECT_EQ(geos[0].segments.size(), 1u);
  EXPECT_EQ(geos[1].segments.size(), 1u);
  // The last row holds the end of the crossing piece and the tail.
  ASSERT_EQ(geos[3].segments.size(), 2u);
  EXPECT_EQ(geos[3].segments[1].y0, 41);
  // The tail starts at 263, inside the last row only: no band is given it.
  for (std::size_t j = 0; j < 3; ++j)
    for (const auto& s : geos[j].segments) EXPECT_FALSE(s.straight) << j;
}

TEST(TrailRowsTest, APieceStartingOnARowsBottomEdgeIsNotGivenToThatRow) {
  // Bands 60 and 9 tall above a first stone whose centre lies at 69 + 61 = 130: its lead-in
  // (today comes later) starts at 60, on the first band's bottom edge.
  const auto geos = MVTrailLayout::rows(
      {MVTrailBand{.gap = 0}, MVTrailBand{.gap = -51}, firstStop(K::past), lastStop(K::today)},
      false);
  // A row takes the pieces that start above its bottom edge; one that starts at exactly 60 belongs
  // to the next row, where it starts at 0.
  EXPECT_TRUE(geos[0].segments.empty());
  ASSERT_EQ(geos[1].segments.size(), 1u);
  EXPECT_EQ(geos[1].segments[0].y0, 0);
  EXPECT_EQ(geos[1].segments[0].y1, 70);
  EXPECT_TRUE(geos[1].segments[0].passed);
  // The stone's row takes the lead-in too, cut at its top, and the piece on to today.
  ASSERT_EQ(geos[2].segments.size(), 2u);
  // 60 - 69 = -9: the start stays above the row's top and is not moved to 0, so the curve keeps
  // its shape from row to row.
  EXPECT_EQ(geos[2].segments[0].y0, -9);
}

TEST(StoneSpotTest, TodaysStoneInARow390Wide) {
  const MVTrailRowGeo geo{108, 67, 1, {}};
  const MVStoneSpot spot = MVStoneSpot::of(geo, K::today, 390);
  // Across, the stone is at 195 + 68 × wave = 263. Half its width is 32, and the room left on its
  // outer side is 390 - 263 - 32 = 95.
  EXPECT_EQ(spot, (MVStoneSpot{263, 67, 32, 1, 95}));
  EXPECT_EQ(spot.fitCount(3), 3);
  // Three faces need 52 + 2 × 17 = 86 of the 95; a fourth would need 103.
  EXPECT_EQ(spot.fitCount(10), 3);
  // Starts 6 beyond the stone's edge, 263 + 32 + 6 = 301, and is 44 + 2 × 17 = 78 wide, as each
  // further face adds 17.
  EXPECT_EQ(spot.friendsFrame(3), (MVStoneSpot::Frame{301, 39, 78}));
  EXPECT_EQ(spot.faceOrigin(0, 3), ui::Point(301, 39));
  EXPECT_EQ(spot.faceOrigin(2, 3), ui::Point(335, 39));
  EXPECT_EQ(spot.faceCenter(1, 3), ui::Point(340, 61));
}

TEST(StoneSpotTest, StoneOnTheLeftAndOneInTheMiddleLookLeft) {
  const MVStoneSpot left = MVStoneSpot::of({82, 41, -1, {}}, K::badge, 390);
  EXPECT_EQ(left, (MVStoneSpot{127, 41, 30, -1, 97}));
  // On the left the frame ends at 127 - 30 - 6 = 91 and starts at 91 - 78 = 13. Face 0 is the one
  // next to the stone on either side, so here the origins fall as the index grows.
  EXPECT_EQ(left.friendsFrame(3), (MVStoneSpot::Frame{13, 13, 78}));
  EXPECT_EQ(left.faceOrigin(0, 3), ui::Point(47, 13));  // ends 6 left of the stone's edge
  EXPECT_EQ(left.faceOrigin(2, 3), ui::Point(13, 13));
  const MVStoneSpot middle = MVStoneSpot::of({82, 41, 0, {}}, K::past, 390);
  EXPECT_EQ(middle.out, -1);
  EXPECT_EQ(middle.room, 195 - 26);
  // With no friends the frame still has the width of one face.
  EXPECT_EQ(middle.friendsFrame(0).width, 44);
}

TEST(StoneSpotTest, FitCountKeepsOneFaceAndNeverLetsARoomOfNoNumberThrough) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double room;
    int count, fits;
  };
  // The second face needs 52 + 17 = 69, so 68.9 gives one. With a count above 0 at least one face
  // is kept, however small the room; a count of 0 or less gives 0. The huge rooms need the limit
  // by count before any conversion to int, since a double outside int's range has no defined
  // result there.
  for (const Case& c :
       {Case{95, 3, 3}, Case{40, 5, 1}, Case{52, 5, 1}, Case{69, 5, 2}, Case{68.9, 5, 1},
        Case{-1e9, 2, 1}, Case{1e300, 4, 4}, Case{inf, 4, 4}, Case{-inf, 4, 1}, Case{nan, 4, 1},
        Case{95, 0, 0}, Case{95, -3, 0}, Case{1e300, 2147483647, 2147483647}}) {
    MVStoneSpot spot;
    spot.room = c.room;
    EXPECT_EQ(spot.fitCount(c.count), c.fits) << c.room << " " << c.count;
  }
}

TEST(EmberOriginTest, TheMascotStandsOnTheInnerSide) {
  // Today at the right crest of a row 390 wide: 263 − 32 − 106.
  EXPECT_EQ(MVTrailLayout::emberOrigin({108, 67, 1, {}}, K::today, 390), ui::Point(125, -13));
  // Left of the middle (and in it), on the stone's right.
  EXPECT_EQ(MVTrailLayout::emberOrigin({82, 41, -1, {}}, K::today, 390), ui::Point(169, -39));
  // On the stone's right the gap is 10: 195 + 26 + 10 = 231 here, and 127 + 32 + 10 = 169 above.
  // The half width comes from the kind passed in, since the geo holds none.
  EXPECT_EQ(MVTrailLayout::emberOrigin({82, 41, 0, {}}, K::past, 390), ui::Point(231, -39));
}

}  // namespace
}  // namespace MarvaneTrail
