// The host as a process on pipes under a temporary system root, as a browser runs it: framing
// across reads, the ways it ends, the pushes that follow notifications from other processes, and
// who it takes its caller to be.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "lib/browsers/marvane_extension.hpp"
#include "lib/ipc/notifications.hpp"
#include "lib/ipc/root_owned_file.hpp"
#include "lib/ipc/shared_folder.hpp"
#include "nmh/tests/host_fixture.hpp"
#include "nmh/tests/host_process.hpp"
#include "platform/notify/folder_notifier.hpp"
#include "platform/paths/paths.hpp"
#include "platform/plist/property_list.hpp"

namespace nmh {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Lines = std::vector<std::string>;
using testing::HostProcess;

const std::string kChromeOrigin =
    "chrome-extension://" + MacBrowsers::MarvaneExtension{}.chromeID + "/";

class HostProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::geteuid(), 0u) << "the policy copy must be root's";
    ::chmod(scratch.path().c_str(), 0755);
    testing::writePolicy(MacIPC::RootOwnedFile::policy(paths), testing::samplePolicy(3));
  }

  HostProcess start(std::vector<std::string> arguments = {kChromeOrigin},
                    std::optional<fs::path> launcher = std::nullopt) {
    return HostProcess(
        {.root = scratch.path(), .arguments = std::move(arguments), .launcher = launcher});
  }

  fs::path beats() const { return MacIPC::SharedFolder::location(paths, std::nullopt) / "beats"; }
  fs::path doors() const {
    return MacIPC::SharedFolder::location(paths, std::nullopt) / "doors.json";
  }

  static Lines typesOf(const std::vector<platform::Bytes>& messages) {
    return testing::types(messages);
  }

  testing::ScratchFolder scratch;
  const platform::Paths paths{scratch.path(),
                              platform::User{.uid = ::getuid(), .home = "/home/tester"}};
};

TEST_F(HostProgramTest, TwoFramesInOneWriteAreHandledInOrder) {
  auto host = start();
  auto bytes = MacBrowsers::NativeFraming::frame(
      platform::toBytes(R"({"type":"hello","v":1,"browser":"chrome"})"));
  const auto beat =
      MacBrowsers::NativeFraming::frame(platform::toBytes(R"({"type":"beat","v":1,"state":"on"})"));
  bytes.insert(bytes.end(), beat.begin(), beat.end());
  host.write(bytes);
  EXPECT_EQ(typesOf(host.drain()), (Lines{"welcome", "policy", "lock"}));
  host.closeInput();
  EXPECT_EQ(host.wait(), 0);
  const auto file = testing::readBeat(beats() / "chrome.default.json");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->state, "on");
  EXPECT_TRUE(file->closedAt) << "the end of input leaves the closing beat";
}

TEST_F(HostProgramTest, AFrameSplitOverThreeWritesIsHandledOnce) {
  auto host = start();
  const auto bytes =
      MacBrowsers::NativeFraming::frame(platform::toBytes(R"({"type":"hello","v":1})"));
  const std::size_t third = bytes.size() / 3;
  for (std::size_t at = 0; at < bytes.size(); at += third) {
    host.write(platform::ByteView(bytes).subspan(at, std::min(third, bytes.size() - at)));
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_EQ(typesOf(host.drain()), (Lines{"welcome", "policy", "lock"}));
}

TEST_F(HostProgramTest, ALengthBeyondTheLimitClosesAndDropsTheFrameBeforeIt) {
  auto host = start();
  host.send(R"({"type":"hello","v":1,"browser":"chrome"})");
  EXPECT_EQ(host.drain().size(), 3u);
  auto bytes = MacBrowsers::NativeFraming::frame(
      platform::toBytes(R"({"type":"beat","v":1,"state":"paused"})"));
  for (std::uint8_t b : {0x01, 0x00, 0x01, 0x00}) bytes.push_back(b);  // 65,537
  host.write(bytes);
  EXPECT_EQ(host.wait(), 0);
  EXPECT_TRUE(host.drain(100ms).empty());
  const auto file = testing::readBeat(beats() / "chrome.default.json");
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->closedAt);
  EXPECT_FALSE(file->state) << "the beat in the same read was not handled";
}

TEST_F(HostProgramTest, EndOfInputBeforeAnyBeatWritesNoBeat) {
  auto host = start();
  host.closeInput();
  EXPECT_EQ(host.wait(), 0);
  EXPECT_TRUE(testing::namesIn(beats()).empty());
}

TEST_F(HostProgramTest, AClosedOutputEndsTheHostWithItsClosingBeat) {
  auto host = start();
  host.closeOutput();
  host.send(R"({"type":"hello","v":1,"browser":"chrome"})");
  EXPECT_EQ(host.wait(), 0) << "no SIGPIPE: the host ends as at the end of input";
  const auto file = testing::readBeat(beats() / "chrome.default.json");
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->closedAt);
}

TEST_F(HostProgramTest, NotificationsFromOtherProcessesBringPushes) {
  auto host = start();
  host.send(R"({"type":"hello","v":1,"browser":"chrome"})");
  EXPECT_EQ(typesOf(host.drain()), (Lines{"welcome", "policy", "lock"}));

  platform::notify::FolderNotifier notifier(platform::notify::NotifyFolder::system(paths));
  testing::writePolicy(MacIPC::RootOwnedFile::policy(paths), testing::samplePolicy(4));
  MacIPC::PolicyCopyChange::post(notifier);
  const auto policy = host.drain(5s);
  ASSERT_EQ(typesOf(policy), (Lines{"policy"}));
  EXPECT_EQ(platform::json::parse(policy[0]).at("policyVersion"), 4);

  testing::writeText(doors(), R"({"browsers":{"chrome":{"at":1,"open":false}}})");
  MacIPC::post(notifier, MacIPC::BrowserNudge::doors);
  const auto door = host.drain(5s);
  ASSERT_EQ(typesOf(door), (Lines{"door"}));
  EXPECT_EQ(platform::toString(door[0]), R"({"open":false,"type":"door","v":1})");
  notifier.stop();
}

TEST_F(HostProgramTest, TheCallerComesFromTheParentBundleOrTheArguments) {
  // An application's bundle with a shell deep inside it that starts the host as its child.
  const auto launcherIn = [&](const std::string& app, const std::string& identifier) {
    const fs::path bundle = scratch.path() / "Applications" / app;
    const platform::plist::Value info(
        platform::plist::Dictionary{{"CFBundleIdentifier", identifier}});
    testing::writeText(bundle / "Contents/Info.plist", platform::toString(platform::plist::write(
                                                           info, platform::plist::Format::xml)));
    const fs::path shell = bundle / "Contents/Frameworks/Helper.app/Contents/MacOS/Helper";
    fs::create_directories(shell.parent_path());
    fs::copy_file(fs::canonical("/bin/sh"), shell);
    ::chmod(shell.c_str(), 0755);
    return shell;
  };
  const fs::path chrome = launcherIn("Google Chrome.app", "com.google.Chrome");
  const fs::path firefox = launcherIn("Firefox.app", "org.mozilla.firefox");
  const fs::path editor = launcherIn("Editor.app", "com.example.editor");
  const std::vector<std::string> firefoxArguments{
      "/usr/lib/mozilla/native-messaging-hosts/in.corvella.marvane.json",
      MacBrowsers::MarvaneExtension{}.firefoxID};

  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::optional<fs::path> launcher;
    std::string beatFile;  // the message claims Edge; only the arguments may let it
  };
  const std::vector<Case> cases{
      {"parent bundle", {kChromeOrigin}, chrome, "chrome.default.json"},
      {"origin alone", {kChromeOrigin}, std::nullopt, "edge.default.json"},
      {"firefox arguments", firefoxArguments, std::nullopt, "firefox.default.json"},
      {"firefox arguments and bundle", firefoxArguments, firefox, "firefox.default.json"},
      {"a bundle that is no browser", {kChromeOrigin}, editor, "edge.default.json"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(beats());
    auto host = start(c.arguments, c.launcher);
    host.send(R"({"type":"hello","v":1,"browser":"edge"})");
    EXPECT_EQ(typesOf(host.drain()), (Lines{"welcome", "policy", "lock"}));
    host.closeInput();
    EXPECT_EQ(host.wait(), 0);
    EXPECT_EQ(testing::namesIn(beats()), (Lines{c.beatFile}));
  }
}

}  // namespace
}  // namespace nmh
