// The extension's program with its content filter on real connections: the built marvane-net
// started as root inside a network namespace of the test's own, with a TLS and an HTTP server
// on the namespace's loopback, judged through its own queue rules, and stopped by a signal.
// Everything it installs lies in that namespace; the machine's own rules are never touched.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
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
  bool start() {
    program = std::make_unique<platform::tools::SpawnedProgram>(
        MARVANE_NET_PROGRAM,
        std::vector<std::string>{"--root", root.path().string(), "--dns-port", "0", "--upstream",
                                 "127.0.0.1:9", "--log-level", "debug"},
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
  // With the program gone, the namespace's traffic flows again.
  EXPECT_EQ(attempt(kTlsPort, typicalClientHello("blocked.example")).outcome, Outcome::answered);
  EXPECT_EQ(attempt(kHttpPort, httpGet("blocked.example")).outcome, Outcome::answered);
}

}  // namespace
