/*
 * Checks how the agent finds the main application, opens it quietly in the menu bar with retries,
 * and opens it at a requested page. The tests build `MainApp` on the fixture's fakes, make
 * launches fail with an errno value, and move the manual loop forward to reach the next try.
 * Results are read from the recorded launches, the written requests, the activated processes and
 * the log.
 */
#include "agent/services/shell/main_app.hpp"

#include <gtest/gtest.h>

#include "agent/services/shell/tests/main_app_fixture.hpp"

namespace MarvaneShell {
namespace {

using platform::desktop::FakeLauncher;

class MainAppTest : public ::testing::Test, public MarvaneShell::fixtures::MainAppFixture {
 protected:
  // Returns the expected menu bar launch repeated as often as launches were recorded. Comparing
  // with it checks the target and arguments, but can't catch a wrong number of launches, so the
  // caller has to assert the count separately.
  std::vector<FakeLauncher::Launch> menuBarLaunches() const {
    const FakeLauncher::Launch one{.app = *platform::desktop::bundleLocation(container_),
                                   .arguments = {"-menuBarOnly", "YES"}};
    return std::vector<FakeLauncher::Launch>(launcher_.launches().size(), one);
  }
};

TEST_F(MainAppTest, FindsItsContainerAndTheMainIdentifier) {
  MainApp app(environment(), agent_);
  EXPECT_EQ(app.containerAppURL(), container_);
  EXPECT_EQ(app.containerBundleIdentifier(), "in.corvella.marvane.mac");
  EXPECT_EQ(app.mainAppBundleIdentifier(), "in.corvella.marvane.mac");
  EXPECT_EQ(app.mainAppURL()->program, program());

  // An agent outside a container has no container path, yet it still knows the main application's
  // identifier. That is what later allows a lookup of a copy installed elsewhere.
  MainApp outside(environment(), folder_.path() / "Marvane Agent.app");
  EXPECT_EQ(outside.containerAppURL(), std::nullopt);
  EXPECT_EQ(outside.mainAppBundleIdentifier(), "in.corvella.marvane.mac");
}

TEST_F(MainAppTest, MenuBarLaunchRetriesUntilATrySucceeds) {
  MainApp app(environment(), agent_);
  // The failure stays set until it is changed, so the first two tries fail and the later call with
  // 0 lets the third succeed.
  launcher_.failLaunches(EACCES);
  app.openMainAppInMenuBar();
  loop_.runUntilIdle();
  EXPECT_EQ(launcher_.launches().size(), 1u);
  // The first wait is five seconds: at 4.9 there is still one launch, and the further 0.1 brings
  // the second. The second wait is fifteen seconds and is checked at the same distance from its
  // edge.
  loop_.advance(4.9);
  EXPECT_EQ(launcher_.launches().size(), 1u);
  loop_.advance(0.1);
  EXPECT_EQ(launcher_.launches().size(), 2u);
  launcher_.failLaunches(0);
  // The third try starts 5 + 15 seconds after the first.
  loop_.advance(14.9);
  EXPECT_EQ(launcher_.launches().size(), 2u);
  loop_.advance(0.1);
  EXPECT_EQ(launcher_.launches().size(), 3u);
  // A long stretch after the success shows that no try is still scheduled.
  loop_.advance(1000);
  EXPECT_EQ(launcher_.launches(), menuBarLaunches());
  const auto texts = sink_->texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_NE(texts[0].find("opening Marvane failed on try 1: "), std::string::npos);
  EXPECT_NE(texts[1].find("opening Marvane failed on try 2: "), std::string::npos);
  EXPECT_NE(texts[2].find("opened Marvane on try 3"), std::string::npos);
}

TEST_F(MainAppTest, MenuBarLaunchStopsWhenSomeoneElseOpenedIt) {
  MainApp app(environment(), agent_);
  mainAppStarts(400);
  app.openMainAppInMenuBar();
  loop_.advance(1000);
  EXPECT_TRUE(launcher_.launches().empty());

  // Now the application is absent at the first try, which fails, and appears before the five
  // seconds are over. The retry has to look at the running programs again, so the count stays at
  // one even with launches still failing.
  apps_.end(400);
  launcher_.failLaunches(EIO);
  app.openMainAppInMenuBar();
  loop_.runUntilIdle();
  mainAppStarts(401);  // the user opened it during the wait
  loop_.advance(1000);
  EXPECT_EQ(launcher_.launches().size(), 1u);
}

TEST_F(MainAppTest, FiveFailedTriesThenSilence) {
  MainApp app(environment(), agent_);
  launcher_.failLaunches(EIO);
  app.openMainAppInMenuBar();
  // Long enough for the whole series of waits. The five log lines match the five failed tries, so
  // giving up adds no line of its own.
  loop_.advance(10000);
  EXPECT_EQ(launcher_.launches().size(), 5u);
  EXPECT_EQ(sink_->texts().size(), 5u);
}

TEST_F(MainAppTest, OpeningAtAPageWritesTheRequestFirst) {
  MainApp app(environment(), agent_);
  const MarvaneCore::PageRequest help{.command = "urgeSOS", .at = clock_.now()};
  app.openMainApp(help);
  EXPECT_EQ(requests_.written, std::vector<MarvaneCore::PageRequest>{help});
  ASSERT_EQ(launcher_.launches().size(), 1u);
  EXPECT_TRUE(launcher_.launches()[0].arguments.empty());

  // Moved out of its container but installed elsewhere: the launcher's copy opens.
  MainApp moved(environment(), folder_.path() / "a/b/c/d/Marvane Agent.app");
  // This agent path has no main application around it, so the only way to an application is the
  // launcher's lookup by identifier. The location differs from the fixture's bundle in path and
  // program, which proves which copy was opened.
  const platform::desktop::AppLocation elsewhere{
      .path = "/opt/marvane.desktop", .program = "/opt/marvane/bin/marvane", .arguments = {}};
  launcher_.install("in.corvella.marvane.mac", elsewhere);
  moved.openMainApp(help);
  EXPECT_EQ(requests_.written.size(), 2u);
  EXPECT_EQ(launcher_.launches().back().app, elsewhere);
}

TEST_F(MainAppTest, ARunningMainAppIsBroughtForwardNotStartedTwice) {
  MainApp app(environment(), agent_);
  mainAppStarts(700);
  app.openMainApp(
      MarvaneCore::PageRequest{.page = MarvaneCore::MacPage::safari(), .at = clock_.now()});
  EXPECT_EQ(requests_.written.size(), 1u);
  EXPECT_TRUE(launcher_.launches().empty());
  // The process is activated by its pid, and the request is still written so that the running copy
  // can go to the page.
  EXPECT_EQ(apps_.activated(), std::vector<pid_t>{700});
}

TEST_F(MainAppTest, WithoutAMainAppTheRequestStillWaitsForIt) {
  // With no agent location and nothing installed in the launcher there is nothing to open. The
  // request is recorded all the same, and the menu bar opening makes no launch even after its
  // waits would have passed.
  MainApp nowhere(environment(), std::nullopt);
  nowhere.openMainApp(
      MarvaneCore::PageRequest{.page = MarvaneCore::MacPage::safari(), .at = clock_.now()});
  EXPECT_EQ(requests_.written.size(), 1u);
  EXPECT_TRUE(launcher_.launches().empty());
  nowhere.openMainAppInMenuBar();
  loop_.advance(1000);
  EXPECT_TRUE(launcher_.launches().empty());
}

}  // namespace
}  // namespace MarvaneShell
