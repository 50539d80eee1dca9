// The network extension's service and its clients as separate programs over
// real sockets: copies of one peer program, sealed in bundles with a team
// key the test makes, check each other with the seal verifier.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "lib/ipc/ipc_names.hpp"
#include "platform/codesign/tests/bundle_fixture.hpp"
#include "platform/json/json.hpp"

namespace MacIPC {
namespace {

namespace codesign = platform::codesign;
using codesign::testing::TeamKey;
using codesign::testing::TempFolder;
using Clock = std::chrono::steady_clock;

// Long enough never to run out on a working machine; only stops a broken
// run from hanging the test.
constexpr auto kPatience = std::chrono::seconds(60);

// A program started with pipes for its standard input and output (its
// errors go to ours). Every wait is bounded; a program still running at
// the end is killed.
class Program {
 public:
  Program(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    int input[2];
    int output[2];
    EXPECT_EQ(::pipe2(input, O_CLOEXEC), 0);
    EXPECT_EQ(::pipe2(output, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    EXPECT_EQ(::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    input_ = input[1];
    output_ = output[0];
    pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
    EXPECT_GE(pidfd_, 0);
  }
  ~Program() {
    closeInput();
    if (!status_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(output_);
    ::close(pidfd_);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  pid_t pid() const { return pid_; }

  void closeInput() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
  }

  // The next line the program writes; nothing at its end or after the
  // time-out.
  std::optional<std::string> readLine() {
    const auto deadline = Clock::now() + kPatience;
    for (;;) {
      if (const auto end = buffer_.find('\n'); end != std::string::npos) {
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return line;
      }
      if (ended_ || !waitFor(output_, deadline)) return std::nullopt;
      char chunk[4096];
      const ssize_t count = ::read(output_, chunk, sizeof chunk);
      if (count <= 0) {
        ended_ = true;
      } else {
        buffer_.append(chunk, static_cast<std::size_t>(count));
      }
    }
  }

  // Every line up to the program's end.
  std::vector<std::string> readAll() {
    std::vector<std::string> lines;
    while (auto line = readLine()) lines.push_back(std::move(*line));
    EXPECT_TRUE(ended_) << "the program did not end its output";
    return lines;
  }

  // The exit status; -1 when the program did not end in time (it is killed
  // then).
  int wait() {
    if (!status_) {
      if (!waitFor(pidfd_, Clock::now() + kPatience)) {
        ADD_FAILURE() << "the program did not end";
        ::kill(pid_, SIGKILL);
      }
      int status = 0;
      ::waitpid(pid_, &status, 0);
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return *status_;
  }

 private:
  static bool waitFor(int fd, Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd entry{fd, POLLIN, 0};
    return left > 0 && ::poll(&entry, 1, static_cast<int>(left)) == 1;
  }

  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  int pidfd_ = -1;
  std::string buffer_;
  bool ended_ = false;
  std::optional<int> status_;
};

struct ClientRun {
  std::vector<std::string> lines;
  int status = -1;
  pid_t pid = -1;
};

class NetServiceProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::geteuid(), 0u) << "the peer checks need root-owned executables";
  }

  // A copy of the peer program as the executable of a bundle, sealed with
  // `key` unless it is null. Returns the executable.
  std::filesystem::path bundle(const std::string& name, const std::string& identifier,
                               const TeamKey* key) {
    const auto bundle = folder_.path() / name;
    codesign::testing::writeInfoPlist(bundle, identifier, "peer", "698");
    const auto executable = bundle / "Contents/MacOS/peer";
    std::filesystem::create_directories(executable.parent_path());
    std::filesystem::copy_file(MARVANE_NET_SERVICE_PEER, executable);
    ::chmod(executable.c_str(), 0755);
    if (key) codesign::testing::sealWith(bundle, *key);
    return executable;
  }

  // Starts a service and waits until it takes connections.
  std::unique_ptr<Program> startService(const std::filesystem::path& executable) {
    auto service = std::make_unique<Program>(
        executable,
        std::vector<std::string>{"serve", services_.string(), keys_, codesign::testing::kTeam,
                                 names_.identifier(IPCNames::Role::agent)});
    EXPECT_EQ(service->readLine(), "ready");
    return service;
  }

  // Runs a client to its end.
  ClientRun runClient(const std::filesystem::path& executable,
                      const std::string& serviceIdentifier = {}) {
    const std::string wanted =
        serviceIdentifier.empty() ? names_.identifier(IPCNames::Role::net) : serviceIdentifier;
    Program client(executable,
                   {"call", services_.string(), keys_, codesign::testing::kTeam, wanted});
    ClientRun run;
    run.pid = client.pid();
    run.lines = client.readAll();
    run.status = client.wait();
    return run;
  }

  // Ends a service; what it wrote after "ready".
  static std::vector<std::string> stop(Program& service) {
    service.closeInput();
    auto lines = service.readAll();
    EXPECT_EQ(service.wait(), 0);
    EXPECT_TRUE(!lines.empty() && lines.back() == "stopped");
    return lines;
  }

  std::vector<std::string> successLines() const {
    return {"service in.corvella.marvane.mac.net R5KX8WQ3TE",
            "hello role=agent build=698 caller=in.corvella.marvane.mac.agent R5KX8WQ3TE", "rules 7",
            "subscribed true", "blocked adultList x.test"};
  }

  TempFolder folder_;
  TeamKey key_;
  const IPCNames names_{codesign::testing::kTeam, std::string(IPCNames::kDirectPrefix)};
  const std::string keys_ = platform::toString(platform::json::encode(key_.pinned()));
  const std::filesystem::path services_ = folder_.path() / "services";
};

std::vector<std::string> linesMentioning(const std::vector<std::string>& lines,
                                         const std::string& word) {
  std::vector<std::string> found;
  for (const auto& line : lines) {
    if (line.find(word) != std::string::npos) found.push_back(line);
  }
  return found;
}

TEST_F(NetServiceProcessTest, SealedPeersExchangeCallsAndACallBack) {
  const auto net = bundle("Net.app", names_.identifier(IPCNames::Role::net), &key_);
  const auto agent = bundle("Agent.app", names_.identifier(IPCNames::Role::agent), &key_);
  auto service = startService(net);

  const ClientRun client = runClient(agent);
  EXPECT_EQ(client.lines, successLines());
  EXPECT_EQ(client.status, 0);

  // The service served each call under the client's verified identity.
  const std::string caller =
      "in.corvella.marvane.mac.agent R5KX8WQ3TE " + std::to_string(client.pid);
  EXPECT_EQ(stop(*service),
            (std::vector<std::string>{"accepted " + caller, "served hello " + caller,
                                      "served adoptRules " + caller, "served subscribe " + caller,
                                      "stopped"}));
}

// Each client is refused by the service before a call reaches it; a sealed
// client still gets through afterwards.
TEST_F(NetServiceProcessTest, TheServiceRefusesClientsThatAreNotTheSealedAgent) {
  const auto net = bundle("Net.app", names_.identifier(IPCNames::Role::net), &key_);
  const TeamKey foreign;
  struct Case {
    std::string name;
    std::filesystem::path executable;
  };
  const std::vector<Case> cases = {
      {"unsealed bundle",
       bundle("Unsealed.app", names_.identifier(IPCNames::Role::agent), nullptr)},
      {"sealed with a foreign key",
       bundle("Foreign.app", names_.identifier(IPCNames::Role::agent), &foreign)},
      {"sealed as another program",
       bundle("Other.app", names_.identifier(IPCNames::Role::nativeHost), &key_)},
      {"outside any bundle", MARVANE_NET_SERVICE_PEER},
  };
  auto service = startService(net);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ClientRun client = runClient(c.executable);
    EXPECT_EQ(client.lines, std::vector<std::string>{"error invalidated"});
    EXPECT_EQ(client.status, 3);
  }
  const ClientRun sealed =
      runClient(bundle("Agent.app", names_.identifier(IPCNames::Role::agent), &key_));
  EXPECT_EQ(sealed.lines, successLines());

  const auto lines = stop(*service);
  EXPECT_EQ(linesMentioning(lines, "accepted"),
            std::vector<std::string>{"accepted in.corvella.marvane.mac.agent R5KX8WQ3TE " +
                                     std::to_string(sealed.pid)});
  const auto served = linesMentioning(lines, "served");
  EXPECT_EQ(served.size(), 3u);
  for (const auto& line : served) EXPECT_TRUE(line.ends_with(" " + std::to_string(sealed.pid)));
}

// The client checks the service too: a service that is not the one it asks
// for, or whose seal does not verify, gets no call.
TEST_F(NetServiceProcessTest, TheClientRefusesAServiceItDoesNotTrust) {
  const auto agent = bundle("Agent.app", names_.identifier(IPCNames::Role::agent), &key_);
  {
    SCOPED_TRACE("another service identifier asked for");
    auto service = startService(bundle("Net.app", names_.identifier(IPCNames::Role::net), &key_));
    const ClientRun client = runClient(agent, names_.identifier(IPCNames::Role::guardian));
    EXPECT_EQ(client.lines, std::vector<std::string>{"error invalidated"});
    EXPECT_EQ(client.status, 3);
    EXPECT_TRUE(linesMentioning(stop(*service), "served").empty());
  }
  {
    SCOPED_TRACE("service sealed with a foreign key");
    const TeamKey foreign;
    auto service =
        startService(bundle("ForeignNet.app", names_.identifier(IPCNames::Role::net), &foreign));
    const ClientRun client = runClient(agent);
    EXPECT_EQ(client.lines, std::vector<std::string>{"error invalidated"});
    EXPECT_EQ(client.status, 3);
    EXPECT_TRUE(linesMentioning(stop(*service), "served").empty());
  }
}

}  // namespace
}  // namespace MacIPC
