// The round step key: one step a tap, the repeat schedule of a held key on the motion clock,
// refusals of a disabled key, its own haptics, and its look by state.

#include "agent/screens/challenge_cards/round_step_key.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "agent/screens/challenge_cards/tests/drawn_items.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengeCards {
namespace {

using MarvaneDesign::MVChallengeIcon;
using ui::Query;

// Works the key with pointer events and a clock moved by hand, and records each step and refusal
// in a log shared with the test. StepSetup gives the host its log and clock and shows it; StepHost
// builds the key, whose step callback writes to the log and raises a count in the view's state.
// When a limit is set, that count decides whether the key is still enabled. The last two tests
// leave the host aside and check the key's look and its short form.
struct StepLog {
  std::vector<std::pair<double, bool>> steps;  // when (s), and whether a repeat
  int limits = 0;
};

// A key whose caller may disable it once it has stepped `limit` times.
struct StepHost {
  // Shared because the host is handed over by value: the test and the key's callbacks must write
  // to and read from one log.
  std::shared_ptr<StepLog> log{};
  // Borrowed from the fixture in StepSetup, so the setup has to outlive the shown key.
  const ui::MotionClock* clock = nullptr;
  bool enabled = true;
  bool ownHaptics = false;
  std::optional<std::size_t> limit{};

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<int> kCount{"count"};
    auto count = ctx.state(kCount, 0);
    // With a limit of 3 the key is on at counts 0, 1 and 2 and off from 3. Without a limit only
    // `enabled` decides.
    const bool on = enabled && (!limit || static_cast<std::size_t>(count.get()) < *limit);
    // Local copies let the callbacks capture the values themselves; naming the members there would
    // capture `this` and tie the callbacks to the host's lifetime.
    auto log = this->log;
    auto clock = this->clock;
    return ui::View(MVRoundStepKey{.icon = MVChallengeIcon::plus,
                                   .label = "More",
                                   .enabled = on,
                                   .size = 48,
                                   .iconSize = 22,
                                   .ringWhenOff = true,
                                   .ownHaptics = ownHaptics,
                                   .onStep =
                                       [log, clock, count](bool repeat) {
                                         log->steps.emplace_back(clock->now(), repeat);
                                         count.set(count.get() + 1);
                                       },
                                   .onLimit = [log] { ++log->limits; }})
        .accessibilityIdentifier("key");
  }
};

struct StepSetup {
  ui::testkit::ViewFixture f;
  std::shared_ptr<StepLog> log = std::make_shared<StepLog>();
  // Takes the host by value and overwrites its log and clock, so a test names only the options it
  // cares about.
  ui::Harness show(StepHost host) {
    host.log = log;
    host.clock = &f.clock;
    return f.show(host, {.size = {100, 100}});
  }
  // Holds the key from now for `seconds`, the clock moving in steps of 5 ms.
  void hold(ui::Harness& h, double seconds) {
    h.input().pointerDown({24, 24}, f.clock.now());
    h.update();
    // Rounded because the division may land just under a whole number and the cast would then drop
    // a slice; 1.4 s gives 280 slices. Updating after each slice lets a repeat come at most about
    // 5 ms late.
    for (int i = 0; i < static_cast<int>(std::round(seconds / 0.005)); ++i) {
      f.clock.advance(0.005);
      h.update();
    }
    h.input().pointerUp({24, 24}, f.clock.now());
    h.update();
  }
};

TEST(RoundStepKeyTest, AHeldKeyStepsAtOnceThenRepeatsFasterAfterItsEleventhRepeat) {
  StepSetup s;
  ui::Harness h = s.show({});
  s.hold(h, 1.4);
  // The press steps at 0 and the first repeat comes at 0.4. Ten waits of 0.09 lead to the eleventh
  // repeat at 1.3, then the waits halve to 0.045. The next would fall at 1.435, after the release
  // at 1.4.
  const std::vector<double> expected{0,    0.4,  0.49, 0.58, 0.67, 0.76,  0.85,
                                     0.94, 1.03, 1.12, 1.21, 1.3,  1.345, 1.39};
  ASSERT_EQ(s.log->steps.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Just over one 5 ms slice, as a repeat is noticed only at the update that follows its time.
    EXPECT_NEAR(s.log->steps[i].first, expected[i], 0.006) << i;
    EXPECT_EQ(s.log->steps[i].second, i > 0) << i;
  }
  // Let go: nothing more comes.
  for (int i = 0; i < 40; ++i) {
    // Forty slices of 0.05 s are 2 s more, far longer than any wait in the schedule.
    s.f.clock.advance(0.05);
    h.update();
  }
  EXPECT_EQ(s.log->steps.size(), expected.size());
}

TEST(RoundStepKeyTest, ATapIsOneStepAndOneTickOfItsOwn) {
  StepSetup s;
  ui::Harness h = s.show({.ownHaptics = true});
  // Shorter than the 0.4 s before the first repeat, so only the press itself steps.
  s.hold(h, 0.1);
  ASSERT_EQ(s.log->steps.size(), 1u);
  EXPECT_FALSE(s.log->steps[0].second);
  EXPECT_EQ(s.f.haptics.played, std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection});
  // Without haptics of its own, the key plays nothing.
  StepSetup quiet;
  ui::Harness q = quiet.show({});
  // A full second includes repeats, so the silence is checked for them as well as for the press.
  quiet.hold(q, 1);
  EXPECT_TRUE(quiet.f.haptics.played.empty());
}

TEST(RoundStepKeyTest, ADisabledKeyRefusesOncePerPressAndStaysStill) {
  StepSetup s;
  ui::Harness h = s.show({.enabled = false, .ownHaptics = true});
  const auto before = testing::drawnStrokes(h);
  h.input().pointerDown({24, 24}, 0);
  h.update();
  EXPECT_EQ(testing::drawnStrokes(h)[0].bounds, before[0].bounds);  // no sinking
  h.input().pointerUp({24, 24}, 0);
  h.update();
  // Long enough for an enabled key to repeat several times, yet it adds just one refusal.
  s.hold(h, 1);
  EXPECT_TRUE(s.log->steps.empty());
  EXPECT_EQ(s.log->limits, 2);  // the press above and the hold
  EXPECT_EQ(s.f.haptics.played.size(), 2u);
  EXPECT_EQ(s.f.haptics.played[0], ui::HapticFeedback::error);
  // Activation by label involves no pointer, and a disabled key refuses it the same way.
  h.activate(Query::label("More"));
  EXPECT_EQ(s.log->limits, 3);
}

TEST(RoundStepKeyTest, ACallerDisablingTheKeyAtItsLimitStopsTheRepeat) {
  StepSetup s;
  ui::Harness h = s.show({.limit = 3});
  // The steps at 0, 0.4 and 0.49 bring the count to 3 and turn the key off under the finger; the
  // remaining second adds nothing.
  s.hold(h, 1.5);
  EXPECT_EQ(s.log->steps.size(), 3u);
  s.hold(h, 0.2);
  // The one refusal comes from the second hold. Being turned off in the middle of a hold is not
  // counted as one.
  EXPECT_EQ(s.log->limits, 1);
}

TEST(RoundStepKeyTest, ItsLookFollowsWhetherItIsOnAndPressed) {
  struct Case {
    bool enabled;
    bool ringWhenOff;
    std::vector<std::string> fills;
    std::vector<std::string> strokes;  // the ring(s), then the glyph
  };
  const Case cases[] = {
      {true, true, {"#DBD8E6", "#FCFCFE"}, {"#DBD8E6", "#5640C2"}},
      {false, true, {}, {"#E8E6F0", "#8E8A9C"}},
      {false, false, {}, {"#8E8A9C"}},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    MVRoundStepKey key = MVRoundStepKey::simple("plus", "More", c.enabled, 48, [] {});
    // Set after the short form, which turns the ring on at size 48; the third case needs it off.
    key.ringWhenOff = c.ringWhenOff;
    ui::Harness h = f.show(key, {.size = {100, 100}});
    std::vector<std::string> fills, strokes;  // what shows: nothing fully clear
    // A nine-character colour carries its opacity in the last two digits, so one ending in 00 is
    // clear and is skipped. Shorter ones have no such digits and count as visible.
    const auto shows = [](const std::string& hex) {
      return hex.size() != 9 || hex.substr(7) != "00";
    };
    for (const auto& d : testing::drawnFills(h))
      if (shows(d.hex)) fills.push_back(d.hex);
    for (const auto& d : testing::drawnStrokes(h))
      if (shows(d.hex)) strokes.push_back(d.hex);
    // A ring drawn inside the edge may be a fill of its band.
    if (strokes.size() < c.strokes.size() && !fills.empty()) {
      // Moves the last fill to the front of the strokes, where the table expects the ring, so
      // either way of drawing it compares equal.
      strokes.insert(strokes.begin(), fills.back());
      fills.pop_back();
    }
    EXPECT_EQ(fills, c.fills) << c.enabled << c.ringWhenOff;
    EXPECT_EQ(strokes, c.strokes) << c.enabled << c.ringWhenOff;
    const auto& tree = h.accessibilityTree();
    ASSERT_EQ(tree.children.size(), 1u);
    EXPECT_EQ(tree.children[0].label, "More");
    EXPECT_TRUE(tree.children[0].hasTrait(ui::AccessibilityTrait::button));
  }
  // Pressed, the face sinks onto the foot, which stays.
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(MVRoundStepKey::simple("plus", "More", true, 48, [] {}), {.size = {100, 100}});
  const auto rest = testing::drawnFills(h);
  h.input().pointerDown({24, 24}, 0);
  h.update();
  f.clock.advance(0.2);
  h.update();
  const auto down = testing::drawnFills(h);
  EXPECT_EQ(down[0].bounds, rest[0].bounds);
  // The sink of 3 equals the foot's offset at rest, so the pressed face lands level with the foot.
  EXPECT_EQ(down[1].bounds.y, rest[1].bounds.y + 3);
  EXPECT_EQ(rest[0].bounds.y, rest[1].bounds.y + 3);
  h.input().pointerUp({24, 24}, 0.3);
}

TEST(RoundStepKeyTest, TheShortFormTakesItsGlyphAndSizesFromItsNameAndSize) {
  struct Case {
    std::string symbol;
    double size;
    MVChallengeIcon icon;
    double iconSize;
    bool ring;
  };
  // Sizes 40 and 44 give a glyph of 20 and no ring, 48 and 60 give 22 and a ring. A name that is
  // not a minus falls back to plus.
  for (const Case& c : {Case{"minus", 44, MVChallengeIcon::minus, 20, false},
                        Case{"minus.circle", 48, MVChallengeIcon::minus, 22, true},
                        Case{"plus", 40, MVChallengeIcon::plus, 20, false},
                        Case{"anything", 60, MVChallengeIcon::plus, 22, true}}) {
    const MVRoundStepKey key = MVRoundStepKey::simple(c.symbol, "Step", true, c.size, [] {});
    EXPECT_EQ(key.icon, c.icon) << c.symbol;
    EXPECT_EQ(key.iconSize, c.iconSize) << c.symbol;
    EXPECT_EQ(key.ringWhenOff, c.ring) << c.symbol;
    EXPECT_TRUE(key.ownHaptics);
  }
}

}  // namespace
}  // namespace MarvaneChallengeCards
