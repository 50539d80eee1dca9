// The extension's program with its content filter on real connections: the built marvane-net
// started as root inside a network namespace of the test's own, with a TLS and an HTTP server
// on the namespace's loopback, judged through its own queue rules, and stopped by a signal.
// Everything it installs lies in that namespace; the machine's own rules are never touched.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "netext/filter/tests/kernel_flow_test_support.hpp"
#include "netext/wire/tests/tls_wire.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/tests/temporary_folder.hpp"
#include "platform/tools/testing/spawned_program.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using netext::filter::testing::Outcome;

// Long enough never to run out on a working machine; only stops a broken run from hanging.
constexpr auto kPatience = 30s;
constexpr std::uint16_t kTlsPort = 443;
constexpr std::uint16_t kHttpPort = 80;
constexpr const char* kChain = "MARVANE-FILTER";

// One site of the user's own list; adult blocking on.
constexpr const char* kPolicy = R"({"schema":"policy/v1","version":1,"blocker":{"adult":true},)"
                                R"("lists":{"sites":["blocked.example"]}})";

std::string readText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The namespace's IPv4 filter table as iptables lists it; started from the thread that entered
// the namespace, so it lists the namespace's rules, never the machine's.
std::string filterRules() {
  platform::tools::SpawnedProgram lister("/usr/sbin/iptables", {"-w", "5", "-S"},
                                         {.patience = kPatience});
  std::string text;
  for (const auto& line : lister.rest()) text += line + "\n";
  lister.stop();
  return text;
}

platform::Bytes httpGet(const std::string& host) {
  return platform::toBytes("GET / HTTP/1.1\r\nHost: " + host + "\r\nAccept: */*\r\n\r\n");
}

// What a client's exchange came to, and how long it took. The wait outlasts the filter's hold
// bound, so a slow verdict still shows what it was.
struct Attempt {
  Outcome outcome;
  std::chrono::steady_clock::duration took;
};

Attempt attempt(std::uint16_t port, const platform::Bytes& opening) {
  const auto started = std::chrono::steady_clock::now();
  const Outcome outcome = netext::filter::testing::exchange(port, {opening}, 15);
  return {outcome, std::chrono::steady_clock::now() - started};
}

// The namespace's rules of the nat table, where the machine's lookups are redirected.
std::string natRules() {
  platform::tools::SpawnedProgram lister("/usr/sbin/iptables", {"-w", "5", "-t", "nat", "-S"},
                                         {.patience = kPatience});
  std::string text;
  for (const auto& line : lister.rest()) text += line + "\n";
  lister.stop();
  return text;
}

// Runs a program from the namespace's thread to its end; its exit status, or none when it could
// not be made to end.
std::optional<int> runToEnd(const std::string& path, std::vector<std::string> arguments) {
  platform::tools::SpawnedProgram program(path, std::move(arguments), {.patience = kPatience});
  program.rest();
  return program.stop();
}

// The namespace's own resolver on 127.0.0.1:53, as a machine's stub resolver: answers every query
// with 10.9.8.7 and keeps the names it was asked.
class StubResolver {
 public:
  StubResolver() : socket_(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    auto address = netext::filter::testing::loopback(53);
    ok_ = ::bind(socket_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (ok_) thread_ = std::thread([this] { serve(); });
  }
  ~StubResolver() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
  }

  bool ok() const { return ok_; }
  std::vector<std::string> asked() const {
    std::lock_guard lock(mutex_);
    return asked_;
  }

 private:
  void serve() {
    std::array<std::uint8_t, 512> query{};
    while (!stopping_) {
      pollfd ready{socket_.get(), POLLIN, 0};
      if (::poll(&ready, 1, 50) <= 0) continue;
      sockaddr_in from{};
      socklen_t fromLength = sizeof from;
      const auto length = ::recvfrom(socket_.get(), query.data(), query.size(), 0,
                                     reinterpret_cast<sockaddr*>(&from), &fromLength);
      if (length < 17) continue;
      // The question's name, label by label, and where the question ends.
      std::string name;
      std::size_t at = 12;
      while (at < static_cast<std::size_t>(length) && query[at] != 0 && query[at] < 64) {
        const std::size_t label = query[at];
        if (at + 1 + label > static_cast<std::size_t>(length)) break;
        if (!name.empty()) name += '.';
        name.append(reinterpret_cast<const char*>(query.data() + at + 1), label);
        at += 1 + label;
      }
      const std::size_t questionEnd = at + 5;
      if (questionEnd > static_cast<std::size_t>(length)) continue;
      {
        std::lock_guard lock(mutex_);
        asked_.push_back(name);
      }
      std::vector<std::uint8_t> answer(query.begin(), query.begin() + questionEnd);
      answer[2] = 0x81;
      answer[3] = 0x80;
      answer[6] = 0;
      answer[7] = 1;  // one answer
      answer[8] = answer[9] = answer[10] = answer[11] = 0;
      const std::uint8_t record[] = {0xc0, 0x0c, 0, 1, 0, 1, 0, 0, 0, 60, 0, 4, 10, 9, 8, 7};
      answer.insert(answer.end(), std::begin(record), std::end(record));
      ::sendto(socket_.get(), answer.data(), answer.size(), 0,
               reinterpret_cast<const sockaddr*>(&from), fromLength);
    }
  }

  platform::fs::OwnedFd socket_;
  bool ok_ = false;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<std::string> asked_;
};

class FilterProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "the content filter needs root";
    if (!fs::exists("/usr/sbin/iptables")) GTEST_SKIP() << "no iptables";
    space = std::make_unique<netext::filter::testing::OwnNetworkNamespace>();
    if (!space->entered()) GTEST_SKIP() << "no network namespace";
    for (const auto port : {kTlsPort, kHttpPort}) {
      servers.push_back(std::make_unique<netext::filter::testing::AnsweringServer>(port));
      ASSERT_TRUE(servers.back()->ok()) << "port " << port;
    }
    const fs::path folder = root.path() / "root/Library/Application Support/Marvane";
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
    platform::fs::writeFileAtomically(folder / "policy.json", platform::toBytes(kPolicy));
  }

  void TearDown() override {
    program.reset();
    servers.clear();
    space.reset();
  }

  // Starts the program in the namespace (the spawning thread's); false when it said no port.
  bool start(const std::string& upstream = "127.0.0.1:9") {
    program = std::make_unique<platform::tools::SpawnedProgram>(
        MARVANE_NET_PROGRAM,
        std::vector<std::string>{"--root", root.path().string(), "--dns-port", "0", "--upstream",
                                 upstream, "--log-level", "debug"},
        platform::tools::SpawnedProgram::Options{.errors = log(), .patience = kPatience});
    const auto line = program->line();
    return line && line->starts_with("dns proxy on 127.0.0.1:");
  }

  fs::path log() const { return root.path() / "marvane-net.log"; }

  platform::fs::testing::TemporaryFolder root;
  std::unique_ptr<netext::filter::testing::OwnNetworkNamespace> space;
  std::vector<std::unique_ptr<netext::filter::testing::AnsweringServer>> servers;
  std::unique_ptr<platform::tools::SpawnedProgram> program;
};

TEST_F(FilterProgramTest, JudgesRealConnectionsAndLeavesNoRuleBehind) {
  using netext::wire::testing::typicalClientHello;
  // Before the program, the blocked site is reachable: the servers answer.
  ASSERT_EQ(attempt(kTlsPort, typicalClientHello("blocked.example")).outcome, Outcome::answered);

  ASSERT_TRUE(start()) << readText(log());
  if (filterRules().find(kChain) == std::string::npos) {
    const auto text = readText(log());
    if (text.find("content filter off") != std::string::npos) {
      GTEST_SKIP() << "the kernel offers no netfilter queue:\n" << text;
    }
    FAIL() << "the filter's chain is missing\n" << text;
  }

  struct Case {
    const char* name;
    std::uint16_t port;
    platform::Bytes opening;
    Outcome expected;
  };
  const Case cases[] = {
      {"a blocked server name is reset", kTlsPort, typicalClientHello("blocked.example"),
       Outcome::reset},
      {"an allowed server name gets its answer", kTlsPort, typicalClientHello("fine.example"),
       Outcome::answered},
      {"an HTTP request to a blocked Host is reset", kHttpPort, httpGet("blocked.example"),
       Outcome::reset},
      {"an HTTP request to an allowed Host gets its answer", kHttpPort, httpGet("fine.example"),
       Outcome::answered},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = attempt(c.port, c.opening);
    EXPECT_EQ(result.outcome, c.expected) << netext::filter::testing::outcomeName(result.outcome);
    // A refusal comes at once, well before the filter's hold bound would let the flow go.
    if (c.expected == Outcome::reset) {
      EXPECT_LT(result.took, 5s);
    }
  }

  EXPECT_EQ(program->stop(SIGTERM), 0) << readText(log());
  program.reset();
  const auto rules = filterRules();
  EXPECT_EQ(rules.find(kChain), std::string::npos) << rules;
  EXPECT_EQ(natRules().find("MARVANE-DNS"), std::string::npos) << natRules();
  // With the program gone, the namespace's traffic flows again.
  EXPECT_EQ(attempt(kTlsPort, typicalClientHello("blocked.example")).outcome, Outcome::answered);
  EXPECT_EQ(attempt(kHttpPort, httpGet("blocked.example")).outcome, Outcome::answered);
}

// Run as root, the program takes every lookup of the machine, wherever it is addressed: a
// blocked name no longer reaches the machine's own resolver, an allowed one still resolves
// through it (the proxy's own queries pass), and once the program is killed the machine looks
// names up as before.
TEST_F(FilterProgramTest, TakesTheMachinesLookupsAndGivesThemBackWhenKilled) {
  if (!fs::exists("/usr/bin/getent") || !fs::exists("/usr/bin/unshare")) {
    GTEST_SKIP() << "no getent or unshare";
  }
  // An address besides the loopback, as a machine on a network has (the resolver only asks
  // for IPv4 addresses once one is there), and a way out that leads nowhere.
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {"link", "add", "marvane0", "type", "veth", "peer", "name", "marvane1"},
           {"addr", "add", "10.77.0.2/24", "dev", "marvane0"},
           {"link", "set", "marvane0", "up"},
           {"link", "set", "marvane1", "up"},
           {"route", "add", "default", "via", "10.77.0.1", "dev", "marvane0"}}) {
    if (runToEnd("/usr/sbin/ip", arguments) != 0) GTEST_SKIP() << "no veth pair";
  }
  StubResolver stub;
  ASSERT_TRUE(stub.ok());
  const fs::path resolvConf = root.path() / "resolv.conf";
  platform::fs::writeFileAtomically(resolvConf, platform::toBytes("nameserver 127.0.0.1\n"));
  // getent in a mount namespace of its own that reads the test's resolv.conf.
  const auto lookUp = [&](const std::string& name) {
    return runToEnd("/usr/bin/unshare",
                    {"-m", "/bin/sh", "-c",
                     "mount --bind \"$0\" /etc/resolv.conf && exec getent ahostsv4 \"$1\" "
                     ">/dev/null",
                     resolvConf.string(), name});
  };
  ASSERT_EQ(lookUp("before.example"), 0) << "the stub resolver does not answer";

  ASSERT_TRUE(start("127.0.0.1:53")) << readText(log());
  const auto rules = natRules();
  if (rules.find("MARVANE-DNS-") == std::string::npos) {
    FAIL() << "the lookups' chain is missing\n" << rules << readText(log());
  }
  EXPECT_NE(lookUp("blocked.example"), 0);
  EXPECT_EQ(lookUp("allowed.example"), 0) << readText(log());
  // A query addressed to a resolver on the network comes to the proxy as well.
  {
    const netext::filter::testing::OwnedFd client(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    sockaddr_in far{};
    far.sin_family = AF_INET;
    far.sin_port = htons(53);
    ::inet_pton(AF_INET, "192.0.2.53", &far.sin_addr);
    const std::uint8_t query[] = {0x12, 0x34, 1,   0,   0,   1,   0,   0,   0,   0, 0,
                                  0,    7,    'b', 'l', 'o', 'c', 'k', 'e', 'd', 7, 'e',
                                  'x',  'a',  'm', 'p', 'l', 'e', 0,   0,   1,   0, 1};
    ASSERT_EQ(::sendto(client.get(), query, sizeof query, 0,
                       reinterpret_cast<const sockaddr*>(&far), sizeof far),
              static_cast<ssize_t>(sizeof query));
    pollfd ready{client.get(), POLLIN, 0};
    ASSERT_EQ(::poll(&ready, 1, 10000), 1) << "no answer from the proxy";
    std::array<std::uint8_t, 512> answer{};
    ASSERT_GE(::recv(client.get(), answer.data(), answer.size(), 0), 4);
    EXPECT_EQ(answer[3] & 0x0f, 3) << "NXDOMAIN for a blocked name";
  }

  program->stop(SIGKILL);
  program.reset();
  // The keeper puts the machine's lookups back at once; the wait only bounds a broken run.
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (natRules().find("MARVANE-DNS-") != std::string::npos &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_EQ(natRules().find("MARVANE-DNS-"), std::string::npos) << natRules();
  EXPECT_EQ(lookUp("after.example"), 0);

  const auto asked = stub.asked();
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "blocked.example"), 0);
  for (const char* name : {"before.example", "allowed.example", "after.example"}) {
    EXPECT_GE(std::count(asked.begin(), asked.end(), name), 1) << name;
  }
}

}  // namespace
