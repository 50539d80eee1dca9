// Cost of one re-judging pass over a full table of open connections (16,384 flows), as after
// every change of the rules and every minute while schedules hold: the rules snapshot, the walk
// that judges each flow again with a signed bundle of 1,000,000 listed hosts and asks the family
// memory about its names, and the cutting of what is now blocked.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "bench/bench_bundle.hpp"
#include "netext/filter/open_connections.hpp"
#include "netext/provider/testing/fake_provider_authority.hpp"
#include "netext/rules/filter_rules.hpp"
#include "netext/rules/host_set.hpp"
#include "netext/verdict/flow_verdict.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/log/log_sink.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace {

using namespace netext;

using bench::kListedHosts;
using bench::listedHost;

constexpr std::size_t kOpenFlows = netext::filter::OpenConnections::Registry::defaultCapacity;

// The family memory as the lookups keep it: a map behind a lock, asked once per name.
class MemoryFamily final : public netext::provider::FamilyService {
 public:
  std::optional<family::FamilyAnswer> knownAnswer(std::string_view host) override {
    const std::lock_guard guard(mutex_);
    const auto found = answers_.find(host);
    if (found == answers_.end()) return std::nullopt;
    return found->second;
  }
  void check(std::string, Completion done) override { done(std::nullopt); }
  bool isUnavailable() override { return false; }

  void answer(std::string host, family::FamilyAnswer answer) { answers_[std::move(host)] = answer; }

 private:
  std::mutex mutex_;
  rules::HostMapOf<family::FamilyAnswer> answers_;
};

class NoCutter final : public netext::filter::FlowCutter {
 public:
  void drop(const netext::filter::FlowHandle&) override {}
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

wire::FlowID flowID(std::uint32_t n) {
  wire::FlowID id;
  for (int i = 0; i < 4; ++i) id.bytes[i] = static_cast<std::uint8_t>(n >> (8 * i));
  return id;
}

// A four-label host listed nowhere: each judging walks it and its parents through every list.
std::string unlistedHost(std::size_t i) {
  return "img.cdn" + std::to_string(i % 7) + ".unlisted" + std::to_string(i) + ".com";
}

// Three flows in four came with a host; the fourth came with an address only and its name was
// read from its start. One flow in `blockedEvery` goes to a listed host (0: none does); the
// others go to `distinctHosts` unlisted hosts.
verdict::OpenFlow openFlow(std::uint32_t n, std::size_t blockedEvery, std::size_t distinctHosts) {
  const bool blocked = blockedEvery != 0 && n % blockedEvery == 0;
  std::string name =
      blocked ? listedHost((n * 7919u) % kListedHosts) : unlistedHost(n % distinctHosts);
  verdict::FlowFacts facts;
  facts.signingID = n % 3 == 0 ? "com.google.Chrome" : "com.example.app";
  facts.teamID = "TEAM";
  facts.port = n % 5 == 0 ? 80 : 443;
  std::optional<std::string> learned;
  if (n % 4 == 3) {
    const auto ip =
        wire::IPAddress::v4(93, static_cast<std::uint8_t>(n >> 16),
                            static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n));
    facts.ip = ip;
    facts.address = verdict::FlowFacts::addressKey(ip);
    learned = std::move(name);
  } else {
    facts.host = std::move(name);
  }
  return verdict::OpenFlow{std::move(facts), std::move(learned)};
}

struct World {
  std::shared_ptr<const rules::RuleBundle> bundle =
      bench::millionHostBundle({bench::numberedKeywords(1'000), 2'000});
  std::shared_ptr<const verdict::FlowVerdict> verdict = verdict::FlowVerdict::defaults();

  netext::provider::ProviderSnapshot snapshot() const {
    std::vector<std::string> sites, allowed;
    for (int i = 0; i < 200; ++i) {
      sites.push_back("mine" + std::to_string(i) + ".example.net");
      allowed.push_back("fine" + std::to_string(i) + ".example.org");
    }
    rules::FilterRules rules(
        bundle,
        {.adultBlockerOn = true,
         .safeSearchOn = true,
         .tiktok = true,
         .yourSites = sites,
         .yourAllowed = allowed,
         .siteClosedAt = std::map<std::string, std::set<int>>{{"closed.example.net", {600, 601}}},
         .limitSites = std::map<std::string, int>{{"games.example.net", 30}}});
    rules.setMinute(600);
    verdict::AppNetworkRules apps;
    apps.deniedSigningIDs = {"com.denied.app"};
    apps.ownSigningPrefix = "in.corvella.marvane";
    apps.ownTeamID = "OWNTEAM";
    apps.minute = 600;
    return netext::provider::ProviderSnapshot{
        .rules = std::move(rules), .apps = std::move(apps), .peek = true, .safeDNS = false};
  }
};

const World& world() {
  static const World shared;
  return shared;
}

// A full table of open connections with the fakes it reports to, driven on the calling thread.
struct Table {
  Table(std::size_t blockedEvery, std::size_t distinctHosts)
      : blockedEvery(blockedEvery), distinctHosts(distinctHosts) {
    for (std::size_t i = 0; i < distinctHosts; i += 10)
      family.answer(unlistedHost(i), family::FamilyAnswer::clean);
    for (std::uint32_t n = 0; n < kOpenFlows; ++n) open(n);
  }

  void open(std::uint32_t n) {
    verdict::OpenFlow flow = openFlow(n, blockedEvery, distinctHosts);
    netext::filter::FlowHandle handle{provider, flowID(n), flow.facts};
    connections.opened(flowID(n), std::move(flow), std::move(handle));
  }

  std::size_t blockedEvery;
  std::size_t distinctHosts;
  netext::provider::FakeProviderAuthority authority{world().snapshot()};
  MemoryFamily family;
  platform::ManualClock clock;
  platform::ManualExecutor queue{clock};
  netext::filter::OpenConnections connections{
      authority, family, queue,
      platform::Logger(std::make_shared<NoSink>(), "in.corvella.marvane.mac.net", "filter"),
      world().verdict};
  std::shared_ptr<NoCutter> provider = std::make_shared<NoCutter>();
};

// One pass: queued by a change of the rules and run on the cut queue. state.range(0): one flow
// in so many is now blocked and cut (0: none), then registered again between passes;
// state.range(1): how many distinct unlisted hosts the other flows go to (16384: every flow its
// own host, the cold worst case; 1024: several connections per site, as browsers keep them).
void BM_RejudgePass(benchmark::State& state) {
  const auto blockedEvery = static_cast<std::size_t>(state.range(0));
  Table table(blockedEvery, static_cast<std::size_t>(state.range(1)));
  for (auto _ : state) {
    table.connections.recheck("a policy change");
    table.queue.runUntilIdle();
    if (blockedEvery != 0) {
      state.PauseTiming();
      for (std::uint32_t n = 0; n < kOpenFlows; n += static_cast<std::uint32_t>(blockedEvery)) {
        table.open(n);
      }
      state.ResumeTiming();
    }
  }
  if (table.connections.count() != kOpenFlows) state.SkipWithError("the table lost flows");
  if (blockedEvery != 0 &&
      table.authority.blocks().size() != state.iterations() * (kOpenFlows / blockedEvery)) {
    state.SkipWithError("wrong number of cuts");
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kOpenFlows));
}
BENCHMARK(BM_RejudgePass)
    ->Args({0, kOpenFlows})
    ->Args({64, kOpenFlows})
    ->Args({0, 1024})
    ->Unit(benchmark::kMillisecond);

// The family answer's pass: every flow's names compared with one host, nothing asked.
void BM_FamilyAnswerPass(benchmark::State& state) {
  Table table(0, kOpenFlows);
  for (auto _ : state) {
    table.connections.familyAnswer("adult.unlisted.example");
    table.queue.runUntilIdle();
  }
  if (table.connections.count() != kOpenFlows) state.SkipWithError("the table lost flows");
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kOpenFlows));
}
BENCHMARK(BM_FamilyAnswerPass)->Unit(benchmark::kMillisecond);

}  // namespace
