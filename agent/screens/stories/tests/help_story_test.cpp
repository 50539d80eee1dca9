// The help story's player: what it writes on appearing, on a tap and on a change of beat, its
// rumble on the motion clock, the still picture of reduce motion, the caret's blink, the rumble
// key and what assistive technologies read.

#include "agent/screens/stories/help_story.hpp"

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

// Held in a function-local static, so the reference handed out stays valid for the whole run. The
// block beat shows the first entry and the grow beat the second; the labels the tests look up are
// a title and its lines joined by spaces.
const std::vector<MVHelpWords>& storyWords() {
  static const std::vector<MVHelpWords> words{
      {"Blocked", {"When a page is not safe,", "Kip stops it."}},
      {"Growing", {"Every clean day counts."}}};
  return words;
}

// Keeps the caller's beat, pace and playback in state, as a screen does.
struct HelpStoryHost {
  // Pointers into the fixture, so a host built later reads what the test or the story last wrote
  // there. The fixture has to outlive the views.
  MVHelpBeat* beat;
  MVReadingPace* pace;
  MVBeatPlayback* playback;
  int* writes;
  ui::View body(ui::Context&) const {
    return MVHelpStory{
        .beat = *beat,
        .words = storyWords(),
        .page = {.blocked = "Blocked", .day = [](int n) { return std::to_string(n); }},
        .reading = ui::Binding<MVReadingPace>([p = pace] { return *p; },
                                              [p = pace](MVReadingPace v) { *p = v; }),
        .playback = ui::Binding<MVBeatPlayback>([p = playback] { return *p; },
                                                [p = playback, w = writes](MVBeatPlayback v) {
                                                  *p = v;
                                                  // Counts calls of the setter, not changes of value,
                                                  // so writing an equal playback again would show up
                                                  // too.
                                                  ++*w;
                                                }),
        .ember = [](const auto&) {
          return ui::View(ui::Color::clear()).accessibilityIdentifier("kip");
        }};
  }
};

// The order of the members matters: the recorder made below reads the clock of f, so f is declared
// first and destroyed last.
struct HelpStoryTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  MVHelpBeat beat = MVHelpBeat::block;
  MVReadingPace pace{};
  MVBeatPlayback playback{};
  int writes = 0;

  std::shared_ptr<platform::haptics::RecordingHapticSystem> rumbles =
      std::make_shared<platform::haptics::RecordingHapticSystem>([this] { return f.clock.now(); });

  ui::Harness show(bool still = false) {
    ui::EnvironmentValues env;
    env.set<MarvaneDesign::mvHaptics>(rumbles);
    return f.show(HelpStoryHost{&beat, &pace, &playback, &writes},
                  {.size = {390, 600}, .reduceMotion = still, .environment = env});
  }
  // A test sets beat first and then calls this; the new host reads the field through its pointer,
  // and the update lets the story react to the change.
  void rebuild(ui::Harness& h) {
    h.host().setRoot(f.placed(HelpStoryHost{&beat, &pace, &playback, &writes}));
    h.update();
  }
};

TEST(HelpStoryParts, TheCaretBlinksOnPlayTimeAndTheRumbleKeyFollowsThePlay) {
  struct Case {
    double t;
    bool shown;
  } cases[] = {{0, true}, {529, true}, {530, false}, {1059, false}, {1060, true}, {-10, false}};
  // The cases sit on both sides of each edge: shown up to 529, hidden from 530 to 1059, shown
  // again at 1060, which makes a period of 1060 with the caret on for the first half. A time
  // before the start is hidden.
  for (const Case& c : cases) EXPECT_EQ(MVHelpStory::caretShown(true, c.t), c.shown) << c.t;
  EXPECT_FALSE(MVHelpStory::caretShown(false, 0));
  EXPECT_FALSE(MVHelpStory::caretShown(true, std::nan("")));
  EXPECT_EQ(MVHelpStory::rumbleKey(std::nullopt), "none");
  MVHelpPlay p;
  // The key is the start, a slash and the skip, without trailing zeros, so a new start or a new
  // skip gives a different key.
  p.start = 12.5;
  p.skip = 0;
  EXPECT_EQ(MVHelpStory::rumbleKey(p), "12.5/0");
}

TEST_F(HelpStoryTest, AppearingMakesTheOpeningPlayAndWritesItsPlayback) {
  // Moves the clock off zero before the story appears, so that a start of 3 can only have come
  // from the clock.
  f.clock.advance(3);
  ui::Harness h = show();
  h.update();
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(playback.start, 3);  // the motion clock's reading, which the story's time runs on
  EXPECT_FALSE(playback.full);
  EXPECT_EQ(h.accessibilityTree().children.at(0).label,
            "Blocked When a page is not safe, Kip stops it.");
}

TEST_F(HelpStoryTest, ATapDuringTheIntroSkipsItAndASecondWritesThePaceOnly) {
  ui::Harness h = show();
  h.update();
  // Far enough in for the play to be under way, yet still within the intro, so the tap has
  // something to skip.
  f.clock.advance(0.4);
  h.update();
  h.tap(Query::label("Blocked When a page is not safe, Kip stops it."));
  EXPECT_EQ(pace.skipped, 1);
  // One write for appearing and one for the tap; the second tap below leaves the count at 2.
  EXPECT_EQ(writes, 2);
  EXPECT_GT(playback.skip, 0);
  const double skip = playback.skip;
  h.tap(Query::label("Blocked When a page is not safe, Kip stops it."));
  EXPECT_EQ(pace.skipped, 1);
  EXPECT_EQ(writes, 2);
  EXPECT_EQ(playback.skip, skip);
}

TEST_F(HelpStoryTest, MovingOnEarlyCountsASkipAndMovingBackFinishes) {
  ui::Harness h = show();
  h.update();
  // The clock has not moved since the story appeared, so block is left in the middle of its play.
  beat = MVHelpBeat::grow;
  rebuild(h);
  EXPECT_EQ(pace.skipped, 1);  // the stage of block had not come back
  EXPECT_FALSE(playback.full);
  beat = MVHelpBeat::block;
  rebuild(h);
  EXPECT_TRUE(playback.full);
  EXPECT_EQ(playback, MVBeatPlayback::played());
}

TEST_F(HelpStoryTest, TheRumbleStartsAtTheBeatsChangeOnTheMotionClock) {
  ui::Harness h = show();
  h.update();
  std::set<MVHelpBeat> said;
  // Builds the same opening play by hand, from the same words and a start of 0, only to learn when
  // its change falls.
  const MVHelpPlay p = MVHelpPlay::begin(MVHelpBeat::block, storyWords(), 0, said, std::nullopt, 0);
  // A step of the wall clock neither brings the buzzes forward nor holds them back.
  f.clock.jumpWall(3600);
  // The play's times are in milliseconds and the clock's in seconds. This stops 0.01 s short of
  // the change, and the 0.02 s step below ends 0.01 s past it.
  f.clock.advance(p.times.change / 1000 - 0.01);
  h.update();
  EXPECT_TRUE(rumbles->players().empty());
  f.clock.advance(0.02);
  h.update();
  // An assertion that ends the test, since the next line indexes the first player.
  ASSERT_EQ(rumbles->players().size(), 1u);
  EXPECT_EQ(rumbles->players()[0].pattern, MVHelpTimes::rumble(MVHelpBeat::block, 9).pattern());
}

TEST_F(HelpStoryTest, WithReduceMotionItIsAStillPictureThatWritesNothing) {
  ui::Harness h = show(/*still=*/true);
  h.update();
  beat = MVHelpBeat::grow;
  rebuild(h);
  // Covers both the appearance and the change of beat. With motion on, the same early move to grow
  // counts a skip.
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(pace.skipped, 0);
  EXPECT_FALSE(h.host().isAnimating(f.clock.now()));
  EXPECT_EQ(h.accessibilityTree().children.at(0).label, "Growing Every clean day counts.");
}

}  // namespace
}  // namespace MarvaneStories
