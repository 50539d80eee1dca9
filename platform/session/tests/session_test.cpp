/*
 * Checks how two states become a list of changes, and how the hand-set session delivers them. The
 * first tests call the plain functions alone. The fixture's tests put FakeSession on a manual
 * queue, where a change waits until the test runs the queue, so they can look at what was seen
 * before delivery as well as after it.
 */
#include "platform/session/session.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock/testing/manual_clock.hpp"
#include "platform/queue/testing/manual_executor.hpp"
#include "platform/session/testing/fake_session.hpp"

namespace platform::session {
namespace {

using Changes = std::vector<SessionChange>;

TEST(SessionChanges, FollowFromEachFieldThatFlips) {
  const SessionState start;  // unlocked, active, full power
  const struct {
    SessionState after;
    Changes expected;
  } rows[] = {
      {{}, {}},
      {{.locked = true}, {SessionChange::locked}},
      {{.active = false}, {SessionChange::resignedActive}},
      {{.lowPower = true}, {SessionChange::lowPowerOn}},
      {{.locked = true, .active = false, .lowPower = true},
       {SessionChange::locked, SessionChange::resignedActive, SessionChange::lowPowerOn}},
  };
  // Each row is checked both ways. The way back gives the opposite changes in the same order of
  // fields: locked, resignedActive, lowPowerOn becomes unlocked, becameActive, lowPowerOff. The
  // last branch takes whatever is left as lowPowerOn, so a row with a new kind of change needs a
  // branch of its own.
  for (const auto& row : rows) {
    EXPECT_EQ(changesBetween(start, row.after), row.expected);
    Changes back;
    for (const auto change : row.expected) {
      back.push_back(change == SessionChange::locked           ? SessionChange::unlocked
                     : change == SessionChange::resignedActive ? SessionChange::becameActive
                                                               : SessionChange::lowPowerOff);
    }
    EXPECT_EQ(changesBetween(row.after, start), back);
  }
}

TEST(SessionChanges, EveryChangeHasItsOwnWord) {
  std::vector<std::string> words;
  for (const auto change : allCases<SessionChange>()) {
    words.emplace_back(rawValue(change));
    // If two changes shared a word, the lookup would give the wrong one back for at least one of
    // them.
    EXPECT_EQ(fromRawValue<SessionChange>(words.back()), change);
  }
  // Six changes come from the three fields, two for each, and willSleep and woke make eight.
  EXPECT_EQ(words.size(), 8u);
}

class FakeSessionTest : public ::testing::Test {
 protected:
  ManualClock clock_;
  ManualExecutor queue_{clock_};
  FakeSession session_;
  Changes seen_;
  std::vector<SessionState> statesSeen_;

  Session::Observer record() {
    return [this](SessionChange change) {
      seen_.push_back(change);
      statesSeen_.push_back(session_.state());
    };
  }
};

TEST_F(FakeSessionTest, ChangesRunOnTheQueueWithTheNewStateAlreadyShown) {
  ASSERT_TRUE(session_.start(queue_, record()));
  EXPECT_FALSE(session_.start(queue_, record())) << "a second start";
  session_.set({.locked = true});
  // The same state again flips no field, so it must add no second `locked` to the list below.
  session_.set({.locked = true});
  session_.sleep();
  EXPECT_TRUE(seen_.empty()) << "before the queue ran";
  queue_.runUntilIdle();
  EXPECT_EQ(seen_, (Changes{SessionChange::locked, SessionChange::willSleep}));
  EXPECT_TRUE(statesSeen_.front().locked);
}

TEST_F(FakeSessionTest, NothingRunsAfterStopNotEvenWhatWasQueued) {
  ASSERT_TRUE(session_.start(queue_, record()));
  session_.set({.active = false});
  // The change from set() is still queued here and must be dropped, while wake() comes too late to
  // queue one.
  session_.stop();
  session_.wake();
  queue_.runUntilIdle();
  EXPECT_TRUE(seen_.empty());
  EXPECT_FALSE(session_.following());
  EXPECT_FALSE(session_.state().active) << "the state is kept";
}

}  // namespace
}  // namespace platform::session
