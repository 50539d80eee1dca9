/*
 * Checks how a scene's timed beats become haptic voices, and how EmberFeel plays them. The static
 * functions of EmberHaptics are tested first as pure arithmetic: the seeded crackle, the scene
 * hash, the accents of a run, the start times and the strength by tier. The EmberFeel tests then
 * go through prepare, which builds a score or leaves none, and count the players the recording
 * system hands out. Cues mean something only after a prepare with usable beats.
 */
#include "agent/screens/ember/ember_haptics.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/clock/testing/manual_clock.hpp"
#include "platform/haptics/testing/recording_haptics.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneEmber {
namespace {

using G = MarvaneDesign::MVHapticGesture;
using MarvaneDesign::MVHapticPalette;

// The seed alone decides the voice, so the values for seed 0 are written out and a change to the
// generator or to the order of its draws shows here.
TEST(EmberHaptics, TheCrackleOfASeedIsAlwaysTheSame) {
  const auto voice = EmberHaptics::crackle(0);
  struct Step {
    G gesture;
    double scale;
    int gap;
  } expected[] = {{G::tick, 0.5494, 0},  {G::lowTick, 0.4819, 65}, {G::lowTick, 0.4651, 41},
                  {G::tick, 0.5345, 97}, {G::lowTick, 0.4156, 42}, {G::lowTick, 0.5948, 64},
                  {G::tick, 0.5824, 40}};
  ASSERT_EQ(voice.steps.size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(voice.steps[i].gesture, expected[i].gesture) << i;
    // The table has four decimals, so half a unit of the last one is allowed.
    EXPECT_NEAR(voice.steps[i].scale, expected[i].scale, 5e-5) << i;
    EXPECT_EQ(voice.steps[i].gap, expected[i].gap) << i;
  }
  EXPECT_EQ(voice.weight, 1);
  EXPECT_TRUE(voice.loose);
  // A negative seed and the largest 32-bit one go through the same arithmetic and must keep the
  // gaps in range.
  for (std::int32_t seed : {1, -7, 2147483647}) {
    const auto v = EmberHaptics::crackle(seed);
    EXPECT_EQ(v, EmberHaptics::crackle(seed));
    // Starts at 1 because the first step has no wait before it; its gap is 0.
    for (std::size_t i = 1; i < v.steps.size(); ++i) {
      EXPECT_GE(v.steps[i].gap, 40);
      EXPECT_LE(v.steps[i].gap, 109);
    }
  }
}

TEST(EmberHaptics, SceneHashesWrapLikeThePagesOwn) {
  // Each step is hash * 31 + unit: 97, then 97 * 31 + 98 = 3105, then 3105 * 31 + 99 = 96354.
  EXPECT_EQ(EmberHaptics::sceneHash("abc"), 96354);
  EXPECT_EQ(EmberHaptics::sceneHash(""), 0);
  // A character beyond the basic plane counts as its two UTF-16 units.
  EXPECT_EQ(EmberHaptics::sceneHash("\U0001F525"), 0xD83D * 31 + 0xDD25);
  EXPECT_NE(EmberHaptics::sceneHash("a long scene name that wraps the hash"), 0);
}

// Three or more beats of a kind close together grow evenly from 0.75 to 1.2; other beats keep the
// factor 1. The result has one factor for each beat, in the order of the beats.
TEST(EmberHaptics, RunsOfAKindSwell) {
  auto factors = [](std::vector<std::int64_t> ats) {
    std::vector<EmberBeat> beats;
    for (auto at : ats) beats.push_back({at, "tick"});
    return EmberHaptics::accents(beats);
  };
  const auto three = factors({0, 200, 400});
  ASSERT_EQ(three.size(), 3u);
  EXPECT_NEAR(three[0], 0.75, 1e-12);
  // Halfway between the ends: 0.75 + (1.2 - 0.75) / 2 = 0.975.
  EXPECT_NEAR(three[1], 0.975, 1e-12);
  EXPECT_NEAR(three[2], 1.2, 1e-12);
  // Two beats are too few for a run.
  EXPECT_EQ(factors({0, 100}), (std::vector<double>{1, 1}));
  // The gap of 400 ms parts the last beat from the first two, which leaves no group of three.
  EXPECT_EQ(factors({0, 200, 600}), (std::vector<double>{1, 1, 1}));
  // Other kinds in between do not break a run.
  const auto mixed =
      EmberHaptics::accents({{0, "tick"}, {50, "boom"}, {100, "tick"}, {200, "tick"}});
  EXPECT_NEAR(mixed[0], 0.75, 1e-12);
  // The boom inside the run keeps its own strength, while the ticks around it are counted as
  // first, second and third.
  EXPECT_EQ(mixed[1], 1.0);
  EXPECT_NEAR(mixed[3], 1.2, 1e-12);
}

TEST(EmberHaptics, AChordWaitsForTheBigHitJustBeforeIt) {
  const auto& palette = MVHapticPalette::waveform();
  // The length depends on the palette, so it is asked for here and not written as a number.
  const int boom = EmberHaptics::voice("boom", 0).length(palette);
  ASSERT_GT(boom, 0);
  // Close behind the boom, the chord asks to start once the boom has sounded; its cue stays
  // where the page put it.
  const auto near = EmberHaptics::calls("s", std::nullopt, {{0, "boom"}, {50, "chord"}}, palette);
  ASSERT_EQ(near.calls.size(), 2u);
  EXPECT_EQ(near.calls[1].at, boom);
  EXPECT_EQ(near.cues, (std::vector<int>{0, 50}));
  // More than 100 ms after it, or after another kind: its own time.
  EXPECT_EQ(
      EmberHaptics::calls("s", std::nullopt, {{0, "boom"}, {150, "chord"}}, palette).calls[1].at,
      150);
  // A pop is no big hit, so the chord keeps its 50 ms though it is just as close.
  EXPECT_EQ(
      EmberHaptics::calls("s", std::nullopt, {{0, "pop"}, {50, "chord"}}, palette).calls[1].at, 50);
  // The arranged score plays the chord straight after the boom.
  const auto score = EmberHaptics::score("s", std::nullopt, {{0, "boom"}, {50, "chord"}}, palette);
  ASSERT_TRUE(score.at(0));
  EXPECT_EQ(score.at(0)->front().notes.size(), 6u);
}

TEST(EmberHaptics, EverydayScenesAreSofterAndUnknownKindsTick) {
  EXPECT_EQ(EmberHaptics::tierScale("everyday"), 0.9);
  EXPECT_EQ(EmberHaptics::tierScale(std::nullopt), 1.0);
  EXPECT_EQ(EmberHaptics::tierScale("milestone"), 1.0);
  EXPECT_FALSE(EmberHaptics::knownVoice("dance", 0));
  // An unknown kind still gets a voice, one weak tick, so a scene with a new kind is not silent
  // there. knownVoice() is how a caller tells the difference.
  EXPECT_EQ(EmberHaptics::voice("dance", 0), MarvaneDesign::MVHapticVoice::of(1, G::tick, 0.45));
  EXPECT_EQ(EmberHaptics::voice("rise", 0).shorter()->steps.front().gesture, G::quickRise);
  const auto& palette = MVHapticPalette::waveform();
  const auto everyday = EmberHaptics::score("s", "everyday", {{0, "pop"}}, palette);
  const auto plain = EmberHaptics::score("s", std::nullopt, {{0, "pop"}}, palette);
  // The tier scales the voice's own strength: 0.6 * 0.9 = 0.54 for an everyday scene, against 0.6
  // without a tier.
  EXPECT_NEAR(everyday.at(0)->front().notes.front().scale, 0.6 * 0.9, 1e-9);
  EXPECT_NEAR(plain.at(0)->front().notes.front().scale, 0.6, 1e-9);
}

// Each member is built from those above it: the executor from the clock, the player from the
// haptics and the executor, the feel from the player. Moving one up would use a member not yet
// built.
struct FeelRig {
  platform::ManualClock clock;
  platform::ManualExecutor main{clock};
  std::shared_ptr<platform::haptics::RecordingHapticSystem> haptics =
      std::make_shared<platform::haptics::RecordingHapticSystem>();
  MarvaneDesign::MVHapticScorePlayer player{haptics, main};
  EmberFeel feel{player};
  // Counts the players made so far; a sound that was refused adds none.
  std::size_t players() const { return haptics->players().size(); }
};

// Beats that run backwards, 1000 before 500, are refused as a whole and not sorted, since the
// page's cue indices refer to its own order.
TEST(EmberFeel, OnlyAScenesBeatsInTimeOrderMakeAScore) {
  FeelRig rig;
  rig.feel.prepare("s", std::nullopt, {{1000, "pop"}, {500, "tick"}});
  EXPECT_FALSE(rig.feel.hasBeats());
  EXPECT_FALSE(rig.feel.score());
  rig.feel.prepare("s", std::nullopt, {});
  EXPECT_FALSE(rig.feel.hasBeats());
  rig.feel.prepare("s", std::nullopt, {{0, "pop"}, {400, "tick"}});
  EXPECT_TRUE(rig.feel.hasBeats());
  ASSERT_TRUE(rig.feel.score());
  rig.feel.playCue(1);
  rig.feel.playCue(7);   // outside the score: nothing
  rig.feel.playCue(-1);  // no number: nothing
  // Three cues were asked for, but only index 1 lies within the two beats, so one player was made.
  EXPECT_EQ(rig.players(), 1u);
}

// The second playStill() is ignored until the next prepare, even one without beats, allows it
// again. That gives one player after two calls and two after the third.
TEST(EmberFeel, TheStillVoicePlaysOnceBetweenPrepares) {
  FeelRig rig;
  rig.feel.prepare("s", std::nullopt, {});
  rig.feel.playStill();
  rig.feel.playStill();
  EXPECT_EQ(rig.players(), 1u);
  rig.feel.prepare("s", std::nullopt, {});
  rig.feel.playStill();
  EXPECT_EQ(rig.players(), 2u);
  rig.feel.stop();
  EXPECT_FALSE(rig.feel.score());
}

}  // namespace
}  // namespace MarvaneEmber
