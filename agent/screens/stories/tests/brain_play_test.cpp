// The brain story's play: the opening, plain and stepped-into plays, the next play and the
// reader's skips, the intro skip, Kip's walks, looks and body, the stage's return, the words,
// the playback and the rumble, at exact play times; and beats the caller gave no words for.

#include "agent/screens/stories/brain_play.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace MarvaneStories {
namespace {

using MarvaneCore::EmberStage;
using MarvaneDesign::MVBeatPlayback;
using MarvaneDesign::MVSayPace;

// Entries stand in beat order, healthy to healing, since a play finds its words by the beat's
// position.
const std::vector<MVBrainWords>& someWords() {
  static const std::vector<MVBrainWords> words{
      {{"This is your brain on a calm day."}, "Calm and curious"},
      {{"Then the feed floods it."}, "Flooded"},
      {{"After a while it goes dull."}, "Dulled"},
      {{"Give it time.", "It heals."}, "Healing"},
  };
  return words;
}

// saidFirst and skipped are the caller's memory between plays. Plays write to them by reference,
// so one step of a test affects the next; GoogleTest builds a new fixture for each test, which
// resets them.
struct BrainPlayTest : ::testing::Test {
  std::set<MVBrainBeat> saidFirst;
  int skipped = 0;

  // Opens a play at start time 100. Without playFrom it is the story's opening; with it, a step
  // from that beat into this one, forward or backward by their order.
  MVBrainPlay open(MVBrainBeat beat, std::optional<MVBrainBeat> playFrom = std::nullopt,
                   const std::vector<MVBrainWords>& words = someWords()) {
    return MVBrainPlay::make(beat, words, skipped, saidFirst, playFrom, 100);
  }
};

TEST_F(BrainPlayTest, TheFirstOpeningSpeaksWithKipInTheMiddle) {
  const MVBrainPlay p = open(MVBrainBeat::healthy);
  ASSERT_TRUE(p.from);
  EXPECT_TRUE(p.forward);
  EXPECT_TRUE(p.sayFirst);
  EXPECT_EQ(p.stageFrom, 0);
  EXPECT_EQ(p.kipShown, 0);
  EXPECT_EQ(p.start, 100);
  EXPECT_TRUE(saidFirst.contains(MVBrainBeat::healthy));
  ASSERT_EQ(p.times.said.size(), 1u);
  EXPECT_EQ(p.times.said[0].at, 200);
  // Kip stands in the middle until 110 after the last line and is home 480 later.
  const double leave = p.times.lastUntil + 110;
  // 196.5 is half the stage width of 393, and 79 is Kip's place at home; his size goes from 180 to
  // 150 over the same walk.
  EXPECT_EQ(p.kipX(0), 196.5);
  EXPECT_EQ(p.kipX(leave - 1), 196.5);
  EXPECT_EQ(p.kipX(leave + 480), 79);
  EXPECT_EQ(p.kipSizeAt(0), 180);
  EXPECT_EQ(p.kipSizeAt(leave + 480), 150);
  EXPECT_EQ(p.kipShownAt(0), 0);
  EXPECT_EQ(p.kipShownAt(320), 1);
  EXPECT_EQ(p.playback(), MVBeatPlayback(100, p.times.end, 0));
  EXPECT_FALSE(p.rumble());  // the healthy beat buzzes nothing
}

TEST_F(BrainPlayTest, OpeningAgainOrAfterTwoSkipsIsThePlainPlay) {
  // Two separate reasons lead to the plain play: the beat was said before, or the reader has
  // skipped twice. Clearing saidFirst keeps the second pass from succeeding through the first
  // reason.
  for (const int skips : {0, 2}) {
    saidFirst.clear();
    if (skips == 0) saidFirst.insert(MVBrainBeat::healthy);
    skipped = skips;
    const MVBrainPlay p = open(MVBrainBeat::healthy);
    EXPECT_FALSE(p.from);
    EXPECT_FALSE(p.sayFirst);
    for (const double t : {0.0, 380.0, 5000.0}) {
      EXPECT_EQ(p.frame(t), MVBrainFrame::rest(MVBrainBeat::healthy)) << t;
      EXPECT_EQ(p.stageShown(t), 1);
      EXPECT_EQ(p.kipX(t), 79);
      EXPECT_FALSE(p.headT(t));
    }
    EXPECT_EQ(p.heading.at, 120);
    EXPECT_EQ(p.kipShownAt(0), 1);
    EXPECT_FALSE(p.rumble());
    EXPECT_EQ(p.playback(), MVBeatPlayback::played());
  }
}

TEST_F(BrainPlayTest, SteppingIntoABeatForwardSpeaksFirstAndBackwardBlends) {
  const MVBrainPlay ahead = open(MVBrainBeat::flooded, MVBrainBeat::healthy);
  EXPECT_TRUE(ahead.forward);
  EXPECT_TRUE(ahead.sayFirst);
  EXPECT_TRUE(saidFirst.contains(MVBrainBeat::flooded));
  ASSERT_TRUE(ahead.leaving);
  // No running play hands over its words here, so the ones that fade out are those of playFrom.
  EXPECT_EQ(ahead.leaving->heading.text, "Calm and curious");
  ASSERT_TRUE(ahead.rumble());
  // The pair is pattern and start time: the buzz waits for change, after the spoken lines, so it
  // falls with the flood and not with the talk.
  EXPECT_EQ(ahead.rumble()->second, ahead.times.change);
  EXPECT_EQ(ahead.rumble()->first, *MVBrainTimes::rumble(MVBrainBeat::flooded));

  const MVBrainPlay back = open(MVBrainBeat::flooded, MVBrainBeat::healing);
  EXPECT_FALSE(back.forward);
  EXPECT_FALSE(back.sayFirst);
  EXPECT_TRUE(back.times.said.empty());
  EXPECT_EQ(back.frame(450).under, MVBrainFrame::rest(MVBrainBeat::flooded).under);
  for (const double t : {0.0, 300.0, 2000.0}) EXPECT_EQ(back.kipX(t), 79);
  // A walk from 79 to 79 moves nothing: the body and lift are those of no walk at all.
  MVBrainPlay still = back;
  still.aside.reset();
  for (const double t : {-50.0, 0.0, 60.0, 300.0, 600.0}) {
    EXPECT_EQ(back.kipBody(t), still.kipBody(t)) << t;
    EXPECT_EQ(back.kipLift(t), 0) << t;
  }
  // Stepping back does not reveal the heading word by word: headT is empty and the whole heading
  // fades in, still unseen at 200 and full at 400.
  EXPECT_FALSE(back.headT(10));
  EXPECT_EQ(back.headAlpha(200), 0);
  EXPECT_EQ(back.headAlpha(400), 1);
  EXPECT_FALSE(back.rumble());
  EXPECT_EQ(back.playback(), MVBeatPlayback::played());
}

TEST_F(BrainPlayTest, MovingOnBeforeTheStageIsHalfBackCountsAsASkipUpToTwo) {
  MVBrainPlay p = open(MVBrainBeat::healthy);
  const std::vector<MVBrainBeat> beats{MVBrainBeat::flooded, MVBrainBeat::dulled,
                                       MVBrainBeat::healing};
  const std::vector<int> skips{1, 2, 2};
  for (std::size_t i = 0; i < beats.size(); ++i) {
    // Moving on at 10 can cut an intro short only if there is one, so until the count is two each
    // play must speak first.
    ASSERT_TRUE(p.sayFirst || skipped == 2);
    p = p.next(beats[i], someWords(), skipped, saidFirst, 200 + i, 10);
    EXPECT_EQ(skipped, skips[i]) << i;
  }
  // At two skips the pace is a glance and no beat is spoken first.
  EXPECT_FALSE(p.sayFirst);
  EXPECT_EQ(MVBrainPlay::pace(skipped), MVSayPace::glance);
  EXPECT_EQ(MVBrainPlay::pace(1), MVSayPace::skim);
  EXPECT_EQ(MVBrainPlay::pace(-3), MVSayPace::read);
}

TEST_F(BrainPlayTest, TheNextPlayTakesOverWhereTheRunningOneStands) {
  const MVBrainPlay first = open(MVBrainBeat::healthy);
  // A second past the end the opening has come to rest, with Kip home at 79 and the stage fully
  // shown; the next play must start from exactly there.
  const double t = first.times.end + 1000;
  const MVBrainPlay p = first.next(MVBrainBeat::flooded, someWords(), skipped, saidFirst, 50, t);
  EXPECT_EQ(skipped, 0);  // the stage was back: no skip
  EXPECT_TRUE(p.sayFirst);
  EXPECT_EQ(p.from, first.kipFrame(t));
  EXPECT_EQ(p.stageFrom, 1);
  EXPECT_EQ(p.kipFrom, 79);
  EXPECT_EQ(p.kipLook, first.kipLookAt(t));
  EXPECT_EQ(p.leaving, first.shownWords(t));
  ASSERT_TRUE(p.toward && p.aside);
  // A spoken play that begins with Kip at home has two walks: toward the middle for the lines,
  // then aside, back home, 110 after the last line.
  EXPECT_EQ(p.toward->from, 79);
  EXPECT_EQ(p.toward->to, 196.5);
  EXPECT_EQ(p.aside->at, p.times.lastUntil + 110);
  // The same beat again goes back to rest without lines.
  const MVBrainPlay same = p.next(MVBrainBeat::flooded, someWords(), skipped, saidFirst, 60, 0);
  // Only a later beat counts as forward, so a repeat is handled like a step back.
  EXPECT_FALSE(same.forward);
  EXPECT_FALSE(same.sayFirst);
}

TEST_F(BrainPlayTest, ATapDuringTheIntroJumpsToTheStagesReturn) {
  MVBrainPlay p = open(MVBrainBeat::healthy);
  const double stageIn = p.times.stageIn;
  p.skipIntro(300, skipped);
  // The tap moves the play's own clock: time 300 now reads as stageIn, so the rest of the intro is
  // passed over.
  EXPECT_EQ(p.clock(300), stageIn);
  EXPECT_EQ(skipped, 1);
  ASSERT_TRUE(p.aside);
  EXPECT_EQ(p.aside->from, 196.5);  // from where Kip stood
  // The walk home otherwise waits until 110 after the last line; the tap cuts the lines off, so
  // Kip leaves as the stage returns.
  EXPECT_EQ(p.aside->at, stageIn);
  const MVBrainPlay before = p;
  p.skipIntro(400, skipped);  // after the stage is back: nothing
  EXPECT_EQ(p, before);
  // The count is capped at two, so a tap at that point must not raise it.
  skipped = 2;
  MVBrainPlay q = open(MVBrainBeat::flooded, MVBrainBeat::healthy);
  q.skipIntro(0, skipped);
  EXPECT_EQ(skipped, 2);
}

TEST_F(BrainPlayTest, TheHealthyStageDropsInOvershootingAndSettles) {
  const MVBrainPlay p = open(MVBrainBeat::healthy);
  const double in = p.times.stageIn;
  // The pair is offset and scale. Before stageIn it is the neutral 0 and 1, then it starts at −46
  // and 0.9, passes scale 1 and is neutral again after 560.
  EXPECT_EQ(p.stageMove(in - 1), (std::pair<double, double>{0, 1}));
  EXPECT_EQ(p.stageMove(in), (std::pair<double, double>{-46, 0.9}));
  double biggest = 0;
  for (double d = 0; d <= 560; d += 10) biggest = std::max(biggest, p.stageMove(in + d).second);
  EXPECT_GT(biggest, 1);
  EXPECT_EQ(p.stageMove(in + 560), (std::pair<double, double>{0, 1}));
  EXPECT_EQ(p.stageShown(0), 0);
  EXPECT_EQ(p.stageShown(in + 200), 1);
}

TEST_F(BrainPlayTest, ASparkedKipHealingKeepsHisSparkUntilHeSpeaksAndFlaresAfter) {
  MVBrainPlay dull = open(MVBrainBeat::dulled);
  const MVBrainPlay p = dull.next(MVBrainBeat::healing, someWords(), skipped, saidFirst, 10, 5000);
  ASSERT_TRUE(p.from && p.from->sparked);
  ASSERT_TRUE(p.sparkOut());
  const double o = *p.sparkOut();
  EXPECT_EQ(o, p.times.said.front().at);
  // sparkOut is the moment of the first line, and the look changes right across it; the flare is
  // full 130 later and gone by 300.
  EXPECT_EQ(p.kipLookAt(o - 1).stage, EmberStage::spark);
  EXPECT_EQ(p.kipLookAt(o + 1).stage, EmberStage::flicker);
  EXPECT_DOUBLE_EQ(p.kipBody(o + 130).flare, 1);
  EXPECT_EQ(p.kipBody(o + 300).flare, 0);
  // Speaking in the middle he looks hopeful; back home he watches, then the frame's look.
  EXPECT_EQ(p.kipLookAt(o + 10).face, MVFace::hopeful);
  // From leaving the middle until kipReacts he watches; after that his face comes from the brain
  // frame again.
  EXPECT_EQ(p.kipLookAt(p.aside->at).face, MVFace::watch);
  EXPECT_EQ(p.kipLookAt(p.times.kipReacts + 1).face, p.kipFrame(p.times.kipReacts + 1).face);
}

TEST_F(BrainPlayTest, BeatsWithoutWordsSpeakNothingAndShowAnEmptyHeading) {
  // Dulled is the third beat, so a list of one entry has no words for it, just like an empty list.
  // The lookup must give empty words there and not read past the end.
  const std::vector<MVBrainWords> one{{{"Only the first."}, "First"}};
  for (const auto& words : {one, std::vector<MVBrainWords>{}}) {
    const MVBrainPlay p = open(MVBrainBeat::dulled, MVBrainBeat::flooded, words);
    EXPECT_TRUE(p.sayFirst);
    EXPECT_TRUE(p.times.said.empty());
    EXPECT_EQ(p.heading.text, "");
    EXPECT_EQ(p.leaving->heading.text, "");
    const MVBrainPlay next = p.next(MVBrainBeat::healing, words, skipped, saidFirst, 1, 100);
    EXPECT_TRUE(next.times.said.empty());
    EXPECT_EQ(next.frame(100000), next.frame(100000));
  }
}

}  // namespace
}  // namespace MarvaneStories
