/*
 * Checks which texts count as web addresses, how a program is found from a bundle or a desktop
 * entry, and how it is started, partly with real processes. An AppLocation comes from
 * bundleLocation or a launcher's locate, and launch runs its program with the location's own
 * arguments followed by the caller's. The tests of finding compare paths and start nothing. Those
 * of starting go through SpawnLauncher and follow the process in /proc, because the launcher and
 * not the test reaps it. Opening addresses uses a fake that records launches.
 */
#include "platform/desktop/launcher.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/launcher_spawn.hpp"
#include "platform/desktop/testing/fake_app_identities.hpp"
#include "platform/desktop/testing/fake_launcher.hpp"
#include "platform/fs/tests/temporary_folder.hpp"
#include "platform/plist/property_list.hpp"
#include "platform/queue/serial_queue.hpp"

namespace platform::desktop {
namespace {

using namespace std::chrono_literals;
using fs::testing::TemporaryFolder;

TEST(WebAddress, OnlyHttpAndHttpsWithAHostAndNoBlanks) {
  struct Case {
    const char* text;
    bool taken;
  };
  const Case cases[] = {
      {"https://marvane.corvella.in/", true},
      {"http://example.org/a?b=c#d", true},
      {"HTTPS://Example.org", true},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--load-extension=/tmp/x", false},
      {"-https://example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--flag", false},
      {"https://example.org/\x7f", false},
      {"example.org", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isWebAddress(c.text), c.taken) << c.text;
}

TEST(BundleLocation, IsTheProgramItsInfoPlistNames) {
  TemporaryFolder folder;
  const auto bundle = folder / "Marvane.app";
  // Replaces the whole Info.plist each time, so no key of an earlier case is left for the next.
  const auto writeInfo = [&](const plist::Dictionary& info) {
    std::filesystem::create_directories(bundle / "Contents");
    const Bytes bytes = plist::write(plist::Value(info), plist::Format::xml);
    std::ofstream(bundle / "Contents/Info.plist", std::ios::binary | std::ios::trunc)
        << toString(bytes);
  };

  EXPECT_EQ(bundleLocation(bundle), std::nullopt);  // no Info.plist
  writeInfo({{"CFBundleExecutable", std::string("Marvane")}});
  // Contents/MacOS was never made, so the location is worked out from the plist without asking
  // whether the program exists.
  EXPECT_EQ(bundleLocation(bundle), (AppLocation{bundle, bundle / "Contents/MacOS/Marvane", {}}));
  // The name has to be a single file name: an empty one, a dot name or one with a slash would
  // point to a folder or to somewhere other than directly inside Contents/MacOS.
  for (const char* name : {"", ".", "..", "../../bin/sh", "MacOS/Marvane"}) {
    writeInfo({{"CFBundleExecutable", std::string(name)}});
    EXPECT_EQ(bundleLocation(bundle), std::nullopt) << name;
  }
  writeInfo({{"CFBundleIdentifier", std::string("in.corvella.marvane.mac")}});
  EXPECT_EQ(bundleLocation(bundle), std::nullopt);
}

// The file path is only text made from the id; nothing is written there.
DesktopEntry installedEntry(const std::string& id, const std::filesystem::path& program,
                            std::vector<std::string> arguments = {}) {
  return DesktopEntry{.id = id,
                      .file = "/usr/share/applications/" + id,
                      .program = program,
                      .arguments = std::move(arguments),
                      .startupWMClass = std::nullopt};
}

// The order of the members matters: the watcher is built on the queue, and the launcher on the
// entries and the watcher, so each outlives what uses it. The catalogue is empty because launch()
// is given its location directly.
class SpawnLauncherTest : public ::testing::Test {
 protected:
  SerialQueue queue_{"in.corvella.marvane.test.launcher"};
  PidfdExitWatcher exits_{queue_};
  FixedDesktopEntries noEntries_{DesktopEntryList{}};
  SpawnLauncher launcher_{noEntries_, exits_};
};

TEST_F(SpawnLauncherTest, FindsTheBrowsersUnderTheirDesktopIdsInTheSettingsOrder) {
  const DesktopEntryList debian{installedEntry("chromium.desktop", "/usr/lib/chromium/chromium"),
                                installedEntry("firefox-esr.desktop", "/usr/lib/firefox-esr/f"),
                                installedEntry("org.gnome.Calculator.desktop", "/usr/bin/calc"),
                                installedEntry("broken.desktop", "")};
  FixedDesktopEntries debianEntries(debian);
  SpawnLauncher launcher(debianEntries, exits_);
  // With no "google-chrome.desktop" in the list, the id falls back to "chromium.desktop"; in the
  // same way the next one is answered by "firefox-esr.desktop". The calculator's id is simply the
  // entry's name without its suffix.
  EXPECT_EQ(launcher.locate("com.google.Chrome")->path, "/usr/share/applications/chromium.desktop");
  EXPECT_EQ(launcher.locate("org.mozilla.firefox")->program, "/usr/lib/firefox-esr/f");
  EXPECT_EQ(launcher.locate("org.gnome.Calculator")->program, "/usr/bin/calc");
  EXPECT_EQ(launcher.locate("com.brave.Browser"), std::nullopt);
  EXPECT_EQ(launcher.locate("broken"), std::nullopt);  // its program is not there
  EXPECT_EQ(launcher.locate("com.apple.Safari"), std::nullopt);

  auto both = debian;
  // Added last and still chosen over "chromium.desktop": the order of preference decides, not the
  // order of the list. The entry's own argument comes along in the location.
  both.push_back(installedEntry("google-chrome.desktop", "/opt/google/chrome/chrome", {"--x"}));
  FixedDesktopEntries bothEntries(both);
  SpawnLauncher withChrome(bothEntries, exits_);
  EXPECT_EQ(
      withChrome.locate("com.google.Chrome"),
      (AppLocation{
          "/usr/share/applications/google-chrome.desktop", "/opt/google/chrome/chrome", {"--x"}}));
}

// Waits for the end of a process that is not this test's child: its /proc folder goes once
// whoever started it has reaped it.
bool reapedWithin(pid_t pid, std::chrono::seconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (std::filesystem::exists("/proc/" + std::to_string(pid))) {
    // Looked at after the folder, so a process that is already gone counts as reaped even when the
    // time is up.
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

// The words of /proc/PID/cmdline. The kernel shows them a moment after the start returned (it
// lets the starter go on once the new program's memory is in place, before its words are), so
// they are waited for.
std::vector<std::string> wordsOf(pid_t pid) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  std::vector<std::string> words;
  while (words.empty() && std::chrono::steady_clock::now() < deadline) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    // Each word ends with a zero byte, so splitting there keeps blanks inside a word. The file is
    // opened anew on each pass to read its present content.
    for (std::string word; std::getline(in, word, '\0');) words.push_back(word);
    if (words.empty()) std::this_thread::sleep_for(10ms);
  }
  // Empty when the time ran out, which the caller's comparison then reports.
  return words;
}

TEST_F(SpawnLauncherTest, StartsTheProgramWithItsWordsThenOursDetachedAndReapsItsEnd) {
  // A shell that only runs its script: the words after it are its positional parameters.
  const AppLocation waiting{
      "/usr/share/applications/waiting.desktop", "/bin/sh", {"-c", "sleep 60"}};
  const auto launched = launcher_.launch(waiting, {"--", "two words"});
  ASSERT_TRUE(launched.ok());
  const pid_t pid = launched->pid;
  EXPECT_EQ(wordsOf(pid),
            (std::vector<std::string>{"/bin/sh", "-c", "sleep 60", "--", "two words"}));
  // The process leads a session of its own, and so a process group with its pid as number, which
  // the kill of -pid below depends on.
  EXPECT_EQ(::getsid(pid), pid);
  EXPECT_EQ(std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/fd/1"), "/dev/null");

  ASSERT_EQ(::kill(-pid, SIGKILL), 0);  // the shell and its sleep
  // Nobody but the launcher reaps it; a zombie would keep its /proc folder.
  EXPECT_TRUE(reapedWithin(pid, 30s));
}

TEST_F(SpawnLauncherTest, AProgramThatCannotStartIsAFailure) {
  const auto launched = launcher_.launch({"/x.desktop", "/nonexistent/program", {}}, {});
  ASSERT_FALSE(launched.ok());
  // The failed start is told by launch() itself, with the system's error number, and not by a
  // process that starts and dies.
  EXPECT_EQ(launched.error(), (LaunchFailure{LaunchFailure::Kind::notStarted, ENOENT}));
}

TEST(LauncherOpen, HandsOverWebAddressesOnlyAndStartsNothingOtherwise) {
  FakeLauncher launcher;
  const AppLocation browser{"/usr/share/applications/chromium.desktop", "/usr/bin/chromium", {}};

  const auto opened = launcher.open({"https://a.example/", "http://b.example/x"}, browser);
  ASSERT_TRUE(opened.ok());
  // One text that is no web address refuses the whole call: the good address beside it is not
  // opened either, so the record below holds the first launch alone.
  const auto refused = launcher.open({"https://a.example/", "--user-data-dir=/tmp/x"}, browser);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().kind, LaunchFailure::Kind::notWebAddress);

  const std::vector<FakeLauncher::Launch> expected{
      {browser, {"https://a.example/", "http://b.example/x"}}};
  EXPECT_EQ(launcher.launches(), expected);
}

}  // namespace
}  // namespace platform::desktop
