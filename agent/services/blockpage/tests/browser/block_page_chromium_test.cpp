// The block page in a real Chromium on a private display with a window manager: the page loads
// from the server with the kit's fonts and the streak line, is looked at as a screenshot in light
// and dark, and a click on "Open Marvane" through XTest makes exactly one open action, which
// writes the page request and brings the tab back to the page. Skipped where Chromium, Xvfb or
// openbox are missing; every wait is bounded.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "agent/services/blockpage/block_page_server.hpp"
#include "agent/services/blockpage/block_page_wiring.hpp"
#include "agent/services/blockpage/tests/browser/chromium.hpp"
#include "agent/services/blockpage/tests/browser/screen.hpp"
#include "agent/services/blockpage/tests/raw_client.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/queue/serial_queue.hpp"
#include "platform/testing/private_window_manager.hpp"
#include "platform/testing/private_x_server.hpp"

namespace MarvaneBlockPage {
namespace {

namespace fs = std::filesystem;

bool waitUntil(double seconds, const std::function<bool()>& done) {
  return rawnet::waitFor([&] { return done(); }, seconds);
}

constexpr double kNow = 1e9;

class BlockPageChromiumTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(browser::kChromium)) GTEST_SKIP() << "Chromium is not installed";
    if (!platform::fixtures::PrivateXServer::installed() || !fs::exists("/usr/bin/openbox")) {
      GTEST_SKIP() << "Xvfb or openbox is not installed";
    }
    root_ = fs::temp_directory_path() /
            ("blockpage-chromium-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(shared());
    fs::create_directories(root_ / "home");
    // The streak line shows: the facts say the streak began 12 days ago.
    std::ofstream(shared() / "blockpage-facts.json")
        << R"({"streakStartMs":)" << static_cast<long long>((kNow - 12 * 86400 - 60) * 1000) << "}";
    x_ = std::make_unique<platform::fixtures::PrivateXServer>();
    ASSERT_FALSE(x_->display().empty()) << "Xvfb did not start";
    manager_ = std::make_unique<platform::fixtures::PrivateWindowManager>(x_->display());
    ASSERT_TRUE(manager_->ready()) << "openbox did not take the screen";
    server_ = std::make_unique<BlockPageServer>(BlockPageServer::Options{
        .token = BlockPageServer::makeToken(),
        .page =
            [this, provider = makePageProvider({.sharedFolder = [this] { return shared(); },
                                                .language = language_,
                                                .now = [] { return platform::Date(kNow); }})](
                const std::string& token) {
              ++pages_;
              return provider(token);
            },
        .fonts = BlockPageServer::fontFiles(MarvaneDesign::KitBundle(MARVANE_KIT_BUNDLE)),
        .onAction = makeActionPerformer({.main = main_,
                                         .sharedFolder = [this] { return shared(); },
                                         .now = [] { return platform::Date(kNow); },
                                         .openMainApp = [this] { ++opened_; }}),
        .log = platform::Logger(std::make_shared<platform::MemorySink>(),
                                "in.corvella.marvane.mac.agent", "blockpage"),
        .owners = std::make_shared<platform::net::KernelConnectionOwners>(),
        .user = ::getuid(),
        .preferredPort = rawnet::freePort()});
    server_->start();
    ASSERT_TRUE(rawnet::waitFor([&] { return server_->pageURL(); }));
  }
  void TearDown() override {
    chromium_.reset();
    server_.reset();
    manager_.reset();
    x_.reset();
    if (!root_.empty()) fs::remove_all(root_);
  }

  fs::path shared() const { return root_ / "shared"; }
  // Where screenshots go: MARVANE_SCREENSHOTS when set, so that a developer can look at them.
  fs::path screenshot(const std::string& name) const {
    const char* folder = std::getenv("MARVANE_SCREENSHOTS");
    return (folder ? fs::path(folder) : root_) / name;
  }

  // The page in an application window, once the server gave it out. A browser started on a
  // loaded machine now and then never asks for its first page: it is started once more, with a
  // profile of its own.
  void openPage(std::vector<std::string> extra = {}) {
    for (int attempt = 0; attempt < 2; ++attempt) {
      chromium_.reset();
      chromium_ = std::make_unique<browser::Chromium>(browser::Chromium::Options{
          .display = x_->display(),
          .profile = root_ / ("profile-" + std::to_string(attempt)),
          .home = root_ / "home",
          .log = chromiumLog_ = root_ / ("chromium-" + std::to_string(attempt) + ".log"),
          .extra = extra,
          .open = "--app=" + *server_->pageURL()});
      ASSERT_TRUE(chromium_->started());
      if (waitUntil(30, [&] { return pages_ >= 1; })) return;
    }
    FAIL() << "the browser never asked for the page: " << browser::readText(chromiumLog_);
  }

  // A screenshot once `colour` shows on the screen (the page has drawn), saved under `name`.
  browser::Shot shootWhen(std::uint32_t colour, const std::string& name) {
    browser::Screen screen(x_->display());
    browser::Shot shot;
    bool shown = waitUntil(
        20, [&] { return browser::Screen::find(screen.shoot(), colour, 2000).has_value(); });
    // The fonts swap in once they arrived.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    shot = screen.shoot();
    EXPECT_TRUE(browser::Screen::save(shot, screenshot(name)));
    EXPECT_TRUE(shown) << "the page never drew";
    return shot;
  }

  fs::path root_;
  fs::path chromiumLog_;
  MarvaneCore::AppLanguage language_{{}};
  platform::SerialQueue main_{"in.corvella.marvane.test.main"};
  std::unique_ptr<platform::fixtures::PrivateXServer> x_;
  std::unique_ptr<platform::fixtures::PrivateWindowManager> manager_;
  std::unique_ptr<BlockPageServer> server_;
  std::unique_ptr<browser::Chromium> chromium_;
  std::atomic<int> pages_{0};
  std::atomic<int> opened_{0};
};

TEST_F(BlockPageChromiumTest, ThePageLoadsAndOpenMarvaneIsClickedOnce) {
  openPage();
  const browser::Shot shot = shootWhen(0xF3F2F7, "block-page-chromium.png");
  EXPECT_TRUE(browser::Screen::find(shot, 0xE4F4C8).has_value());  // the streak line's tint
  // The primary button's fill, #A08CF3.
  const auto button = browser::Screen::find(shot, 0xA08CF3);
  ASSERT_TRUE(button.has_value()) << "the page's primary button never showed";

  browser::Screen(x_->display()).click(button->centreX(), button->centreY());
  ASSERT_TRUE(waitUntil(15, [&] { return opened_ == 1; }))
      << "no open action; " << browser::readText(chromiumLog_);
  // The answer sends the tab back to the page.
  EXPECT_TRUE(waitUntil(10, [&] { return pages_ >= 2; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(opened_, 1);
  EXPECT_EQ(browser::readText(shared() / "page-request.json"),
            R"({"at":1000000000000,"command":"today"})");
}

TEST_F(BlockPageChromiumTest, ThePageInTheDark) {
  openPage({"--force-dark-mode"});
  const browser::Shot shot = shootWhen(0x1C1C1F, "block-page-chromium-dark.png");
  EXPECT_TRUE(browser::Screen::find(shot, 0x2A3A1A).has_value());  // the streak's dark tint
  EXPECT_EQ(opened_, 0);
}

}  // namespace
}  // namespace MarvaneBlockPage
