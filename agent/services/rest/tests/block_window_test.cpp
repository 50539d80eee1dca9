/*
 * Shows, replaces and closes covers through BlockWindowController and checks what lands on a fake
 * window host. A test hands show an app and a subject, either a rest or a browser door; the
 * controller builds one panel per screen from views supplied by the seams, which here record what
 * they were given. Key presses and button callbacks then lead back to the fake processes, the help
 * counter or the door handler. The last test covers letThroughNames, the function that finds the
 * names of apps a rest leaves open.
 */
#include "agent/services/rest/block_window.hpp"

#include <gtest/gtest.h>

#include "agent/services/rest/tests/plain_covers.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/testing/fake_window_host.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/desktop/testing/fake_running_apps.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneRest {
namespace {

using Why = RestReason::Kind;

// The screens lie side by side, the second starting at x = 1440. On the first, the inner area
// begins 25 down, so it is smaller than the frame.
const std::vector<ui::Screen> kTwoScreens{
    {0, {0, 0, 1440, 900}, {0, 25, 1440, 875}},
    {1, {1440, 0, 1920, 1080}, {1440, 0, 1920, 1080}},
};

// Starts the game's process before each test, so there is a running app that can be asked to quit.
class BlockWindowTest : public ::testing::Test {
 protected:
  BlockWindowTest()
      : executor_(clock_), apps_(executor_), host_(fixture_.options({0, 0}), kTwoScreens) {
    apps_.start(game_.process);
  }

  // Begins with the plain seams and swaps in recording ones. The seams capture the fixture, and
  // calling make again replaces the controller and its covers.
  BlockWindowController& make() {
    auto seams = testing::plainBlockSeams(host_, apps_);
    // Runs for each cover built, so the last entry of shown_ describes the newest one.
    seams.restView = [this](const BlockCover& cover) {
      shown_.push_back(cover);
      return testing::plainBlockCover(cover);
    };
    // Keeps the door's callback, so a test can press its buttons without finding them on screen.
    seams.doorView = [this](const DoorCoverState& state, std::function<void(DoorCoverAction)> act) {
      ++doorsMade_;
      doorAct_ = act;
      return ui::View(ui::Text(std::string(MacBrowsers::displayName(state.browser))));
    };
    // Joins one or two names, as many as these tests use; an empty list would throw at
    // names.at(0).
    seams.list = [](const std::vector<std::string>& names) {
      return names.size() == 2 ? names[0] + " and " + names[1] : names.at(0);
    };
    seams.letThroughNames = [](Why kind) {
      return kind == Why::sleep ? std::vector<std::string>{"Alarm", "Notes"}
                                : std::vector<std::string>{};
    };
    seams.openHelp = [this] { ++helpOpened_; };
    seams.log = platform::Logger(sink_, "tests", "block-window");
    controller_.emplace(std::move(seams));
    return *controller_;
  }

  // The order matters: the executor needs the clock, the processes need the executor and the host
  // needs the fixture. The controller is last, so it goes before the host and processes it uses.
  platform::ManualClock clock_;
  platform::ManualExecutor executor_;
  platform::desktop::FakeRunningApps apps_;
  ui::testkit::Fixture fixture_;
  ui::testkit::FakeWindowHost host_;
  CoveredApp game_{{.pid = 4242, .parent = 1, .uid = 1000, .startTicks = 7},
                   "org.sample.game",
                   "/Applications/Game.app"};
  std::vector<BlockCover> shown_;
  int doorsMade_ = 0;
  int helpOpened_ = 0;
  std::function<void(DoorCoverAction)> doorAct_;
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
  std::optional<BlockWindowController> controller_;
};

TEST_F(BlockWindowTest, ARestCoversEveryScreenAndTheMainOneTakesReturn) {
  auto& block = make();
  block.show(game_, BlockSubject::rest({Why::limitReached, platform::Date(0)}));
  ASSERT_EQ(block.panels().size(), 2u);
  // Each panel needs all three settings, or the app could still be reached in full screen or on
  // another workspace.
  for (const auto id : block.panels()) {
    EXPECT_EQ(host_.window(id).spec.level, ui::WindowLevel::screenSaver);
    EXPECT_TRUE(host_.window(id).spec.aboveFullScreen);
    EXPECT_TRUE(host_.window(id).spec.allWorkspaces);
  }
  EXPECT_EQ(host_.frame(block.panels()[1]), kTwoScreens[1].frame);
  EXPECT_EQ(host_.keyWindow(), block.panels()[0]);
  EXPECT_EQ(block.restingID(), "org.sample.game");
  EXPECT_EQ(block.restingPath(), "/Applications/Game.app");
  ASSERT_FALSE(shown_.empty());
  EXPECT_EQ(shown_.back().title, "This app is resting");
  EXPECT_EQ(shown_.back().tag, (BlockCover::Tag{"App schedules", "hourglass"}));
  EXPECT_EQ(shown_.back().mainTitle, "Close the app");
  EXPECT_EQ(shown_.back().secondTitle, "I need help");

  // Return presses "Close the app": the covered app is asked to quit politely.
  EXPECT_TRUE(host_.key(ui::defaultActionKey()));
  EXPECT_EQ(apps_.quitAsked(), std::vector<pid_t>{4242});
  // The cover goes as soon as quitting is asked for; the executor has not run in between, so it
  // does not wait for the process to end.
  EXPECT_TRUE(block.panels().empty());
  EXPECT_FALSE(block.restingID());
}

TEST_F(BlockWindowTest, CtrlQQuitsTheCoveredAppAndOtherShortcutsDoNothing) {
  auto& block = make();
  block.show(game_, BlockSubject::rest({Why::always}));
  // These shortcuts would normally close, hide or minimize a window or open settings. On a cover
  // they must leave both panels up and the app running.
  for (const char* key : {"w", "h", "m", ","}) host_.key({.key = key, .command = true});
  EXPECT_EQ(block.panels().size(), 2u);
  EXPECT_TRUE(apps_.quitAsked().empty());
  host_.key({.key = "q", .command = true});
  EXPECT_EQ(apps_.quitAsked(), std::vector<pid_t>{4242});
  EXPECT_TRUE(block.panels().empty());
  // Without a cover Ctrl-Q quits nothing.
  host_.key({.key = "q", .command = true});
  EXPECT_EQ(apps_.quitAsked().size(), 1u);
}

TEST_F(BlockWindowTest, HelpOpensTheMainApplicationAndLeavesTheAppRunning) {
  auto& block = make();
  block.show(game_, BlockSubject::rest({Why::sos, platform::Date(60)}));
  ASSERT_FALSE(shown_.empty());
  EXPECT_FALSE(shown_.back().tag);
  EXPECT_TRUE(shown_.back().rings);
  shown_.back().second();
  EXPECT_EQ(helpOpened_, 1);
  EXPECT_TRUE(block.panels().empty());
  EXPECT_TRUE(apps_.quitAsked().empty());
}

TEST_F(BlockWindowTest, SleepNamesTheAppsLetThrough) {
  auto& block = make();
  block.show(game_, BlockSubject::rest({Why::sleep, platform::Date(0)}));
  ASSERT_FALSE(shown_.empty());
  // The names come from the letThroughNames seam and are joined by the list seam.
  EXPECT_EQ(shown_.back().caption, "Alarm and Notes stay open.");
  EXPECT_EQ(shown_.back().line, "Sleep mode keeps this app closed until 07:00.");
  EXPECT_EQ(shown_.back().mood, BlockCover::Mood::sleepy);
  EXPECT_EQ(shown_.back().tag, (BlockCover::Tag{"Sleep mode", "moon.stars.fill"}));
}

TEST_F(BlockWindowTest, TheSameDoorKeepsItsCoversAndARestIsBuiltAfresh) {
  auto& block = make();
  const DoorCoverState door{
      MacBrowsers::LockedBrowser::firefox, MacBrowsers::BrowserDoor::Ask::add, {}};
  CoveredApp firefox{{.pid = 77}, "org.mozilla.firefox", std::nullopt};
  block.show(firefox, BlockSubject::door(door));
  const auto first = block.panels();
  block.show(firefox, BlockSubject::door(door));
  // Equal panel ids mean the windows were kept and not rebuilt, so repeated looks at the same door
  // do not disturb what is on screen.
  EXPECT_EQ(block.panels(), first);
  EXPECT_FALSE(block.restingID());
  // Starts as a different action, so the check below passes only if the handler really ran.
  DoorCoverAction seen = DoorCoverAction::help;
  // Set after the covers were built, so the handler has to be looked up at the press and not when
  // the door is shown.
  block.onDoorAction = [&](DoorCoverAction action, const CoveredApp& app) {
    seen = action;
    EXPECT_EQ(app.bundleID, "org.mozilla.firefox");
  };
  doorAct_(DoorCoverAction::wayIn);
  EXPECT_EQ(seen, DoorCoverAction::wayIn);

  block.show(game_, BlockSubject::rest({Why::always}));
  const auto rest = block.panels();
  block.show(game_, BlockSubject::rest({Why::always}));
  EXPECT_NE(block.panels(), rest);
}

// A rest is built afresh at each show and for each change of screens; the log says what it
// reads once, until the cover goes or its words change.
TEST_F(BlockWindowTest, TheLogSaysWhatACoverReadsOnce) {
  auto& block = make();
  const auto readOuts = [&] {
    std::size_t count = 0;
    for (const auto& line : sink_->texts()) count += line.starts_with("the cover over ");
    return count;
  };
  block.show(game_, BlockSubject::rest({Why::always}));
  block.show(game_, BlockSubject::rest({Why::always}));
  // The cover is built again for the single screen, but its words are the same, so the count stays
  // at 1.
  host_.setScreens({kTwoScreens[0]});
  EXPECT_EQ(readOuts(), 1u);
  block.show(game_, BlockSubject::rest({Why::sleep}));
  EXPECT_EQ(readOuts(), 2u);
  // Closing forgets what was logged, so the same sleep words are written once more.
  block.close();
  block.show(game_, BlockSubject::rest({Why::sleep}));
  EXPECT_EQ(readOuts(), 3u);
}

TEST_F(BlockWindowTest, ANewScreenGetsItsCoverAndNothingShownStaysNothing) {
  auto& block = make();
  host_.setScreens({kTwoScreens[0]});
  // A change of screens with nothing to cover must not create a panel.
  EXPECT_TRUE(block.panels().empty());
  block.show(game_, BlockSubject::rest({Why::newApp}));
  EXPECT_EQ(block.panels().size(), 1u);
  host_.setScreens(kTwoScreens);
  EXPECT_EQ(block.panels().size(), 2u);
  EXPECT_EQ(block.restingID(), "org.sample.game");
  // With no screens left there is no cover, and the app no longer counts as resting.
  host_.setScreens({});
  EXPECT_TRUE(block.panels().empty());
  EXPECT_FALSE(block.restingID());
}

TEST(LetThroughNames, SleepsAllowedAppsAndTheSystemsOwnSosApps) {
  MacPolicy::PolicyDocument policy;
  policy.sleep.allowApps = {"org.sample.alarm", "org.sample.gone", "com.apple.Notes"};
  // Stands in for the search for installed apps. org.sample.gone is not found, so it is dropped
  // from the names, and the .app ending of Alarm.app is cut off.
  const auto locate = [](std::string_view id) -> std::optional<InstalledApp> {
    if (id == "org.sample.alarm") return InstalledApp{"/Applications/Alarm.app", "Alarm.app"};
    if (id == "com.apple.Notes") return InstalledApp{"/System/Applications/Notes.app", "Notes"};
    if (id == "com.apple.MobileSMS")
      return InstalledApp{"/System/Applications/Messages.app", "Messages.app"};
    if (id == "com.apple.FaceTime") return InstalledApp{"/Applications/FaceTime.app", "FaceTime"};
    return std::nullopt;
  };
  EXPECT_EQ(letThroughNames(Why::sleep, policy, locate),
            (std::vector<std::string>{"Alarm", "Notes"}));
  // The FaceTime found here lies outside the system's folder, so it is not named; only Messages
  // qualifies.
  EXPECT_EQ(letThroughNames(Why::sos, policy, locate), std::vector<std::string>{"Messages"});
  EXPECT_TRUE(letThroughNames(Why::always, policy, locate).empty());
  EXPECT_TRUE(letThroughNames(Why::sleep, MacPolicy::PolicyDocument{}, locate).empty());
}

}  // namespace
}  // namespace MarvaneRest
