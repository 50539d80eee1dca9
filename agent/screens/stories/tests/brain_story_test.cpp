// The brain story's player: what it writes on appearing, on a tap and on a change of beat, its
// rumble on the motion clock, the still picture of reduce motion and what assistive
// technologies read, also for beats the caller gave no words for.

#include "agent/screens/stories/brain_story.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "agent/kit/moments/haptic_system.hpp"
#include "agent/ui/testing/view_fixture.hpp"
#include "platform/haptics/testing/recording_haptics.hpp"

namespace MarvaneStories {
namespace {

using MarvaneDesign::MVBeatPlayback;
using MarvaneDesign::MVReadingPace;
using ui::Query;

const std::vector<MVBrainWords>& brainStoryWords() {
  static const std::vector<MVBrainWords> words{{{"A calm brain."}, "Calm"},
                                               {{"Then it floods."}, "Flooded"},
                                               {{"Then it dulls."}, "Dulled"},
                                               {{"Then it heals."}, "Healing"}};
  return words;
}

// Holds pointers to the fixture's fields, so each body reads their present values and the bindings
// write back into them. writes counts changes to playback alone, not those to the reading pace.
struct BrainStoryHost {
  MVBrainBeat* beat;
  const std::vector<MVBrainWords>* words;
  MVReadingPace* pace;
  MVBeatPlayback* playback;
  int* writes;
  ui::View body(ui::Context&) const {
    return MVBrainStory{
        .beat = *beat,
        .words = *words,
        .dayLabel = [](int n) { return std::to_string(n); },
        .reading = ui::Binding<MVReadingPace>([p = pace] { return *p; },
                                              [p = pace](MVReadingPace v) { *p = v; }),
        .playback = ui::Binding<MVBeatPlayback>([p = playback] { return *p; },
                                                [p = playback, w = writes](MVBeatPlayback v) {
                                                  *p = v;
                                                  ++*w;
                                                }),
        .ember = [](const auto&) { return ui::View(ui::Color::clear()); }};
  }
};

struct BrainStoryTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  MVBrainBeat beat = MVBrainBeat::healthy;
  std::vector<MVBrainWords> words = brainStoryWords();
  MVReadingPace pace{};
  MVBeatPlayback playback{};
  int writes = 0;
  // The recorder reads the same motion clock the view runs on, so a test can place a rumble in
  // time by advancing that clock.
  std::shared_ptr<platform::haptics::RecordingHapticSystem> rumbles =
      std::make_shared<platform::haptics::RecordingHapticSystem>([this] { return f.clock.now(); });

  BrainStoryHost host() { return {&beat, &words, &pace, &playback, &writes}; }
  ui::Harness show(bool still = false) {
    ui::EnvironmentValues env;
    env.set<MarvaneDesign::mvHaptics>(rumbles);
    return f.show(host(), {.size = {420, 600}, .reduceMotion = still, .environment = env});
  }
  // Plain fields tell the view nothing when they change, so a test that sets beat must call this
  // to place a new root over them and update.
  void rebuild(ui::Harness& h) {
    h.host().setRoot(f.placed(host()));
    h.update();
  }
};

TEST_F(BrainStoryTest, AppearingOpensTheStoryOnTheMotionClock) {
  // The clock is moved off zero first, so a start of 2 proves that playback took the motion
  // clock's time, in seconds.
  f.clock.advance(2);
  ui::Harness h = show();
  h.update();
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(playback.start, 2);
  EXPECT_FALSE(playback.full);
  EXPECT_EQ(h.accessibilityTree().children.at(0).label, "Calm A calm brain.");
}

TEST_F(BrainStoryTest, MovingOnTwiceBeforeTheStageIsBackRaisesTheSkipsToTwo) {
  ui::Harness h = show();
  h.update();
  beat = MVBrainBeat::flooded;
  rebuild(h);
  EXPECT_EQ(pace.skipped, 1);
  beat = MVBrainBeat::dulled;
  rebuild(h);
  EXPECT_EQ(pace.skipped, 2);
  // The opening and the flood were each left before their stage returned, giving 1 and then 2,
  // where the count stays. Going back to healthy is a step backward, so its playback is already
  // played.
  beat = MVBrainBeat::healing;
  rebuild(h);
  EXPECT_EQ(pace.skipped, 2);
  beat = MVBrainBeat::healthy;
  rebuild(h);
  EXPECT_EQ(playback, MVBeatPlayback::played());
}

TEST_F(BrainStoryTest, ATapDuringTheIntroSkipsToTheStage) {
  ui::Harness h = show();
  h.update();
  // A tenth of a second is 100 ms, before the first line at 200, so the tap falls inside the
  // intro. Its write is the second, after the one for appearing.
  f.clock.advance(0.1);
  h.update();
  h.tap(Query::label("Calm A calm brain."));
  EXPECT_EQ(pace.skipped, 1);
  EXPECT_EQ(writes, 2);
  EXPECT_GT(playback.skip, 0);
}

TEST_F(BrainStoryTest, TheFloodsRumbleStartsAtItsChangeWhateverTheWallClockDoes) {
  ui::Harness h = show();
  h.update();
  f.clock.advance(20);  // the opening has settled
  h.update();
  beat = MVBrainBeat::flooded;
  rebuild(h);
  std::set<MVBrainBeat> said{MVBrainBeat::healthy};
  int skips = 0;
  // Builds the same two plays by hand to learn when the flood changes. Plays count in milliseconds
  // and the clock in seconds, so 20 seconds is 20000 here and change is divided by 1000 below.
  const MVBrainPlay flood = MVBrainPlay::make(MVBrainBeat::healthy, words, 0, said, std::nullopt, 0)
                                .next(MVBrainBeat::flooded, words, skips, said, 0, 20000);
  // The wall clock goes back two hours, then the motion clock stops 10 ms short of the change and
  // next 10 ms past it, so the one player must have started in between.
  f.clock.jumpWall(-7200);
  f.clock.advance(flood.times.change / 1000 - 0.01);
  h.update();
  EXPECT_TRUE(rumbles->players().empty());
  f.clock.advance(0.02);
  h.update();
  ASSERT_EQ(rumbles->players().size(), 1u);
  EXPECT_EQ(rumbles->players()[0].pattern, MVBrainTimes::rumble(MVBrainBeat::flooded)->pattern());
}

TEST_F(BrainStoryTest, WithReduceMotionItIsAStillPictureThatWritesNothing) {
  ui::Harness h = show(/*still=*/true);
  h.update();
  beat = MVBrainBeat::healing;
  rebuild(h);
  // Neither appearing nor the change of beat writes a playback, yet the label below must follow
  // the new beat.
  EXPECT_EQ(writes, 0);
  EXPECT_FALSE(h.host().isAnimating(f.clock.now()));
  EXPECT_EQ(h.accessibilityTree().children.at(0).label, "Healing Then it heals.");
}

TEST_F(BrainStoryTest, BeatsWithoutWordsReadAsEmpty) {
  // Only the healthy entry stays, so both beats used here have no words. Playback is still written
  // twice, on appearing and on the change.
  words.resize(1);
  beat = MVBrainBeat::dulled;
  ui::Harness h = show();
  h.update();
  EXPECT_EQ(h.accessibilityTree().children.at(0).label, "");
  beat = MVBrainBeat::healing;
  rebuild(h);
  EXPECT_EQ(writes, 2);
}

}  // namespace
}  // namespace MarvaneStories
