// The guardian as a real process under a temporary root: sealed in its bundle it checks the
// machine at once, offers the key and update services on real sockets, answers the main
// application there, and ends cleanly on SIGTERM; from a bundle that others could change it
// stops by itself with a failure status.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "lib/health/mac_facts.hpp"
#include "platform/codesign/tests/bundle_fixture.hpp"
#include "platform/codesign/tests/sealed_caller.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"
#include "platform/paths/paths.hpp"
#include "platform/tools/testing/spawned_program.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
namespace codesign = platform::codesign;
using namespace std::chrono_literals;

class GuardianProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::geteuid(), 0u) << "the guardian's files must be root's";
    ::chmod(root.path().c_str(), 0755);
    const platform::Paths paths(root.path());
    bundle = paths.application();
    codesign::testing::writeInfoPlist(bundle, "in.corvella.marvane.mac", "MarvaneGuardian", "120");
    executable = bundle / "Contents/MacOS/MarvaneGuardian";
    fs::create_directories(executable.parent_path());
    fs::copy_file(MARVANE_GUARDIAN_PROGRAM, executable);
    ::chmod(executable.c_str(), 0755);
    codesign::testing::sealWith(bundle, key);
    keys = root.path() / "team-keys.json";
    platform::fs::writeFileAtomically(keys, platform::json::encode(key.pinned()));
    facts = paths.guardianFolder() / "guardian-facts.json";
    services = paths.servicesFolder();
  }

  void TearDown() override {
    if (pid > 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }

  void start() {
    std::vector<std::string> words{
        executable.string(), "--root", root.path().string(), "--team-keys", keys.string(),
        "--log-level",       "error"};
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    ASSERT_EQ(::posix_spawn(&pid, executable.c_str(), nullptr, nullptr, argv.data(), environ), 0);
  }

  template <class Condition>
  bool waitFor(Condition condition, std::chrono::seconds limit = 30s) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
      if (condition()) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }

  // The exit status once the process ended within the limit.
  std::optional<int> exitStatus(std::chrono::seconds limit = 30s) {
    int status = 0;
    const bool ended = waitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, limit);
    if (!ended) return std::nullopt;
    pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  // A copy of the service client sealed by the team as the bundle `identifier`, outside the
  // root, installed as the main application or another program of the team would be (a sealed
  // caller, set-group-id).
  fs::path clientSealedAs(const std::string& name, const std::string& identifier) {
    return codesign::testing::sealedCallerCopy(clients.path() / name, identifier,
                                               MARVANE_NET_CLIENT, key, "120");
  }

  struct Answer {
    int status = -1;
    std::string output;
  };
  // The client's answer to `command`; run through the words of `before` (a program and its
  // arguments, the client's path after them) when given.
  Answer ask(const fs::path& client, const std::vector<std::string>& command,
             const std::vector<std::string>& before = {}) const {
    std::vector<std::string> arguments(before.begin() + (before.empty() ? 0 : 1), before.end());
    if (!before.empty()) arguments.push_back(client.string());
    for (const std::string& word :
         {std::string("--root"), root.path().string(), std::string("--team-keys"), keys.string(),
          std::string("--team"), std::string(codesign::testing::kTeam), std::string("--wait"),
          std::string("20")}) {
      arguments.push_back(word);
    }
    arguments.insert(arguments.end(), command.begin(), command.end());
    platform::tools::SpawnedProgram program(before.empty() ? client : fs::path(before.front()),
                                            arguments);
    Answer answer;
    for (const auto& line : program.rest()) answer.output += line + "\n";
    answer.status = program.stop().value_or(-1);
    return answer;
  }

  std::optional<MacHealth::MacFacts> readFacts() const {
    const auto bytes = platform::fs::readFileIfPresent(facts).value();
    return bytes ? MacHealth::MacFacts::decode(*bytes) : std::nullopt;
  }

  codesign::testing::TempFolder root;
  codesign::testing::TempFolder clients;
  codesign::testing::TeamKey key;
  fs::path bundle, executable, keys, facts, services;
  pid_t pid = -1;
};

TEST_F(GuardianProgramTest, ChecksAtStartServesTheKeyServiceAndStopsOnSigterm) {
  start();
  ASSERT_TRUE(waitFor([&] { return readFacts().has_value(); })) << "no facts written";
  EXPECT_EQ(readFacts()->bundleTrusted, true);
  EXPECT_TRUE(waitFor([&] {
    return fs::exists(services / "in.corvella.marvane.mac.guardian.key");
  })) << "no key service socket";
  EXPECT_TRUE(waitFor([&] {
    return fs::exists(services / "in.corvella.marvane.mac.guardian.update");
  })) << "no update service socket";
  ::kill(pid, SIGTERM);
  EXPECT_EQ(exitStatus(), 0);
}

TEST_F(GuardianProgramTest, TheMainApplicationCallsTheUpdateServiceThroughItsSocket) {
  ::chmod(clients.path().c_str(), 0755);
  const auto app = clientSealedAs("App.app", "in.corvella.marvane.mac");
  const auto agent = clientSealedAs("Agent.app", "in.corvella.marvane.mac.agent");
  start();
  ASSERT_TRUE(waitFor([&] {
    return fs::exists(services / "in.corvella.marvane.mac.guardian.update");
  })) << "no update service socket";

  const Answer status = ask(app, {"update-status"});
  ASSERT_EQ(status.status, 0) << status.output;
  const auto read = platform::json::tryParse(platform::toBytes(status.output));
  ASSERT_TRUE(read) << status.output;
  EXPECT_EQ(read->value("phase", ""), "idle") << status.output;

  // No release feed is set: nothing to install, said through the same socket.
  const Answer install = ask(app, {"update-install", "121"});
  ASSERT_EQ(install.status, 0) << install.output;
  EXPECT_NE(install.output.find("\"outcome\":\"noRelease\""), std::string::npos) << install.output;

  // Another program of the team is not the main application: its connection is closed.
  const Answer refused = ask(agent, {"update-status"});
  EXPECT_NE(refused.status, 0) << refused.output;
  EXPECT_EQ(refused.output.find("phase"), std::string::npos) << refused.output;
}

// The main application with a library of the caller's that hides itself once loaded, as root
// and as nobody, from the installed copy and from one without its set-group-id bit: the key
// service and the update service close its connection before any reply. The application run
// clean is answered by both.
TEST_F(GuardianProgramTest, BothServicesRefuseTheAppHidingCodeOfAnotherBeforeAnyReply) {
  ::chmod(clients.path().c_str(), 0755);
  const auto app = clientSealedAs("App.app", "in.corvella.marvane.mac");
  const auto withoutBit = codesign::testing::sealedProgramCopy(
      clients.path() / "Copy.app", "in.corvella.marvane.mac", MARVANE_NET_CLIENT, key, "120");
  const auto callers = clients.path() / "caller";
  fs::create_directories(callers);
  const auto hiding = callers / "libhiding.so";
  fs::copy_file(MARVANE_HIDING_LIBRARY, hiding);
  ASSERT_EQ(::chown(callers.c_str(), 65534, 65534), 0);
  ASSERT_EQ(::chown(hiding.c_str(), 65534, 65534), 0);
  start();
  ASSERT_TRUE(waitFor([&] {
    return fs::exists(services / "in.corvella.marvane.mac.guardian.update") &&
           fs::exists(services / "in.corvella.marvane.mac.guardian.key");
  })) << "no service sockets";

  // The sanitizers' runtime must come first among the libraries, which a preloaded one breaks:
  // that check is turned off, the sanitizers stay. So are the leak checks: LeakSanitizer cannot
  // stop the threads of a process whose real and effective groups differ, as a set-group-id
  // program's do when not run by root.
  const char* sanitizers = std::getenv("ASAN_OPTIONS");
  const std::vector<std::string> hidden = {
      "/usr/bin/env", "LD_PRELOAD=" + hiding.string(),
      "ASAN_OPTIONS=" + std::string(sanitizers ? sanitizers : "") +
          ":verify_asan_link_order=0:detect_leaks=0"};
  std::vector<std::string> nobodyHidden = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534",
                                           "--clear-groups"};
  nobodyHidden.insert(nobodyHidden.end(), hidden.begin(), hidden.end());
  struct Case {
    const char* what;
    const fs::path* client;
    std::vector<std::string> before;
  };
  const Case cases[] = {
      {"hidden as root", &app, hidden},
      {"hidden as nobody", &app, nobodyHidden},
      {"hidden in a copy without the bit as root", &withoutBit, hidden},
      {"hidden in a copy without the bit as nobody", &withoutBit, nobodyHidden},
  };
  for (const auto& each : cases) {
    for (const std::string command : {"key-confirm", "update-status"}) {
      const Answer refused = ask(*each.client, {command}, each.before);
      EXPECT_EQ(refused.status, 3) << each.what << " " << command << ": " << refused.output;
      EXPECT_EQ(refused.output, "") << each.what << " " << command;
    }
  }
  for (const std::string command : {"key-confirm", "update-status"}) {
    const Answer served = ask(app, {command});
    EXPECT_EQ(served.status, 0) << command << ": " << served.output;
  }
}

TEST_F(GuardianProgramTest, RefusesABundleOthersCanChangeAndStopsWithAFailure) {
  ::chmod((bundle / "Contents/Info.plist").c_str(), 0666);
  start();
  EXPECT_EQ(exitStatus(), 1);
  const auto written = readFacts();
  ASSERT_TRUE(written);
  EXPECT_EQ(written->bundleTrusted, false);
}

}  // namespace
