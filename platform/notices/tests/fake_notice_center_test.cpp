/*
 * Drives the in-memory notice center with a manual queue, so nothing here waits or depends on
 * timing. Return values and the lists on screen are checked right after the calls; what the
 * handlers and completions received is checked only after runUntilIdle() has run the queued tasks.
 */
#include "platform/notices/testing/fake_notice_center.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/clock/testing/manual_clock.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace platform::notices {
namespace {

class FakeNoticeCenterTest : public ::testing::Test {
 protected:
  NoticeRequest notice(std::string identifier, std::string body) {
    return {.identifier = std::move(identifier),
            .content = {.title = "Marvane", .body = std::move(body), .categoryIdentifier = "c"}};
  }

  ManualClock clock_;
  ManualExecutor queue_{clock_};
  FakeNoticeCenter center_{queue_};
  std::vector<NoticeResponse> answers_;
  std::vector<NoticeClosed> closings_;
  NoticeCenter::Handlers handlers_{
      .answered = [this](const NoticeResponse& r) { answers_.push_back(r); },
      .closed = [this](const NoticeClosed& c) { closings_.push_back(c); }};
};

TEST_F(FakeNoticeCenterTest, BeforeStartNothingIsAuthorisedOrShown) {
  std::optional<Authorization> answer;
  std::optional<std::string> error;
  center_.authorization([&](Authorization a) { answer = a; });
  // A refused add reports its error and leaves no trace in added().
  center_.add(notice("a", "one"), [&](const std::optional<std::string>& e) { error = e; });
  queue_.runUntilIdle();
  EXPECT_EQ(answer, Authorization::notAuthorized);
  EXPECT_TRUE(error.has_value());
  EXPECT_TRUE(center_.added().empty());
}

TEST_F(FakeNoticeCenterTest, ASameIdentifierReplacesAndTheAnswerCarriesTheCategory) {
  ASSERT_TRUE(center_.start(handlers_));
  // With an empty completion nothing is queued, yet the notice is on screen as soon as the call
  // returns.
  center_.add(notice("a", "one"), {});
  center_.add(notice("a", "two"), {});
  ASSERT_EQ(center_.onScreen().size(), 1u);
  EXPECT_EQ(center_.onScreen()[0].content.body, "two");
  // The replaced request leaves the screen but stays in the history.
  EXPECT_EQ(center_.added().size(), 2u);

  EXPECT_TRUE(center_.answer("a", "help"));
  EXPECT_FALSE(center_.answer("b", "help"));
  EXPECT_TRUE(center_.close("a", CloseReason::dismissed));
  // A refused answer queues nothing, so only "help" reaches the handler below.
  EXPECT_FALSE(center_.answer("a", "ok")) << "closed";
  queue_.runUntilIdle();
  EXPECT_EQ(answers_, (std::vector<NoticeResponse>{{"a", "c", "help"}}));
  EXPECT_EQ(closings_, (std::vector<NoticeClosed>{{"a", CloseReason::dismissed}}));
}

TEST_F(FakeNoticeCenterTest, NothingRunsAfterStop) {
  ASSERT_TRUE(center_.start(handlers_));
  center_.add(notice("a", "one"), {});
  // Queued but not yet run, so stop() has something to hold back when the queue runs afterwards.
  center_.answer("a", "ok");
  center_.stop();
  queue_.runUntilIdle();
  EXPECT_TRUE(answers_.empty());
}

}  // namespace
}  // namespace platform::notices
