// The help story's play: the openings, the next play and the reader's skips, the intro skip,
// the stage's opacity and rise, the mascot's walks aside and back, the words, the playback
// and the rumble, at exact play times; and beats the caller gave no words for.

#include "agent/screens/stories/help_play.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace MarvaneStories {
namespace {

using MarvaneDesign::MVBeatPlayback;
using MVFace = MVHelpFrame::MVFace;

const std::vector<MVHelpWords>& helpWords() {
  static const std::vector<MVHelpWords> words{
      {"Blocked before it loads", {"When a page is not safe,", "Kip stops it."}},
      {"Day by day it grows", {"Every clean day counts."}},
  };
  return words;
}

struct HelpPlayTest : ::testing::Test {
  std::set<MVHelpBeat> saidFirst;
  int skipped = 0;

  MVHelpPlay begin(MVHelpBeat beat, std::optional<MVHelpBeat> playFrom = std::nullopt,
                   const std::vector<MVHelpWords>& words = helpWords()) {
    return MVHelpPlay::begin(beat, words, skipped, saidFirst, playFrom, 7);
  }
};

TEST_F(HelpPlayTest, OpeningOnGrowShowsItsFinishedPictureAtOnce) {
  const MVHelpPlay p = begin(MVHelpBeat::grow);
  EXPECT_FALSE(p.from);
  for (const double t : {0.0, 500.0, 4000.0})
    EXPECT_EQ(p.sceneFrame(t), MVHelpFrame::finished(MVHelpBeat::grow)) << t;
  EXPECT_FALSE(p.headingTime(100));
  EXPECT_EQ(p.playback(), MVBeatPlayback::played());
  EXPECT_FALSE(p.rumbleCue(9));
  EXPECT_TRUE(saidFirst.empty());
}

TEST_F(HelpPlayTest, TheFirstBlockOpeningSpeaksWithTheStageHidden) {
  const MVHelpPlay p = begin(MVHelpBeat::block);
  EXPECT_TRUE(p.sayFirst);
  EXPECT_TRUE(saidFirst.contains(MVHelpBeat::block));
  ASSERT_EQ(p.times.said.size(), 2u);
  for (double t = 0; t < p.times.stageIn; t += 100) EXPECT_EQ(p.stageOpacity(t), 0) << t;
  // The mascot fades in at the aside spot and takes its talking face with the first line.
  EXPECT_EQ(p.frame(0).kipAlpha, 0);
  EXPECT_EQ(p.frame(320).kipAlpha, 1);
  EXPECT_EQ(p.frame(100).kipX, 180);
  EXPECT_EQ(p.frame(p.times.said[0].at).face, MVFace::determined);
  ASSERT_TRUE(p.aside);
  EXPECT_EQ(p.aside->second, p.times.lastUntil);
  // Back at its place 480 ms after the lines, in the keyframes' look once the stage is back.
  const double settled = p.times.lastUntil + 480;
  EXPECT_EQ(p.frame(settled).kipX, 84);
  EXPECT_EQ(
      p.frame(p.times.stageIn + 500).face,
      MVHelpFrame::inPlace(MVHelpBeat::block, (p.times.stageIn + 500 - p.times.change) * 1.3).face);
  EXPECT_EQ(p.stageRise(p.times.stageIn), (std::pair<double, double>{14, 0.96}));
  EXPECT_EQ(p.stageRise(p.times.stageIn + 420), (std::pair<double, double>{0, 1}));
  EXPECT_EQ(p.playback(), MVBeatPlayback(7, p.times.end, 0));
  ASSERT_TRUE(p.rumbleCue(9));
  EXPECT_EQ(p.rumbleCue(9)->second, p.times.change);
  EXPECT_EQ(p.rumbleCue(9)->first, MVHelpTimes::rumble(MVHelpBeat::block, 9));
}

TEST_F(HelpPlayTest, AnOpeningAlreadySpokenOrAfterTwoSkipsPlaysAtOnce) {
  for (const int skips : {0, 2}) {
    saidFirst.clear();
    if (skips == 0) saidFirst.insert(MVHelpBeat::block);
    skipped = skips;
    const MVHelpPlay p = begin(MVHelpBeat::block);
    EXPECT_FALSE(p.sayFirst);
    ASSERT_TRUE(p.from);
    EXPECT_EQ(*p.from, MVHelpFrame());
    EXPECT_EQ(p.stageOpacity(0), 1);
    EXPECT_EQ(p.sceneFrame(100), MVHelpFrame::block(130, false));  // no blend from nothing
  }
}

TEST_F(HelpPlayTest, MovingOnDuringTheIntroCountsASkipAndTwoStopTheSpeaking) {
  const MVHelpPlay p = begin(MVHelpBeat::block);
  const MVHelpPlay q = p.next(MVHelpBeat::grow, helpWords(), skipped, saidFirst, 8, 300);
  EXPECT_EQ(skipped, 1);
  EXPECT_TRUE(q.sayFirst);
  EXPECT_TRUE(q.forward);
  EXPECT_EQ(q.leaving, p.shownWords(300));
  EXPECT_EQ(q.stageFrom, p.stageOpacity(300));
  // The stage was hidden: the block beat's finished stage under the mascot as it stood.
  EXPECT_EQ(q.from->browser, 1);
  EXPECT_EQ(q.from->kipX, p.frame(300).kipX);

  saidFirst.clear();
  skipped = 1;
  const MVHelpPlay r = begin(MVHelpBeat::block);
  const MVHelpPlay s = r.next(MVHelpBeat::grow, helpWords(), skipped, saidFirst, 9, 100);
  EXPECT_EQ(skipped, 2);
  EXPECT_FALSE(s.sayFirst);
  EXPECT_TRUE(saidFirst.contains(MVHelpBeat::grow));
}

TEST_F(HelpPlayTest, SteppingBackOrToTheSameBeatIsNotForward) {
  const MVHelpPlay grow = begin(MVHelpBeat::grow, MVHelpBeat::block);
  EXPECT_TRUE(grow.forward);
  EXPECT_TRUE(grow.sayFirst);
  const MVHelpPlay back = grow.next(MVHelpBeat::block, helpWords(), skipped, saidFirst, 20, 9000);
  EXPECT_FALSE(back.forward);
  EXPECT_FALSE(back.sayFirst);
  EXPECT_EQ(back.sceneFrame(450).kipX, 84);
  EXPECT_EQ(back.sceneFrame(450).browser, 1);
  EXPECT_FALSE(back.headingTime(10));
  EXPECT_EQ(back.playback(), MVBeatPlayback::played());
  EXPECT_FALSE(back.rumbleCue(9));
  const MVHelpPlay same = back.next(MVHelpBeat::block, helpWords(), skipped, saidFirst, 21, 10);
  EXPECT_FALSE(same.forward);
  EXPECT_FALSE(same.sayFirst);
}

TEST_F(HelpPlayTest, ATapDuringTheIntroJumpsToTheStageAndKeepsASkipCountOfTwo) {
  MVHelpPlay p = begin(MVHelpBeat::block);
  const MVHelpFrame caught = p.frame(400);
  p.skipIntro(400, skipped);
  EXPECT_EQ(skipped, 1);
  EXPECT_EQ(p.elapsed(400), p.times.stageIn);
  ASSERT_TRUE(p.aside);
  EXPECT_EQ(p.aside->first, caught);
  EXPECT_EQ(p.aside->second, p.times.stageIn);
  const MVHelpPlay before = p;
  const double skipBefore = p.skip;
  p.skipIntro(500, skipped);  // at or after the stage's return: nothing
  EXPECT_EQ(p.skip, skipBefore);
  EXPECT_EQ(p, before);
  skipped = 2;
  saidFirst.clear();
  MVHelpPlay q =
      MVHelpPlay::begin(MVHelpBeat::grow, helpWords(), 0, saidFirst, MVHelpBeat::block, 1);
  q.skipIntro(0, skipped);
  EXPECT_EQ(skipped, 2);
}

TEST_F(HelpPlayTest, TheWalkBackEndsOnTheKeyframeFrame) {
  const MVHelpFrame a = MVHelpPlay::introFrame();
  const MVHelpFrame k = MVHelpFrame::inPlace(MVHelpBeat::grow, 900);
  EXPECT_EQ(MVHelpPlay::walkBack(a, k, 1480, 1000), k);
  const MVHelpFrame mid = MVHelpPlay::walkBack(a, k, 1240, 1000);
  EXPECT_DOUBLE_EQ(mid.kipX, (a.kipX + k.kipX) / 2);
  EXPECT_LT(mid.hop, (a.hop + k.hop) / 2);  // the arc lifts it on the way
  // Walking aside from a width of none never divides by it.
  MVHelpFrame none = MVHelpFrame();
  none.kipW = 0;
  EXPECT_TRUE(std::isfinite(MVHelpPlay::walkAside(none, 0).hop));
}

TEST_F(HelpPlayTest, AnIntroWithoutLinesOrWordsStartsTheStageAtOnce) {
  const std::vector<MVHelpWords> none;
  const MVHelpPlay p = begin(MVHelpBeat::block, std::nullopt, none);
  EXPECT_TRUE(p.sayFirst);
  EXPECT_EQ((std::array{p.times.stageIn, p.times.change, p.times.lastUntil}),
            (std::array{0.0, 0.0, 0.0}));
  EXPECT_EQ(p.title.text, "");
  EXPECT_EQ(p.stageOpacity(0), 1);
  EXPECT_EQ(p.stageRise(0), (std::pair<double, double>{0, 1}));
  EXPECT_EQ(p.frame(480), MVHelpFrame::inPlace(MVHelpBeat::block, 480 * 1.3));
}

}  // namespace
}  // namespace MarvaneStories
