/*
 * Checks when the next heartbeat post is due and how the status of a reply is sorted into an
 * answer. The schedule has no clock of its own: the tests pass in times in seconds, started opens
 * a post, and succeeded, failed or refused closes it. dueAt derives the next time from that state,
 * with no value while nothing may be posted, and shouldPost compares it with the given time. The
 * status table is tested apart from the schedule.
 */
#include "lib/health/heartbeat_schedule.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "lib/health/heartbeat_answer.hpp"

namespace MacHealth {
namespace {

HeartbeatSchedule withToken() {
  HeartbeatSchedule schedule;
  schedule.hasToken = true;
  return schedule;
}

// A schedule whose post started at `at` and ended as `end` says.
template <class End>
HeartbeatSchedule postedAt(double at, End end) {
  // A token is set first because without one dueAt would have no value, whatever the outcome of
  // the post.
  HeartbeatSchedule schedule = withToken();
  schedule.started(at);
  end(schedule);
  return schedule;
}

TEST(HeartbeatScheduleTest, BackOff) {
  // The wait is 10 seconds, doubled for each failure after the first and capped at 300: five
  // failures give 10 * 16 = 160, and six would give 320. Counts below one are treated as one, and
  // the largest integer must reach the cap without the doubling overflowing.
  const std::pair<std::int64_t, double> cases[] = {
      {-3, 10},
      {0, 10},
      {1, 10},
      {2, 20},
      {3, 40},
      {4, 80},
      {5, 160},
      {6, 300},
      {7, 300},
      {60, 300},
      {std::numeric_limits<std::int64_t>::max(), 300},
  };
  for (const auto& [failures, seconds] : cases) {
    EXPECT_EQ(HeartbeatSchedule::retry(failures), seconds) << failures;
  }
}

TEST(HeartbeatScheduleTest, NothingIsDueWithoutTokenOfflineOrWhilePosting) {
  EXPECT_FALSE(HeartbeatSchedule{}.dueAt());
  EXPECT_FALSE(HeartbeatSchedule{}.shouldPost(1e9));

  auto offline = withToken();
  offline.offline = true;
  EXPECT_FALSE(offline.dueAt());

  auto posting = withToken();
  posting.started(100);
  EXPECT_FALSE(posting.dueAt());
  EXPECT_FALSE(posting.shouldPost(1e9));
}

TEST(HeartbeatScheduleTest, AFreshScheduleWithATokenIsDueAtOnce) {
  const auto schedule = withToken();
  // With no post yet the due time is 0, so each time from 0 on is late enough.
  EXPECT_EQ(schedule.dueAt(), 0.0);
  EXPECT_TRUE(schedule.shouldPost(0));
  EXPECT_TRUE(schedule.shouldPost(12345));
}

TEST(HeartbeatScheduleTest, DueTimesAfterAPost) {
  auto schedule = postedAt(100, [](auto& s) { s.succeeded(); });
  // 100 + 300 = 400, counted from the start of the post. The due time itself already counts as
  // due.
  EXPECT_EQ(schedule.dueAt(), 400.0);
  EXPECT_FALSE(schedule.shouldPost(399.9));
  EXPECT_TRUE(schedule.shouldPost(400));

  // A change counts the gap from the last post, not from the change.
  schedule.changed(150);
  // 100 + 10 = 110 is already past when the change comes at 150, so the post may go out at once.
  EXPECT_EQ(schedule.dueAt(), 110.0);
  EXPECT_TRUE(schedule.shouldPost(150));

  // The earliest pending change stays; a new post clears it.
  schedule.changed(170);
  EXPECT_EQ(schedule.changedAt, 150.0);
  schedule.started(200);
  EXPECT_FALSE(schedule.changedAt);
  schedule.succeeded();
  EXPECT_EQ(schedule.dueAt(), 500.0);
}

TEST(HeartbeatScheduleTest, FailuresBackOffAndAChangeNeverShortensIt) {
  auto schedule = postedAt(100, [](auto& s) { s.failed(); });
  EXPECT_EQ(schedule.failures, 1);
  EXPECT_EQ(schedule.dueAt(), 110.0);

  schedule.started(110);
  schedule.failed();
  EXPECT_EQ(schedule.dueAt(), 130.0);

  schedule.started(100);
  schedule.failed();
  schedule.changed(101);
  EXPECT_EQ(schedule.failures, 3);
  // The third failure sets the wait: 100 + 40 = 140. The gap after a change alone would have
  // allowed 110.
  EXPECT_EQ(schedule.dueAt(), 140.0);

  schedule.started(140);
  schedule.succeeded();
  EXPECT_EQ(schedule.failures, 0);
  EXPECT_EQ(schedule.dueAt(), 440.0);
}

TEST(HeartbeatScheduleTest, TwoFailuresFromAPostAt100AreDueAt120) {
  auto schedule = withToken();
  schedule.started(90);
  schedule.failed();
  schedule.started(100);
  schedule.failed();
  // The wait runs from the start of the latest post, 100 + 20, not from the first one at 90.
  EXPECT_EQ(schedule.dueAt(), 120.0);
}

TEST(HeartbeatScheduleTest, ARefusedTokenParksTheScheduleUntilANewOne) {
  auto schedule = postedAt(100, [](auto& s) {
    s.failed();
    s.started(110);
    s.refused();
  });
  // A refusal closes the post and clears both the failure count and the token, and the missing
  // token is what keeps dueAt empty.
  EXPECT_FALSE(schedule.posting);
  EXPECT_EQ(schedule.failures, 0);
  EXPECT_FALSE(schedule.hasToken);
  EXPECT_FALSE(schedule.dueAt());

  schedule.hasToken = true;
  schedule.changed(120);
  // 110 + 10 = 120: the refused post still counts as the last start.
  EXPECT_EQ(schedule.dueAt(), 120.0);
}

TEST(HeartbeatAnswerTest, ReadsTheStatus) {
  struct Case {
    std::optional<std::int64_t> status;
    HeartbeatAnswer answer;
  };
  // The rows sit on both sides of each border. From 200 to 299 is delivered, 401 and 403 refuse
  // the token, and 404, 408 and 429 are tried again although the other 4xx rows are dropped. A
  // missing status and numbers outside the usual range are tried again too.
  const Case cases[] = {
      {std::nullopt, HeartbeatAnswer::tryAgain}, {100, HeartbeatAnswer::tryAgain},
      {199, HeartbeatAnswer::tryAgain},          {200, HeartbeatAnswer::delivered},
      {204, HeartbeatAnswer::delivered},         {299, HeartbeatAnswer::delivered},
      {300, HeartbeatAnswer::tryAgain},          {302, HeartbeatAnswer::tryAgain},
      {399, HeartbeatAnswer::tryAgain},          {400, HeartbeatAnswer::dropped},
      {401, HeartbeatAnswer::tokenRefused},      {402, HeartbeatAnswer::dropped},
      {403, HeartbeatAnswer::tokenRefused},      {404, HeartbeatAnswer::tryAgain},
      {408, HeartbeatAnswer::tryAgain},          {413, HeartbeatAnswer::dropped},
      {429, HeartbeatAnswer::tryAgain},          {499, HeartbeatAnswer::dropped},
      {500, HeartbeatAnswer::tryAgain},          {503, HeartbeatAnswer::tryAgain},
      {999, HeartbeatAnswer::tryAgain},          {0, HeartbeatAnswer::tryAgain},
      {-1, HeartbeatAnswer::tryAgain},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(readHeartbeatAnswer(c.status), c.answer) << c.status.value_or(-999);
  }
}

}  // namespace
}  // namespace MacHealth
