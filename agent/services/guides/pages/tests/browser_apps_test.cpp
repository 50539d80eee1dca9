// Finding, opening and reopening browsers against the desktop layers' fakes: which instances
// count, how a reopen waits for them with a deadline that only time ends, the arguments each
// browser is started with, a failed start reported as such, and addresses that may never
// become a browser's options.

#include "agent/services/guides/pages/browser_apps.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/clock/testing/manual_clock.hpp"
#include "platform/desktop/testing/fake_app_identities.hpp"
#include "platform/desktop/testing/fake_launcher.hpp"
#include "platform/desktop/testing/fake_running_apps.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneGuides {
namespace {

namespace desktop = platform::desktop;
using MacBrowsers::LockedBrowser;
using Outcome = BrowserApps::ReopenOutcome;

const desktop::AppLocation kChrome{
    "/usr/share/applications/chromium.desktop", "/usr/bin/chromium", {}};
const desktop::AppLocation kFirefox{
    "/usr/share/applications/firefox-esr.desktop", "/usr/bin/firefox-esr", {}};

// Builds a real BrowserApps on fakes for the clock, the queue, the processes and the launcher.
// Nothing happens until a test advances main_, so waits of many seconds run at once and end at an
// exact moment.
class BrowserAppsTest : public ::testing::Test {
 protected:
  BrowserAppsTest() {
    // The process id keeps test programs that run side by side apart. The path is only named here;
    // the icon test is the one that creates it.
    home_ = std::filesystem::temp_directory_path() / ("browser-apps-" + std::to_string(::getpid()));
    browsers_ = std::make_unique<BrowserApps>(BrowserApps::Seams{
        .main = main_,
        .clock = clock_,
        .apps = apps_,
        .identities = identities_,
        .launcher = launcher_,
        .home = home_,
        .user = "tester",
        .root = home_ / "root",
        .enrolled =
            [this](platform::Date) {
              // Counts the questions, so a test can prove that none was asked.
              ++enrollmentAsked_;
              return false;
            },
        .log = platform::Logger(sink_, "in.corvella.marvane.agent", "browsers")});
  }
  // A running process that the identities name `id`.
  void run(pid_t pid, std::string id, pid_t parent = 1) {
    // The process and its identity live in two fakes and are joined by pid, so both must be set.
    // The start ticks reuse the pid, which makes them differ between processes.
    apps_.start({.pid = pid, .parent = parent, .startTicks = static_cast<std::uint64_t>(pid)});
    identities_.set(pid, {.identifier = std::move(id)});
  }
  // For reopens that settle without time passing: an empty result means no callback had come when
  // the queue ran dry. The callback writes to a local of this method, so tests that wait for a
  // browser to quit keep their own outcome instead.
  std::optional<Outcome> reopen(LockedBrowser browser) {
    std::optional<Outcome> outcome;
    browsers_->reopen(browser, [&](Outcome o) {
      EXPECT_FALSE(outcome) << "called back twice";
      outcome = o;
    });
    main_.runUntilIdle();
    return outcome;
  }

  // Members are built in this order and destroyed in reverse: the clock comes before the executor
  // that uses it, and the executor before the running apps. browsers_ is last, so it goes before
  // the fakes it was handed.
  platform::ManualClock clock_;
  platform::ManualExecutor main_{clock_};
  desktop::FakeRunningApps apps_{main_};
  desktop::FakeAppIdentities identities_;
  desktop::FakeLauncher launcher_;
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
  std::filesystem::path home_;
  int enrollmentAsked_ = 0;
  std::unique_ptr<BrowserApps> browsers_;
};

// A process whose parent is itself an instance of the same browser is a helper: 101 has the parent
// 100 and drops out, while 200 has the default parent 1 and counts as a second instance.
TEST_F(BrowserAppsTest, RunningInstancesAreTheApplicationsNotTheirHelpers) {
  run(100, "com.google.Chrome");
  run(101, "com.google.Chrome", 100);  // a renderer
  run(200, "com.google.Chrome");       // a second instance
  run(300, "org.mozilla.firefox");
  const auto chrome = browsers_->runningInstances(LockedBrowser::chrome);
  ASSERT_EQ(chrome.size(), 2u);
  EXPECT_EQ(chrome[0].pid, 100);
  EXPECT_EQ(chrome[1].pid, 200);
  EXPECT_TRUE(browsers_->runningInstances(LockedBrowser::edge).empty());
}

// With nothing to quit there is nothing to wait for, so the start happens without advancing the
// clock. Chrome is told to bring back its last session; Firefox gets no arguments.
TEST_F(BrowserAppsTest, ABrowserNotRunningIsStartedAtOnceWithItsArguments) {
  launcher_.install("com.google.Chrome", kChrome);
  launcher_.install("org.mozilla.firefox", kFirefox);
  EXPECT_EQ(reopen(LockedBrowser::chrome), Outcome::reopened);
  EXPECT_EQ(reopen(LockedBrowser::firefox), Outcome::reopened);
  const std::vector<desktop::FakeLauncher::Launch> expected{{kChrome, {"--restore-last-session"}},
                                                            {kFirefox, {}}};
  EXPECT_EQ(launcher_.launches(), expected);
}

// Brave runs here but has no launch location. That has to be found out before any quit is asked,
// or the user's browser would close with nothing to start in its place.
TEST_F(BrowserAppsTest, NotInstalledQuitsNothing) {
  run(100, "com.brave.Browser");
  EXPECT_EQ(reopen(LockedBrowser::brave), Outcome::notInstalled);
  EXPECT_TRUE(apps_.quitAsked().empty());
  EXPECT_TRUE(launcher_.launches().empty());
}

TEST_F(BrowserAppsTest, TwoInstancesThatQuitAreFollowedByOneStart) {
  launcher_.install("com.google.Chrome", kChrome);
  run(100, "com.google.Chrome");
  run(200, "com.google.Chrome");
  std::optional<Outcome> outcome;
  browsers_->reopen(LockedBrowser::chrome, [&](Outcome o) { outcome = o; });
  // Checked before the queue has run at all: both instances are asked to quit within the call to
  // reopen().
  EXPECT_EQ(apps_.quitAsked(), (std::vector<pid_t>{100, 200}));
  main_.advance(1);
  EXPECT_FALSE(outcome);
  // One of two is gone. Starting now would meet the instance that is still running, so neither a
  // start nor an outcome may appear yet.
  apps_.end(100);
  main_.advance(1);
  EXPECT_FALSE(outcome);
  EXPECT_TRUE(launcher_.launches().empty());
  apps_.end(200);
  // A quarter of a second is enough to notice that the last instance ended, and both together lead
  // to a single start.
  main_.advance(0.25);
  EXPECT_EQ(outcome, Outcome::reopened);
  EXPECT_EQ(launcher_.launches().size(), 1u);
}

TEST_F(BrowserAppsTest, ABrowserThatKeepsAskingIsNotStartedAfterTheDeadline) {
  launcher_.install("com.google.Chrome", kChrome);
  run(100, "com.google.Chrome");
  std::optional<Outcome> outcome;
  browsers_->reopen(LockedBrowser::chrome, [&](Outcome o) { outcome = o; });
  // The wall clock moves with the continuous one.
  for (int i = 0; i < 79 && !outcome; ++i) main_.advance(0.25);
  // 79 steps of 0.25 s make 19.75 s, just short of the 20 s limit.
  EXPECT_FALSE(outcome) << "gave up before 20 s";
  // Up to two more steps reach 20.25 s, which leaves room for a check that falls on the limit or
  // right after it.
  for (int i = 0; i < 2 && !outcome; ++i) main_.advance(0.25);
  EXPECT_EQ(outcome, Outcome::didNotQuit);
  EXPECT_TRUE(launcher_.launches().empty());
  // Giving up must also stop the waiting; a timer left behind could still start the browser later.
  EXPECT_EQ(main_.activeTimers(), 0u);
}

// The browser is installed and not running, so the launch itself is what fails. The caller gets
// notStarted, and the single log entry names the browser by its identifier.
TEST_F(BrowserAppsTest, AFailedStartIsReportedAndLogged) {
  launcher_.install("com.google.Chrome", kChrome);
  launcher_.failLaunches(ENOENT);
  EXPECT_EQ(reopen(LockedBrowser::chrome), Outcome::notStarted);
  ASSERT_EQ(sink_->entries().size(), 1u);
  EXPECT_NE(sink_->entries()[0].text.find("couldn't start com.google.Chrome again"),
            std::string::npos);
}

// Both ways a reopen can end are tried after the object is gone: the instance quits, and 30 s
// pass, well over the 20 s limit. Neither may call back or start anything.
TEST_F(BrowserAppsTest, AReopenPendingWhenTheObjectGoesNeverCallsBack) {
  launcher_.install("com.google.Chrome", kChrome);
  run(100, "com.google.Chrome");
  bool called = false;
  browsers_->reopen(LockedBrowser::chrome, [&](Outcome) { called = true; });
  browsers_.reset();
  apps_.end(100);
  main_.advance(30);
  EXPECT_FALSE(called);
  EXPECT_TRUE(launcher_.launches().empty());
}

TEST_F(BrowserAppsTest, OnlyWebAndFileAddressesAreOpenedAndAlwaysAfterTheEndOfOptions) {
  launcher_.install("com.google.Chrome", kChrome);
  // The scheme is matched without regard to case. Refused are text that starts like an option,
  // other schemes, a space or line break inside the address, and a scheme with nothing after it.
  struct Case {
    std::string_view address;
    bool opens;
  } cases[] = {
      {"https://chromewebstore.google.com/detail/x", true},
      {"HTTP://example.com/", true},
      {"file:///home/tester/page.html", true},
      {"--user-data-dir=/tmp/evil", false},
      {"-n", false},
      {"javascript:alert(1)", false},
      {"chrome://extensions", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--x", false},
      {"https:", false},
      {"https://", false},
      {"file:", false},
      {"", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(browsers_->open(c.address, LockedBrowser::chrome), c.opens) << c.address;
  const auto launches = launcher_.launches();
  // Three of the thirteen addresses open. An assertion stops the test here if the number is off,
  // before the loop looks at the launches.
  ASSERT_EQ(launches.size(), 3u);
  for (const auto& launch : launches) {
    // Exactly two arguments, the end-of-options mark and then the address, so the browser can't
    // read the address as an option.
    ASSERT_EQ(launch.arguments.size(), 2u);
    EXPECT_EQ(launch.arguments[0], "--");
  }
  // Not installed: nothing is asked of the launcher.
  EXPECT_FALSE(browsers_->open("https://example.com/", LockedBrowser::edge));
  // Safari isn't installed in the fake launcher either, and the count of launches below shows that
  // neither call reached it.
  EXPECT_FALSE(browsers_->openInSafari("https://example.com/"));
  EXPECT_EQ(launcher_.launches().size(), 3u);
}

// The result has an entry for each of the four browsers, whether installed or not, so callers can
// use at() without checking first.
TEST_F(BrowserAppsTest, FactsForEveryBrowserAndTheManagedTestOnlyWhenInstalled) {
  launcher_.install("org.mozilla.firefox", kFirefox);
  run(100, "com.microsoft.edgemac");  // runs without being installed
  const MacBrowsers::NativeMessage::Beat beat{};
  // Only Brave is given a beat. It must come back under Brave, and Chrome, which the argument
  // leaves out, must have an empty list.
  const auto facts = browsers_->facts({{LockedBrowser::brave, {beat}}});
  ASSERT_EQ(facts.size(), 4u);
  EXPECT_TRUE(facts.at(LockedBrowser::firefox).installed);
  EXPECT_FALSE(facts.at(LockedBrowser::edge).installed);
  // Running and installed are found separately: Edge is seen as a process though the launcher
  // doesn't know it.
  EXPECT_TRUE(facts.at(LockedBrowser::edge).running);
  EXPECT_FALSE(facts.at(LockedBrowser::edge).copies);
  EXPECT_FALSE(facts.at(LockedBrowser::edge).keptOut);
  EXPECT_EQ(facts.at(LockedBrowser::brave).beats.size(), 1u);
  EXPECT_TRUE(facts.at(LockedBrowser::chrome).beats.empty());
  // No managed settings under the test's root: the enrollment question is never asked.
  EXPECT_EQ(enrollmentAsked_, 0);
}

// The icon name is read from the Icon line of the desktop entry on disk, so this test needs a real
// file where the others make do with a path.
TEST_F(BrowserAppsTest, IconsComeFromTheBrowsersDesktopEntries) {
  std::filesystem::create_directories(home_);
  const auto entry = home_ / "chromium.desktop";
  std::ofstream(entry) << "[Desktop Entry]\nType=Application\nName=Chromium\nExec=/usr/bin/true\n"
                          "Icon=chromium\n";
  launcher_.install("com.google.Chrome", {entry, "/usr/bin/true", {}});
  const auto icons = browsers_->icons();
  // Browsers that aren't installed are left out of the map; they don't appear with an empty name.
  EXPECT_EQ(icons, (std::map<std::string, std::string>{{"com.google.Chrome", "chromium"}}));
  EXPECT_FALSE(browsers_->icon(BrowserApps::safari));
  // The checks above are EXPECTs, which don't end the test, so the folder is removed even when one
  // fails.
  std::filesystem::remove_all(home_);
}

}  // namespace
}  // namespace MarvaneGuides
