// End to end on a private display: Chromium with a fixture extension that answers the tab
// messages, its native host the built host program (under the test's root), and the block page
// service of the agent with its server, tab channel, redirector and watcher. A block event for
// the host of the tab moves the tab to the block page within seconds; when the user goes back
// to the site, the watcher sees the front window change and the tab is moved again. Skipped where
// Chromium, Xvfb or openbox are missing; every wait is bounded.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "agent/services/blockpage/block_page_service.hpp"
#include "agent/services/blockpage/tests/browser/chromium.hpp"
#include "agent/services/blockpage/tests/browser/screen.hpp"
#include "agent/services/blockpage/tests/raw_client.hpp"
#include "lib/ipc/shared_folder.hpp"
#include "platform/clock/system_clock.hpp"
#include "platform/desktop/x11_windows.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/notices/testing/fake_notice_center.hpp"
#include "platform/paths/paths.hpp"
#include "platform/queue/serial_queue.hpp"
#include "platform/testing/private_window_manager.hpp"
#include "platform/testing/private_x_server.hpp"

namespace MarvaneBlockPage {
namespace {

namespace fs = std::filesystem;
namespace TabMessage = MacBrowsers::TabMessage;
using BrowserTabs::Browser;

// The id Chromium gives the fixture extension, from the public key in its manifest.
constexpr std::string_view kExtensionID = "ahogdbfnnemnmfndjgpdplfmkjacfkpo";
constexpr std::string_view kSite = "blocked.example";

class TabMovingChromiumTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(browser::kChromium)) GTEST_SKIP() << "Chromium is not installed";
    if (!platform::fixtures::PrivateXServer::installed() || !fs::exists("/usr/bin/openbox")) {
      GTEST_SKIP() << "Xvfb or openbox is not installed";
    }
    root_ = fs::path("/tmp") / ("bp-e2e-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "home");
    ::chmod(root_.c_str(), 0755);
  }
  void TearDown() override {
    if (!root_.empty()) fs::remove_all(root_);
  }

  // The host manifest in the profile, naming a script that starts the host program under the
  // test's root for the fixture extension.
  void layOutProfile() {
    const fs::path script = root_ / "host.sh";
    std::ofstream(script) << "#!/bin/sh\nexec '" << MARVANE_NMH_TEST_HOST << "' --root '"
                          << root_.string() << "' --development-id " << kExtensionID
                          << " -- \"$@\"\n";
    ::chmod(script.c_str(), 0755);
    fs::create_directories(root_ / "profile/NativeMessagingHosts");
    std::ofstream(root_ / "profile/NativeMessagingHosts/in.corvella.marvane.json")
        << R"({"name":"in.corvella.marvane","description":"Marvane host under test","path":")"
        << script.string() << R"(","type":"stdio","allowed_origins":["chrome-extension://)"
        << kExtensionID << R"(/"]})";
  }

  // The tab in front, as the extension reports it.
  std::optional<TabMessage::Tab> frontTab(BlockPageService& service) {
    const auto answer = service.channel().ask(Browser::chrome, TabMessage::FrontTab{});
    const auto* front = answer ? std::get_if<TabMessage::FrontTabIs>(&*answer) : nullptr;
    return front ? front->tab : std::nullopt;
  }

  fs::path root_;
};

TEST_F(TabMovingChromiumTest, ABlockMovesTheTabAndGoingBackMovesItAgain) {
  platform::fixtures::PrivateXServer x;
  ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
  platform::fixtures::PrivateWindowManager manager(x.display());
  ASSERT_TRUE(manager.ready()) << "openbox did not take the screen";
  auto windows = platform::desktop::X11Windows::open({.display = x.display()});
  ASSERT_TRUE(windows) << windows.error().detail;
  layOutProfile();

  // The host's shared folder, where the agent's tab channel lies.
  const platform::Paths paths(root_, platform::User{.uid = ::getuid(), .home = "/home/tester"});
  const MacIPC::SharedFolder shared(paths, std::nullopt);
  auto sink = std::make_shared<platform::MemorySink>();
  platform::SystemClock clock;
  platform::SerialQueue main("in.corvella.marvane.test.main");
  platform::notices::FakeNoticeCenter notices(main);
  MarvaneCore::AppLanguage language({});
  auto service = std::make_unique<BlockPageService>(BlockPageService::Seams{
      .main = main,
      .clock = clock,
      .log = sink,
      .bundlePrefix = "in.corvella.marvane.mac",
      .sharedFolder = [&] { return shared.url(); },
      .language = language,
      .kit = MarvaneDesign::KitBundle(MARVANE_KIT_BUNDLE),
      .isOn = [] { return true; },
      .openMainApp = [] {},
      .notices = notices,
      .connector = nullptr,
      .teamID = [] { return std::optional<std::string>(); },
      .candidates = [](const MacIPC::IPCNames&) { return std::vector<std::string>(); },
      .isQuiet = [] { return false; },
      .dayKey = [](platform::Date) { return std::string("2026-12-19"); },
      .windows = windows->get(),
      .connectionOwners = std::make_shared<platform::net::KernelConnectionOwners>(),
      .user = ::getuid(),
      .preferredPort = rawnet::freePort()});
  service->start();

  browser::Chromium chromium(
      {.display = x.display(),
       .profile = root_ / "profile",
       .home = root_ / "home",
       .log = root_ / "chromium.log",
       .extra = {"--disable-features=DisableLoadExtensionCommandLineSwitch",
                 "--disable-extensions-except=" + std::string(MARVANE_TEST_EXTENSION),
                 "--load-extension=" + std::string(MARVANE_TEST_EXTENSION),
                 // Every name fails to resolve, as a blocked one does; nothing leaves the machine.
                 "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"},
       .open = "http://" + std::string(kSite) + "/"});
  ASSERT_TRUE(chromium.started());
  ASSERT_TRUE(rawnet::waitFor([&] { return service->channel().running(Browser::chrome); }, 30))
      << "the host never opened the tab channel; " << browser::readText(root_ / "chromium.log");
  ASSERT_TRUE(rawnet::waitFor(
      [&] {
        const auto tab = frontTab(*service);
        return tab && tab->url.find(kSite) != std::string::npos && tab->title == kSite;
      },
      15))
      << "the site's error page never showed";

  const auto block = [&] {
    service->handleBlock({.reason = "adultList",
                          .fromBrowser = true,
                          .at = clock.now(),
                          .host = std::string(kSite)});
  };
  const auto onThePage = [&] {
    const auto tab = frontTab(*service);
    return tab && tab->url == service->server().pageURL() && tab->title == "Marvane";
  };
  block();
  ASSERT_TRUE(rawnet::waitFor(onThePage, 8)) << "the tab was not moved";

  // The user goes back to the site, typing its name in the address bar: its error page shows
  // again, the window's title changes and the watcher, armed by the block, has the tab moved
  // again without another block.
  browser::Screen screen(x.display());
  ASSERT_TRUE(screen.open());
  rawnet::waitFor([&] { return !onThePage(); }, 1);  // let the page settle first
  screen.click(8, 300);  // the page's empty margin: the window takes the keys
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  screen.chord({XK_Control_L, XK_l});
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  screen.type("http://" + std::string(kSite) + "/");
  screen.chord({XK_Return});
  const bool leftThePage = rawnet::waitFor([&] { return !onThePage(); }, 5);
  const bool movedBack = rawnet::waitFor(onThePage, 10);

  main.stop();
  main.join();
  service.reset();
  const auto lines = sink->texts();
  std::string log;
  for (const auto& line : lines) log += line + "\n";
  EXPECT_TRUE(leftThePage) << log;
  EXPECT_TRUE(movedBack) << log;
  EXPECT_GE(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) {
                            return l.starts_with("block page shown in 1 chrome tab");
                          }),
            2)
      << log;
}

}  // namespace
}  // namespace MarvaneBlockPage
