// The brain story's frames at exact beat times: the resting frames, settling, stepping back,
// and each beat's keys (healthy, flooding, dulling, healing) from a start frame.

#include "agent/screens/stories/brain_frame.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "agent/screens/stories/brain_times.hpp"

namespace MarvaneStories {
namespace {

using MarvaneDesign::stories::name;

// Builds a spread from the two values settling is judged by, hue and reach. The braces fill
// MVBrainSpread in field order, so reordering its fields would change what this makes.
MVBrainSpread spreadOf(const MVBrainHue& hue, double reach) {
  return {hue, reach, MVRGBA::floodEdge(), 0.9};
}

TEST(BrainFrame, TheColoursAreTheStorysOwn) {
  EXPECT_EQ(MVBrainHue::healthy().body, MVRGBA::hex(0x74D16A, 1));
  EXPECT_DOUBLE_EQ(MVBrainHue::flooded().back.r, 0xE6 / 255.0);
  EXPECT_DOUBLE_EQ(MVRGBA::floodedWash().a, 61.0 / 255);
  // The top byte of an ARGB number is its alpha: 0x80 is 128, hence 128 / 255.
  EXPECT_EQ(MVRGBA::argb(0x80FF0000), MVRGBA::hex(0xFF0000, 128.0 / 255));
  // Mixing works on plain channels, alpha included. If colours were weighted by alpha first, the
  // fully clear white would add nothing and the result would stay black instead of reaching 0.5.
  EXPECT_EQ(MVRGBA::hex(0x000000, 1).mix(MVRGBA::hex(0xFFFFFF, 0), 0.5),
            (MVRGBA{0.5, 0.5, 0.5, 0.5}));
  EXPECT_EQ(MVRGBA::healEdge().withAlpha(0.25).a, 0.25);
}

// These numbers are also where the key functions tested below must end: flooding with a step of −8
// and a lean of −3, dulling with a sink of 8, healing on day 90.
TEST(BrainFrame, EachBeatRestsInItsOwnPicture) {
  // done and sparkles hold the time since their event: −1 means it has not happened,
  // kSettledLongAgo that it is over. So only healthy rests with sparkles and only healing with
  // done set.
  struct Case {
    MVBrainBeat beat;
    MVFace face;
    MVGesture gesture;
    double sheen, lift, sink, pill, heal, done, lean, step, slump, glow, sparkles;
    int day;
    bool sparked;
  } cases[] = {
      {MVBrainBeat::healthy, MVFace::happy, MVGesture::point, 1, 6, 0, 0, 0, -1, 0, 0, 0, 0,
       kSettledLongAgo, 1, false},
      {MVBrainBeat::flooded, MVFace::worried, MVGesture::stop, 1, 6, 0, 0, 0, -1, -3, -8, 0, 0.5,
       -1, 1, false},
      {MVBrainBeat::dulled, MVFace::sad, MVGesture::idle, 0.45, 0, 8, 0, 0, -1, 0, 0, 1, 0, -1, 1,
       true},
      {MVBrainBeat::healing, MVFace::joy, MVGesture::cheer, 1, 6, 0, 1, 1, kSettledLongAgo, 0, 0, 0,
       0, -1, 90, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(rawValue(c.beat));
    const MVBrainFrame f = MVBrainFrame::rest(c.beat);
    EXPECT_TRUE(f.spreads.empty());
    EXPECT_EQ(f.streams, -1);
    EXPECT_EQ(f.hopAt, -1);
    EXPECT_EQ(f.bloom, 1);
    EXPECT_EQ(f.face, c.face) << name(f.face);
    EXPECT_EQ(f.gesture, c.gesture) << name(f.gesture);
    // Both lists must keep the same field order. A mismatch does not name the field; the trace
    // above gives only the beat.
    EXPECT_EQ((std::array{f.sheen, f.lift, f.sink, f.pill, f.heal, f.done, f.lean, f.step, f.slump,
                          f.glow, f.sparkles}),
              (std::array{c.sheen, c.lift, c.sink, c.pill, c.heal, c.done, c.lean, c.step, c.slump,
                          c.glow, c.sparkles}));
    EXPECT_EQ(f.day, c.day);
    EXPECT_EQ(f.sparked, c.sparked);
    // Without a start frame a beat is its resting picture at every moment.
    for (const double t : {0.0, 500.0, 4000.0, -20.0, std::nan("")})
      EXPECT_EQ(MVBrainFrame::at(c.beat, std::nullopt, true, t), f) << t;
  }
  // The look for speaking a beat is separate from its resting look: healing speaks hopeful but
  // rests in joy.
  EXPECT_EQ(face(MVBrainBeat::healing), MVFace::hopeful);
}

TEST(BrainFrame, SettlingFoldsFinishedColourIntoTheBaseAndKeepsOneOpenSpread) {
  MVBrainFrame f = MVBrainFrame::rest(MVBrainBeat::healthy);
  EXPECT_EQ(MVBrainFrame::settled(f), f);
  // The first spread is finished, the other two are open. The 0.3 one is the earlier of those and
  // goes without a trace, being under half, so the base turns flooded and the 0.7 one stays.
  f.spreads = {spreadOf(MVBrainHue::flooded(), 1), spreadOf(MVBrainHue::dulled(), 0.3),
               spreadOf(MVBrainHue::healthy(), 0.7)};
  MVBrainFrame s = MVBrainFrame::settled(f);
  EXPECT_EQ(s.under, MVBrainHue::flooded());
  ASSERT_EQ(s.spreads.size(), 1u);
  EXPECT_EQ(s.spreads[0].hue, MVBrainHue::healthy());
  // Of two open spreads the first goes, and its colour stays when it had passed half way.
  f.spreads = {spreadOf(MVBrainHue::dulled(), 0.6), spreadOf(MVBrainHue::healthy(), 0.2)};
  // Here the dropped spread stood at 0.6, past half, so the base takes its dulled colour, while
  // the 0.2 spread keeps its reach.
  s = MVBrainFrame::settled(f);
  EXPECT_EQ(s.under, MVBrainHue::dulled());
  ASSERT_EQ(s.spreads.size(), 1u);
  EXPECT_EQ(s.spreads[0].reach, 0.2);
}

TEST(BrainFrame, SteppingBackBlendsIntoTheRestingFrame) {
  MVBrainFrame from = MVBrainFrame::floodKeys(MVBrainFrame::rest(MVBrainBeat::healthy), 1000);
  // Twelve differs from the healthy rest's day 1, so finding it again proves the day came from the
  // start frame.
  from.day = 12;
  const MVBrainFrame target = MVBrainFrame::rest(MVBrainBeat::healthy);
  const MVBrainFrame early = MVBrainFrame::at(MVBrainBeat::healthy, from, false, 100);
  EXPECT_EQ(early.face, from.face);  // before 150 the start's pose
  EXPECT_EQ(early.gesture, from.gesture);
  const MVBrainFrame f = MVBrainFrame::at(MVBrainBeat::healthy, from, false, 450);
  EXPECT_EQ(f.under, target.under);
  EXPECT_EQ(f.wash, target.wash);
  EXPECT_EQ(
      (std::array{f.sheen, f.lift, f.sink, f.heal, f.lean, f.step, f.slump, f.glow, f.pill,
                  f.sparklesAlpha}),
      (std::array{target.sheen, target.lift, target.sink, target.heal, target.lean, target.step,
                  target.slump, target.glow, target.pill, target.sparklesAlpha}));
  EXPECT_EQ(f.face, target.face);
  EXPECT_EQ(f.sparked, target.sparked);
  EXPECT_EQ(f.day, 12);                      // the target shows no pill
  EXPECT_EQ(f.streams, from.streams + 450);  // still counting from the start frame
  EXPECT_EQ(f.sparkles, from.sparkles + 450);
  ASSERT_EQ(f.spreads.size(), 1u);  // the open red spread, recoloured
  EXPECT_EQ(f.spreads[0].hue, target.under);
  EXPECT_EQ(f.spreads[0].edge, target.under.body);
  // Healing rests with its pill shown, so the target's day 90 replaces the 12 that a beat without
  // a pill leaves alone.
  EXPECT_EQ(MVBrainFrame::at(MVBrainBeat::healing, from, false, 450).day, 90);
  // Sparkles the target shows and the start did not appear already settled.
  const MVBrainFrame calm =
      MVBrainFrame::at(MVBrainBeat::healthy, MVBrainFrame::rest(MVBrainBeat::flooded), false, 10);
  EXPECT_EQ(calm.sparkles, kSettledLongAgo);
}

// hopAt stores the beat time of the jump, so it reads 380, while sparkles counts from that moment,
// so it reads 0 at 380 and is negative a millisecond earlier.
TEST(BrainFrame, HealthyForwardHopsAndSparklesAt380) {
  const MVBrainFrame from = MVBrainFrame::rest(MVBrainBeat::dulled);
  const MVBrainFrame before = MVBrainFrame::at(MVBrainBeat::healthy, from, true, 379);
  const MVBrainFrame after = MVBrainFrame::at(MVBrainBeat::healthy, from, true, 380);
  EXPECT_EQ(before.hopAt, -1);
  EXPECT_LT(before.sparkles, 0);
  EXPECT_EQ(after.hopAt, 380);
  EXPECT_EQ(after.sparkles, 0);
  EXPECT_EQ(after.sparklesAlpha, 1);
}

TEST(BrainFrame, FloodingAtItsMoments) {
  MVBrainFrame from = MVBrainFrame::rest(MVBrainBeat::healthy);
  from.shake = 2;
  from.lean = 4;
  // The cases at 249 and 250 fix the startle: face and hop change together, the gesture not yet.
  // The stop gesture is in place by 900 and the worried face by 1300.
  struct Case {
    double t;
    MVFace face;
    MVGesture gesture;
    double hopAt;
  } cases[] = {{0, MVFace::happy, MVGesture::point, -1},
               {249, MVFace::happy, MVGesture::point, -1},
               {250, MVFace::surprised, MVGesture::point, 250},
               {900, MVFace::surprised, MVGesture::stop, 250},
               {1300, MVFace::worried, MVGesture::stop, 250}};
  for (const Case& c : cases) {
    const MVBrainFrame f = MVBrainFrame::floodKeys(from, c.t);
    EXPECT_EQ(f.face, c.face) << c.t;
    EXPECT_EQ(f.gesture, c.gesture) << c.t;
    EXPECT_EQ(f.hopAt, c.hopAt) << c.t;
  }
  // At time 0 the leftover lean and shake must still be there in full, or the picture would jump
  // when the beat begins.
  EXPECT_EQ(MVBrainFrame::floodKeys(from, 0).lean, 4);
  EXPECT_EQ(MVBrainFrame::floodKeys(from, 0).shake, 2);
  // Outside the shake only the start's decayed shake is left: none after 150 ms.
  EXPECT_EQ(MVBrainFrame::floodKeys(from, 75).shake, 1);
  // The start's shake is long gone by now, so these two zeros and the value at 2300 place the
  // flood's own shake between 2100 and 2900.
  EXPECT_EQ(MVBrainFrame::floodKeys(from, 2100).shake, 0);
  EXPECT_EQ(MVBrainFrame::floodKeys(from, 2900).shake, 0);
  EXPECT_NE(MVBrainFrame::floodKeys(from, 2300).shake, 0);
  // At 2250 the spread is at full reach and glow equals the resting 0.5, while the streams are
  // half faded; they are gone by 2600.
  const MVBrainFrame grown = MVBrainFrame::floodKeys(from, 2250);
  ASSERT_EQ(grown.spreads.size(), 1u);
  EXPECT_EQ(grown.spreads.back().reach, 1);
  EXPECT_EQ(grown.glow, 0.5);
  EXPECT_EQ(MVBrainFrame::floodKeys(from, 2250).streamsAlpha, 0.5);
  EXPECT_EQ(MVBrainFrame::floodKeys(from, 2600).streamsAlpha, 0);
  // Swung out to −8 by 470, then the lean relaxes to −3 by 3200.
  EXPECT_DOUBLE_EQ(MVBrainFrame::floodKeys(from, 470).step, -8);
  EXPECT_DOUBLE_EQ(MVBrainFrame::floodKeys(from, 2800).lean, -8);
  EXPECT_DOUBLE_EQ(MVBrainFrame::floodKeys(from, 3200).lean, -3);
  // The swing overshoots on its way out.
  double deepest = 0;
  // Sampled every 10 ms from a start without leftovers. The step ends at −8 but must pass −8.5 on
  // the way, which an ease without overshoot would not do.
  for (double t = 250; t <= 470; t += 10)
    deepest = std::min(deepest,
                       MVBrainFrame::floodKeys(MVBrainFrame::rest(MVBrainBeat::healthy), t).step);
  EXPECT_LT(deepest, -8.5);
}

TEST(BrainFrame, DullingSparksAt1000OrFromTheStart) {
  MVBrainFrame from = MVBrainFrame::rest(MVBrainBeat::flooded);
  EXPECT_FALSE(MVBrainFrame::dullKeys(from, 999).sparked);
  EXPECT_TRUE(MVBrainFrame::dullKeys(from, 1000).sparked);
  EXPECT_EQ(MVBrainFrame::dullKeys(from, 299).face, MVFace::worried);
  EXPECT_EQ(MVBrainFrame::dullKeys(from, 300).face, MVFace::sad);
  EXPECT_EQ(MVBrainFrame::dullKeys(from, 1700).under, MVBrainHue::dulled());
  EXPECT_DOUBLE_EQ(MVBrainFrame::dullKeys(from, 1700).sink, 8);
  // A start frame that already has the spark keeps it from time 0 instead of losing it until 1000.
  from.sparked = true;
  EXPECT_TRUE(MVBrainFrame::dullKeys(from, 0).sparked);
}

TEST(BrainFrame, HealingCountsTheDaysPopsThePillAndCheersAtTheEnd) {
  const MVBrainFrame from = MVBrainFrame::rest(MVBrainBeat::dulled);
  // The count reaches 7, 30 and 60 at 1160, 1580 and 1990 and holds 90 from 3700 on; the pill is
  // there from 250.
  struct Case {
    double t;
    int day;
    double pill;
  } cases[] = {{0, 1, 0},     {249, 1, 0},   {250, 1, 1},   {700, 1, 1},  {1160, 7, 1},
               {1580, 30, 1}, {1990, 60, 1}, {3700, 90, 1}, {9000, 90, 1}};
  for (const Case& c : cases) {
    const MVBrainFrame f = MVBrainFrame::healKeys(from, c.t);
    EXPECT_EQ(f.day, c.day) << c.t;
    EXPECT_EQ(f.pill, c.pill) << c.t;
  }
  // done counts from 3700, so it is 0 here and −1 a millisecond before, when the face is still
  // determined.
  const MVBrainFrame done = MVBrainFrame::healKeys(from, 3700);
  EXPECT_EQ(done.done, 0);
  EXPECT_EQ(done.hopHeight, 1.6);
  EXPECT_EQ(done.face, MVFace::joy);
  EXPECT_EQ(MVBrainFrame::healKeys(from, 3699).done, -1);
  EXPECT_EQ(MVBrainFrame::healKeys(from, 3699).face, MVFace::determined);
  EXPECT_EQ(MVBrainFrame::healKeys(from, 149).face, from.face);
  // Times are written from the finish at 3700: bloom is 1.06 at 260 and back to 1 by 521, and wave
  // takes 900 to reach 1, so 450 gives 0.5.
  EXPECT_DOUBLE_EQ(MVBrainFrame::healKeys(from, 3700 + 260).bloom, 1.06);
  EXPECT_EQ(MVBrainFrame::healKeys(from, 3700 + 521).bloom, 1);
  EXPECT_DOUBLE_EQ(MVBrainFrame::healKeys(from, 3700 + 450).wave, 0.5);
  EXPECT_EQ(MVBrainFrame::healKeys(from, 3700 + 900).wave, 1);
  // A bump at each milestone day, none between.
  EXPECT_DOUBLE_EQ(MVBrainFrame::healKeys(from, 1160 + 130).bounce, 1);
  // 1450 is 290 after the day 7 milestone and 130 before day 30, so the first bump must be over
  // and the second not begun.
  EXPECT_EQ(MVBrainFrame::healKeys(from, 1450).bounce, 0);
  // The start frame was sparked, so this shows that healing has put the spark out by 150.
  EXPECT_FALSE(MVBrainFrame::healKeys(from, 150).sparked);
}

}  // namespace
}  // namespace MarvaneStories
