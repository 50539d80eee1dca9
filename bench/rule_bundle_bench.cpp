// Rule bundle: the time and resident memory to read and verify a bundle of 100k, 1M and 4M
// hosts, and the cost of a host lookup in a 1M-host bundle.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "netext/rules/rule_bundle.hpp"
#include "netext/rules/rule_bundle_writer.hpp"
#include "platform/crypto/ed25519.hpp"

namespace {

using netext::rules::RuleBundle;
using netext::rules::RuleBundleWriter;

struct Fixture {
  platform::Bytes file;
  std::vector<platform::Bytes> keys;
};

std::string hostName(std::size_t i) {
  return "host" + std::to_string(i) + ".example" + std::to_string(i % 97);
}

// One signed bundle per size, made once: the hosts split between the suffix and exact
// sections, with a few keywords, safe-search pairs and address ranges.
const Fixture& fixture(std::size_t hosts) {
  static std::map<std::size_t, std::unique_ptr<Fixture>> made;
  auto& slot = made[hosts];
  if (!slot) {
    const auto key = platform::crypto::ed25519::generateKeyPair();
    RuleBundleWriter writer(1, 0, netext::rules::SipHash24{0x1234, 0x5678});
    writer.suffixHosts.reserve(hosts);
    for (std::size_t i = 0; i < hosts; ++i) {
      (i % 4 == 0 ? writer.exactHosts : writer.suffixHosts).insert(hostName(i));
    }
    for (int i = 0; i < 100; ++i) writer.hostKeywords.push_back("word" + std::to_string(i));
    writer.safeSearch = {{"www.google.com", "forcesafesearch.google.com"},
                         {"www.bing.com", "strict.bing.com"}};
    for (std::uint8_t i = 1; i < 200; ++i) {
      writer.blockedAddresses.push_back(netext::wire::AddressRule::make(
          netext::wire::IPAddress::v4(i, 0, 0, 0), 16, {}, netext::wire::AddressReason::torRelay));
    }
    slot = std::make_unique<Fixture>(
        Fixture{writer.build(key.privateKey),
                {platform::Bytes(key.publicKey.begin(), key.publicKey.end())}});
  }
  return *slot;
}

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM").
double statusKiB(const std::string& field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1));
  }
  return 0;
}

// Lets VmHWM start again from the current resident size.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void BM_RuleBundleLoad(benchmark::State& state) {
  const Fixture& made = fixture(static_cast<std::size_t>(state.range(0)));
  // A fixed threshold keeps large blocks in their own mappings, returned to the system when
  // freed, so each iteration's resident growth is the bundle's own and not reused heap.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  double rssDelta = 0;
  double peakDelta = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Free heap pages go back to the system, so memory the load reuses counts as it is touched.
    malloc_trim(0);
    resetPeak();
    const double before = statusKiB("VmRSS");
    // The file's bytes as a read from disk would hand them over.
    platform::Bytes bytes = made.file;
    state.ResumeTiming();
    auto bundle = RuleBundle::read(std::move(bytes), made.keys);
    benchmark::DoNotOptimize(bundle.get());
    state.PauseTiming();
    rssDelta = statusKiB("VmRSS") - before;
    peakDelta = statusKiB("VmHWM") - before;
    bundle.reset();
    state.ResumeTiming();
  }
  state.counters["file_MiB"] = static_cast<double>(made.file.size()) / (1024 * 1024);
  state.counters["rss_delta_MiB"] = rssDelta / 1024;
  state.counters["peak_delta_MiB"] = peakDelta / 1024;
}
BENCHMARK(BM_RuleBundleLoad)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Arg(4'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

void BM_RuleBundleContains(benchmark::State& state) {
  const Fixture& made = fixture(1'000'000);
  const auto bundle = RuleBundle::read(made.file, made.keys);
  // A hit on the host itself, or a miss that walks the host and four parents.
  const std::string host = state.range(0) ? hostName(4242 * 4 + 1) : "a.b.c.d.absent.example";
  for (auto _ : state) {
    benchmark::DoNotOptimize(bundle->contains(host, RuleBundle::Section::suffixHosts));
  }
}
BENCHMARK(BM_RuleBundleContains)->ArgName("hit")->Arg(1)->Arg(0);

// The four host sections asked about one host, hashing the host and its parents once.
void BM_RuleBundleFourSections(benchmark::State& state) {
  const Fixture& made = fixture(1'000'000);
  const auto bundle = RuleBundle::read(made.file, made.keys);
  const std::string host = "a.b.c.d.absent.example";
  using Section = RuleBundle::Section;
  for (auto _ : state) {
    const auto hashes = bundle->hashes(host);
    bool any = false;
    for (const auto section :
         {Section::allowHosts, Section::exactHosts, Section::suffixHosts, Section::dohHosts}) {
      any = any || bundle->contains(hashes, section);
    }
    benchmark::DoNotOptimize(any);
  }
}
BENCHMARK(BM_RuleBundleFourSections);

void BM_RuleBundleBlockedAddress(benchmark::State& state) {
  const Fixture& made = fixture(1'000'000);
  const auto bundle = RuleBundle::read(made.file, made.keys);
  const auto address = netext::wire::IPAddress::v4(77, 0, 3, 4);
  for (auto _ : state) benchmark::DoNotOptimize(bundle->blockedAddress(address, 443));
}
BENCHMARK(BM_RuleBundleBlockedAddress);

}  // namespace
