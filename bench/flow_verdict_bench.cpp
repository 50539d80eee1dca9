// Cost of one verdict of the content filter, as the flow source asks for every new flow and for
// the first bytes of the flows it reads: the flow's facts (its app's identity from the cache),
// the address map, the rules snapshot, the decision with a signed bundle of 1,000,000 listed
// hosts, the family memory, and the registration of what is let through in a table that holds
// 16,384 open flows.
#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "bench/bench_bundle.hpp"
#include "netext/filter/filter_data_provider.hpp"
#include "netext/filter/testing/fake_process_reader.hpp"
#include "netext/filter/testing/simulated_flow_source.hpp"
#include "netext/provider/provider_authority.hpp"
#include "netext/rules/filter_rules.hpp"
#include "netext/verdict/app_network_rules.hpp"
#include "netext/verdict/flow_verdict.hpp"
#include "netext/wire/tests/tls_wire.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/log/log_sink.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace {

using namespace netext;
using netext::filter::FilterFlow;
using netext::filter::ProcessToken;
using netext::filter::RemoteEndpoint;

using bench::listedHost;

constexpr std::size_t kOpenFlows = 16'384;
constexpr std::size_t kApps = 64;
// Distinct flows per run, spread over the bundle so that most lookups miss the caches.
constexpr std::size_t kProbes = 4096;

// The family memory as the lookups keep it: a map behind a lock. Every name is known clean,
// so no flow waits.
class CleanFamily final : public netext::provider::FamilyService {
 public:
  std::optional<family::FamilyAnswer> knownAnswer(std::string_view) override {
    const std::lock_guard guard(mutex_);
    return family::FamilyAnswer::clean;
  }
  void check(std::string, Completion done) override { done(std::nullopt); }
  bool isUnavailable() override { return false; }

 private:
  std::mutex mutex_;
};

// The owner of the enforced state as the providers use it: one lock around the stored snapshot,
// the address map and the block counts.
class Authority final : public netext::provider::ProviderAuthority {
 public:
  explicit Authority(netext::provider::ProviderSnapshot snapshot)
      : snapshot_(std::move(snapshot)) {}

  netext::provider::ProviderSnapshot providerSnapshot() override {
    const std::lock_guard guard(mutex_);
    return snapshot_;
  }
  void recordBlock(rules::BlockReason reason, bool, std::optional<std::string_view>) override {
    const std::lock_guard guard(mutex_);
    ++blocks_[static_cast<std::size_t>(reason)];
  }
  void withHostMap(std::string_view, const std::function<void(rules::HostMap&)>& work) override {
    const std::lock_guard guard(mutex_);
    work(hostMap_);
  }
  void dnsProxyStarted() override {}
  void dnsProxyStopped(long) override {}
  void filterStarted() override {}
  void filterStopped(long) override {}
  void countInSummary(std::string_view) override {}

 private:
  std::mutex mutex_;
  netext::provider::ProviderSnapshot snapshot_;
  rules::HostMap hostMap_{50'000};
  std::array<std::uint64_t, rules::blockReasonWords.size()> blocks_{};
};

// A log nobody reads, as the system's log is below its configured level: it keeps nothing, so
// lines are not rendered.
class NoSink final : public platform::LogSink {
 public:
  void write(const platform::LogEntry&) override {}
  bool accepts(platform::LogLevel, std::string_view, std::string_view) const override {
    return false;
  }
};

wire::FlowID idOf(std::size_t n) {
  wire::FlowID out;
  for (int i = 0; i < 8; ++i) out.bytes[i] = static_cast<std::uint8_t>(n >> (8 * i));
  return out;
}

ProcessToken appToken(std::size_t i) {
  return ProcessToken{static_cast<pid_t>(1000 + i % kApps), 501, 1};
}

verdict::AppNetworkRules appRules() {
  verdict::AppNetworkRules apps;
  apps.deniedSigningIDs = {"com.denied.app"};
  apps.ownSigningPrefix = "in.corvella.marvane";
  apps.ownTeamID = "OWNTEAM";
  apps.blocksOtherBrowsers = true;
  apps.blocksVPNApps = true;
  return apps;
}

struct World {
  platform::ManualClock clock;
  platform::ManualExecutor queue{clock};
  platform::Logger logger{std::make_shared<NoSink>(), "in.corvella.marvane.mac.net", "filter"};
  std::shared_ptr<const verdict::FlowVerdict> verdict = verdict::FlowVerdict::defaults();
  std::unique_ptr<Authority> authority;
  CleanFamily family;
  netext::filter::FakeProcessReader reader;
  netext::filter::SigningIdentity identities{reader};
  struct : netext::filter::FilterHeartbeat {
    void filterStarted() override {}
    void filterStopping(long, std::function<void()> done) override { done(); }
  } heartbeat;
  std::unique_ptr<netext::filter::OpenConnections> connections;
  netext::filter::SimulatedFlowSource source;
  std::shared_ptr<netext::filter::FilterDataProvider> provider;

  World() {
    std::vector<std::string> sites, allowed;
    for (int i = 0; i < 200; ++i) {
      sites.push_back("mine" + std::to_string(i) + ".example.net");
      allowed.push_back("fine" + std::to_string(i) + ".example.org");
    }
    rules::FilterRules rules(
        bench::millionHostBundle({bench::numberedKeywords(1'000), 0}),
        {.adultBlockerOn = true, .safeSearchOn = true, .yourSites = sites, .yourAllowed = allowed});
    authority = std::make_unique<Authority>(netext::provider::ProviderSnapshot{
        .rules = std::move(rules), .apps = appRules(), .peek = true, .safeDNS = false});
    connections = std::make_unique<netext::filter::OpenConnections>(*authority, family, queue,
                                                                    logger, verdict, kOpenFlows);
    for (std::size_t i = 0; i < kApps; ++i) {
      reader.run(appToken(i), {"com.example.app" + std::to_string(i), "TEAM000001", false, {}});
    }
    provider = netext::filter::FilterDataProvider::make({*authority, family, *connections, source,
                                                         identities, heartbeat, clock, queue,
                                                         logger, verdict});
    source.attach(provider);

    // A full table of open flows.
    for (std::size_t i = 0; i < kOpenFlows; ++i) {
      const std::string host = "open" + std::to_string(i) + ".example.org";
      source.open(namedFlow(1'000'000 + i, host, 443));
    }
    // Addresses the DNS proxy has named.
    for (std::size_t i = 0; i < kProbes; ++i) {
      authority->withHostMap(address(i), [&](rules::HostMap& map) {
        map.learn(address(i), listedHost(i * 241), 600, clock.now());
      });
    }
  }

  static std::string address(std::size_t i) {
    return "93.184." + std::to_string(i / 256 % 256) + "." + std::to_string(i % 256);
  }

  static FilterFlow namedFlow(std::size_t n, const std::string& host, long port) {
    FilterFlow flow;
    flow.id = idOf(n);
    flow.app = appToken(n);
    flow.remoteHostname = host;
    flow.remote = RemoteEndpoint{host, port};
    return flow;
  }

  static FilterFlow addressedFlow(std::size_t n, const std::string& text, long port) {
    FilterFlow flow;
    flow.id = idOf(n);
    flow.app = appToken(n);
    flow.remote = RemoteEndpoint{wire::IPAddress::parse(text).value(), port};
    return flow;
  }
};

World& world() {
  static World shared;
  return shared;
}

// New flows, a quarter of each: a listed host (dropped), a host the rules leave open (allowed,
// read and registered), an address the DNS proxy named after a listed host (dropped), and an
// address nobody named (read).
void BM_NewFlowVerdict(benchmark::State& state) {
  World& w = world();
  std::vector<FilterFlow> flows;
  for (std::size_t i = 0; i < kProbes; ++i) {
    switch (i % 4) {
      case 0:
        flows.push_back(World::namedFlow(i, listedHost(i * 241), 443));
        break;
      case 1:
        flows.push_back(World::namedFlow(i, "www.unlisted" + std::to_string(i) + ".org", 443));
        break;
      case 2:
        flows.push_back(World::addressedFlow(i, World::address(i), 443));
        break;
      default:
        flows.push_back(World::addressedFlow(
            i, "10.9." + std::to_string(i / 256 % 256) + "." + std::to_string(i % 256), 443));
        break;
    }
  }
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(w.source.open(flows[i++ % flows.size()]));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
  state.counters["open"] = static_cast<double>(w.connections->count());
}
BENCHMARK(BM_NewFlowVerdict);

// The start of a stream read: a TLS hello naming a listed host (dropped) or an open one (let
// go and registered with the name).
void BM_TLSStartVerdict(benchmark::State& state) {
  World& w = world();
  std::vector<FilterFlow> flows;
  std::vector<platform::Bytes> hellos;
  for (std::size_t i = 0; i < kProbes; ++i) {
    flows.push_back(World::addressedFlow(2'000'000 + i, "10.8.0.1", 443));
    hellos.push_back(wire::testing::typicalClientHello(
        i % 2 == 0 ? listedHost(i * 241) : "www.unlisted" + std::to_string(i) + ".org"));
  }
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t at = i++ % flows.size();
    benchmark::DoNotOptimize(w.source.send(flows[at], 0, hellos[at]));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_TLSStartVerdict);

}  // namespace
