#include "netext/filter/nfqueue_flow_source.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "netext/filter/filter_data_provider.hpp"
#include "netext/filter/open_connections.hpp"
#include "netext/filter/sealed_process_reader.hpp"
#include "netext/filter/testing/fake_process_reader.hpp"
#include "netext/filter/tests/kernel_flow_test_support.hpp"
#include "netext/provider/testing/fake_provider_authority.hpp"
#include "netext/verdict/tests/flow_fixture.hpp"
#include "netext/wire/tests/tls_wire.hpp"
#include "platform/clock/system_clock.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/queue/serial_queue.hpp"
#include "platform/tools/tool_runner.hpp"

namespace netext::filter {
namespace {

using family::FamilyAnswer;
using rules::BlockReason;
using rules::FilterRules;
using testing::Outcome;
using verdict::FlowVerdict;
using verdict::testing::FlowWorld;
using verdict::testing::Rules;
using wire::testing::typicalClientHello;

constexpr std::uint16_t kTlsPort = 443;
constexpr std::uint16_t kHttpPort = 80;
constexpr std::uint16_t kOtherPort = 8443;
// A group the test's own threads never have, standing for the extension's own.
constexpr gid_t kOwnGroup = 47311;
constexpr uid_t kDeniedUser = 502;
constexpr uid_t kDoorShutUser = 501;

// Family checks answer clean at once, so the tests judge by the rules alone; or, once told to
// stall, know nothing and keep every check waiting (its flow stays paused).
class CleanFamily final : public provider::FamilyService {
 public:
  std::optional<FamilyAnswer> knownAnswer(std::string_view) override {
    if (stalled) return std::nullopt;
    return FamilyAnswer::clean;
  }
  void check(std::string, Completion done) override {
    if (stalled) {
      const std::lock_guard guard(mutex);
      waiting.push_back(std::move(done));
      return;
    }
    done(FamilyAnswer::clean);
  }
  bool isUnavailable() override { return false; }

  std::atomic<bool> stalled{false};
  std::mutex mutex;
  std::vector<Completion> waiting;
};

class NoHeartbeat final : public FilterHeartbeat {
 public:
  void filterStarted() override {}
  void filterStopping(long, std::function<void()> done) override { done(); }
};

platform::Bytes nfqueueFlowSourceHttpGet(const std::string& host) {
  return platform::toBytes("GET / HTTP/1.1\r\nHost: " + host + "\r\nAccept: */*\r\n\r\n");
}

platform::Bytes nfqueueFlowSourceQuicInitial() {
  platform::Bytes datagram(1200, 0);
  datagram[0] = 0xC3;
  datagram[4] = 1;
  return datagram;
}

SigningIdentity::Identity nfqueueFlowSourceIdentity(std::string signingID,
                                                    verdict::AppTraits traits = {}) {
  return SigningIdentity::Identity{std::move(signingID), "TEAM000001", false, traits};
}

std::string filterRules() {
  platform::tools::SpawnToolRunner runner;
  return runner.run({"/usr/sbin/iptables", {"-w", "5", "-S"}}, {.timeoutSeconds = 10}).output;
}

// The provider with the kernel source, in a network namespace of the test's own, with servers
// that answer on the TLS, HTTP and another port. Skipped where the kernel or the user cannot.
class NfqueueFlowSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root";
    space = std::make_unique<testing::OwnNetworkNamespace>();
    if (!space->entered()) GTEST_SKIP() << "no network namespace";
    for (const auto port : {kTlsPort, kHttpPort, kOtherPort}) {
      servers.push_back(std::make_unique<testing::AnsweringServer>(port));
      ASSERT_TRUE(servers.back()->ok());
    }
    const pid_t self = ::getpid();
    const auto started = processStartTime(self).value();
    reader.run({self, kDeniedUser, started}, nfqueueFlowSourceIdentity("com.denied.app"));
    reader.run({self, kDoorShutUser, started},
               nfqueueFlowSourceIdentity("com.google.Chrome", {true, false}));

    NfqueueFlowSource::Options options;
    options.queue.ownGroup = kOwnGroup;
    options.limits.holdSeconds = 2;
    source = std::make_unique<NfqueueFlowSource>(runner, clock, logger, options);
    provider = FilterDataProvider::make(
        FilterDataProvider::Dependencies{authority, family, connections, *source, identities,
                                         heartbeat, clock, timers, logger, verdict});
    source->attach(provider);
    if (const auto error = source->start()) GTEST_SKIP() << "no netfilter queue: " << *error;
  }

  void TearDown() override {
    if (source) source->stop(0);
    provider.reset();
    source.reset();
    servers.clear();
    timers.stop();
    timers.join();
    cuts.stop();
    cuts.join();
    space.reset();
  }

  static provider::ProviderSnapshot snapshotOf(FilterRules rules) {
    return provider::ProviderSnapshot{
        .rules = std::move(rules), .apps = FlowWorld::apps(), .peek = true, .safeDNS = false};
  }

  bool blocked(BlockReason reason, std::optional<std::string> host = std::nullopt) const {
    for (const auto& block : authority.blocks()) {
      if (block.reason == reason && (!host || block.host == host)) return true;
    }
    return false;
  }

  std::unique_ptr<testing::OwnNetworkNamespace> space;
  std::vector<std::unique_ptr<testing::AnsweringServer>> servers;
  FlowWorld w;
  std::shared_ptr<const FlowVerdict> verdict = std::make_shared<const FlowVerdict>(*w.config);
  platform::SystemClock clock;
  platform::SerialQueue timers{"test.timers"};
  platform::SerialQueue cuts{"test.cuts"};
  std::shared_ptr<platform::MemorySink> sink = std::make_shared<platform::MemorySink>();
  platform::Logger logger{sink, "in.corvella.marvane.mac.net", "other"};
  provider::FakeProviderAuthority authority{snapshotOf(w.rules(Rules::adult))};
  CleanFamily family;
  FakeProcessReader reader;
  SigningIdentity identities{reader};
  NoHeartbeat heartbeat;
  OpenConnections connections{authority, family, cuts, logger, verdict};
  platform::tools::SpawnToolRunner runner;
  std::unique_ptr<NfqueueFlowSource> source;
  std::shared_ptr<FilterDataProvider> provider;
};

TEST_F(NfqueueFlowSourceTest, ConnectionsAreJudgedByWhatTheyOpenWith) {
  struct Case {
    const char* name;
    std::uint16_t port;
    std::vector<platform::Bytes> pieces;
    Outcome expected;
  };
  const auto hello = typicalClientHello("adult.example");
  const Case cases[] = {
      {"an allowed server name completes",
       kTlsPort,
       {typicalClientHello("fine.example")},
       Outcome::answered},
      {"a blocked server name is reset", kTlsPort, {hello}, Outcome::reset},
      {"a hello in two segments is read whole",
       kTlsPort,
       {platform::Bytes(hello.begin(), hello.begin() + 40),
        platform::Bytes(hello.begin() + 40, hello.end())},
       Outcome::reset},
      {"an HTTP request to a blocked Host is reset",
       kHttpPort,
       {nfqueueFlowSourceHttpGet("mine.example")},
       Outcome::reset},
      {"an HTTP request to an allowed Host completes",
       kHttpPort,
       {nfqueueFlowSourceHttpGet("fine.example")},
       Outcome::answered},
      {"bytes that open nothing known pass",
       kOtherPort,
       {platform::toBytes("hello there\r\n")},
       Outcome::answered},
  };
  for (const auto& c : cases) {
    const auto started = std::chrono::steady_clock::now();
    const Outcome outcome = testing::exchange(c.port, c.pieces);
    EXPECT_EQ(outcome, c.expected) << c.name << ": " << testing::outcomeName(outcome);
    // Refusals come at once, never after a time-out.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << c.name;
  }
  EXPECT_TRUE(blocked(BlockReason::adultList, "adult.example"));
  EXPECT_EQ(source->counts(), NfqueueFlowSource::Counts{});
}

TEST_F(NfqueueFlowSourceTest, AClosedConnectionIsForgottenAsItCloses) {
  // The kernel keeps tracking a closed connection through TIME_WAIT for minutes; what the
  // filter remembers of it goes as soon as it closes.
  ASSERT_EQ(testing::exchange(kTlsPort, {typicalClientHello("fine.example")}), Outcome::answered);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (connections.count() != 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(connections.count(), 0U);
}

TEST_F(NfqueueFlowSourceTest, AQuicInitialIsRefusedAndOtherDatagramsPass) {
  EXPECT_EQ(testing::datagram(kOtherPort, nfqueueFlowSourceQuicInitial()), Outcome::refused);
  EXPECT_TRUE(blocked(BlockReason::quic));
  EXPECT_EQ(testing::datagram(kOtherPort, platform::toBytes("ping")), Outcome::answered);
}

TEST_F(NfqueueFlowSourceTest, TheAppBehindAFlowIsFoundFromItsSocket) {
  // A denied app is refused at its opening (its handshake's last ACK, before the server
  // accepts: the app sees a reset, the server nothing); a browser whose door is shut once it
  // names a site.
  const int accepted = servers[0]->accepted();
  testing::asOwner(kDeniedUser, 0, [] {
    EXPECT_EQ(testing::exchange(kTlsPort, {typicalClientHello("fine.example")}), Outcome::reset);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(servers[0]->accepted(), accepted);
  EXPECT_TRUE(blocked(BlockReason::blockedApp));
  testing::asOwner(kDoorShutUser, 0, [] {
    EXPECT_EQ(testing::exchange(kTlsPort, {typicalClientHello("fine.example")}), Outcome::reset);
  });
  EXPECT_TRUE(blocked(BlockReason::needsMarvane));
}

TEST_F(NfqueueFlowSourceTest, AFlowHeldTooLongIsLetThroughAndCounted) {
  // The family check of the name never answers: the paused flow goes on once held too long.
  family.stalled = true;
  const auto started = std::chrono::steady_clock::now();
  // A name the rules leave open (not allow-listed), so the family is asked about it.
  EXPECT_EQ(testing::exchange(kTlsPort, {typicalClientHello("quiet.example")}, 6),
            Outcome::answered);
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
  EXPECT_EQ(source->counts().heldTooLong, 1u);
  {
    const std::lock_guard guard(family.mutex);
    EXPECT_FALSE(family.waiting.empty());
  }
  // A resume that comes after the flow went on changes nothing.
  std::vector<provider::FamilyService::Completion> waiting;
  {
    const std::lock_guard guard(family.mutex);
    waiting.swap(family.waiting);
  }
  family.stalled = false;
  for (auto& done : waiting) done(FamilyAnswer::adult);
  EXPECT_EQ(testing::exchange(kTlsPort, {typicalClientHello("other.example")}, 6),
            Outcome::answered);
}

TEST_F(NfqueueFlowSourceTest, TheExtensionsOwnConnectionsAreNeverQueued) {
  testing::asOwner(0, kOwnGroup, [] {
    EXPECT_EQ(testing::exchange(kTlsPort, {typicalClientHello("adult.example")}),
              Outcome::answered);
  });
  EXPECT_TRUE(authority.blocks().empty());
}

TEST_F(NfqueueFlowSourceTest, PacketsWithoutATrackingEntryPassAndTheReaderGoesOn) {
  // Connections on one port are left untracked, as a FIN the tracker has forgotten is: such a
  // packet can keep no mark, so queued it would come back from every verdict, held for good
  // and keeping the reader busy.
  for (const char* side : {"--dport", "--sport"}) {
    const auto added = runner.run({"/usr/sbin/iptables",
                                   {"-w", "5", "-t", "raw", "-A", "OUTPUT", "-p", "tcp", side,
                                    std::to_string(kOtherPort), "-j", "NOTRACK"}},
                                  {.timeoutSeconds = 10});
    ASSERT_EQ(added.status, 0);
  }
  EXPECT_EQ(testing::exchange(kOtherPort, {typicalClientHello("news.example")}, 3),
            Outcome::answered);
  // Tracked connections are judged as ever.
  EXPECT_EQ(testing::exchange(kTlsPort, {typicalClientHello("adult.example")}, 3), Outcome::reset);
  EXPECT_EQ(testing::exchange(kTlsPort, {typicalClientHello("news.example")}, 3),
            Outcome::answered);
}

TEST_F(NfqueueFlowSourceTest, ARuleChangeCutsAnOpenConnection) {
  testing::TcpClient client(kTlsPort, 3);
  ASSERT_EQ(client.opened, Outcome::answered);
  ASSERT_TRUE(client.send(typicalClientHello("news.example")));
  ASSERT_EQ(testing::awaitAnswer(client.fd.get(), 3), Outcome::answered);

  FilterRules rules(w.bundle, {.adultBlockerOn = true, .yourSites = {"news.example"}}, w.config);
  authority.setSnapshot(snapshotOf(std::move(rules)));
  connections.recheck("test");
  // The socket is closed under the app, and anything it sends is refused.
  const Outcome outcome = testing::awaitAnswer(client.fd.get(), 3);
  EXPECT_EQ(outcome, Outcome::reset) << testing::outcomeName(outcome);
  // The cut is recorded on the cutting queue, after the socket is closed.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (!blocked(BlockReason::yourSite) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(blocked(BlockReason::yourSite));
}

TEST_F(NfqueueFlowSourceTest, StoppingRemovesEveryRuleAndTrafficFlowsAgain) {
  EXPECT_NE(filterRules().find(QueueRules::chain), std::string::npos);
  EXPECT_EQ(testing::exchange(kTlsPort, {typicalClientHello("adult.example")}), Outcome::reset);
  source->stop(0);
  EXPECT_EQ(filterRules().find(QueueRules::chain), std::string::npos);
  EXPECT_EQ(testing::exchange(kTlsPort, {typicalClientHello("adult.example")}), Outcome::answered);
}

}  // namespace
}  // namespace netext::filter
