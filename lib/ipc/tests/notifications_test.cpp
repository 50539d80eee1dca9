/*
 * Pins the notification names and checks how they are posted, observed and parsed back. Most
 * delivery tests use a fake notifier, with a hand-driven queue where handlers must run, so nothing
 * depends on timing; one test sends a policy change through a folder notifier and needs root. The
 * remaining tests follow a marker file that records a permission: the first note creates it and
 * posts a nudge, and later notes find it and stay silent.
 */
#include "lib/ipc/notifications.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "platform/clock/testing/manual_clock.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/tests/temporary_folder.hpp"
#include "platform/notify/folder_notifier.hpp"
#include "platform/notify/testing/fake_notifier.hpp"
#include "platform/queue/serial_queue.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MacIPC {
namespace {

using platform::fs::testing::TemporaryFolder;
using platform::notify::FakeNotifier;

// The names are compared as literal text because a poster and an observer meet only if both use
// the same string.
TEST(Notifications, TheNamesOfPolicyChanges) {
  EXPECT_EQ(PolicyChange::name, "in.corvella.marvane.mac.policy-changed");
  EXPECT_EQ(PolicyCopyChange::name, "in.corvella.marvane.mac.policy-copy-changed");
  EXPECT_EQ(NotificationsAsk::nudge, "in.corvella.marvane.mac.notifications.allowed");
}

TEST(Notifications, AgentPermissionsNudgesInTableOrder) {
  const std::vector<std::string_view> expected = {
      "in.corvella.marvane.mac.agent-permissions-changed",
      "in.corvella.marvane.mac.agent-permissions-check",
      "in.corvella.marvane.mac.agent-accessibility-ask",
      "in.corvella.marvane.mac.agent-screen-recording-ask"};
  // The sizes are compared first, so the loop cannot index past the shorter table.
  ASSERT_EQ(allAgentPermissionsNudges.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(rawValue(allAgentPermissionsNudges[i]), expected[i]);
    // Checks the way back as well: parsing a raw name must give the case it came from.
    EXPECT_EQ(agentPermissionsNudge(expected[i]), allAgentPermissionsNudges[i]);
  }
  // The loop ties names to positions but not to enumerators; this ties the last position to its
  // case.
  EXPECT_EQ(allAgentPermissionsNudges[3], AgentPermissionsNudge::askScreenRecording);
}

TEST(Notifications, BrowserNudgesInTableOrder) {
  const std::vector<std::string_view> expected = {
      "in.corvella.marvane.mac.browser-beat",     "in.corvella.marvane.mac.browser-doors",
      "in.corvella.marvane.mac.browser-requests", "in.corvella.marvane.mac.browser-usage",
      "in.corvella.marvane.mac.sites-today",      "in.corvella.marvane.mac.safari-report",
      "in.corvella.marvane.mac.safari-watch"};
  // Seven names in a fixed order, so that a case added, dropped or moved in the table fails here.
  ASSERT_EQ(allBrowserNudges.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(rawValue(allBrowserNudges[i]), expected[i]);
    EXPECT_EQ(browserNudge(expected[i]), allBrowserNudges[i]);
  }
  // Positions 1 and 6 are matched with their enumerators, which the text comparison alone would
  // not show.
  EXPECT_EQ(allBrowserNudges[1], BrowserNudge::doors);
  EXPECT_EQ(allBrowserNudges[6], BrowserNudge::safariWatch);
}

// Parsing is an exact match. Upper case, a trailing space, a missing prefix, empty text and a
// valid name of another kind all give no value.
TEST(Notifications, OnlyTheExactNamesMakeACase) {
  for (const char* text :
       {"IN.CORVELLA.MARVANE.MAC.BROWSER-BEAT", "in.corvella.marvane.mac.browser-beat ",
        "browser-beat", "", "in.corvella.marvane.mac.policy-changed"}) {
    EXPECT_FALSE(browserNudge(text).has_value()) << text;
    EXPECT_FALSE(agentPermissionsNudge(text).has_value()) << text;
  }
  // The two families do not overlap: a real browser name is refused by the permissions parser.
  EXPECT_FALSE(agentPermissionsNudge("in.corvella.marvane.mac.browser-beat").has_value());
}

TEST(Notifications, EachBrowserNudgeWakesOnlyItsOwnObservers) {
  platform::ManualClock clock;
  // Handlers posted to this executor run when runUntilIdle() is called, so the test decides when
  // observers wake.
  platform::ManualExecutor queue(clock);
  FakeNotifier notifier;
  std::vector<BrowserNudge> woken;
  for (const auto nudge : allBrowserNudges) {
    // A result above zero means that the observer was registered. The nudge is captured by value,
    // so each handler reports its own case and not a later one from the loop.
    ASSERT_GT(observe(notifier, nudge, queue, [&woken, nudge] { woken.push_back(nudge); }), 0);
  }
  int policyRuns = 0;
  ASSERT_GT(PolicyChange::observe(notifier, queue, [&] { ++policyRuns; }), 0);

  for (const auto nudge : allBrowserNudges) {
    // Clearing before each post makes the comparison strict: a second wake or a wake of another
    // observer would leave more than the one expected entry.
    woken.clear();
    post(notifier, nudge);
    queue.runUntilIdle();
    EXPECT_EQ(woken, std::vector<BrowserNudge>{nudge}) << rawValue(nudge);
  }
  // The policy observer has slept through all seven browser nudges.
  EXPECT_EQ(policyRuns, 0);
  PolicyChange::post(notifier);
  // This name differs from the observed one by "copy-" alone and must not wake the policy
  // observer, so the count below is 1 and not 2.
  PolicyCopyChange::post(notifier);
  queue.runUntilIdle();
  EXPECT_EQ(policyRuns, 1);
  EXPECT_EQ(notifier.posted().back(), PolicyCopyChange::name);
}

TEST(Notifications, AgentPermissionsNudgesPostTheirRawValue) {
  FakeNotifier notifier;
  // No observer is registered; the fake notifier keeps a list of posts regardless, in posting
  // order.
  for (const auto nudge : allAgentPermissionsNudges) post(notifier, nudge);
  const auto posted = notifier.posted();
  ASSERT_EQ(posted.size(), 4u);
  for (std::size_t i = 0; i < posted.size(); ++i) {
    EXPECT_EQ(posted[i], rawValue(allAgentPermissionsNudges[i]));
  }
}

// Every name is one the machine-wide notifier takes as a file name.
TEST(Notifications, EveryNameIsAValidNotificationName) {
  EXPECT_TRUE(platform::notify::isValidNotificationName(PolicyChange::name));
  EXPECT_TRUE(platform::notify::isValidNotificationName(PolicyCopyChange::name));
  EXPECT_TRUE(platform::notify::isValidNotificationName(NotificationsAsk::nudge));
  for (const auto nudge : allAgentPermissionsNudges) {
    EXPECT_TRUE(platform::notify::isValidNotificationName(rawValue(nudge)));
  }
  for (const auto nudge : allBrowserNudges) {
    EXPECT_TRUE(platform::notify::isValidNotificationName(rawValue(nudge)));
  }
}

TEST(Notifications, APolicyChangeReachesAnObserverThroughTheMachineFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "the machine-wide folder is made by root";
  TemporaryFolder root;
  // The paths start at a temporary root, which keeps the test out of the real machine-wide folder.
  const platform::Paths paths(root.path(), platform::User{::getuid(), "/home/tester"});
  platform::notify::FolderNotifier notifier(platform::notify::NotifyFolder::system(paths));
  platform::SerialQueue queue("in.corvella.marvane.test.policy");
  std::mutex mutex;
  std::condition_variable changed;
  int runs = 0;
  ASSERT_GT(PolicyChange::observe(notifier, queue,
                                  [&] {
                                    // The handler runs on the serial queue while the test waits,
                                    // so the counter is changed under the mutex.
                                    const std::lock_guard lock(mutex);
                                    ++runs;
                                    changed.notify_all();
                                  }),
            0);
  PolicyChange::post(notifier);
  std::unique_lock lock(mutex);
  // The predicate also catches a handler that ran before the wait began. It asks for at least one
  // run, so a repeated wake does not fail the test.
  EXPECT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return runs > 0; }));
}

class NotificationsAskTest : public ::testing::Test {
 protected:
  // Stands in for a notifier by collecting names. It copies each into a string because a
  // string_view does not own its text.
  NotificationsAsk::Post recorder() {
    return [this](std::string_view name) { posted_.emplace_back(name); };
  }
  TemporaryFolder folder_;
  std::vector<std::string> posted_;
};

TEST_F(NotificationsAskTest, TheMarkerLiesInTheNamedFolder) {
  // Asking for the marker's path does not create the file, as the next check shows.
  EXPECT_EQ(NotificationsAsk::mark(folder_.path()), folder_.path() / "notifications.allowed");
  EXPECT_FALSE(NotificationsAsk::allowedInApp(folder_.path()));
}

TEST_F(NotificationsAskTest, NotedTwiceWritesOnceAndPostsOnce) {
  EXPECT_TRUE(NotificationsAsk::noteAllowedInApp(folder_.path(), recorder()));
  EXPECT_TRUE(NotificationsAsk::allowedInApp(folder_.path()));
  // The marker is empty: its presence is the whole record.
  EXPECT_EQ(platform::fs::statNoFollow(NotificationsAsk::mark(folder_.path())).value()->size, 0u);
  // The second note finds the marker, returns false and posts nothing, so the shared list still
  // holds the single name from the first.
  EXPECT_FALSE(NotificationsAsk::noteAllowedInApp(folder_.path(), recorder()));
  EXPECT_EQ(posted_, std::vector<std::string>{std::string(NotificationsAsk::nudge)});
}

// The missing folder is not created on the way. With no marker written, the result is false and no
// nudge goes out.
TEST_F(NotificationsAskTest, AMissingFolderWritesNothingAndPostsNothing) {
  const auto missing = folder_ / "no-such-folder";
  EXPECT_FALSE(NotificationsAsk::noteAllowedInApp(missing, recorder()));
  EXPECT_TRUE(posted_.empty());
  EXPECT_FALSE(std::filesystem::exists(missing));
}

// Uses the real poster in place of the recorder, to show that it passes the nudge's name on to the
// notifier it was given.
TEST_F(NotificationsAskTest, TheProductionPosterPostsOnTheUsersNotifier) {
  FakeNotifier userNotifier;
  EXPECT_TRUE(
      NotificationsAsk::noteAllowedInApp(folder_.path(), NotificationsAsk::poster(userNotifier)));
  EXPECT_EQ(userNotifier.posted(), std::vector<std::string>{std::string(NotificationsAsk::nudge)});
}

}  // namespace
}  // namespace MacIPC
