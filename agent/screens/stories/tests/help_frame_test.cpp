// The help story's frames at exact keyframe times: the finished pictures, the block beat's
// windows, the grow beat's day ladder, blends and steps; its typing ticks, buzzes and
// narration timing.

#include "agent/screens/stories/help_frame.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "agent/kit/onboarding/rumble_patterns.hpp"
#include "agent/screens/stories/help_times.hpp"

namespace MarvaneStories {
namespace {

using MarvaneCore::EmberStage;
using MarvaneDesign::MVSayPace;
using MVFace = MVHelpFrame::MVFace;
using MVGesture = MVHelpFrame::MVGesture;

// Exact equality is intended: these spots are the fixed ends that stepping back and standing in
// place must also land on. The browser belongs to the block picture and is gone from the grow
// picture, where grass, garden and pill are complete.
TEST(HelpFrame, TheFinishedPicturesStandTheMascotAtItsSpot) {
  const MVHelpFrame block = MVHelpFrame::finished(MVHelpBeat::block);
  EXPECT_EQ((std::array{block.kipX, block.kipY, block.kipW, block.kipAlpha, block.browser}),
            (std::array{84.0, 320.0, 156.0, 1.0, 1.0}));
  EXPECT_EQ(block.stage, EmberStage::spark);
  const MVHelpFrame grow = MVHelpFrame::finished(MVHelpBeat::grow);
  EXPECT_EQ(
      (std::array{grow.kipX, grow.kipY, grow.kipW, grow.grow, grow.grass, grow.pill, grow.browser}),
      (std::array{180.0, 296.0, 168.0, 1.0, 1.0, 1.0, 0.0}));
  EXPECT_EQ(grow.stage, EmberStage::beacon);
  EXPECT_TRUE(grow.grown);
  EXPECT_EQ(grow.day, 90);
}

// The browser starts transparent, 16 points low and slightly small. With false as the second
// argument the mascot fades in from nothing; with true it is fully there at time 0. A load or
// burst of -1 means not running, as distinct from 0, which is running and just begun.
TEST(HelpFrame, TheBlockBeatOpensOnAnEmptyBrowserAndTheMascotFadingIn) {
  const MVHelpFrame f = MVHelpFrame::block(0, false);
  EXPECT_EQ((std::array{f.browser, f.browserY, f.browserScale, f.kipAlpha, f.hop}),
            (std::array{0.0, 16.0, 0.97, 0.0, 10.0}));
  EXPECT_EQ(f.face, MVFace::watch);
  EXPECT_FALSE(f.caret);
  EXPECT_EQ(f.load, -1);
  EXPECT_EQ(f.burst, -1);
  EXPECT_EQ(MVHelpFrame::block(0, true).kipAlpha, 1);
}

TEST(HelpFrame, TheBlockBeatsWindowsOpenAndCloseOnTheirTimes) {
  // The rows sit on and beside the edges of each window. The caret is on at exactly 360 and off at
  // exactly 1050, whereas the burst is still on at 2320 and gone 0.1 ms later. Loading begins at
  // 1100, inside the enter press, and has not been reset by 2650.
  struct Case {
    double t;
    bool caret;
    double press;
    bool loading;
    bool bursting;
    MVFace face;
    MVGesture gesture;
  } cases[] = {
      {359, false, 0, false, false, MVFace::watch, MVGesture::idle},
      {360, true, 0, false, false, MVFace::watch, MVGesture::idle},
      {1050, false, 0, false, false, MVFace::watch, MVGesture::idle},
      // The enter press is a bump over 1050…1210.
      {1099.9, false, std::sin(std::numbers::pi * 49.9 / 160), false, false, MVFace::watch,
       MVGesture::idle},
      {1100, false, std::sin(std::numbers::pi * 50 / 160), true, false, MVFace::watch,
       MVGesture::idle},
      {1210, false, 0, true, false, MVFace::watch, MVGesture::idle},
      {1450, false, 0, true, false, MVFace::surprised, MVGesture::idle},
      {1700, false, 0, true, false, MVFace::firm, MVGesture::stop},
      {2320, false, 0, true, true, MVFace::firm, MVGesture::stop},
      {2320.1, false, 0, true, false, MVFace::firm, MVGesture::stop},
      {2650, false, 0, true, false, MVFace::proud, MVGesture::idle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    const MVHelpFrame f = MVHelpFrame::block(c.t, true);
    EXPECT_EQ(f.caret, c.caret);
    // The press is a half sine over 160 ms. At 1210 it ends on sin(pi), which is a tiny nonzero
    // number in floating point, so a tolerance is needed.
    EXPECT_NEAR(f.press, c.press, 1e-12);
    EXPECT_EQ(f.load >= 0, c.loading);
    EXPECT_EQ(f.burst >= 0, c.bursting);
    EXPECT_EQ(f.face, c.face);
    EXPECT_EQ(f.gesture, c.gesture);
  }
  // The edges hold definite values: loading starts from 0 and the burst is complete on its last
  // instant. The press is deepest at 1130, midway between 1050 and 1210.
  EXPECT_EQ(MVHelpFrame::block(1100, true).load, 0);
  EXPECT_EQ(MVHelpFrame::block(2320, true).burst, 1);
  EXPECT_DOUBLE_EQ(MVHelpFrame::block(1130, true).press, 1);
}

TEST(HelpFrame, TheShieldAndTheGardenOvershootAndSettleAtOne) {
  // The peaks are found by sampling every 5 ms, so the test requires an overshoot without fixing
  // its height or moment. The ends are exact: the shield is 0 before 2150 and 1 at 2520, and the
  // garden is 1 at 1060.
  double shield = 0, grow = 0;
  for (double t = 2150; t <= 2520; t += 5)
    shield = std::max(shield, MVHelpFrame::block(t, true).shield);
  for (double t = 800; t <= 1060; t += 5) grow = std::max(grow, MVHelpFrame::growAt(t).grow);
  EXPECT_GT(shield, 1);
  EXPECT_GT(grow, 1);
  EXPECT_EQ(MVHelpFrame::block(2520, true).shield, 1);
  EXPECT_EQ(MVHelpFrame::growAt(1060).grow, 1);
  EXPECT_EQ(MVHelpFrame::block(2149, true).shield, 0);
  EXPECT_FALSE(MVHelpFrame::growAt(799.9).grown);
  EXPECT_TRUE(MVHelpFrame::growAt(800).grown);
}

TEST(HelpFrame, TheDayLadderCountsUpAndNeverBack) {
  // Days are stepped at 1100, 1500, 1850, 2250, 2600 and 2950 ms. Between steps the number counts
  // up towards the next one, so 1499 already shows 6, while the stage waits for the step itself:
  // day 6 is still flicker and day 7 is glow.
  struct Case {
    double t;
    int day;
    EmberStage stage;
  } cases[] = {{0, 0, EmberStage::spark},      {1099, 0, EmberStage::spark},
               {1100, 1, EmberStage::flicker}, {1499, 6, EmberStage::flicker},
               {1500, 7, EmberStage::glow},    {1850, 14, EmberStage::flame},
               {2250, 30, EmberStage::blaze},  {2600, 60, EmberStage::bonfire},
               {2950, 90, EmberStage::beacon}, {9000, 90, EmberStage::beacon}};
  for (const Case& c : cases) {
    const MVHelpFrame f = MVHelpFrame::growAt(c.t);
    EXPECT_EQ(f.day, c.day) << c.t;
    EXPECT_EQ(f.stage, c.stage) << c.t;
  }
  int last = 0;
  // A stride of 7 ms samples the counting between the steps too. Equal neighbours are allowed, a
  // drop is not.
  for (double t = 1100; t <= 3000; t += 7) {
    const int day = MVHelpFrame::growAt(t).day;
    EXPECT_GE(day, last) << t;
    last = day;
  }
  // Rings at days 7, 30 and 90 only, cut short by the next step.
  EXPECT_EQ(MVHelpFrame::growAt(1100 + 100).ring, -1);
  // A ring runs 650 ms, so it is half way after 325, and the one begun at 2950 ends at 3600. The
  // ring of day 7 would last until 2150 but is gone at 1860, because the step at 1850 cut it off.
  EXPECT_DOUBLE_EQ(MVHelpFrame::growAt(1500 + 325).ring, 0.5);
  EXPECT_EQ(MVHelpFrame::growAt(1850 + 10).ring, -1);
  EXPECT_EQ(MVHelpFrame::growAt(3600).ring, -1);
  EXPECT_GT(MVHelpFrame::growAt(3599).ring, 0.99);
  EXPECT_DOUBLE_EQ(MVHelpFrame::growAt(1100 + 130).pillPulse, 1.1);
  EXPECT_DOUBLE_EQ(MVHelpFrame::growAt(1100 + 0.35 * 340).pop, 1.1);
}

TEST(HelpFrame, BlendsSwitchAtHalfWayAndMixTheThreeRows) {
  MVHelpFrame a = MVHelpFrame::block(1300, true);
  MVHelpFrame b = MVHelpFrame::growAt(2400);
  // At exactly 0.5 the second frame's face, gesture and caret are already taken. Load, burst and
  // ring switch in the same way: their -1 means "off", and averaging it with a running value would
  // give a meaningless progress. The rows are plain amounts, so they are averaged.
  const MVHelpFrame m = MVHelpFrame::mix(a, b, 0.5);
  EXPECT_EQ(m.face, b.face);
  EXPECT_EQ(m.gesture, b.gesture);
  EXPECT_EQ(m.caret, b.caret);
  EXPECT_EQ(m.load, b.load);
  EXPECT_EQ(m.burst, b.burst);
  EXPECT_EQ(m.ring, b.ring);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(m.rows[i], (a.rows[i] + b.rows[i]) / 2);
  EXPECT_EQ(MVHelpFrame::mix(a, b, 0.49).face, a.face);
  // Between two frames of one beat the ends are the frames themselves.
  const MVHelpFrame later = MVHelpFrame::block(2400, true);
  EXPECT_EQ(MVHelpFrame::mix(a, later, 0), a);
  EXPECT_EQ(MVHelpFrame::mix(a, later, 1), later);
  // Across beats the garden, once begun, stays.
  EXPECT_TRUE(MVHelpFrame::mix(a, b, 0).grown);
  // The stage of the one that grows; the day of b only when b shows its pill.
  EXPECT_EQ(MVHelpFrame::mix(a, b, 0.1).stage, b.stage);
  // With no pill to show the second frame's day, the first frame's day is kept even at a share of
  // 0.9, well past half way.
  b.pill = 0;
  EXPECT_EQ(MVHelpFrame::mix(a, b, 0.9).day, a.day);
}

TEST(HelpFrame, AStepForwardBlendsForItsFirst300MsUnlessNothingShowed) {
  // With no earlier frame there is nothing to step from, so the finished picture stands whatever
  // the time. A default frame as the start means an opening: the beat plays unblended from its own
  // keyframes, with the mascot fading in.
  EXPECT_EQ(MVHelpFrame::afterStep(MVHelpBeat::grow, std::nullopt, true, 500),
            MVHelpFrame::finished(MVHelpBeat::grow));
  EXPECT_EQ(MVHelpFrame::afterStep(MVHelpBeat::block, MVHelpFrame(), true, 100),
            MVHelpFrame::block(100, false));
  const MVHelpFrame from = MVHelpFrame::finished(MVHelpBeat::block);
  EXPECT_NE(MVHelpFrame::afterStep(MVHelpBeat::grow, from, true, 100), MVHelpFrame::growAt(100));
  EXPECT_EQ(MVHelpFrame::afterStep(MVHelpBeat::grow, from, true, 300), MVHelpFrame::growAt(300));
  // Stepping back plays no keyframes: by 450 ms the mascot is at the block spot with the browser
  // in full.
  const MVHelpFrame back = MVHelpFrame::afterStep(
      MVHelpBeat::block, MVHelpFrame::finished(MVHelpBeat::grow), false, 450);
  EXPECT_EQ(back.kipX, 84);
  EXPECT_EQ(back.browser, 1);
}

// Standing in place fixes position, size and opacity at the beat's spot while the face still
// follows the keyframes, from happy at 100 to joy at 2400.
TEST(HelpFrame, InPlaceTheMascotStandsAtItsSpot) {
  const MVHelpFrame f = MVHelpFrame::inPlace(MVHelpBeat::grow, 100);
  EXPECT_EQ((std::array{f.kipX, f.kipY, f.kipW, f.browser}),
            (std::array{180.0, 296.0, 168.0, 0.0}));
  EXPECT_EQ(f.face, MVFace::happy);
  EXPECT_EQ(MVHelpFrame::inPlace(MVHelpBeat::grow, 2400).face, MVFace::joy);
  EXPECT_EQ(MVHelpFrame::inPlace(MVHelpBeat::block, 0).kipAlpha, 1);
}

TEST(HelpTimes, TypingTicksAndBuzzesInPlayTime) {
  EXPECT_TRUE(MVHelpTimes::keyTimes(0).empty());
  EXPECT_TRUE(MVHelpTimes::keyTimes(-4).empty());
  // The keys share a span of 480 ms from 500: two are 240 apart, nine are 53.3 apart.
  EXPECT_EQ(MVHelpTimes::keyTimes(2), (std::vector<double>{500, 740}));
  namespace P = MarvaneDesign::MVRumblePatterns;
  // Buzzes are in play time, which is keyframe time divided by 1.3 and rounded: the first key at
  // 500 gives 385, the enter press at 1050 gives 808 and the shield at 2150 gives 1654.
  EXPECT_EQ(MVHelpTimes::rumble(MVHelpBeat::block, 9),
            P::ticks({385, 426, 467, 508, 549, 590, 631, 672, 713}, 808, 1462, 1654));
  // Thirty keys buzz like twelve: the ticks are capped, and just the number of buzzes is compared,
  // so the times in the expected pattern are placeholders.
  EXPECT_EQ(MVHelpTimes::rumble(MVHelpBeat::block, 30).buzzes.size(),
            P::ticks(std::vector<double>(12, 0), 0, 1, 2).buzzes.size());
  EXPECT_EQ(MVHelpTimes::rumble(MVHelpBeat::block, 0).buzzes.front().at, 808);
  // The steps of days 7 and 30, the ones with a ring, carry true. Day 90 is the closing time: 2950
  // / 1.3 rounds to 2269.
  EXPECT_EQ(MVHelpTimes::rumble(MVHelpBeat::grow, 9),
            P::steps({{846, false}, {1154, true}, {1423, false}, {1731, true}, {2000, false}}, 492,
                     2269));
  EXPECT_EQ(MVHelpTimes::at(30), 2250);
  EXPECT_FALSE(MVHelpTimes::at(31));
}

TEST(HelpSayTimes, WithoutNarrationTheBeatStartsAtOnce) {
  const MVHelpSayTimes s =
      MVHelpSayTimes::make(MVHelpBeat::block, {"An intro."}, "Blocked", false, MVSayPace::read);
  EXPECT_TRUE(s.said.empty());
  EXPECT_EQ((std::array{s.stageIn, s.change, s.lastUntil}), (std::array{0.0, 0.0, 0.0}));
  // The heading is timed backwards so that it finishes 120 ms after its keyframe, and never starts
  // before 200. One word takes 460 ms; each further word adds 65, hence the 65 * 4 for the
  // five-word title below.
  EXPECT_DOUBLE_EQ(s.headAt, std::max(200.0, 2300 / 1.3 + 120 - 460));
  EXPECT_DOUBLE_EQ(s.end, 2650 / 1.3 + 300);
  // Keyframes run 1.3 times as fast as play time, so 100 ms of play reach keyframe time 130.
  EXPECT_DOUBLE_EQ(s.keyTime(100), 130);
  const MVHelpSayTimes g =
      MVHelpSayTimes::make(MVHelpBeat::grow, {}, "Day by day it grows", false, MVSayPace::read);
  EXPECT_DOUBLE_EQ(g.headAt, 2950 / 1.3 + 120 - (460 + 65 * 4));
  EXPECT_DOUBLE_EQ(g.end, 3290 / 1.3 + 300);
}

TEST(HelpSayTimes, NarrationComesFirstAndTheKeyframesFollowIt) {
  const MVHelpSayTimes s =
      MVHelpSayTimes::make(MVHelpBeat::grow, {"Every day you keep it on,", "Kip grows."}, "Growing",
                           true, MVSayPace::skim);
  ASSERT_EQ(s.said.size(), 2u);
  EXPECT_EQ(s.said[0].at, 200);
  // Everything hangs on the end of the last line: the stage returns 260 ms after it and the
  // keyframes start 150 ms later. Until then keyframe time is held at 0 instead of going negative;
  // 10 ms after the change it is 13.
  EXPECT_EQ(s.stageIn, s.lastUntil + 260);
  EXPECT_EQ(s.change, s.stageIn + 150);
  EXPECT_GE(s.end, s.headAt + 460 + 500);
  EXPECT_EQ(s.keyTime(s.change - 50), 0);
  EXPECT_DOUBLE_EQ(s.keyTime(s.change + 10), 13);
}

}  // namespace
}  // namespace MarvaneStories
