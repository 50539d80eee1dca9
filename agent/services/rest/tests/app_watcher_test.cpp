/*
 * Runs a real AppWatcher, with real front-app tracking and block windows, over fake windows,
 * processes, identities, idle time and notices. The fixture lists one window per process; watch
 * starts the watcher with one of them in front, and a test then moves time or brings another app
 * forward and reads the ledger, the hidden processes and the covers. Clock and executor are
 * manual, so timers and queued work run only when a test drives them. The ledger and the warned
 * record live in a temporary folder, and resetting the watcher and calling watch again plays a
 * restart over what was saved there.
 */
#include "agent/services/rest/app_watcher.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "agent/services/rest/site_totals.hpp"
#include "agent/services/rest/tests/berlin.hpp"
#include "agent/services/rest/tests/plain_covers.hpp"
#include "agent/ui/testing/fake_window_host.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "lib/browsers/site_usage.hpp"
#include "lib/ipc/ipc_message.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/desktop/testing/fake_app_identities.hpp"
#include "platform/desktop/testing/fake_idle.hpp"
#include "platform/desktop/testing/fake_running_apps.hpp"
#include "platform/desktop/testing/fake_windows.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"
#include "platform/notices/testing/fake_notice_center.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneRest {
namespace {

using MacPolicy::PolicyDocument;
using platform::desktop::AppIdentity;
using platform::desktop::RunningApp;
using platform::desktop::WindowInfo;
using platform::desktop::WindowOwner;
using testing::appRule;
using testing::at;
using RuleKind = PolicyDocument::AppRule::Kind;

// A door watch that covers the browsers it is told to.
class ScriptedDoors final : public DoorLooks {
 public:
  void look(const PolicyDocument&, const std::optional<FrontApp>&, platform::Date) override {
    ++looks;
  }
  // Whichever bundle id shutBrowser names gets a Firefox door asking for the add step; other apps
  // get no door cover.
  std::optional<DoorCoverState> coverState(const FrontApp& app, platform::Date) override {
    if (app.bundleID() != shutBrowser) return std::nullopt;
    return DoorCoverState{
        MacBrowsers::LockedBrowser::firefox, MacBrowsers::BrowserDoor::Ask::add, {}};
  }
  // Only records the action. The door stays shut until the test changes shutBrowser.
  void perform(DoorCoverAction action, MacBrowsers::LockedBrowser, platform::Date) override {
    performed.push_back(action);
  }
  void handleRequests() override { ++requests; }
  void woke(platform::Date) override {}

  std::string shutBrowser;
  int looks = 0, requests = 0;
  std::vector<DoorCoverAction> performed;
};

// Holds the fakes and the watcher under test. Tests change policy_, idle_, doors_ and sites_
// before watch, which hands them to the watcher.
class AppWatcherTest : public ::testing::Test {
 protected:
  AppWatcherTest()
      : clock_(at(2026, 3, 7, 15)),
        executor_(clock_),
        apps_(executor_),
        host_(fixture_.options({0, 0}), {{0, {0, 0, 1440, 900}, {0, 0, 1440, 900}}}),
        notices_(executor_),
        folder_(std::filesystem::temp_directory_path() / "rest-app-watcher-test") {
    // The folder's name is fixed, so an earlier run that was cut short may have left a ledger that
    // would change the counts.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    notices_.start({});
    // How an identity was established decides whether it is verified. Pids 30 and 40 share one
    // bundle id and differ only in this, so a test can tell a claim from a proven system app.
    add(10, "org.sample.game", AppIdentity::Established::windowClass);
    add(20, "org.mozilla.firefox", AppIdentity::Established::systemEntry);
    add(30, "com.apple.finder", AppIdentity::Established::windowClass);
    add(40, "com.apple.finder", AppIdentity::Established::systemEntry);
    add(self_, "in.corvella.marvane.mac.agent", AppIdentity::Established::seal);
    policy_.apps = {appRule("org.sample.game", RuleKind::limit, 30),
                    appRule("com.apple.finder", RuleKind::always)};
  }
  ~AppWatcherTest() override {
    // The watcher ends before its folder is removed, so it cannot write there during or after the
    // removal.
    watcher_.reset();
    std::filesystem::remove_all(folder_);
  }

  // The pid also serves as start ticks and window id, which is why setActive can be given a pid.
  // The window only joins windowList_ here; the fake desktop sees it at the next setWindows.
  void add(pid_t pid, std::string id, AppIdentity::Established how) {
    const RunningApp process{
        .pid = pid, .parent = 1, .uid = 1000, .startTicks = std::uint64_t(pid)};
    apps_.start(process);
    identities_.set(pid, {.identifier = std::move(id), .established = how});
    WindowInfo window;
    window.id = std::uint32_t(pid);
    window.owner = WindowOwner{pid, WindowOwner::Source::server};
    window.onScreen = true;
    windowList_.push_back(window);
  }
  void bringForward(pid_t pid) {
    // The list runs from front to back. A stable partition moves the app's windows to the front
    // and keeps the others in order. Reading the owner without a check holds because add gives
    // each window one.
    std::stable_partition(windowList_.begin(), windowList_.end(),
                          [&](const WindowInfo& w) { return w.owner->pid == pid; });
    windows_.setWindows(windowList_);
    windows_.setActive(std::uint32_t(pid));
    executor_.runUntilIdle();
  }
  // Plants today's usage as a saved ledger, replacing any earlier file. Call it before watch,
  // since the ledger is read when the watcher starts.
  void used(double seconds, const std::string& key) {
    UsageLedger ledger;
    ledger.add(seconds, key, UsageLedger::dayKey(clock_.now(), testing::berlin()), clock_.now(),
               testing::berlin());
    platform::fs::writeFileAtomically(folder_ / "usage.json", ledger.encoded());
  }
  // The site totals over this test's folder, telling the extension nothing.
  SiteTotals::Seams siteSeams() {
    return {.folder = folder_,
            .clock = clock_,
            .calendar = [] { return testing::berlin(); },
            .log = platform::Logger(sink_, "tests", "sites"),
            .sendRests = {},  // tells the extension nothing
            .nudgeSitesToday = [] {},
            .notices = notices_,
            .bundle = testing::englishWords};
  }
  AppWatcher& watch(pid_t front) {
    windows_.setWindows(windowList_);
    windows_.setActive(std::uint32_t(front));
    // Replacing the controller destroys the old one, to which a running watcher holds a reference.
    // For a restart, reset watcher_ first and then call watch.
    block_.emplace(testing::plainBlockSeams(host_, apps_));
    // There is no session source, so tests report sleep and wake by calling onSessionChange. The
    // policy is fetched through a callback, so an edit to policy_ shows at the watcher's next
    // question.
    AppWatcher::Seams seams{.main = executor_,
                            .clock = clock_,
                            .calendar = [] { return testing::berlin(); },
                            .windows = windows_,
                            .front = front_,
                            .idle = idle_,
                            .session = nullptr,
                            .notices = notices_,
                            .block = *block_,
                            .doors = &doors_,
                            .sites = sites_,
                            .folder = folder_,
                            .log = platform::Logger(sink_, "tests", "usage"),
                            .policy = [this] { return policy_; },
                            .refreshPolicy = [](std::function<void()> done) { done(); },
                            .bundle = testing::englishWords,
                            .openSOS = [this] { ++sosOpened_; },
                            .self = self_};
    watcher_.emplace(std::move(seams));
    watcher_->start();
    // Lets the work queued by start finish, so a cover due at once is already up when watch
    // returns.
    executor_.runUntilIdle();
    return *watcher_;
  }

  // Members are built in this order, whatever the constructor's list says: the clock before the
  // executor, the executor before the fakes that run on it, and the fakes before front_ and host_.
  // The watcher comes last, so it is destroyed before all it refers to.
  const pid_t self_ = 99;
  platform::ManualClock clock_;
  platform::ManualExecutor executor_;
  platform::desktop::FakeRunningApps apps_;
  platform::desktop::FakeAppIdentities identities_;
  platform::desktop::FakeWindows windows_;
  platform::desktop::FakeIdle idle_;
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
  FrontApps front_{windows_, apps_, identities_};
  ui::testkit::Fixture fixture_;
  ui::testkit::FakeWindowHost host_;
  platform::notices::FakeNoticeCenter notices_;
  ScriptedDoors doors_;
  std::filesystem::path folder_;
  std::vector<WindowInfo> windowList_;
  PolicyDocument policy_;
  int sosOpened_ = 0;
  std::optional<BlockWindowController> block_;
  // Null unless a test brings its own SiteTotals. The pointer is copied in watch, so set it
  // before.
  SiteLooks* sites_ = nullptr;
  std::optional<AppWatcher> watcher_;
};

TEST_F(AppWatcherTest, CountsTheFrontAppWhileTheUserIsActive) {
  idle_.setIdleSeconds(2);
  auto& watcher = watch(10);
  executor_.advance(90);
  EXPECT_EQ(watcher.usage().seconds("org.sample.game", clock_.now(), testing::berlin()), 90);
  // 400 seconds without input is past the idle bound, so the next minute adds nothing and the
  // total stays 90.
  idle_.setIdleSeconds(400);
  executor_.advance(60);
  EXPECT_EQ(watcher.usage().seconds("org.sample.game", clock_.now(), testing::berlin()), 90);
  // Saved as it goes, and read back by the next watcher.
  const auto saved = UsageLedger::read(**platform::fs::readFileIfPresent(folder_ / "usage.json"));
  EXPECT_EQ(saved, watcher.usage());
  // Waiting door requests are handled once over these 150 seconds, while looks at the doors may
  // repeat.
  EXPECT_EQ(doors_.requests, 1);
  EXPECT_GT(doors_.looks, 0);
}

TEST_F(AppWatcherTest, AFolderAtTheLedgersNameIsMovedAsideAndTheCountIsSaved) {
  std::filesystem::create_directories(folder_ / "usage.json");
  idle_.setIdleSeconds(2);
  auto& watcher = watch(10);
  executor_.advance(90);
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "usage.json.damaged"));
  const auto saved = platform::fs::readFileIfPresent(folder_ / "usage.json");
  // The first test says that reading worked, the second that a file was there.
  ASSERT_TRUE(saved && *saved);
  EXPECT_EQ(UsageLedger::read(**saved), watcher.usage());
  EXPECT_EQ(watcher.usage().seconds("org.sample.game", clock_.now(), testing::berlin()), 90);
}

TEST_F(AppWatcherTest, ASiteRecordStaysUntilTheLedgerHoldingItIsSaved) {
  policy_.sites = {PolicyDocument::SiteRule("example.org", RuleKind::limit, 20)};
  SiteTotals totals(siteSeams());
  sites_ = &totals;
  watch(10);
  // A folder with something in it holds the ledger's name: no save can replace it.
  std::filesystem::remove(folder_ / "usage.json");
  // The folder is put there after the start, so the moving aside that happens at start does not
  // clear it.
  std::filesystem::create_directories(folder_ / "usage.json" / "inside");
  MacBrowsers::SiteUsage record;
  record.browser = "chrome";
  record.profile = "Default";
  record.day = UsageLedger::dayKey(clock_.now(), testing::berlin());
  record.host = "example.org";
  record.seconds = 30;
  record.at = clock_.now();
  const auto file = folder_ / MacBrowsers::SiteUsage::folderName / "a.json";
  std::filesystem::create_directories(file.parent_path());
  platform::fs::writeFileAtomically(file, platform::json::encode(record));
  // The watcher takes the record into its ledger in memory, and the save then fails. Deleting the
  // record now would lose its 30 seconds if the process died.
  watcher_->usageChanged();
  executor_.runUntilIdle();
  EXPECT_TRUE(std::filesystem::exists(file)) << "consumed before a ledger holding it was saved";
  // The agent is killed before its next save and starts again with the folder gone.
  watcher_.reset();
  std::filesystem::remove_all(folder_ / "usage.json");
  auto& restarted = watch(10);
  restarted.usageChanged();
  executor_.runUntilIdle();
  EXPECT_FALSE(std::filesystem::exists(file));
  // The first watcher's ledger never reached the disk, so these seconds come from the record that
  // stayed. Booked twice in this ledger, it would give 60. The site: prefix keeps sites apart from
  // bundle ids.
  EXPECT_EQ(restarted.usage().recorded("site:example.org", record.day), 30);
  const auto saved = platform::fs::readFileIfPresent(folder_ / "usage.json");
  ASSERT_TRUE(saved && *saved);
  EXPECT_EQ(UsageLedger::read(**saved).recorded("site:example.org", record.day), 30);
}

// The ledger is the user's to damage: the extension keeps the larger of the day's totals where
// the user cannot write, and a restart over a damaged ledger takes them back, limits and all.
TEST_F(AppWatcherTest, ADamagedLedgerGivesNoLimitBack) {
  std::map<std::string, double> kept;  // the extension's copy
  std::vector<bool> failing;
  auto seams = siteSeams();
  // Plays the extension: it merges the totals it is sent into its own, keeping the larger for each
  // key, and answers with the merged day. A lower total from a damaged ledger therefore cannot
  // pull its copy down.
  seams.sendRests = [&](platform::Bytes payload, NetReply done) {
    const auto rest = MacIPC::IPCMessage::decode<MacIPC::IPCMessage::SiteRest>(payload);
    ASSERT_TRUE(rest && rest->usage);
    failing.push_back(rest->ledgerFailing);
    for (const auto& [key, seconds] : rest->usage->seconds)
      kept[key] = std::max(kept[key], seconds);
    done(MacIPC::IPCMessage::encode(
        MacIPC::IPCMessage::RestTaken{0, MacIPC::IPCMessage::DayUsage{rest->usage->day, kept}}));
  };
  // 1790 of the 1800 seconds allowed, so the app is ten seconds from its limit.
  used(1790, "org.sample.game");
  idle_.setIdleSeconds(0);
  std::optional<SiteTotals> totals(seams);
  sites_ = &*totals;
  // Firefox is in front, so the game's total reaches the extension unchanged.
  watch(20);
  EXPECT_EQ(kept["org.sample.game"], 1790);

  // Killed, the ledger overwritten with noise, started again.
  watcher_.reset();
  // New totals stand for a new process: what the old ones held in memory is gone, while kept lives
  // on as the extension's copy.
  totals.emplace(seams);
  sites_ = &*totals;
  std::string noise(200, '\0');
  // The formula gives the same bytes on each run, so a failure can be repeated.
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 37 + 11);
  platform::fs::writeFileAtomically(folder_ / "usage.json", platform::toBytes(noise));
  auto& restarted = watch(10);
  EXPECT_EQ(failing.back(), true) << "the damaged ledger is told";
  executor_.advance(60);
  // 1790 taken back plus ten more seconds reaches the limit. Counting from the damaged file alone
  // would give 60 at most and leave the app open.
  EXPECT_GE(restarted.usage().seconds("org.sample.game", clock_.now(), testing::berlin()), 1800);
  ASSERT_FALSE(apps_.hidden().empty()) << "the limit is spent, as before the kill";
  EXPECT_EQ(block_->restingID(), "org.sample.game");
  EXPECT_EQ(block_->subject()->restReason()->kind, RestReason::Kind::limitReached);
}

TEST_F(AppWatcherTest, TheLeftoversOfTheAgentsCutWritesGoAtStart) {
  const std::vector<std::string> ours = {".usage.json.tmp-0123456789abcdef",
                                         ".warned.json.tmp-0123456789abcdef",
                                         ".sites-today.json.tmp-0123456789abcdef"};
  const std::string theirs = ".elsewhere.json.tmp-0123456789abcdef";  // not the agent's file
  // The leftovers must lie there before the totals and the watcher are made, since they are
  // expected to be gone once watch returns.
  for (const auto& name : ours) platform::fs::writeFileAtomically(folder_ / name, {});
  platform::fs::writeFileAtomically(folder_ / theirs, {});
  SiteTotals totals(siteSeams());
  sites_ = &totals;
  watch(10);
  for (const auto& name : ours) EXPECT_FALSE(std::filesystem::exists(folder_ / name)) << name;
  EXPECT_TRUE(std::filesystem::exists(folder_ / theirs)) << "another program's write";
}

TEST_F(AppWatcherTest, APauseCountsUpToSleepAndCountingRestartsFromTheWake) {
  idle_.setIdleSeconds(0);
  auto& watcher = watch(10);
  executor_.advance(20);
  watcher.onSessionChange(platform::session::SessionChange::willSleep);
  EXPECT_FALSE(watcher.counting());
  // Moves the clock without the executor, as in real sleep: an hour passes and no timer runs.
  clock_.advance(3600);
  watcher.onSessionChange(platform::session::SessionChange::woke);
  executor_.advance(30);
  // 20 seconds before sleep and 30 after the wake; the hour between is left out.
  EXPECT_EQ(watcher.usage().seconds("org.sample.game", clock_.now(), testing::berlin()), 50);
}

TEST_F(AppWatcherTest, ALimitReachedHidesTheAppAndCoversItUntilItQuits) {
  // 20 seconds are left of 1800, so no cover is up at the start and the limit falls inside the 30
  // seconds that follow.
  used(1780, "org.sample.game");
  idle_.setIdleSeconds(0);
  auto& watcher = watch(10);
  EXPECT_TRUE(block_->panels().empty());
  executor_.advance(30);
  EXPECT_EQ(apps_.hidden(), std::vector<pid_t>{10});
  ASSERT_FALSE(block_->panels().empty());
  EXPECT_EQ(block_->restingID(), "org.sample.game");
  EXPECT_EQ(block_->subject()->restReason()->kind, RestReason::Kind::limitReached);
  // A cover on screen makes the agent quiet, which holds back block notices.
  EXPECT_TRUE(watcher.quiet().isQuiet(clock_.now()));
  // The app quits: its cover comes down.
  apps_.end(10);
  executor_.runUntilIdle();
  EXPECT_TRUE(block_->panels().empty());
}

// A resting app that keeps its windows past the window manager never takes the front; each
// such window is hidden as it maps and the app covered, while another app stays in front. A
// window of an app that does not rest, or of the agent itself, changes nothing.
TEST_F(AppWatcherTest, AWindowPastTheWindowManagerOfARestingAppIsHiddenAsItMaps) {
  // Already over its limit of 1800 seconds, but Firefox is in front, so nothing is covered yet.
  used(1900, "org.sample.game");
  watch(20);
  ASSERT_TRUE(block_->panels().empty());
  const auto mapped = [&](pid_t pid) {
    // Window 500 is not in the window list, so the watcher has to go by the owner the event
    // carries.
    windows_.send(platform::desktop::OverlayMapped{
        .window = 500, .owner = WindowOwner{pid, WindowOwner::Source::server}});
    executor_.runUntilIdle();
  };
  mapped(20);
  mapped(self_);
  EXPECT_TRUE(apps_.hidden().empty());
  EXPECT_TRUE(block_->panels().empty());
  mapped(10);
  EXPECT_EQ(apps_.hidden(), std::vector<pid_t>{10});
  ASSERT_FALSE(block_->panels().empty());
  EXPECT_EQ(block_->restingID(), "org.sample.game");
}

TEST_F(AppWatcherTest, TheHeadsUpComesOnceADay) {
  policy_.apps = {appRule("org.sample.game", RuleKind::limit, 20)};
  // The limit is 1200 seconds and 610 are left. Ten seconds later 600 are left, which is the
  // moment for the ten-minute notice.
  used(590, "org.sample.game");
  idle_.setIdleSeconds(0);
  watch(10);
  executor_.advance(30);
  const auto day = UsageLedger::dayKey(clock_.now(), testing::berlin());
  ASSERT_EQ(notices_.added().size(), 1u);
  EXPECT_EQ(notices_.added()[0].identifier, "marvane.limit.warn." + day + ".org.sample.game");
  EXPECT_EQ(notices_.added()[0].content.title, "10 minutes left");
  executor_.advance(60);
  EXPECT_EQ(notices_.added().size(), 1u);
  EXPECT_EQ(WarnedRecord::today(folder_, day), std::set<std::string>{"org.sample.game"});
  // Even after a restart.
  watcher_.reset();
  // The notice center is still the same one, so a second warning would raise the count to 2. The
  // warned record on disk prevents that.
  watch(10);
  executor_.advance(30);
  EXPECT_EQ(notices_.added().size(), 1u);
}

TEST_F(AppWatcherTest, OnlyAVerifiedSystemAppIsExempt) {
  // This process only claims to be the Finder, so its always rule holds. Pid 40 has the same id
  // and the same rule, but a proven identity.
  watch(30);
  ASSERT_FALSE(block_->panels().empty());
  EXPECT_EQ(block_->subject()->restReason()->kind, RestReason::Kind::always);
  bringForward(40);
  EXPECT_TRUE(block_->panels().empty());
}

TEST_F(AppWatcherTest, TheAgentItselfIsNeverCoveredNorCounted) {
  // Even a rule that names the agent itself must not cover it.
  policy_.apps.push_back(appRule("in.corvella.marvane.mac.agent", RuleKind::always));
  watch(self_);
  EXPECT_TRUE(block_->panels().empty());
  EXPECT_FALSE(watcher_->counting());
  bringForward(30);
  ASSERT_FALSE(block_->panels().empty());
  // The cover taking the focus does not count as the agent coming to the front.
  bringForward(self_);
  EXPECT_FALSE(block_->panels().empty());
}

TEST_F(AppWatcherTest, ADoorCoverComesAndGoesWithItsBrowser) {
  doors_.shutBrowser = "org.mozilla.firefox";
  watch(20);
  ASSERT_FALSE(block_->panels().empty());
  ASSERT_TRUE(block_->subject()->doorState());
  // A door cover lies over a browser that stays visible, while a rest also hides its app.
  EXPECT_TRUE(apps_.hidden().empty());
  // blockedApp has a value only while something is covered, which the assertions above make sure
  // of.
  watcher_->doorAction(DoorCoverAction::wayIn, *block_->blockedApp());
  EXPECT_EQ(doors_.performed, std::vector<DoorCoverAction>{DoorCoverAction::wayIn});
  bringForward(10);
  EXPECT_TRUE(block_->panels().empty());
  // The door is still shut, so the cover returns when the browser does.
  bringForward(20);
  ASSERT_FALSE(block_->panels().empty());
  // Help goes to the openSOS callback, which the fixture counts.
  watcher_->doorAction(DoorCoverAction::help, *block_->blockedApp());
  EXPECT_EQ(sosOpened_, 1);
}

TEST_F(AppWatcherTest, ARestEndsWhenThePolicyLoosens) {
  watch(30);
  ASSERT_FALSE(block_->panels().empty());
  policy_.apps.clear();
  // Makes the watcher fetch the policy and judge the front app again without any time passing.
  watcher_->policyChanged();
  executor_.runUntilIdle();
  EXPECT_TRUE(block_->panels().empty());
}

}  // namespace
}  // namespace MarvaneRest
