#include "agent/core/widget_logic.hpp"

#include <gtest/gtest.h>

namespace MarvaneCore {
namespace {

using platform::Calendar;
using platform::Date;
namespace Line = WidgetLine;

// 2025-03-14T00:00:00Z.
constexpr double kWidgetLogicMidnight = 1741910400;
Date widgetLogicAt(int hour, int minute = 0) {
  return Date(kWidgetLogicMidnight + hour * 3600 + minute * 60);
}

const Calendar kUtc = Calendar::utc();

WidgetFacts counting(Date start) {
  WidgetFacts facts = WidgetFacts::empty;
  facts.started = facts.protectionOn = facts.powerGranted = true;
  facts.streakStart = start;
  return facts;
}

WidgetModel modelAt(const WidgetFacts& facts, Date now) {
  return WidgetLogic::model(WidgetKind::ember, facts, now, kUtc);
}

TEST(WidgetLogic, EmptyFactsAndTakeovers) {
  const auto empty = modelAt(WidgetFacts::empty, widgetLogicAt(12));
  EXPECT_EQ(empty.takeover, WidgetTakeover::out);
  EXPECT_EQ(empty.day, 0);
  EXPECT_FALSE(empty.stage);
  EXPECT_DOUBLE_EQ(empty.progress, 1.0);
  EXPECT_EQ(empty.line, WidgetLineValue{Line::WholeYear{}});
  EXPECT_EQ(empty.ember, (WidgetEmber{EmberFace::wave, EmberStage::spark}));
  EXPECT_TRUE(empty.garden.empty());

  WidgetFacts off = counting(widgetLogicAt(0).adding(-40 * 86400));
  off.protectionOn = false;
  EXPECT_EQ(modelAt(off, widgetLogicAt(12)).takeover, WidgetTakeover::off);
  EXPECT_EQ(modelAt(off, widgetLogicAt(12)).ember,
            (WidgetEmber{EmberFace::happy, EmberStage::spark}));

  WidgetFacts noStreak = counting(widgetLogicAt(0));
  noStreak.streakStart.reset();
  EXPECT_EQ(modelAt(noStreak, widgetLogicAt(12)).takeover, WidgetTakeover::out);
}

TEST(WidgetLogic, CountingDaysStagesAndLines) {
  const Date start = widgetLogicAt(12);
  struct Case {
    double after;
    std::int64_t day;
    EmberStage stage;
    std::optional<EmberStage> next;
    double progress;
    WidgetLineValue line;
    EmberFace face;
  };
  const double d = 86400;
  const Case cases[] = {
      {7200, 0, EmberStage::spark, EmberStage::flicker, 0, Line::Next{EmberStage::flicker, 1},
       EmberFace::happy},
      {d, 1, EmberStage::flicker, EmberStage::glow, 0, Line::Grew{EmberStage::flicker},
       EmberFace::cheer},
      {6 * d, 6, EmberStage::flicker, EmberStage::glow, 5.0 / 6, Line::Next{EmberStage::glow, 1},
       EmberFace::happy},
      {10 * d, 10, EmberStage::glow, EmberStage::flame, 3.0 / 7, Line::Next{EmberStage::flame, 4},
       EmberFace::happy},
      {365 * d, 365, EmberStage::starfire, std::nullopt, 1, Line::Grew{EmberStage::starfire},
       EmberFace::cheer},
      {400 * d, 400, EmberStage::starfire, std::nullopt, 1, Line::WholeYear{}, EmberFace::happy},
      {-3600, 0, EmberStage::spark, EmberStage::flicker, 0, Line::Next{EmberStage::flicker, 1},
       EmberFace::happy},
  };
  for (const auto& c : cases) {
    const auto m = modelAt(counting(start), start.adding(c.after));
    EXPECT_EQ(m.takeover, std::nullopt);
    EXPECT_EQ(m.day, c.day) << c.after;
    EXPECT_EQ(m.stage, c.stage) << c.after;
    EXPECT_EQ(m.next, c.next) << c.after;
    EXPECT_NEAR(m.progress, c.progress, 1e-12) << c.after;
    EXPECT_EQ(m.line, c.line) << c.after;
    EXPECT_EQ(m.ember.face, c.face) << c.after;
    EXPECT_EQ(m.streakStart, start);
  }
}

TEST(WidgetLogic, NewSparkRightAfterAnEndedStreak) {
  const Date start = widgetLogicAt(12);
  WidgetFacts facts = counting(start);
  facts.pastStreaks = {{start.adding(-30 * 86400), start.adding(-120)}};
  const auto early = modelAt(facts, start.adding(600));
  EXPECT_EQ(early.line, WidgetLineValue{Line::NewSpark{}});
  EXPECT_EQ(early.ember, (WidgetEmber{EmberFace::happy, EmberStage::spark}));
  EXPECT_EQ(modelAt(facts, start.adding(7200)).line,
            WidgetLineValue{(Line::Next{EmberStage::flicker, 1})});
  facts.pastStreaks = {{start.adding(-30 * 86400), start.adding(-301)}};
  EXPECT_EQ(modelAt(facts, start.adding(600)).line,
            WidgetLineValue{(Line::Next{EmberStage::flicker, 1})});
}

TEST(WidgetLogic, PowerLossLockAndSleepPrecedence) {
  const Date start = widgetLogicAt(12).adding(-7 * 86400);
  WidgetFacts lost = counting(start);
  lost.powerGranted = false;
  lost.lockUntil = widgetLogicAt(36);
  lost.sleepOn = true;
  lost.sleepFrom = 0;
  lost.sleepTo = 1439;
  const auto lostModel = modelAt(lost, widgetLogicAt(12));
  EXPECT_EQ(lostModel.takeover, WidgetTakeover::lost);
  EXPECT_FALSE(lostModel.strict);
  EXPECT_EQ(lostModel.line, WidgetLineValue{Line::Grew{EmberStage::glow}});
  EXPECT_EQ(lostModel.ember, (WidgetEmber{EmberFace::happy, EmberStage::glow}));

  WidgetFacts locked = lost;
  locked.powerGranted = true;
  const auto lockedModel = modelAt(locked, widgetLogicAt(12));
  EXPECT_TRUE(lockedModel.strict);
  EXPECT_EQ(lockedModel.line, WidgetLineValue{Line::Grew{EmberStage::glow}});
  EXPECT_EQ(lockedModel.ember.face, EmberFace::happy);

  WidgetFacts sleepy = counting(widgetLogicAt(23, 30).adding(-3 * 86400));
  sleepy.sleepOn = true;
  sleepy.sleepFrom = 1380;
  sleepy.sleepTo = 360;
  const auto sleepyModel = modelAt(sleepy, widgetLogicAt(23, 30));
  EXPECT_EQ(sleepyModel.line, WidgetLineValue{Line::Sleep{360}});
  EXPECT_EQ(sleepyModel.ember.face, EmberFace::sleepy);
}

TEST(WidgetLogic, GardenAndSky) {
  WidgetFacts facts = counting(widgetLogicAt(0));
  const double d = 86400;
  facts.pastStreaks = {{Date(0), Date(0)},
                       {Date(10 * d), Date(12 * d)},
                       {Date(20 * d), Date(60 * d)},
                       {Date(100 * d), Date(200 * d)},
                       {Date(300 * d), Date(300 * d + 5)}};
  EXPECT_EQ(modelAt(facts, widgetLogicAt(12)).garden,
            (std::vector<EmberStage>{EmberStage::beacon, EmberStage::blaze, EmberStage::flicker}));
  struct Case {
    int hour, minute;
    SkySlot sky;
  };
  for (const Case c :
       {Case{5, 59, SkySlot::night}, Case{6, 0, SkySlot::morning}, Case{12, 0, SkySlot::day},
        Case{17, 59, SkySlot::day}, Case{21, 59, SkySlot::evening}, Case{22, 0, SkySlot::night}}) {
    EXPECT_EQ(WidgetLogic::sky(widgetLogicAt(c.hour, c.minute), kUtc), c.sky)
        << c.hour << ":" << c.minute;
  }
  EXPECT_EQ(WidgetLogic::sky(widgetLogicAt(5), Calendar("Asia/Kolkata")), SkySlot::morning);
}

TEST(WidgetLogic, TheKindChangesNothingElse) {
  const WidgetFacts facts = counting(widgetLogicAt(0).adding(-20 * 86400));
  WidgetModel first = WidgetLogic::model(WidgetKind::ember, facts, widgetLogicAt(9), kUtc);
  for (const WidgetKind kind : platform::allCases<WidgetKind>()) {
    WidgetModel m = WidgetLogic::model(kind, facts, widgetLogicAt(9), kUtc);
    EXPECT_EQ(m.kind, kind);
    m.kind = WidgetKind::ember;
    EXPECT_EQ(m, first);
  }
}

TEST(WidgetLogic, NextRefreshAndTimeline) {
  WidgetFacts off = WidgetFacts::empty;
  EXPECT_EQ(WidgetLogic::nextRefresh(off, widgetLogicAt(10), kUtc), widgetLogicAt(12));
  WidgetFacts on = counting(widgetLogicAt(9, 30));
  EXPECT_EQ(WidgetLogic::nextRefresh(on, widgetLogicAt(10), kUtc), widgetLogicAt(10, 30));
  EXPECT_EQ(WidgetLogic::nextRefresh(on, widgetLogicAt(11), kUtc), widgetLogicAt(12));
  WidgetFacts dayTick = counting(widgetLogicAt(11, 0).adding(-86400 * 3));
  EXPECT_EQ(WidgetLogic::nextRefresh(dayTick, widgetLogicAt(10, 59), kUtc), widgetLogicAt(11));
  WidgetFacts sleeper = off;
  sleeper.sleepOn = true;
  sleeper.sleepFrom = 630;
  EXPECT_EQ(WidgetLogic::nextRefresh(sleeper, widgetLogicAt(10), kUtc), widgetLogicAt(10, 30));
  WidgetFacts lock = off;
  lock.lockUntil = widgetLogicAt(10, 5);
  EXPECT_EQ(WidgetLogic::nextRefresh(lock, widgetLogicAt(10), kUtc), widgetLogicAt(10, 5));

  EXPECT_EQ(WidgetLogic::timeline(off, widgetLogicAt(10), 1, kUtc, 86400),
            std::vector<Date>{widgetLogicAt(10)});
  EXPECT_EQ(WidgetLogic::timeline(off, widgetLogicAt(10), 5, kUtc, 3600),
            std::vector<Date>{widgetLogicAt(10)});
  EXPECT_EQ(WidgetLogic::timeline(off, widgetLogicAt(10), 4, kUtc, 86400),
            (std::vector<Date>{widgetLogicAt(10), widgetLogicAt(12), widgetLogicAt(18),
                               widgetLogicAt(22)}));
  EXPECT_EQ(WidgetLogic::timeline(off, widgetLogicAt(10), 10, kUtc, 12 * 3600),
            (std::vector<Date>{widgetLogicAt(10), widgetLogicAt(12), widgetLogicAt(18),
                               widgetLogicAt(22)}));
}

}  // namespace
}  // namespace MarvaneCore
