// The brain story's lookups at exact times: the day count and its milestones, the healing
// spread's reach, Kip's hop, the narration timing of each beat and each beat's buzzes.

#include "agent/screens/stories/brain_times.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "agent/kit/onboarding/rumble_patterns.hpp"

namespace MarvaneStories {
namespace {

using MarvaneDesign::MVSayPace;

TEST(BrainTimes, TheCountReachesItsMilestonesAtItsOwnTimes) {
  EXPECT_EQ(MVBrainTimes::milestones(), (std::array<double, 3>{1160, 1580, 1990}));
  EXPECT_EQ(MVBrainTimes::reached(7), (std::pair<int, double>{7, 1160}));
  // Day 200 never comes, so the search ends at its last time, 3700, with the day counted at 3690.
  EXPECT_EQ(MVBrainTimes::reached(200), (std::pair<int, double>{MVBrainTimes::day(3690), 3700}));
  // Times before the start and NaN give day 1 and times past 3700 stay at 90, so a caller needs no
  // range check.
  struct Case {
    double t;
    int day;
  } cases[] = {{-5, 1}, {700, 1}, {3700, 90}, {1e9, 90}, {std::nan(""), 1}};
  for (const Case& c : cases) EXPECT_EQ(MVBrainTimes::day(c.t), c.day) << c.t;
}

TEST(BrainTimes, TheHealingReachFollowsItsTable) {
  // Progress is held between 0 and 1, and NaN counts as 0. The reach runs ahead at first, 0.066 at
  // 0.025, and behind later: it is 0.837 at 0.975, so the last fortieth covers 0.163.
  struct Case {
    double p, reach;
  } cases[] = {{0, 0},         {0.5, 0.434}, {1, 1}, {0.025, 0.066},
               {0.975, 0.837}, {-1, 0},      {7, 1}, {std::nan(""), 0}};
  for (const Case& c : cases) EXPECT_NEAR(MVBrainTimes::healReach(c.p), c.reach, 1e-12) << c.p;
}

TEST(BrainTimes, KipsHopRisesStretchedAndLandsSquashed) {
  using Pose = MVHopKeys::Pose;
  // Negative dy is up. At 245 he is 14 up, narrower and taller; at 455 he is on the ground, wider
  // and flatter; outside the hop and for NaN the pose is neutral.
  struct Case {
    double ms;
    Pose pose;
  } cases[] = {{-1, {0, 1, 1}},          {700, {0, 1, 1}},       {0, {0, 1, 1}},
               {245, {-14, 0.97, 1.03}}, {455, {0, 1.04, 0.96}}, {std::nan(""), {0, 1, 1}}};
  for (const Case& c : cases) {
    const Pose p = MVHopKeys::at(c.ms);
    EXPECT_NEAR(p.dy, c.pose.dy, 1e-9) << c.ms;
    EXPECT_NEAR(p.widthScale, c.pose.widthScale, 1e-9) << c.ms;
    EXPECT_NEAR(p.heightScale, c.pose.heightScale, 1e-9) << c.ms;
  }
  EXPECT_LT(MVHopKeys::at(120).dy, 0);
}

TEST(BrainSayTimes, WithoutSpokenLinesTheBeatStartsAtOnce) {
  // headAt is worked back from when the heading must be complete, so longer headings start
  // earlier: 1500 + 120 − 720 = 900 for dulled. For flooded, 1860 + 460 + 500 = 2820 loses to 2800
  // + 300, so the end is 3100.
  struct Case {
    MVBrainBeat beat;
    std::string heading;
    double headAt, end, kipReacts;
  } cases[] = {
      // Healthy: heading at 120 (one word, 460 to appear), Kip at the stage's 260.
      {MVBrainBeat::healthy, "Calm", 120, 120 + 460 + 500, 260},
      // Flooded: the heading ends 120 after 2200; the end is the longest of the three.
      {MVBrainBeat::flooded, "Flooded", 2200 + 120 - 460, 2800 + 300, 260},
      // Five words take 720 to appear.
      {MVBrainBeat::dulled, "one two three four five", 1500 + 120 - 720, 900 + 720 + 500, 300},
      // Kip never reacts before the stage's 260.
      {MVBrainBeat::healing, "Healing", 3700 + 120 - 460, 4220 + 300, 260},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(rawValue(c.beat));
    // An intro line is passed but speaking is off, so it must be ignored: stage and change fall at
    // 0 and beat time equals play time.
    const MVBrainSayTimes s =
        MVBrainSayTimes::make(c.beat, {"An intro line."}, c.heading, false, MVSayPace::read);
    EXPECT_TRUE(s.said.empty());
    EXPECT_EQ(s.stageIn, 0);
    EXPECT_EQ(s.change, 0);
    EXPECT_EQ(s.lastUntil, 0);
    EXPECT_EQ(s.headAt, c.headAt);
    EXPECT_EQ(s.end, c.end);
    EXPECT_EQ(s.kipReacts, c.kipReacts);
    EXPECT_EQ(s.stageShown(-100), 1);
    EXPECT_EQ(s.beatTime(500), 500);
  }
  // Four more words add 260, which is 65 for each.
  EXPECT_EQ(MVBrainSayTimes::headingTime("one"), 460);
  EXPECT_EQ(MVBrainSayTimes::headingTime("one two three four five"), 720);
}

TEST(BrainSayTimes, SpokenLinesComeFirstAndTheStageFollowsThem) {
  const std::vector<std::string> intro{"Your brain loves quick rewards.", "Too many wear it out."};
  for (const MVSayPace pace : {MVSayPace::read, MVSayPace::glance}) {
    const MVBrainSayTimes s =
        MVBrainSayTimes::make(MVBrainBeat::flooded, intro, "Flooded", true, pace);
    ASSERT_EQ(s.said.size(), 2u);
    EXPECT_EQ(s.said[0].at, 200);
    EXPECT_EQ(s.said[1].at, *s.said[0].until + 280);
    EXPECT_EQ(s.lastUntil, *s.said[1].until);
    EXPECT_EQ(s.stageIn, s.lastUntil + 260);
    EXPECT_EQ(s.change, s.stageIn + 200);
    EXPECT_EQ(s.kipReacts, s.change + 250);
    // change is 200 after stageIn, so the second value, 1860 after change, wins here; the first
    // keeps a heading from coming before the stage is back.
    EXPECT_EQ(s.headAt, std::max(s.stageIn + 200, s.change + 2200 + 120 - 460));
    // Beat time stands at 0 until change, so the brain keeps its start picture while the lines are
    // spoken.
    EXPECT_EQ(s.beatTime(s.change - 10), 0);
    EXPECT_EQ(s.beatTime(s.change + 10), 10);
    EXPECT_EQ(s.stageShown(s.stageIn), 0);
    EXPECT_EQ(s.stageShown(s.stageIn + 420), 1);
  }
  const MVBrainSayTimes calm =
      MVBrainSayTimes::make(MVBrainBeat::healthy, intro, "Calm", true, MVSayPace::read);
  // The healthy beat changes as the stage returns, without the wait of 200 that the flood has.
  EXPECT_EQ(calm.change, calm.stageIn);
}

TEST(BrainTimes, EachBeatBuzzesItsOwnPattern) {
  namespace P = MarvaneDesign::MVRumblePatterns;
  EXPECT_FALSE(MVBrainTimes::rumble(MVBrainBeat::healthy));
  EXPECT_EQ(MVBrainTimes::rumble(MVBrainBeat::flooded), P::racingHeart(450, 2200, 600));
  EXPECT_EQ(MVBrainTimes::rumble(MVBrainBeat::dulled), P::fadeOut(200));
  // The taps fall on the times milestones() gives, then on 3700 where the count reaches 90, so
  // moving the count means moving these too.
  EXPECT_EQ(MVBrainTimes::rumble(MVBrainBeat::healing), P::taps({1160, 1580, 1990}, 3700));
  const auto dulled = MVBrainTimes::rumble(MVBrainBeat::dulled);
  ASSERT_TRUE(dulled);
  EXPECT_EQ(dulled->buzzes.size(), 16u);
  EXPECT_EQ(dulled->buzzes.front().at, 200);
}

}  // namespace
}  // namespace MarvaneStories
