// Time for views: tasks that sleep on the motion clock and do nothing once cancelled,
// completions at an animation's logical end, animations that repeat for ever, timelines
// across a change of the wall clock, and feedback with its intensity.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "agent/ui/lifecycle.hpp"
#include "agent/ui/motion.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/timeline.hpp"

namespace {

using namespace ui;

// A page that, like the moments, marks itself finished a while after it appears and plays
// a success feedback when it does.
struct Finishing {
  double wait;
  View body(Context& ctx) const {
    static constexpr ui::StateKey<bool> kFinished{"finished"};
    auto finished = ctx.state(kFinished, false);
    return Text(finished.get() ? "finished" : "playing")
        .modifier(task([finished, wait = wait](TaskToken t) {
          t.sleep(wait, [finished] { finished.set(true); });
        }))
        .modifier(sensoryFeedback(HapticFeedback::success, finished.get()));
  }
};

TEST(ViewTime, ASleepingTaskWakesOnTheMotionClock) {
  testkit::Fixture f;
  Harness h(Finishing{4.5}, f.options({200, 100}));
  h.update();
  EXPECT_DOUBLE_EQ(*h.host().nextUpdateTime(), 4.5);
  f.clock.advance(4.4);
  f.clock.jumpWall(3600);  // the wall clock is set: the sleep is not cut short
  EXPECT_FALSE(h.host().needsUpdate());
  EXPECT_TRUE(h.find(Query::text("playing")));
  f.clock.advance(0.1);
  EXPECT_TRUE(h.needsUpdate());
  EXPECT_TRUE(h.find(Query::text("finished")));
  EXPECT_EQ(f.haptics.played, std::vector{HapticFeedback::success});
  EXPECT_FALSE(h.host().nextUpdateTime());
}

// The finishing state and its feedback belong to a view that outlives the task's view, so a
// continuation that ran after its cancellation would show.
struct Holder {
  std::shared_ptr<bool> showTask;
  std::shared_ptr<int> taskId;
  View body(Context& ctx) const {
    static constexpr ui::StateKey<int> kFelt{"felt"};
    auto felt = ctx.state(kFelt, 0);
    static constexpr ui::StateKey<std::vector<int>> kLog{"log"};
    auto log = ctx.state(kLog, {});
    const int id = *taskId;
    View sleeper = Text("sleeper").modifier(task(id, [felt, log, id](TaskToken t) {
      t.sleep(0.76, [felt, log, id] {
        felt.set(felt.get() + 1);
        auto l = log.get();
        l.push_back(id);
        log.set(l);
      });
    }));
    std::string woke;
    for (int i : log.get()) woke += std::to_string(i);
    return VStack({*showTask ? sleeper : EmptyView(), Text("felt " + std::to_string(felt.get())),
                   Text("woke " + woke)})
        .modifier(sensoryFeedback(HapticFeedback::success, felt.get()));
  }
};

TEST(ViewTime, ACancelledTaskWritesNoStateAndPlaysNoFeedback) {
  enum class Ending { viewGoes, idChanges };
  for (Ending ending : {Ending::viewGoes, Ending::idChanges}) {
    SCOPED_TRACE(ending == Ending::viewGoes ? "view goes" : "id changes");
    testkit::Fixture f;
    auto showTask = std::make_shared<bool>(true);
    auto taskId = std::make_shared<int>(1);
    Harness h(Holder{showTask, taskId}, f.options({200, 200}));
    h.update();
    f.clock.advance(0.5);
    if (ending == Ending::viewGoes) {
      *showTask = false;
    } else {
      *taskId = 2;  // the old task is cancelled and a new one sleeps from now
    }
    h.host().setRoot(Holder{showTask, taskId});
    h.update();
    f.clock.advance(0.5);  // past the first task's wake-up
    h.update();
    EXPECT_TRUE(h.find(Query::text("felt 0")));
    EXPECT_TRUE(f.haptics.played.empty());
    f.clock.advance(0.5);  // past the second task's, when there is one
    h.update();
    if (ending == Ending::viewGoes) {
      EXPECT_TRUE(h.find(Query::text("felt 0")));
      EXPECT_FALSE(h.host().nextUpdateTime());
      EXPECT_TRUE(f.haptics.played.empty());
    } else {
      EXPECT_TRUE(h.find(Query::text("woke 2")));
      EXPECT_EQ(f.haptics.played, std::vector{HapticFeedback::success});
    }
  }
}

TEST(ViewTime, GuardedWorkDoesNothingOnceTheTaskIsCancelled) {
  TaskToken token;
  int ran = 0;
  auto later = token.guard([&] { ++ran; });
  later();
  token.cancel();
  later();
  token.sleep(0, [&] { ++ran; });  // a token of no view never wakes
  EXPECT_EQ(ran, 1);
}

TEST(ViewTime, CompletionsRunAtTheAnimationsLogicalEnd) {
  struct Case {
    const char* name;
    std::optional<Animation> animation;
    double end;  // seconds after the change; infinite: never
  };
  const double spring = animationLogicalDuration(Animation::spring(0.4, 1));
  const Case cases[] = {
      {"curve", Animation::easeOut(0.25), 0.25},
      {"delayed curve", Animation::linear(0.3).delayed(0.2), 0.5},
      {"repeated curve", Animation::linear(0.3).repeatCount(2), 0.6},
      {"spring", Animation::spring(0.4, 1), spring},
      {"none", std::nullopt, 0},
      {"for ever", Animation::linear(1).repeatForever(), std::numeric_limits<double>::infinity()},
  };
  // A spring is done for the eye before it has come to rest.
  EXPECT_LT(spring, animationDuration(Animation::spring(0.4, 1)));
  EXPECT_GT(spring, 0.4);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::Fixture f;
    auto shown = std::make_shared<bool>(false);
    Harness h(GeometryReader([shown](const GeometryProxy&) {
                return View(Color::black()).frame(*shown ? 40 : 20, 20);
              }),
              f.options({100, 100}));
    h.update();
    f.clock.advance(1);
    int completed = 0;
    h.host().withAnimation(
        c.animation, [&] { *shown = true; }, [&] { ++completed; });
    h.host().setSize({100, 100});
    h.update();
    if (std::isinf(c.end)) {
      f.clock.advance(100);
      h.update();
      EXPECT_EQ(completed, 0);
      EXPECT_TRUE(h.host().isAnimating(f.clock.now()));
      continue;
    }
    if (c.end == 0) {  // without an animation, as soon as the change is built
      EXPECT_EQ(completed, 1);
      continue;
    }
    EXPECT_NEAR(*h.host().nextUpdateTime(), 1 + c.end, 1e-9);
    f.clock.advance(c.end - 1e-3);
    h.update();
    EXPECT_EQ(completed, 0);
    f.clock.advance(2e-3);
    EXPECT_TRUE(h.needsUpdate());
    h.update();
    EXPECT_EQ(completed, 1);
  }
}

// A dot that pulses for ever once it is switched on, as a waiting indicator does.
struct Pulse {
  std::shared_ptr<bool> on;
  bool autoreverses;
  View body(Context&) const {
    return View(Color::black())
        .frame(20, 20)
        .opacity(*on ? 0.2 : 1)
        .animation(Animation::linear(1).repeatForever(autoreverses), *on);
  }
};

double groupOpacity(const DisplayList& list) {
  for (const auto& i : list)
    if (auto* g = std::get_if<BeginGroup>(&i.content)) return g->opacity;
  return 1;
}

// A timeline due every frame builds its views afresh at each update: what a test finds in it
// reads the views it found, never ones an update inside the read has freed.
TEST(ViewTime, WhatIsFoundInATimelineDueEveryFrameReadsTheViewsItFound) {
  testkit::Fixture f;
  Harness h(TimelineView(TimelineSchedule::everyFrame(),
                         [](const TimelineContext&) {
                           return View(Text("Playing")).accessibilityLabel("Voice note");
                         }),
            f.options({200, 100}));
  const auto found = h.get(Query::text("Playing"));
  EXPECT_EQ(found.element().label, "Voice note");
  EXPECT_FALSE(found.drawn().empty());
  EXPECT_EQ(found.linesShown(), std::vector<std::string>{"Playing"});
  EXPECT_DOUBLE_EQ(found.opacity(), 1.0);
}

TEST(ViewTime, AnAnimationThatRepeatsForEverKeepsGoing) {
  struct Case {
    bool autoreverses;
    double at;
    double opacity;
  };
  const Case cases[] = {
      {true, 0.25, 0.8},  {true, 1.25, 0.4},   {true, 100.5, 0.6},
      {false, 1.25, 0.8}, {false, 100.5, 0.6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.autoreverses << " at " << c.at);
    testkit::Fixture f;
    auto on = std::make_shared<bool>(false);
    Harness h(Pulse{on, c.autoreverses}, f.options({100, 100}));
    h.update();
    *on = true;
    h.host().setRoot(Pulse{on, c.autoreverses});
    h.update();
    f.clock.advance(c.at);
    EXPECT_TRUE(h.host().isAnimating(f.clock.now()));
    EXPECT_NEAR(groupOpacity(h.host().presentedList(f.clock.now())), c.opacity, 1e-9);
  }
}

// A dot that starts breathing as it appears, as the moments' waiting indicators do.
struct Breathing {
  View body(Context& ctx) const {
    static constexpr ui::StateKey<bool> kOn{"on"};
    auto on = ctx.state(kOn, false);
    auto tx = ctx.transactions();
    return View(Color::black())
        .frame(20, 20)
        .opacity(on.get() ? 0.2 : 1)
        .modifier(onAppear([tx, on] {
          tx->withAnimation(Animation::linear(1).repeatForever(), [&] { on.set(true); });
        }));
  }
};

TEST(ViewTime, AnAppearingViewStartsItsOwnAnimation) {
  testkit::Fixture f;
  Harness h(Breathing{}, f.options({100, 100}));
  EXPECT_FALSE(h.needsUpdate());
  for (auto [at, opacity] : {std::pair{0.25, 0.8}, {1.0, 0.2}, {1.25, 0.4}, {100.5, 0.6}}) {
    f.clock.advance(at - f.clock.now());
    EXPECT_NEAR(groupOpacity(h.host().presentedList(f.clock.now())), opacity, 1e-9) << at;
  }
}

// A page timed from the moment it appeared, on the motion clock, beside a clock face that
// shows the wall's time.
struct Timed {
  View body(Context& ctx) const {
    static constexpr ui::StateKey<double> kStart{"start"};
    auto start = ctx.state(kStart, ctx.clock()->now());
    const double from = start.get();
    return TimelineView(TimelineSchedule::animation(), [from](const TimelineContext& t) {
      return VStack(
          {Text("t " + std::to_string(static_cast<int>(std::lround((t.date - from) * 1000)))),
           Text("wall " + std::to_string(
                              static_cast<long long>(std::floor(t.wallDate.secondsSince1970()))))});
    });
  }
};

TEST(ViewTime, SettingTheWallClockNeitherFreezesNorSkipsAPage) {
  testkit::Fixture f;
  Harness h(Timed{}, f.options({200, 100}));
  EXPECT_TRUE(h.find(Query::text("t 0")));
  EXPECT_TRUE(h.find(Query::text("wall 1700000000")));
  f.clock.advance(0.5);
  f.clock.jumpWall(-3600);  // an hour back, mid-animation
  ASSERT_TRUE(h.needsUpdate());
  EXPECT_TRUE(h.find(Query::text("t 500")));
  EXPECT_TRUE(h.find(Query::text("wall 1699996400")));
  f.clock.advance(0.25);
  EXPECT_TRUE(h.find(Query::text("t 750")));
  f.clock.jumpWall(7200);  // and forward
  f.clock.advance(0.25);
  EXPECT_TRUE(h.find(Query::text("t 1000")));
  EXPECT_TRUE(h.find(Query::text("wall 1700003601")));
}

// A ticking list that plays a stronger tap for each step done and success for the last.
struct Ticks {
  std::shared_ptr<int> done;
  int steps;
  View body(Context&) const {
    const int n = steps;
    return Text(std::to_string(*done))
        .modifier(sensoryFeedback(
            *done, [n](const int&, const int& now) -> std::optional<SensoryFeedback> {
              if (now == 0) return std::nullopt;
              if (now == n) return HapticFeedback::success;
              return SensoryFeedback::impact(HapticFeedback::impactLight, now * 0.1 + 0.5);
            }));
  }
};

TEST(HapticIntensity, FeedbackKeepsItsIntensity) {
  testkit::Fixture f;
  auto done = std::make_shared<int>(0);
  bool flag = false;
  auto make = [&] {
    const auto heavy = SensoryFeedback::impact(HapticFeedback::impactHeavy, 0.3);
    return VStack({Ticks{done, 3}, Text("x").modifier(sensoryFeedback(heavy, flag))});
  };
  Harness h(make(), f.options({100, 100}));
  for (int n : {1, 2, 3, 0}) {
    *done = n;
    h.host().setRoot(make());
    h.update();
  }
  flag = true;
  h.host().setRoot(make());
  h.update();
  const std::vector<SensoryFeedback> expected{
      SensoryFeedback::impact(HapticFeedback::impactLight, 0.6),
      SensoryFeedback::impact(HapticFeedback::impactLight, 0.7),
      {HapticFeedback::success, 1},
      SensoryFeedback::impact(HapticFeedback::impactHeavy, 0.3),
  };
  ASSERT_EQ(f.haptics.feedback.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(f.haptics.feedback[i].feedback, expected[i].feedback) << i;
    EXPECT_NEAR(f.haptics.feedback[i].intensity, expected[i].intensity, 1e-12) << i;
  }
}

}  // namespace
