// The block window for real, under a private Xvfb with openbox: another program's full-screen
// window whose daily limit is spent is hidden and covered by the block window above it, the
// cover holds the keyboard so the window manager's close shortcut never reaches it, Return
// presses "Close the app", and the program is asked to quit politely and ends.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "agent/services/rest/app_watcher.hpp"
#include "agent/services/rest/block_window.hpp"
#include "agent/services/rest/door_watch.hpp"
#include "agent/services/rest/front_app.hpp"
#include "agent/services/rest/tests/berlin.hpp"
#include "agent/services/rest/tests/desktop_fixture.hpp"
#include "agent/services/rest/tests/plain_covers.hpp"
#include "agent/ui/backends/tests/private_x_server.hpp"
#include "platform/desktop/apps_exit_watcher.hpp"
#include "platform/desktop/apps_linux.hpp"
#include "platform/desktop/testing/fake_app_identities.hpp"
#include "platform/desktop/testing/fake_idle.hpp"
#include "platform/desktop/windows_by_process.hpp"
#include "platform/notices/testing/fake_notice_center.hpp"
#include "platform/testing/child_process.hpp"

namespace MarvaneRest {
namespace {

using platform::desktop::AppIdentity;
using ui::backends::xtest::Person;

// Runs the app watcher and the block window controller against real windows, with xmessage playing
// the program or browser to be covered. A test starts the child, waits until the desktop lists its
// window, gives its pid an identity, calls makeBlock and then watchAndWaitForCover, which needs
// the block window in place. From there it watches the panels, the window list, the pixels and the
// child process while keys are typed on the private display. X and the window manager answer in
// their own time, so results are polled with pumpUntil and then asserted separately.
class BlockWindowX11Test : public testing::RestDesktopTest {
 protected:
  void SetUp() override {
    // Checked before the base SetUp, so a machine without xmessage skips before the base fixture
    // is set up. GoogleTest still calls TearDown after a skip, which is why display_ starts as
    // null and is tested before closing.
    if (::access("/usr/bin/xmessage", X_OK) != 0) GTEST_SKIP() << "xmessage is not on this machine";
    RestDesktopTest::SetUp();
    // A skip or failed assertion in the base SetUp returns from that function alone, so it has to
    // be looked for here before server_ is used.
    if (IsSkipped() || HasFatalFailure()) return;
    display_ = XOpenDisplay(server_->display().c_str());
    ASSERT_NE(display_, nullptr);
  }
  void TearDown() override {
    // The watcher was handed *block_ and *desktop_, so it goes first, then the block window, and
    // the base stops the desktop after both. Resetting an empty optional does nothing, so this
    // also holds when SetUp skipped.
    watcher_.reset();
    block_.reset();
    RestDesktopTest::TearDown();
    if (display_) XCloseDisplay(display_);
  }

  // The program's top-level window, once the desktop lists it.
  std::optional<platform::desktop::WindowInfo> windowOf(pid_t pid) {
    // A window without a known owner or not on screen is passed over, so a hidden program yields
    // nullopt even while it runs. The first test relies on that to see the hiding.
    for (const auto& window : desktop_->windows())
      if (window.owner && window.owner->pid == pid && window.onScreen) return window;
    return std::nullopt;
  }
  // Asks the window manager to show the window full-screen, as a program does for itself.
  void makeFullScreen(unsigned long window) {
    XEvent event{};
    // The message follows the window manager convention for _NET_WM_STATE: the action, then up to
    // two properties, then the source. The zeroed event leaves l[2] at 0, meaning no second
    // property, and the 1 in l[3] marks an ordinary application.
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1;  // add
    event.xclient.data.l[1] =
        static_cast<long>(XInternAtom(display_, "_NET_WM_STATE_FULLSCREEN", False));
    event.xclient.data.l[3] = 1;
    // Sent to the root window with the substructure masks, because that is where a window manager
    // listens for such requests. XSync gets the message to the server but does not wait for the
    // window manager to act, so callers must poll for the new size.
    XSendEvent(display_, DefaultRootWindow(display_), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display_, False);
  }
  // Starts the app watch over the desktop and waits for a cover to be drawn.
  void watchAndWaitForCover(FrontApps& front, const std::filesystem::path& folder,
                            std::function<MacPolicy::PolicyDocument()> policy,
                            DoorLooks* doors = nullptr) {
    // Idle time and notices are fakes, session and sites are null, and refreshPolicy calls done at
    // once, so no outside service has to answer. The policy is asked for through a callback, not
    // handed over as a value.
    AppWatcher::Seams seams{.main = main_,
                            .clock = clock_,
                            .calendar = [] { return platform::Calendar::current(); },
                            .windows = *desktop_,
                            .front = front,
                            .idle = idle_,
                            .session = nullptr,
                            .notices = notices_,
                            .block = *block_,
                            .doors = doors,
                            .sites = nullptr,
                            .folder = folder,
                            .log = platform::Logger(sink_, "tests", "usage"),
                            .policy = std::move(policy),
                            .refreshPolicy = [](std::function<void()> done) { done(); },
                            .bundle = testing::englishWords,
                            .openSOS = [] {},
                            .self = ::getpid()};
    watcher_.emplace(std::move(seams));
    watcher_->start();
    // A panel can exist before anything is painted, so this waits for a frame as well. The outcome
    // is not returned, and callers assert on panels() themselves.
    pumpUntil([&] { return !block_->panels().empty() && windows_->framesDrawn() > 0; });
  }
  // Has to run before watchAndWaitForCover, which dereferences block_. The apps passed in are the
  // ones the cover's close button acts on.
  void makeBlock(platform::desktop::RunningApps& apps) {
    block_.emplace(testing::plainBlockSeams(*windows_, apps));
  }

  Display* display_ = nullptr;
  platform::desktop::FakeIdle idle_;
  platform::notices::FakeNoticeCenter notices_{main_};
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
  std::optional<BlockWindowController> block_;
  // Declared after block_, so it is also destroyed before it.
  std::optional<AppWatcher> watcher_;
};

TEST_F(BlockWindowX11Test, ASpentLimitCoversAFullScreenAppThatReturnThenQuits) {
  platform::fixtures::ChildProcess program(
      {"xmessage", "-display", server_->display(), "-buttons", "OK", "A game in front"},
      {.quiet = true});
  ASSERT_TRUE(program.running());
  pumpUntil([&] { return windowOf(program.pid()).has_value(); });
  const auto window = windowOf(program.pid());
  ASSERT_TRUE(window) << "xmessage did not show its window";
  makeFullScreen(window->id);
  // Full screen was only requested, so wait until the window is both active and at least 640 wide
  // before the watcher first looks at it.
  pumpUntil([&] {
    return desktop_->activeWindow() == window->id && windowOf(program.pid())->frame.width >= 640;
  });

  testing::DesktopApps programs(main_, *desktop_);
  // The child is really xmessage; this pid entry is what makes it the org.sample.game that the
  // rule below names.
  programs.identities.set(program.pid(), {.identifier = "org.sample.game",
                                          .established = AppIdentity::Established::windowClass});
  auto& front = programs.front;
  makeBlock(programs.apps);
  MacPolicy::PolicyDocument policy;
  // A limit of 0 is spent from the start, so the cover is due without any usage being recorded
  // first.
  policy.apps = {
      testing::appRule("org.sample.game", MacPolicy::PolicyDocument::AppRule::Kind::limit, 0)};
  watchAndWaitForCover(front, std::filesystem::temp_directory_path(), [&] { return policy; });

  // Covered on the screen, above the full-screen window, which is hidden behind it.
  ASSERT_FALSE(block_->panels().empty());
  EXPECT_EQ(block_->restingID(), "org.sample.game");
  pumpUntil([&] { return !windowOf(program.pid()).has_value(); });
  EXPECT_FALSE(windowOf(program.pid())) << "the resting program was not hidden";
  windows_->runFor(0.5);
  // Reads a real pixel near the top edge, which shows the cover was painted on the screen and not
  // merely listed in panels().
  EXPECT_EQ(colourAt(320, 20), "#17141F");
  ui::backends::xtest::keepScreenShot(server_->display(), "rest-block-window");

  // The window manager's close shortcut does not reach past the cover.
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  person.chord(XK_Alt_L, XK_F4);
  // Nothing should happen here, so there is no condition to wait for; half a second gives a close
  // that slipped through time to show.
  windows_->runFor(0.5);
  EXPECT_FALSE(block_->panels().empty());
  EXPECT_TRUE(program.running());

  // Return presses "Close the app": the program is asked to quit and ends.
  person.key(XK_Return);
  // The cover going and the process ending are separate events, so both are waited for.
  pumpUntil([&] { return block_->panels().empty() && !program.running(); });
  EXPECT_TRUE(block_->panels().empty());
  EXPECT_FALSE(program.running());
}

// A browser without the extension gets the door cover (and is not hidden); Return spends the
// three-minute way in, the door opens and the cover goes.
TEST_F(BlockWindowX11Test, ABrowserWithoutTheExtensionIsCoveredUntilItsDoorOpens) {
  const auto folder = std::filesystem::temp_directory_path() / "rest-door-x11-test";
  // The folder has a fixed name, and a cover-pass.json left by an earlier run could open the door
  // before the test begins. The home folder starts empty, so it holds no browser profile with the
  // extension.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "home");
  platform::fixtures::ChildProcess program(
      {"xmessage", "-display", server_->display(), "-buttons", "OK", "A browser"}, {.quiet = true});
  ASSERT_TRUE(program.running());
  pumpUntil([&] { return windowOf(program.pid()).has_value(); });
  ASSERT_TRUE(windowOf(program.pid())) << "xmessage did not show its window";
  pumpUntil([&] { return desktop_->activeWindow() == windowOf(program.pid())->id; });

  testing::DesktopApps programs(main_, *desktop_);
  programs.identities.set(program.pid(), {.identifier = "org.mozilla.firefox",
                                          .established = AppIdentity::Established::systemEntry});
  auto& front = programs.front;
  std::vector<std::string> told;
  DoorWatch::Seams doorSeams{
      .main = main_,
      .clock = clock_,
      .folder = folder,
      .home = folder / "home",
      .log = platform::Logger(sink_, "tests", "doors"),
      .running =
          [&](MacBrowsers::LockedBrowser browser) {
            // Follows the real child: one start time 1000 seconds back while it runs, and an empty
            // list for other browsers or once it has ended.
            return browser == MacBrowsers::LockedBrowser::firefox && program.running()
                       ? std::vector<std::optional<platform::Date>>{clock_.now().adding(-1000)}
                       : std::vector<std::optional<platform::Date>>{};
          },
      .keepsOut = [](MacBrowsers::LockedBrowser, platform::Date) { return false; },
      .tellDoors =
          [&](platform::Bytes payload, NetReply done) {
            told.push_back(platform::toString(payload));
            // Answers at once, so the send counts as delivered.
            done(platform::toBytes(R"({"taken":1})"));
          },
      .nudgeDoors = [] {},
      .guide = nullptr,
      .open = [](std::optional<MacBrowsers::LockedBrowser>, const std::string&) {},
      .openMainApp = [](const std::optional<MarvaneCore::PageRequest>&) {},
      .isMainAppRunning = [] { return false; },
      .openMainAppInMenuBar = [] {}};
  DoorWatch doors(std::move(doorSeams));

  makeBlock(programs.apps);
  MacPolicy::PolicyDocument policy;
  // No app rules are set, so a cover can come from the browser requirement alone.
  policy.browsers.requireMarvane = true;
  watchAndWaitForCover(
      front, folder, [&] { return policy; }, &doors);
  ASSERT_FALSE(block_->panels().empty());
  // A door state on the subject tells this cover from one raised by a spent limit.
  ASSERT_TRUE(block_->subject()->doorState());
  EXPECT_EQ(told, std::vector<std::string>{R"({"shut":["firefox"]})"});
  EXPECT_TRUE(windowOf(program.pid())) << "a browser behind its door is not hidden";
  windows_->runFor(0.5);
  ui::backends::xtest::keepScreenShot(server_->display(), "rest-door-cover");

  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  person.key(XK_Return);
  pumpUntil([&] { return block_->panels().empty(); });
  EXPECT_TRUE(block_->panels().empty());
  // One key press has to show in several places: the pass in memory, an empty shut list sent out,
  // and the pass saved to disk.
  EXPECT_TRUE(doors.passing().contains(MacBrowsers::LockedBrowser::firefox));
  EXPECT_EQ(told.back(), R"({"shut":[]})");
  EXPECT_TRUE(std::filesystem::exists(folder / "cover-pass.json"));
  // The watcher holds a pointer to doors, a local of this test, so it must go before doors does
  // and before the folder is removed.
  watcher_.reset();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace MarvaneRest
