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

#include "lib/browsers/locked_browser.hpp"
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
    manifest = R"({"name":"in.corvella.marvane","description":"Marvane host under test",)"
               R"("path":")" +
               script.string() + R"(","type":"stdio","allowed_origins":["chrome-extension://)" +
               std::string(kExtensionID) + R"(/"]})";
    fs::create_directories(profile);
    fs::create_directories(scratch.path() / "home");
  }
  // The manifest where a profile of this browser finds it for itself.
  void manifestInProfile() {
    testing::writeText(profile / "NativeMessagingHosts/in.corvella.marvane.json", manifest);
  }
  // The manifest in the system's folder for the browser, as the guardian writes it: a copy of
  // /etc/chromium with the folder in it, laid over /etc/chromium in a mount namespace of the
  // browser's own, so the machine's folder is never touched.
  void manifestInSystemFolder() {
    etc = scratch.path() / "etc-chromium";
    fs::create_directories(etc);
    if (fs::is_directory("/etc/chromium"))
      fs::copy("/etc/chromium", etc, fs::copy_options::recursive);
    const fs::path folder(
        MacBrowsers::nativeHostFolders(MacBrowsers::LockedBrowser::chrome).at(1).path);
    ASSERT_EQ(folder, "/etc/chromium/native-messaging-hosts");
    testing::writeText(etc / folder.filename() / "in.corvella.marvane.json", manifest);
  }

  void startBrowser() {
    std::vector<std::string> words;
    if (!etc.empty()) {
      // unshare(1) makes the namespace; the shell lays the copy over the folder, then is the
      // browser.
      words = {"/usr/bin/unshare",
               "--mount",
               "--propagation",
               "private",
               "--",
               "/bin/sh",
               "-c",
               "mount --bind \"$0\" /etc/chromium && exec \"$@\"",
               etc.string()};
    }
    const std::vector<std::string> browserWords{
        kChromium.string(),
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
    words.insert(words.end(), browserWords.begin(), browserWords.end());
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
  std::string manifest;
  fs::path etc;
  pid_t browser = -1;
};

TEST_F(ChromiumTest, TheExtensionBeatsThroughTheHostAndTheLastBeatIsClosed) {
  manifestInProfile();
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

// The browser finds the host through the system's folder for it, with no manifest in the
// profile: the folder the guardian writes the manifests to on this system.
TEST_F(ChromiumTest, TheBrowserFindsTheHostThroughTheSystemFolder) {
  if (!fs::exists("/usr/bin/unshare")) GTEST_SKIP() << "unshare is not installed";
  manifestInSystemFolder();
  ASSERT_FALSE(fs::exists(profile / "NativeMessagingHosts"));
  startBrowser();
  const bool beating = waitFor(60s, [&] {
    const auto beat = testing::readBeat(beatFile());
    return beat && beat->state == "on";
  });
  ASSERT_TRUE(beating) << "no beat through the system folder; the browser's log:\n" << tail(log());
  EXPECT_FALSE(fs::exists("/etc/chromium/native-messaging-hosts/in.corvella.marvane.json"))
      << "the machine's own folder was touched";
  stopBrowser();
}

}  // namespace
}  // namespace nmh
