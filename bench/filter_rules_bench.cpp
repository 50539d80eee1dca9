// Cost of judging one host name against the filter rules, as every DNS query and every new
// flow does: a signed bundle of 1,000,000 listed hosts and 1,000 keyword rules, the user's own
// lists, and hosts that are listed (a hit) or not (a miss that walks four parent domains).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_bundle.hpp"
#include "netext/rules/filter_rules.hpp"
#include "netext/rules/host_hashes.hpp"
#include "netext/rules/host_keywords.hpp"
#include "netext/rules/host_map.hpp"
#include "netext/wire/host_name.hpp"

namespace {

using namespace netext;

using bench::kListedHosts;
using bench::listedHost;

constexpr std::size_t kKeywordRules = 1'000;
// Distinct hosts per run: 4096 spread over the whole bundle, so most probes read memory the
// caches do not hold (a cold lookup); the state.range(0) == 64 variants repeat a few popular
// hosts, as real traffic mostly does (a warm lookup).
constexpr std::size_t kProbes = 4096;

std::vector<std::string> keywordRules() {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> letter('a', 'z');
  std::vector<std::string> out;
  for (std::size_t i = 0; i < kKeywordRules; ++i) {
    std::string word(6 + i % 4, 'a');
    for (char& c : word) c = static_cast<char>(letter(random));
    const char* marks[] = {"", "^", "=", "!"};
    out.push_back(marks[i % 20 == 0 ? 3 : i % 3] + word);
  }
  return out;
}

struct World {
  std::shared_ptr<const rules::RuleBundle> bundle;
  std::unique_ptr<rules::FilterRules> rules;
  std::vector<std::string> keywordWords;

  World() {
    keywordWords = keywordRules();
    bundle = bench::millionHostBundle({keywordWords, 2'000});

    std::vector<std::string> sites, allowed;
    for (int i = 0; i < 200; ++i) {
      sites.push_back("mine" + std::to_string(i) + ".example.net");
      allowed.push_back("fine" + std::to_string(i) + ".example.org");
    }
    rules = std::make_unique<rules::FilterRules>(
        bundle,
        rules::FilterRules::UserChoices{.adultBlockerOn = true,
                                        .safeSearchOn = true,
                                        .tiktok = true,
                                        .yourSites = sites,
                                        .yourAllowed = allowed,
                                        .siteClosedAt = {{"closed.example.net", {600, 601}}},
                                        .limitSites = {{"games.example.net", 30}}});
  }
};

const World& world() {
  static const World shared;
  return shared;
}

void runVerdicts(benchmark::State& state, std::vector<std::string> hosts,
                 rules::HostVerdict::Kind expected) {
  hosts.resize(std::min(hosts.size(), static_cast<std::size_t>(state.range(0))));
  const rules::FilterRules snapshot = *world().rules;  // what a provider judges by
  std::size_t i = 0;
  for (auto _ : state) {
    const rules::HostVerdict verdict = snapshot.verdict(hosts[i++ % hosts.size()]);
    benchmark::DoNotOptimize(verdict);
  }
  if (snapshot.verdict(hosts.front()).kind() != expected) state.SkipWithError("wrong verdict");
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

// A host listed in the exact section.
void BM_VerdictHitExact(benchmark::State& state) {
  std::vector<std::string> hosts;
  for (std::size_t i = 0; i < kProbes; ++i)
    hosts.push_back(listedHost((i * 7919 * 2) % kListedHosts));
  runVerdicts(state, hosts, rules::HostVerdict::Kind::blocked);
}
BENCHMARK(BM_VerdictHitExact)->Arg(kProbes)->Arg(64);

// A subdomain of a host listed in the suffix section: found on the first parent.
void BM_VerdictHitParent(benchmark::State& state) {
  std::vector<std::string> hosts;
  for (std::size_t i = 0; i < kProbes; ++i) {
    hosts.push_back("www." + listedHost(((i * 7919) * 2 + 1) % kListedHosts));
  }
  runVerdicts(state, hosts, rules::HostVerdict::Kind::blocked);
}
BENCHMARK(BM_VerdictHitParent)->Arg(kProbes)->Arg(64);

// Five labels, listed nowhere: every list and every bundle section walks the host and its
// four parents, then the keyword rules read its three searchable labels.
void BM_VerdictMissFourParents(benchmark::State& state) {
  std::vector<std::string> hosts;
  for (std::size_t i = 0; i < kProbes; ++i) {
    hosts.push_back("img" + std::to_string(i % 10) + ".cdn.static.unlisted" + std::to_string(i) +
                    ".com");
  }
  runVerdicts(state, hosts, rules::HostVerdict::Kind::allow);
}
BENCHMARK(BM_VerdictMissFourParents)->Arg(kProbes)->Arg(64);

// The keyword rules alone, on the same five-label miss.
void BM_KeywordMissThreeLabels(benchmark::State& state) {
  const auto& keywords = world().bundle->keywords();
  const std::string host = "img1.cdn-edge.static.unlisted42.com";
  for (auto _ : state) benchmark::DoNotOptimize(keywords.match(host));
}
BENCHMARK(BM_KeywordMissThreeLabels);

// Indexing the host sections of the million-host bundle, once per adopted bundle.
void BM_IndexBundleHosts(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    const rules::BundleHostIndex index(world().bundle);
    bytes = index.memoryBytes();
    benchmark::DoNotOptimize(index);
  }
  state.counters["MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_IndexBundleHosts)->Unit(benchmark::kMillisecond);

// Taking a snapshot of the rules for one query: reference counts, never a copy of the bundle.
void BM_RulesSnapshot(benchmark::State& state) {
  const rules::FilterRules& rules = *world().rules;
  for (auto _ : state) {
    rules::FilterRules snapshot = rules;
    snapshot.setMinute(600);
    benchmark::DoNotOptimize(snapshot);
  }
}
BENCHMARK(BM_RulesSnapshot);

// The address map at the extension's capacity (50,000): naming a flow by its address, and
// learning a new address, which evicts the oldest.
std::vector<std::string> addressKeys(std::uint32_t count) {
  std::vector<std::string> keys;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint8_t raw[4] = {10, static_cast<std::uint8_t>(i >> 16),
                                 static_cast<std::uint8_t>(i >> 8), static_cast<std::uint8_t>(i)};
    keys.push_back(*rules::HostMap::key(raw));
  }
  return keys;
}

void BM_HostMapLookup(benchmark::State& state) {
  rules::HostMap map(50'000);
  const platform::Date now(1'700'000'000);
  const auto keys = addressKeys(50'000);
  for (const auto& key : keys) map.learn(key, "host.example.com", 300, now);
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(map.host(keys[(i++ * 7919) % keys.size()], now));
}
BENCHMARK(BM_HostMapLookup);

void BM_HostMapLearnWithEviction(benchmark::State& state) {
  rules::HostMap map(50'000);
  const platform::Date now(1'700'000'000);
  const auto keys = addressKeys(200'000);
  std::size_t i = 0;
  for (auto _ : state) map.learn(keys[i++ % keys.size()], "host.example.com", 300, now);
}
BENCHMARK(BM_HostMapLearnWithEviction);

}  // namespace
