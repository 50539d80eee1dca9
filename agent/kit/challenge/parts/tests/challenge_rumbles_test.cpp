// The challenge page's rumble patterns: the join pattern and the builders over the caller's marks.

#include "agent/kit/challenge/parts/challenge_rumbles.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace MarvaneDesign {
namespace {

namespace R = MVChallengeRumble;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Expected {
  double at;
  double ms;
  double level;  // of 255
};

// Compares a rumble buzz by buzz. `from` and `to` are both held to the one expected level, so this
// fits only flat buzzes; a buzz whose strength climbs has to be checked by hand, as the `build`
// test does. Levels are written on the 0 to 255 scale and divided here, because the rumble holds
// fractions. The size is asserted first so that the loop can't index past a shorter result; that
// assertion leaves this helper, not the calling test.
void expectBuzzes(const MVRumble& rumble, const std::vector<Expected>& expected) {
  ASSERT_EQ(rumble.buzzes.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(rumble.buzzes[i].at, expected[i].at);
    EXPECT_DOUBLE_EQ(rumble.buzzes[i].ms, expected[i].ms);
    EXPECT_DOUBLE_EQ(rumble.buzzes[i].from, expected[i].level / 255);
    EXPECT_DOUBLE_EQ(rumble.buzzes[i].to, expected[i].level / 255);
  }
}

TEST(ChallengeRumbleTest, JoinIsFiveFixedBuzzesEndingAt288AndPlaysAsTwoBuzzesAndThreeTaps) {
  // The last buzz starts at 272 and lasts 16, which gives the 288 checked below as the length.
  expectBuzzes(R::join(),
               {{0, 60, 230}, {60, 45, 100}, {150, 16, 150}, {211, 16, 120}, {272, 16, 90}});
  // Equal addresses show that `join` hands out one stored rumble rather than building a new one on
  // each call.
  EXPECT_EQ(&R::join(), &R::join());
  EXPECT_DOUBLE_EQ(R::join().length(), 288);
  const auto pattern = R::join().pattern();
  ASSERT_TRUE(pattern.has_value());
  EXPECT_EQ(pattern->events.size(), 5u);
}

// `ticking` drops a mark that collides, where `fromNotes` delays it. In "overlaps dropped" the
// tick at 0 lasts until 18, so 10 is dropped; 40 is kept and lasts until 58, so the landing at 50
// is dropped too. A tick wins a tie with the landing, and marks that are negative, NaN or infinite
// leave no buzz.
TEST(ChallengeRumbleTest, TickingDropsCandidatesThatStartBeforeTheLastOneEnds) {
  struct Case {
    const char* name;
    std::vector<double> ticks;
    double landing;
    std::vector<Expected> buzzes;
  };
  const Case cases[] = {
      {"landing alone", {}, 0, {{0, 30, 180}}},
      {"overlaps dropped", {0, 10, 40}, 50, {{0, 18, 90}, {40, 18, 90}}},
      {"a tick beats a landing at its time", {100}, 100, {{100, 18, 90}}},
      {"before zero", {-5}, -1, {}},
      {"sorted", {200, 0, 100}, 400, {{0, 18, 90}, {100, 18, 90}, {200, 18, 90}, {400, 30, 180}}},
      {"no numbers", {kNaN, 0, kInf, kNaN, 50}, kNaN, {{0, 18, 90}, {50, 18, 90}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectBuzzes(R::ticking(c.ticks, c.landing), c.buzzes);
  }
}

// `fromNotes` sorts by time and starts a note at its own time or at the end of the one before,
// whichever is later. Two notes at 5 with length 10 therefore play at 5 and 15, in the order
// given, and a note at -50 starts at 0.
TEST(ChallengeRumbleTest, NotesAreSortedAndLaidEndToEndWithoutLosingOne) {
  struct Case {
    const char* name;
    std::vector<R::Note> notes;
    std::vector<Expected> buzzes;
  };
  const Case cases[] = {
      {"overlap waits", {{0, 36, 170}, {10, 36, 185}}, {{0, 36, 170}, {36, 36, 185}}},
      {"out of order", {{100, 10, 1}, {0, 10, 2}}, {{0, 10, 2}, {100, 10, 1}}},
      {"equal times keep their order", {{5, 10, 1}, {5, 10, 2}}, {{5, 10, 1}, {15, 10, 2}}},
      {"before zero", {{-50, 10, 3}}, {{0, 10, 3}}},
      // A time that is no number is dropped; a length that is none, or negative, is 0 and
      // never moves a later start back or makes it NaN.
      {"bad times and lengths",
       {{kNaN, 10, 1}, {0, kNaN, 2}, {5, -40, 3}, {6, 10, 4}, {-kInf, 10, 5}},
       {{0, 0, 2}, {5, 0, 3}, {6, 10, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectBuzzes(R::fromNotes(c.notes), c.buzzes);
  }
}

// Tick levels start at 170 and rise by 15 until they reach 230: the sixth would be 245 and is held
// at 230. Marks left out add no buzzes, so a lone landing gives a single one.
TEST(ChallengeRumbleTest, RisingTicksClimbTo230AndAddTheOptionalMarks) {
  expectBuzzes(R::risingTicks({.landing = 100}), {{100, 24, 140}});
  const MVRumble six = R::risingTicks({.ticks = {0, 100, 200, 300, 400, 500}, .landing = 700});
  ASSERT_EQ(six.buzzes.size(), 7u);
  const double levels[] = {170, 185, 200, 215, 230, 230, 140};
  for (std::size_t i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(six.buzzes[i].from, levels[i] / 255) << i;
  // A thump is two buzzes 150 apart, a fade is five buzzes 120 apart that weaken by 22 each time,
  // and a tap is one buzz.
  expectBuzzes(R::risingTicks({.landing = 0, .thump = 100, .fade = 1000, .tap = 2000}),
               {{0, 24, 140},
                {100, 70, 210},
                {250, 160, 255},
                {1000, 16, 160},
                {1120, 16, 138},
                {1240, 16, 116},
                {1360, 16, 94},
                {1480, 16, 72},
                {2000, 30, 200}});
}

// Levels rise by 9 from 120, so the tick at index 11 has 219 and the one at index 12, which would
// have 228, stops at 220. Indexes 3, 7 and 11 last 40 instead of 22. The 17 buzzes are 13 ticks,
// one landing, two for the thump and one tap.
TEST(ChallengeRumbleTest, AccentTicksLengthenEveryFourthAndStopRisingAt220) {
  std::vector<double> ticks;
  for (int i = 0; i < 13; ++i) ticks.push_back(100.0 * i);
  const MVRumble r = R::accentTicks({.ticks = ticks, .landing = 2000, .thump = 3000, .tap = 4000});
  ASSERT_EQ(r.buzzes.size(), 17u);
  for (std::size_t i = 0; i < 13; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(r.buzzes[i].ms, i % 4 == 3 ? 40 : 22);
    EXPECT_DOUBLE_EQ(r.buzzes[i].from, (i < 12 ? 120 + 9.0 * i : 220) / 255);
  }
  // Wraps the buzzes after the 13 ticks in a rumble of their own, so the helper can check the
  // closing marks.
  expectBuzzes(MVRumble{{r.buzzes.begin() + 13, r.buzzes.end()}},
               {{2000, 90, 230}, {3000, 70, 210}, {3150, 160, 255}, {4000, 26, 110}});
}

TEST(ChallengeRumbleTest, DirectBuildersPushLaterGroupsBackButNeverPullThemForward) {
  // The first two buzzes run back to back until 95, so a second mark of 50 is pushed to 95, while
  // a mark of 300 is late enough to be kept as it is.
  expectBuzzes(R::doubleTap(0, 50), {{0, 45, 190}, {45, 50, 90}, {95, 22, 120}});
  EXPECT_DOUBLE_EQ(R::doubleTap(0, 300).buzzes[2].at, 300);

  const MVRumble b = R::build({.tap = 0, .rise = 40, .hit = 300, .after = 730, .last = 785});
  ASSERT_EQ(b.buzzes.size(), 12u);
  // The rise is one buzz that climbs from level 20 to 230. It ends at 40 + 240 = 280, before the
  // hit at 300, so the hit stays on its mark.
  EXPECT_DOUBLE_EQ(b.buzzes[1].at, 40);
  EXPECT_DOUBLE_EQ(b.buzzes[1].ms, 240);
  EXPECT_DOUBLE_EQ(b.buzzes[1].from, 20.0 / 255);
  EXPECT_DOUBLE_EQ(b.buzzes[1].to, 230.0 / 255);
  const double ats[] = {0, 40, 300, 390, 480, 530, 580, 630, 680, 730, 785, 935};
  for (std::size_t i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(b.buzzes[i].at, ats[i]) << i;

  // A hit earlier than the ramp's end still plays the ramp whole, and the hit follows it.
  const MVRumble r =
      R::ramp({.start = 100, .length = 200, .hit = 150, .fade = 0, .after = 0, .last = 0});
  ASSERT_EQ(r.buzzes.size(), 9u);
  EXPECT_DOUBLE_EQ(r.buzzes[0].ms, 200);
  EXPECT_DOUBLE_EQ(r.buzzes[1].at, 300);
  // The ramp runs from 100 to 300, past the hit mark of 150. With the later marks at 0, the
  // remaining starts come from the lengths of the groups before them and not from the marks.
  const double rampAts[] = {100, 300, 390, 440, 480, 520, 560, 710, 870};
  for (std::size_t i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(r.buzzes[i].at, rampAts[i]) << i;
  // The sum comes to 2000, the `last` mark itself, since 310 is the 150 and 160 already added.
  // With enough room the ninth buzz falls exactly on its mark.
  EXPECT_DOUBLE_EQ(
      R::ramp({.start = 0, .length = 100, .hit = 100, .fade = 240, .after = 600, .last = 2000})
          .buzzes[8]
          .at,
      600 + 150 + 160 + (2000 - 600 - 310));
}

// A first mark that is not finite empties the whole rumble. A bad later mark or length must still
// leave some buzzes, and a pattern that can be formed from them.
TEST(ChallengeRumbleTest, AMarkThatIsNoNumberNeverReachesThePattern) {
  EXPECT_TRUE(R::doubleTap(kNaN, 10).buzzes.empty());
  EXPECT_TRUE(R::build({.tap = kNaN}).buzzes.empty());
  EXPECT_TRUE(R::ramp({.start = kInf}).buzzes.empty());
  for (const MVRumble& r :
       {R::doubleTap(0, kNaN), R::build({.rise = kNaN, .hit = kInf, .after = kNaN}),
        R::ramp({.length = kNaN, .hit = kNaN, .last = -kInf})}) {
    EXPECT_FALSE(r.buzzes.empty());
    EXPECT_TRUE(r.pattern().has_value());
  }
}

}  // namespace
}  // namespace MarvaneDesign
