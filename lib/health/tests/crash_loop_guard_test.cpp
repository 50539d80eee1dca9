/*
 * Feeds CrashLoopGuard series of start times and checks when it enters safe mode, how long that
 * lasts and what it remembers. The guard keeps the recent starts and the end of safe mode, so each
 * call builds on those before it. The last tests cover the JSON form that carries this state.
 */
#include "lib/health/crash_loop_guard.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/json/json.hpp"

namespace MacHealth {
namespace {

using platform::Date;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const Date kBase(1'700'000'000.0);

// Times are written as seconds after a fixed base, which keeps the sums in the tests small.
Date at(double seconds) { return kBase.adding(seconds); }

TEST(CrashLoopGuardTest, TheFifthStartWithinTheWindowEntersSafeMode) {
  CrashLoopGuard guard;
  for (double t : {0.0, 100.0, 200.0, 300.0}) EXPECT_FALSE(guard.started(at(t))) << t;
  EXPECT_FALSE(guard.safeUntil());
  EXPECT_TRUE(guard.started(at(400)));
  EXPECT_EQ(guard.safeUntil(), at(400 + 1800));
  // Entering safe mode empties the list, so the five starts that caused it can't count towards the
  // next one.
  EXPECT_THAT(guard.starts(), IsEmpty());
}

TEST(CrashLoopGuardTest, AStartSixHundredSecondsOldDrops) {
  CrashLoopGuard guard;
  for (double t : {0.0, 100.0, 200.0, 300.0}) guard.started(at(t));
  // This is the fifth call, but the start at 0 is now 650 seconds old and drops out, leaving four.
  EXPECT_FALSE(guard.started(at(650)));
  EXPECT_THAT(guard.starts(), ElementsAre(at(100), at(200), at(300), at(650)));

  CrashLoopGuard edge({at(0), at(1), at(2), at(3)}, std::nullopt);
  EXPECT_FALSE(edge.started(at(600)));  // the start at 0 is exactly a window old
  EXPECT_THAT(edge.starts(), ElementsAre(at(1), at(2), at(3), at(600)));
  // The same instant counts twice: 1, 2, 3, 600 and 600 make five.
  EXPECT_TRUE(edge.started(at(600)));  // the one at 1 is 599 seconds old and stays
}

TEST(CrashLoopGuardTest, StartsAfterNowDropWhenTheClockWasSetBack) {
  CrashLoopGuard guard({at(500), at(501), at(502), at(503)}, std::nullopt);
  // Kept, these four later times would make this the fifth start and bring on safe mode because of
  // a clock change alone.
  EXPECT_FALSE(guard.started(at(10)));
  EXPECT_THAT(guard.starts(), ElementsAre(at(10)));
}

TEST(CrashLoopGuardTest, SafeModeEndsAtSafeUntilAndStartsAFreshCount) {
  CrashLoopGuard guard;
  for (double t : {0.0, 1.0, 2.0, 3.0, 4.0}) guard.started(at(t));
  const Date end = at(4 + 1800);
  EXPECT_TRUE(guard.inSafeMode(end.adding(-1)));
  EXPECT_FALSE(guard.inSafeMode(end));
  // A start counted during safe mode still says so, without moving its end.
  EXPECT_TRUE(guard.started(at(100)));
  EXPECT_EQ(guard.safeUntil(), end);
  // Afterwards the guard answers false until another five starts fall in a window.
  EXPECT_FALSE(guard.started(end.adding(10)));
  EXPECT_EQ(guard.safeUntil(), end);
  for (double t : {20.0, 30.0, 40.0}) EXPECT_FALSE(guard.started(end.adding(t)));
  EXPECT_TRUE(guard.started(end.adding(50)));
  EXPECT_EQ(guard.safeUntil(), end.adding(50 + 1800));
}

TEST(CrashLoopGuardTest, AStartAfterACleanEndIsNotCounted) {
  CrashLoopGuard guard;
  for (double t : {0.0, 10.0, 20.0, 30.0}) guard.startedAfterRun(false, at(t));
  // Four starts are on the list, so a counted one would enter safe mode here. The start at 50
  // does, which sets the end at 1850 and so covers the clean start at 60.
  EXPECT_FALSE(guard.startedAfterRun(true, at(40)));
  EXPECT_THAT(guard.starts(), ElementsAre(at(0), at(10), at(20), at(30)));
  EXPECT_TRUE(guard.startedAfterRun(false, at(50)));
  // A clean start still reports the safe mode it falls in.
  EXPECT_TRUE(guard.startedAfterRun(true, at(60)));
}

TEST(CrashLoopGuardTest, JsonForm) {
  EXPECT_EQ(platform::json::dump(platform::json::toJson(CrashLoopGuard())), R"({"starts":[]})");
  const CrashLoopGuard guard({at(1), at(2.5)}, at(3000));
  const std::string text = platform::json::dump(platform::json::toJson(guard));
  EXPECT_EQ(text, R"({"safeUntil":1700003000000,"starts":[1700000001000,1700000002500]})");
  EXPECT_EQ(platform::json::decode<CrashLoopGuard>(platform::toBytes(text)), guard);
}

TEST(CrashLoopGuardTest, ReadingFailsAsAWhole) {
  // The list of starts is required and safeUntil may be absent, but a present one of the wrong
  // kind fails too. One bad element discards the good ones beside it.
  for (const char* text : {R"({})", R"({"safeUntil":1})", R"({"starts":[1,"x"]})",
                           R"({"starts":{}})", R"({"starts":[],"safeUntil":"soon"})"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(platform::json::decode<CrashLoopGuard>(platform::toBytes(text)));
  }
}

}  // namespace
}  // namespace MacHealth
