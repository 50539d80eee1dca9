// The handler's program end to end: the built marvane-safari started as child processes under a
// temporary root, fed framed requests on standard input. Alone it answers without a policy;
// sealed in its bundle beside the sealed network extension's program, it answers from the
// enforced policy, and from the last policy it obtained once the service stops answering.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "lib/browsers/native_framing.hpp"
#include "lib/ipc/ipc_names.hpp"
#include "lib/ipc/shared_folder.hpp"
#include "lib/ipc/tests/sealed_net_extension.hpp"
#include "platform/codesign/tests/bundle_fixture.hpp"
#include "platform/codesign/tests/sealed_caller.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/json/json.hpp"
#include "platform/notify/folder_notifier.hpp"
#include "platform/paths/paths.hpp"
#include "platform/plist/property_list.hpp"
#include "platform/queue/serial_queue.hpp"
#include "platform/tools/testing/spawned_program.hpp"
#include "safari/tests/handler_fixture.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
namespace json = platform::json;
namespace codesign = platform::codesign;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Long enough never to run out on a working machine; only stops a broken run from hanging.
constexpr auto kPatience = 30s;
constexpr const char* kHandlerID = "in.corvella.marvane.mac.safari";

// A program run as a child process with both standard streams piped to the test.
class Child : public platform::tools::SpawnedProgram {
 public:
  Child(const fs::path& executable, const std::vector<std::string>& arguments,
        const std::optional<fs::path>& errors = std::nullopt)
      : SpawnedProgram(executable, arguments,
                       {.pipeInput = true, .errors = errors, .patience = kPatience}) {}

  // Waits for the end within the patience; the exit status.
  std::optional<int> wait() { return stop(); }

  // The next framed message of output; none at its end or after the patience.
  std::optional<json::Json> frame() {
    while (true) {
      platform::Bytes bytes(pending().begin(), pending().end());
      const auto messages = MacBrowsers::NativeFraming::unframe(bytes);
      if (!messages.empty()) {
        pending().erase(0, 4 + messages[0].size());
        return json::parse(messages[0]);
      }
      if (!readMore()) return std::nullopt;
    }
  }
};

std::string request(const std::string& message, const std::optional<std::string>& profile = {}) {
  json::Json envelope = json::Json::object();
  envelope["message"] = json::parse(message);
  if (profile) envelope["profile"] = *profile;
  return platform::toString(MacBrowsers::NativeFraming::frame(json::encode(envelope)));
}

std::string catchMessage(const std::string& id) {
  return R"({"type":"catch","reason":"adult_url","id":")" + id + "\"}";
}

std::optional<json::Json> readJson(const fs::path& path) {
  const auto text = safari::testing::readText(path);
  if (text.empty()) return std::nullopt;
  return json::parse(text);
}

// ---- the program alone --------------------------------------------------------------------------

class SafariProgramTest : public ::testing::Test {
 protected:
  // The folder the handler keeps its files in without a signing team: the user's own.
  fs::path userFolder() const {
    return MacIPC::SharedFolder::location(platform::Paths(root.path()), std::nullopt);
  }

  // A copy of the program as the executable of an (unsealed) handler bundle.
  fs::path handlerBundle(const fs::path& folder, const std::string& identifier) {
    const auto bundle = folder / "Marvane for Safari.appex";
    codesign::testing::writeInfoPlist(bundle, identifier, "marvane-safari", "698");
    const auto executable = bundle / "Contents/MacOS/marvane-safari";
    fs::create_directories(executable.parent_path());
    fs::copy_file(MARVANE_SAFARI_PROGRAM, executable, fs::copy_options::overwrite_existing);
    ::chmod(executable.c_str(), 0755);
    return bundle;
  }

  std::vector<std::string> arguments() const { return {"--root", root.path().string()}; }

  safari::testing::TemporaryRoot root;
};

TEST_F(SafariProgramTest, WithoutAServiceAnswersAtOnceWithoutAPolicyAndAnnouncesTheReport) {
  platform::notify::FolderNotifier notifier(
      platform::notify::NotifyFolder::system(platform::Paths(root.path())));
  platform::SerialQueue notices("notices");
  std::atomic<int> reports{0};
  notifier.observe("in.corvella.marvane.mac.safari-report", notices, [&] { ++reports; });

  Child handler(MARVANE_SAFARI_PROGRAM, arguments());
  const auto started = Clock::now();
  handler.write(request(R"({"beat":true,"tabs":0})", "P1"));
  const auto reply = handler.frame();
  ASSERT_TRUE(reply);
  EXPECT_LT(Clock::now() - started, 2s);
  EXPECT_EQ(*reply,
            json::parse(R"({"message":{"v":1,"on":true,"words":[],"sites":[],)"
                        R"("media":false,"allow":["corvella.in","marvane.corvella.in"]}})"));
  handler.closeInput();
  EXPECT_EQ(handler.wait(), 0);

  // Outside a bundle the handler has no identifier: it keeps the old file name.
  const auto status = readJson(userFolder() / "safari-status.json");
  ASSERT_TRUE(status);
  EXPECT_EQ(status->at("beatTabs"), 0);
  EXPECT_TRUE(status->at("profiles").contains("P1"));
  EXPECT_FALSE(status->contains("extensionID"));
  const auto deadline = Clock::now() + kPatience;
  while (reports == 0 && Clock::now() < deadline) std::this_thread::sleep_for(10ms);
  EXPECT_GE(reports.load(), 1);
  notifier.stop();
  notices.stop();
  notices.join();
}

TEST_F(SafariProgramTest, OverlappingHandlersRecordEveryCatch) {
  safari::testing::TemporaryRoot bundles;
  const auto executable =
      handlerBundle(bundles.path(), kHandlerID) / "Contents/MacOS/marvane-safari";
  constexpr int kEach = 10;
  Child first(executable, arguments());
  Child second(executable, arguments());
  std::string one;
  std::string two;
  for (int i = 0; i < kEach; ++i) {
    one += request(catchMessage("first-" + std::to_string(i)));
    two += request(catchMessage("second-" + std::to_string(i)));
  }
  first.write(one);
  second.write(two);
  for (auto* child : {&first, &second}) {
    for (int i = 0; i < kEach; ++i) ASSERT_TRUE(child->frame()) << i;
    child->closeInput();
    EXPECT_EQ(child->wait(), 0);
  }
  const auto status =
      readJson(userFolder() / ("safari-status." + std::string(kHandlerID) + ".json"));
  ASSERT_TRUE(status);
  EXPECT_EQ(status->at("extensionID"), kHandlerID);
  std::set<std::string> ids;
  for (const auto& id : status->at("catchIDs")) ids.insert(id.get<std::string>());
  EXPECT_EQ(ids.size(), 2u * kEach) << status->dump();
  EXPECT_EQ(status->at("catches").size(), 2u * kEach);
}

TEST_F(SafariProgramTest, RefusesBadArgumentsAndEndsOnAFrameTooLong) {
  Child wrong(MARVANE_SAFARI_PROGRAM, {"--colour", "red"});
  EXPECT_EQ(wrong.wait(), 2);

  Child handler(MARVANE_SAFARI_PROGRAM, arguments());
  handler.write(std::string("\x01\x00\x01\x00", 4));  // 65,537 bytes announced
  EXPECT_FALSE(handler.frame());
  EXPECT_EQ(handler.wait(), 1);
}

// ---- sealed, beside the network extension
// --------------------------------------------------------

// The extension's program sealed where the system keeps it and the handler sealed in the same
// application's PlugIns, both trusting the test's team key.
class SealedSafariProgramTest : public SafariProgramTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(::geteuid(), 0u) << "code identities need root-owned executables";
    const platform::Paths paths(root.path());
    const MacIPC::IPCNames names(codesign::testing::kTeam,
                                 std::string(MacIPC::IPCNames::kDirectPrefix));

    const auto folder = paths.extensionFolder();
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
    platform::fs::writeFileAtomically(
        folder / "policy.json",
        platform::toBytes(R"({"schema":"policy/v1","version":3,"blocker":{"adult":true},)"
                          R"("lists":{"sites":["blocked.example"],"keywords":["bad"]}})"));

    net = MacIPC::testing::sealedNetExtension(paths, names, MARVANE_NET_PROGRAM, key);

    const auto handler = handlerBundle(paths.application() / "Contents/PlugIns", kHandlerID);
    codesign::testing::sealWith(handler, key);
    safari = handler / "Contents/MacOS/marvane-safari";
    codesign::testing::makeSealedCaller(safari);

    keys = root.path() / "team-keys.json";
    platform::fs::writeFileAtomically(keys, json::encode(key.pinned()));
  }

  std::vector<std::string> sealedArguments() const {
    return {"--root", root.path().string(), "--team-keys", keys.string()};
  }

  // The extension's program, started; its DNS proxy line read once it serves.
  std::unique_ptr<Child> startNet() {
    auto child = std::make_unique<Child>(
        net,
        // Without the content filter: run as root on the host it would judge the whole machine.
        std::vector<std::string>{"--root", root.path().string(), "--dns-port", "0", "--upstream",
                                 "127.0.0.1:9", "--log-level", "debug", "--team-keys",
                                 keys.string(), "--no-filter"},
        root.path() / "marvane-net.log");
    const auto line = child->line();
    EXPECT_TRUE(line && line->starts_with("dns proxy on"))
        << safari::testing::readText(root.path() / "marvane-net.log");
    return child;
  }

  // The shared folder of the sealed handler: its team's group container.
  fs::path groupFolder() const {
    return MacIPC::SharedFolder::location(platform::Paths(root.path()),
                                          std::string(codesign::testing::kTeam));
  }

  codesign::testing::TeamKey key;
  fs::path net;
  fs::path safari;
  fs::path keys;
};

TEST_F(SealedSafariProgramTest, WithTheServiceDownAnswersWithinTheBoundWithoutAPolicy) {
  // Sealed and trusting the team, but the network extension was never started: no service.
  Child handler(safari, sealedArguments(), root.path() / "marvane-safari.log");
  const auto asked = Clock::now();
  handler.write(request(R"({"page":true})", "P1"));
  const auto reply = handler.frame();
  ASSERT_TRUE(reply) << safari::testing::readText(root.path() / "marvane-safari.log");
  EXPECT_LT(Clock::now() - asked, 2500ms);
  EXPECT_EQ(*reply,
            json::parse(R"({"message":{"v":1,"on":true,"words":[],"sites":[],)"
                        R"("media":false,"allow":["corvella.in","marvane.corvella.in"]}})"));
  handler.closeInput();
  EXPECT_EQ(handler.wait(), 0);
  const auto status =
      readJson(groupFolder() / ("safari-status." + std::string(kHandlerID) + ".json"));
  ASSERT_TRUE(status);
  EXPECT_TRUE(status->contains("lastPageAt"));
  EXPECT_EQ(status->at("extensionID"), kHandlerID);
}

TEST_F(SealedSafariProgramTest, AnswersFromTheServiceThenFromTheLastPolicyWhenItHangs) {
  auto service = startNet();
  Child handler(safari, sealedArguments(), root.path() / "marvane-safari.log");
  handler.write(request(catchMessage("c1"), "P1"));
  const auto first = handler.frame();
  ASSERT_TRUE(first) << safari::testing::readText(root.path() / "marvane-safari.log");
  EXPECT_EQ(first->at("message").at("sites"), json::parse(R"(["blocked.example"])"))
      << first->dump() << safari::testing::readText(root.path() / "marvane-net.log");
  EXPECT_EQ(first->at("message").at("words"), json::parse(R"(["bad"])"));
  EXPECT_EQ(first->at("message").at("on"), true);

  const auto status =
      readJson(groupFolder() / ("safari-status." + std::string(kHandlerID) + ".json"));
  ASSERT_TRUE(status);
  EXPECT_EQ(status->at("catchIDs"), json::parse(R"(["c1"])"));

  // The service stops answering: the next request waits its 2 seconds, then gets the last policy.
  ASSERT_EQ(::kill(service->pid(), SIGSTOP), 0);
  const auto asked = Clock::now();
  handler.write(request(R"({"beat":true,"tabs":2})"));
  const auto second = handler.frame();
  const auto waited = Clock::now() - asked;
  ASSERT_TRUE(second);
  EXPECT_GE(waited, 1900ms);
  EXPECT_LT(waited, 3500ms);
  EXPECT_EQ(second->at("message").at("sites"), json::parse(R"(["blocked.example"])"));

  // A new handler process that never had a policy: answered without one within the bound.
  Child fresh(safari, sealedArguments());
  const auto freshAsked = Clock::now();
  fresh.write(request("{}"));
  const auto third = fresh.frame();
  ASSERT_TRUE(third);
  EXPECT_LT(Clock::now() - freshAsked, 3500ms);
  EXPECT_EQ(third->at("message").at("sites"), json::parse("[]"));
  EXPECT_EQ(third->at("message").at("on"), true);
  EXPECT_FALSE(third->at("message").contains("siteRules"));

  ::kill(service->pid(), SIGCONT);
  for (auto* child : {&handler, &fresh}) {
    child->closeInput();
    EXPECT_EQ(child->wait(), 0);
  }
}

}  // namespace
