// The hop the join key draws while it waits: the ball's fall and hops, the keys' landings, and
// the pictures of the wait, its rest, its gathering and its fade.

#include "agent/screens/challenge_cards/join_hop.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengeCards {
namespace {

constexpr MVHopPlace kFull{.cx = 100, .cy = 30, .u = 1};
constexpr MVHopPlace kCompact{.cx = 100, .cy = 30, .u = 19.0 / 27};

TEST(JoinHopTest, TheBallFallsOntoTheFirstKeyThenHopsAlongTheRow) {
  struct Case {
    double e;
    MVHopPlace at;
    double x, y;  // from the key's centre, in units
    double zx, zy, opacity;
  };
  // Rest height cy − 2u; mid-hop 15u of arc and 5u × (1 − zy) of stretch.
  const Case cases[] = {
      {0, kFull, -25, -38, 1, 1, 0},
      {255, kFull, -25, -38 + 36 * 0.25, 0.9, 1.12, 1},
      {400, kFull, -25, -2 + 5 * 0.25, 1.22, 0.75, 1},
      {550, kFull, -12.5, -2 - 15 - 0.6, 0.92, 1.12, 1},
      {550, kCompact, -12.5, -2 - 15 - 0.6, 0.92, 1.12, 1},
      {1000, kFull, 25, -2 + 5 * 0.25, 1.22, 0.75, 1},  // on the third key
  };
  for (const Case& c : cases) {
    const auto b = MVJoinMotion::ball(c.e, c.at);
    EXPECT_NEAR(b.centre.x, c.at.cx + c.x * c.at.u, 1e-9) << c.e;
    EXPECT_NEAR(b.centre.y, c.at.cy + c.y * c.at.u, 1e-9) << c.e;
    EXPECT_NEAR(b.squash.width, c.zx, 1e-9) << c.e;
    EXPECT_NEAR(b.squash.height, c.zy, 1e-9) << c.e;
    EXPECT_NEAR(b.opacity, c.opacity, 1e-9) << c.e;
  }
  EXPECT_EQ(MVJoinMotion::ball(1e300, kFull).opacity, 1);  // no overflow far on
}

TEST(JoinHopTest, EachKeyKnowsWhenTheBallLastLandedOnIt) {
  struct Case {
    int key;
    double e;
    std::optional<double> since;
  };
  const Case cases[] = {
      {0, 399, std::nullopt}, {0, 400, 0},    {0, 650, 250},  {1, 650, std::nullopt},
      {2, 999, std::nullopt}, {2, 1000, 0},   {1, 1000, 300}, {0, 1600, 0},
      {1, 1650, 350},         {2, 1650, 650},
  };
  for (const Case& c : cases) {
    const auto since = MVJoinMotion::landing(c.key, c.e);
    ASSERT_EQ(since.has_value(), c.since.has_value()) << c.key << " at " << c.e;
    if (since) {
      EXPECT_NEAR(*since, *c.since, 1e-9) << c.key << " at " << c.e;
    }
  }
}

// The fills of a hop picture: the lips and faces of the keys, then the ball's three discs.
std::vector<ui::FillItem> hopFills(const std::function<void(ui::GraphicsContext&)>& draw) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(ui::Canvas([draw](ui::GraphicsContext& g, ui::Size) { draw(g); }),
                         {.size = {200, 60}});
  std::vector<ui::FillItem> out;
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content)) {
      ui::FillItem placed = *fill;
      placed.path = fill->path.transformed(item.transform);
      out.push_back(placed);
    }
  return out;
}

std::string fillHex(const ui::FillItem& f) { return ui::solidColor(f.paint)->hex(); }

TEST(JoinHopTest, TheKeysComeInOneAfterAnotherAndTheBallOnlyOnceItFalls) {
  struct Case {
    double e;
    std::size_t keys;
    bool ball;
  };
  for (const Case c : {Case{0, 0, false}, Case{30, 0, false}, Case{31, 1, false},
                       Case{76, 2, false}, Case{121, 3, true}, Case{800, 3, true}}) {
    const auto fills = hopFills([&](ui::GraphicsContext& g) { drawHop(g, c.e, kFull); });
    EXPECT_EQ(fills.size(), 2 * c.keys + (c.ball ? 3 : 0)) << c.e;
  }
  // Just landed on the first key: it glows white and squashes wider and lower.
  const auto landed = hopFills([](ui::GraphicsContext& g) { drawHop(g, 475, kFull); });
  ASSERT_EQ(landed.size(), 9u);
  EXPECT_GT(landed[1].path.bounds().width, 14);
  EXPECT_LT(landed[1].path.bounds().height, 10);
  EXPECT_NEAR(landed[1].path.bounds().maxY(), 43, 1e-9);  // its bottom on cy + 13u
  EXPECT_NE(fillHex(landed[1]), "#B9A9FF");               // lit, towards white
  EXPECT_EQ(fillHex(landed[3]), "#B9A9FF");               // the second key not yet
  EXPECT_EQ(fillHex(landed[2]), "#5640C2");
}

TEST(JoinHopTest, TheRestingPictureLightsTheMiddleKeyUnderTheBall) {
  const auto fills = hopFills([](ui::GraphicsContext& g) { drawRestingHop(g, kFull); });
  ASSERT_EQ(fills.size(), 9u);
  EXPECT_EQ(fillHex(fills[1]), "#B9A9FF");
  EXPECT_EQ(fillHex(fills[3]), "#FFFFFF");  // the middle face, fully lit
  EXPECT_EQ(fillHex(fills[2]), "#C8BBFF");  // and its lip
  EXPECT_EQ(fillHex(fills[5]), "#B9A9FF");
  EXPECT_EQ(fillHex(fills[7]), "#FFC53D");  // the ball's body, resting on the middle key
  EXPECT_NEAR(fills[7].path.bounds().midX(), 100, 1e-9);
  EXPECT_NEAR(fills[7].path.bounds().midY(), 28, 1e-9);
  EXPECT_EQ(fillHex(fills[6]), "#E0A21A");
}

TEST(JoinHopTest, AfterTheWaitTheKeysGatherOrFade) {
  // The gather at 90 ms: keys at 85 % a quarter of the way in, at 0.75.
  const auto gathering = hopFills([](ui::GraphicsContext& g) { drawHopGather(g, 90, 700, kFull); });
  ASSERT_EQ(gathering.size(), 9u);
  EXPECT_NEAR(gathering[1].path.bounds().width, 14 * 0.85, 1e-9);
  EXPECT_NEAR(gathering[1].path.bounds().midX(), 100 - 25 * 0.75, 1e-9);
  EXPECT_NEAR(ui::solidColor(gathering[1].paint)->alpha, 0.75, 1e-9);
  EXPECT_TRUE(hopFills([](ui::GraphicsContext& g) { drawHopGather(g, 180, 700, kFull); }).empty());
  // The fade at 60 ms: unlit keys in place at half; the ball where it stood, at half its own.
  const double ballAtHalf = 110 + 290.0 / 6;  // the falling ball is at opacity 0.5
  const auto fading =
      hopFills([&](ui::GraphicsContext& g) { drawHopFade(g, 60, ballAtHalf, kFull); });
  ASSERT_EQ(fading.size(), 9u);
  EXPECT_NEAR(ui::solidColor(fading[1].paint)->alpha, 0.5, 1e-9);
  EXPECT_NEAR(ui::solidColor(fading[7].paint)->alpha, 0.5 * 0.5, 1e-9);
  EXPECT_TRUE(hopFills([](ui::GraphicsContext& g) { drawHopFade(g, 120, 700, kFull); }).empty());
  // A wait that ended before the ball showed leaves no ball to fade.
  EXPECT_EQ(hopFills([](ui::GraphicsContext& g) { drawHopFade(g, 60, 50, kFull); }).size(), 6u);
}

}  // namespace
}  // namespace MarvaneChallengeCards
