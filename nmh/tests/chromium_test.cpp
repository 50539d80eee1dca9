// The host under a real browser: Debian's Chromium, headless, loads a small test extension of
// our own that connects to the host, says hello and beats. The beat file must appear while the
// browser runs and be closed once the browser is gone. Skipped where Chromium is not installed;
// every wait is bounded.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "lib/ipc/root_owned_file.hpp"
#include "lib/ipc/shared_folder.hpp"
#include "nmh/tests/host_fixture.hpp"
#include "platform/paths/paths.hpp"

namespace nmh {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path kChromium = "/usr/bin/chromium";
// The id Chromium gives the test extension, which follows from the public key in its manifest.
constexpr std::string_view kExtensionID = "ahogdbfnnemnmfndjgpdplfmkjacfkpo";

bool waitFor(std::chrono::seconds limit, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (done()) return true;
    std::this_thread::sleep_for(200ms);
  }
  return done();
}

std::string tail(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  return all.size() > 4000 ? all.substr(all.size() - 4000) : all;
}

class ChromiumTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kChromium)) GTEST_SKIP() << "Chromium is not installed";
    ASSERT_EQ(::geteuid(), 0u) << "the policy copy must be root's";
    ::chmod(scratch.path().c_str(), 0755);
    testing::writePolicy(MacIPC::RootOwnedFile::policy(paths), testing::samplePolicy(3));
    layOut();
  }

  void TearDown() override {
    if (browser > 0) {
      ::kill(-browser, SIGKILL);
      ::waitpid(browser, nullptr, 0);
    }
  }

  // The browser's profile with the host's manifest in it, the host behind a script that gives
  // it the test's root, and a copy of the test extension.
  void layOut() {
    extension = scratch.path() / "extension";
    fs::copy(fs::path(MARVANE_NMH_TEST_DATA) / "test-extension", extension,
             fs::copy_options::recursive);
    const fs::path script = scratch.path() / "host.sh";
    testing::writeText(script, "#!/bin/sh\nexec '" + std::string(MARVANE_NMH_TEST_HOST) +
                                   "' --root '" + scratch.path().string() + "' --development-id " +
                                   std::string(kExtensionID) + " -- \"$@\"\n");
    ::chmod(script.c_str(), 0755);
    profile = scratch.path() / "profile";
    testing::writeText(profile / "NativeMessagingHosts/in.corvella.marvane.json",
                       R"({"name":"in.corvella.marvane","description":"Marvane host under test",)"
                       R"("path":")" +
                           script.string() +
                           R"(","type":"stdio","allowed_origins":["chrome-extension://)" +
                           std::string(kExtensionID) + R"(/"]})");
    fs::create_directories(scratch.path() / "home");
  }

  void startBrowser() {
    std::vector<std::string> words{kChromium.string(),
                                   "--headless",
                                   "--no-sandbox",
                                   "--disable-gpu",
                                   "--no-first-run",
                                   "--disable-background-networking",
                                   "--disable-component-update",
                                   "--disable-sync",
                                   "--disable-features=DisableLoadExtensionCommandLineSwitch",
                                   "--user-data-dir=" + profile.string(),
                                   "--disable-extensions-except=" + extension.string(),
                                   "--load-extension=" + extension.string(),
                                   "about:blank"};
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::string home = "HOME=" + (scratch.path() / "home").string();
    std::string path = "PATH=/usr/bin:/bin";
    char* env[] = {home.data(), path.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log().c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A group of its own, so the test can end every process the browser left behind.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    const int failed = ::posix_spawn(&browser, argv[0], &actions, &attributes, argv.data(), env);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ASSERT_EQ(failed, 0);
  }

  // Asks the browser alone to quit, as a user would; its host then sees its input end.
  void stopBrowser() {
    ::kill(browser, SIGTERM);
    const bool ended =
        waitFor(20s, [&] { return ::waitpid(browser, nullptr, WNOHANG) == browser; });
    if (!ended) {
      ::kill(-browser, SIGKILL);
      ::waitpid(browser, nullptr, 0);
    }
    browser = -1;
  }

  fs::path log() const { return scratch.path() / "chromium.log"; }
  fs::path beatFile() const {
    return MacIPC::SharedFolder::location(paths, std::nullopt) / "beats" / "chrome.test.json";
  }

  testing::ScratchFolder scratch;
  const platform::Paths paths{scratch.path(),
                              platform::User{.uid = ::getuid(), .home = "/home/tester"}};
  fs::path extension;
  fs::path profile;
  pid_t browser = -1;
};

TEST_F(ChromiumTest, TheExtensionBeatsThroughTheHostAndTheLastBeatIsClosed) {
  startBrowser();
  const bool beating = waitFor(60s, [&] {
    const auto beat = testing::readBeat(beatFile());
    return beat && beat->state == "on";
  });
  ASSERT_TRUE(beating) << "no beat from the browser; its log:\n" << tail(log());
  const auto beat = testing::readBeat(beatFile());
  EXPECT_EQ(beat->browser, "chrome");
  EXPECT_EQ(beat->profile, "test");
  EXPECT_EQ(beat->extensionVersion, "1.2.0");
  EXPECT_FALSE(beat->closedAt);

  stopBrowser();
  const bool closed = waitFor(20s, [&] {
    const auto last = testing::readBeat(beatFile());
    return last && last->closedAt.has_value();
  });
  EXPECT_TRUE(closed) << "the host left no closing beat; the browser's log:\n" << tail(log());
}

}  // namespace
}  // namespace nmh
