// The ended screen's day stones: their grid, the held gathering and the best run's merge.

#include "agent/screens/challenge_cards/finish_stones.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <variant>

#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengeCards {
namespace {

namespace Finish = FinishStoneRules;
using StoneLook = MVFinishStoneLook;

// Checks the day stones as a function of time. Finish::grid places the stones on the canvas,
// Finish::frame returns the stones visible at the moment t, and the last test draws the view
// itself. A held run flies stone by stone to the centre and fades when the medal appears;
// otherwise the best run lights up and merges while the others fade. Since a frame depends only on
// its inputs, the tests set t freely and look single stones up by index.
std::vector<StoneLook> finishLooks(std::size_t n, StoneLook look = StoneLook::clean) {
  return std::vector<StoneLook>(n, look);
}

// A held run of 30 stones on a 400 × 146 canvas: cell 26, stone 19.76.
MVFinishStones heldStones(double t) {
  // Stone i leaves at 100 + 10 × i and flies for 400. The last of the 30 leaves at 390 and lands
  // at 790, well before the medal at 2000.
  return {.looks = finishLooks(30),
          .held = true,
          .t = t,
          .gather = 100,
          .gatherEach = 10,
          .gatherMs = 400,
          .medalPop = 2000};
}

// Its centre, (200, 73), is the point where held stones gather.
constexpr ui::Size kFinishCanvas{400, 146};

// Stones that have faded are missing from a frame, so the position in the vector is not the
// stone's index. The result is null for a missing stone and otherwise points into the vector
// passed in, which must stay alive while it is used.
const Finish::Stone* stoneAt(const std::vector<Finish::Stone>& stones, std::size_t index) {
  for (const auto& s : stones)
    if (s.index == index) return &s;
  return nullptr;
}

TEST(FinishStonesTest, TheGridWidensWithTheDaysAndItsCellFitsTheCanvas) {
  struct Case {
    std::size_t count;
    int columns, rows;
    double cell;
  };
  // A cell is the smallest of 34, (400 − 64) / columns and (146 − 16) / rows. For 43 days that is
  // 336 / 14 = 24, since 130 / 4 = 32.5 is larger; for 7 days both quotients exceed 34. No days
  // still give one row, which keeps the division by rows valid.
  const Case cases[] = {{30, 7, 5, 26},  {43, 14, 4, 24},           {98, 14, 7, 130.0 / 7},
                        {99, 21, 5, 16}, {365, 21, 18, 130.0 / 18}, {7, 7, 1, 34},
                        {0, 7, 1, 34}};
  for (const Case& c : cases) {
    const Finish::Grid g = Finish::grid(c.count, kFinishCanvas);
    EXPECT_EQ(g.columns, c.columns) << c.count;
    EXPECT_EQ(g.rows, c.rows) << c.count;
    EXPECT_NEAR(g.cell, std::min(c.cell, (400.0 - 64) / c.columns), 1e-9) << c.count;
  }
  const Finish::Grid thirty = Finish::grid(30, kFinishCanvas);
  EXPECT_NEAR(thirty.stone, 19.76, 1e-9);
  // The grid is centred: 7 × 26 = 182 leaves 109 on each side, and 5 × 26 = 130 leaves 8 above and
  // below.
  EXPECT_NEAR(thirty.origin.x, (400 - 7 * 26) / 2.0, 1e-9);
  EXPECT_NEAR(thirty.origin.y, (146 - 5 * 26) / 2.0, 1e-9);
}

TEST(FinishStonesTest, ATooSmallCanvasDrawsNothingRatherThanNegativeStones) {
  // The margins take 64 of the width and 16 of the height, so 63 and 15 would each give a negative
  // cell. It is held at 0 instead, and the frame is then empty.
  for (const ui::Size size : {ui::Size{63, 146}, ui::Size{400, 15}, ui::Size{0, 0}}) {
    EXPECT_EQ(Finish::grid(30, size).cell, 0) << size.width << "x" << size.height;
    EXPECT_TRUE(Finish::frame(heldStones(0), size).empty()) << size.width << "x" << size.height;
  }
}

TEST(FinishStonesTest, AHeldStoneArcsShrinksAndLandsOnTheGatheringPoint) {
  const Finish::Grid g = Finish::grid(30, kFinishCanvas);
  // A stone is centred in its cell: (26 − 19.76) / 2 = 3.12 on each side.
  const double inset = (g.cell - g.stone) / 2;
  // Stone 8: row 1, column 1.
  const ui::Point rest{g.origin.x + g.cell + inset, g.origin.y + g.cell + inset};
  // The top left corner of a full-size stone centred on the gathering point.
  const ui::Point end{200 - g.stone / 2, 73 - g.stone / 2};
  const double start = 100 + 8 * 10;
  struct Case {
    double t;
    double along;  // of the straight path
    double lift;
    double size;
  };
  // Halfway through the flight, 0.5 cubed gives 0.125 of the path. The size follows the same curve
  // down to 0.3: 1 − 0.7 × 0.125 = 0.9125. The lift equals 30 × sin(0.125π), so it is zero at both
  // ends. After landing the stone stays put.
  const Case cases[] = {{start, 0, 0, 1},
                        {start + 200, 0.125, 11.480502, 0.9125},
                        {start + 400, 1, 0, 0.3},
                        {start + 900, 1, 0, 0.3}};
  for (const Case& c : cases) {
    const auto frame = Finish::frame(heldStones(c.t), kFinishCanvas);
    const Finish::Stone* s = stoneAt(frame, 8);
    ASSERT_NE(s, nullptr) << c.t;
    const double z = g.stone * c.size;
    EXPECT_NEAR(s->face.width, z, 1e-6) << c.t;
    // A stone shrinks around its own centre, which shifts its corner inwards by half the lost
    // size. Taking that off gives the corner of the unshrunk stone, which can be compared with the
    // straight path.
    EXPECT_NEAR(s->face.x - (g.stone - z) / 2, rest.x + (end.x - rest.x) * c.along, 1e-6) << c.t;
    EXPECT_NEAR(s->face.y - (g.stone - z) / 2, rest.y + (end.y - rest.y) * c.along - c.lift, 1e-6)
        << c.t;
  }
}

TEST(FinishStonesTest, HeldStonesAreGreenAndFadeTogetherAtTheMedal) {
  // The medal appears at 2000, so 60 later the stones are halfway through a fade of 120, and 0.5
  // cubed gives the opacity of 0.125.
  MVFinishStones s = heldStones(2060);
  s.looks = {StoneLook::clean, StoneLook::seed, StoneLook::gap};
  const auto fading = Finish::frame(s, kFinishCanvas);
  ASSERT_EQ(fading.size(), 3u);
  for (const auto& stone : fading) {
    EXPECT_EQ(stone.faceColor.resolve(ui::ColorScheme::light).hex(), "#7DB82F");
    EXPECT_EQ(stone.lipColor.resolve(ui::ColorScheme::dark).hex(), "#6A9E25");
    EXPECT_NEAR(stone.opacity, 0.125, 1e-12);
  }
  // From 2120 on, the stones are left out of the frame altogether, not returned with an opacity of
  // 0.
  for (const double t : {2120.0, 2140.0, 5000.0}) {
    s.t = t;
    EXPECT_TRUE(Finish::frame(s, kFinishCanvas).empty()) << t;
  }
}

TEST(FinishStonesTest, AFlightOfNoLengthLandsAtItsStartWithoutDividingByZero) {
  MVFinishStones s = heldStones(0);
  s.gatherMs = 0;
  const Finish::Grid g = Finish::grid(30, kFinishCanvas);
  struct Case {
    double t;
    double size;  // of stone 2, whose start is 120
  };
  // With no flight time the stone jumps from full size to its landed size exactly at its start.
  for (const Case& c : {Case{119.9, 1}, Case{120, 0.3}, Case{500, 0.3}}) {
    s.t = c.t;
    const auto frame = Finish::frame(s, kFinishCanvas);
    const Finish::Stone* stone = stoneAt(frame, 2);
    ASSERT_NE(stone, nullptr) << c.t;
    EXPECT_TRUE(std::isfinite(stone->face.x) && std::isfinite(stone->face.y)) << c.t;
    EXPECT_NEAR(stone->face.width, g.stone * c.size, 1e-9) << c.t;
  }
}

TEST(FinishStonesTest, TheBestRunLightsPulsesAndMergesWhileTheRestFade) {
  MVFinishStones s{.looks = {StoneLook::gap, StoneLook::clean, StoneLook::seed, StoneLook::clean,
                             StoneLook::gap},
                   .held = false,
                   .best = MVStoneRun{1, 3},
                   .lights = {100, 200},  // stone 3 has no moment: it never lights
                   .merge = 1000};
  const double stone = Finish::grid(5, kFinishCanvas).stone;
  struct Case {
    double t;
    std::size_t index;
    const char* face;  // light appearance
    double size;
    double opacity;
  };
  // A stone turns gold and swells to 1.25 at its own moment, not before: at 100 stone 1 is lit
  // while stone 2 still has its seed colour. After the merge begins at 1000, the run and the rest
  // fade at different speeds: at 1150 stone 0 still has an opacity of 0.125.
  const Case cases[] = {
      {50, 1, "#7DB82F", 1, 1},      {100, 1, "#FFC53D", 1.25, 1},   {100, 2, "#FFF0C2", 1, 1},
      {200, 2, "#FFC53D", 1.25, 1},  {900, 3, "#7DB82F", 1, 1},      {900, 0, "#E8E6F0", 1, 1},
      {1075, 3, "#7DB82F", 1, 0.75}, {1150, 0, "#E8E6F0", 1, 0.125},
  };
  for (const Case& c : cases) {
    s.t = c.t;
    const auto frame = Finish::frame(s, kFinishCanvas);
    const Finish::Stone* at = stoneAt(frame, c.index);
    ASSERT_NE(at, nullptr) << c.t << " #" << c.index;
    EXPECT_EQ(at->faceColor.resolve(ui::ColorScheme::light).hex(), c.face) << c.t;
    EXPECT_NEAR(at->face.width, stone * c.size, 1e-9) << c.t << " #" << c.index;
    EXPECT_NEAR(at->opacity, c.opacity, 1e-9) << c.t << " #" << c.index;
  }
  s.t = 1047;  // d = 947 ms after its light: the pulse has settled
  const auto settled = Finish::frame(s, kFinishCanvas);
  ASSERT_NE(stoneAt(settled, 1), nullptr);
  // The pulse dies away gradually, so the tolerance is wider here than for the exact sizes above.
  EXPECT_NEAR(stoneAt(settled, 1)->face.width, stone, 1e-4);
  s.t = 1150;  // the run has arrived and gone; the others still fade
  const auto late = Finish::frame(s, kFinishCanvas);
  EXPECT_EQ(stoneAt(late, 1), nullptr);
  EXPECT_NE(stoneAt(late, 4), nullptr);
  s.t = 1320;
  EXPECT_TRUE(Finish::frame(s, kFinishCanvas).empty());
}

TEST(FinishStonesTest, SeedAndGapColoursFollowTheAppearanceAndAGapIsFlat) {
  MVFinishStones s{.looks = {StoneLook::seed, StoneLook::gap}, .held = false, .merge = 1000};
  const auto frame = Finish::frame(s, kFinishCanvas);
  ASSERT_EQ(frame.size(), 2u);
  EXPECT_EQ(frame[0].faceColor.resolve(ui::ColorScheme::dark).hex(), "#5A3A1E");
  EXPECT_EQ(frame[0].lipColor.resolve(ui::ColorScheme::dark).hex(), "#FFC53D");
  // A gap has one colour for lip and face, so no edge shows: its lip in the light appearance is
  // the same #E8E6F0 as the light face of a gap in the test above.
  EXPECT_EQ(frame[1].faceColor.resolve(ui::ColorScheme::dark).hex(), "#2E2E32");
  EXPECT_EQ(frame[1].lipColor.resolve(ui::ColorScheme::light).hex(), "#E8E6F0");
}

TEST(FinishStonesTest, TheCanvasDrawsALipUnderEachFaceAroundTheCentreAndIsSilent) {
  MVFinishStones s = heldStones(5000);
  s.medalPop = 9000;  // every stone has arrived, none has faded
  s.looks = finishLooks(3);
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(s, {.size = {400, 146}});
  std::vector<ui::Rect> fills;
  // The view is as large as the canvas used above, so window points and canvas points agree.
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      fills.push_back(fill->path.transformed(item.transform).bounds());
  ASSERT_EQ(fills.size(), 6u);
  // Fills come in pairs, the lip first and its face over it. The lip sits 2 lower even though the
  // landed stones have shrunk to 0.3, so that offset does not shrink with them.
  for (std::size_t i = 0; i < 6; i += 2) {
    EXPECT_NEAR(fills[i + 1].midX(), 200, 1e-6);
    EXPECT_NEAR(fills[i + 1].midY(), 73, 1e-6);
    EXPECT_NEAR(fills[i].midY(), 75, 1e-6);
  }
  EXPECT_TRUE(h.accessibilityTree().children.empty());
}

}  // namespace
}  // namespace MarvaneChallengeCards
