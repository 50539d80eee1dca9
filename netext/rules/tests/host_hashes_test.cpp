#include "netext/rules/host_hashes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "netext/rules/rule_bundle_writer.hpp"
#include "netext/wire/host_name.hpp"
#include "platform/crypto/ed25519.hpp"

namespace netext::rules {
namespace {

// The table must answer exactly as a plain map of the same hashes, whatever their spread:
// even, crowded into one bucket (long spill runs), at the top of the range (spills past the
// last bucket), at the bottom, or repeated with other bits (the bits are joined).
TEST(HostHashTable, AgreesWithAPlainMap) {
  std::mt19937_64 random(42);
  const auto spreads = std::vector<std::function<std::uint64_t()>>{
      [&] { return random(); },
      [&] { return 0x1234'5678'0000'0000ULL + random() % 1000; },  // one home bucket
      [&] { return ~std::uint64_t{0} - random() % 100; },          // the last home bucket
      [&] { return random() % 100; },                              // the first, hash 0 too
      [&] { return random() % 7; },                                // many repeats
  };
  for (const std::size_t count : {0u, 1u, 2u, 7u, 8u, 15u, 64u, 1000u, 5000u}) {
    for (std::size_t s = 0; s < spreads.size(); ++s) {
      // Sized for fewer hashes than it gets at times: the table grows.
      HostHashTable table(count / 2);
      std::map<std::uint64_t, std::uint8_t> plain;
      for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t hash = spreads[s]();
        const auto bits = static_cast<std::uint8_t>(1u << (random() % 4));
        table.add(hash, bits);
        plain[hash] |= bits;
      }
      ASSERT_EQ(table.size(), plain.size()) << "count " << count << " spread " << s;
      std::vector<std::uint64_t> probes = {0, 1, ~std::uint64_t{0}, ~std::uint64_t{0} - 1};
      for (std::size_t i = 0; i < 300; ++i) probes.push_back(spreads[s]());
      for (const auto& [hash, bits] : plain) probes.push_back(hash);
      const auto expected = [&](std::uint64_t probe) -> std::uint8_t {
        const auto found = plain.find(probe);
        return found == plain.end() ? 0 : found->second;
      };
      for (const auto probe : probes) {
        ASSERT_EQ(table.bitsOf(probe), expected(probe))
            << "count " << count << " spread " << s << " probe " << probe;
      }
      // Several at once, as the suffixes of one host are asked.
      for (std::size_t i = 0; i + 5 <= probes.size(); i += 5) {
        const std::span<const std::uint64_t> group(probes.data() + i, 5);
        std::array<std::uint8_t, 5> bits{};
        table.bitsOf(group, bits);
        for (std::size_t k = 0; k < group.size(); ++k) {
          ASSERT_EQ(bits[k], expected(group[k])) << "count " << count << " spread " << s;
        }
      }
    }
  }
}

TEST(HostHashTable, AnEmptyTableHoldsNothing) {
  const HostHashTable unsized;
  EXPECT_EQ(unsized.bitsOf(0), 0);
  const HostHashTable sized(100);
  const std::array<std::uint64_t, 2> hashes = {0, 42};
  std::array<std::uint8_t, 2> bits = {9, 9};
  sized.bitsOf(hashes, bits);
  EXPECT_EQ(bits, (std::array<std::uint8_t, 2>{0, 0}));
  HostHashTable grown;
  grown.add(7, 1);
  EXPECT_EQ(grown.bitsOf(7), 1);
  EXPECT_EQ(grown.bitsOf(8), 0);
}

TEST(SuffixHashes, HashesEverySuffixInOrder) {
  const SipHash24 hasher{1, 2};
  const SuffixHashes hashes(hasher, "a.b.example");
  EXPECT_EQ(std::vector<std::uint64_t>(hashes.all().begin(), hashes.all().end()),
            (std::vector<std::uint64_t>{hasher.hash("a.b.example"), hasher.hash("b.example"),
                                        hasher.hash("example")}));
  std::string tooMany;
  for (int i = 0; i < 128; ++i) tooMany += "a.";
  tooMany += "a";
  const SuffixHashes overflow(hasher, tooMany);
  EXPECT_FALSE(overflow.complete());
  EXPECT_TRUE(overflow.all().empty());
}

std::shared_ptr<const RuleBundle> signedBundle(const RuleBundleWriter& writer) {
  const auto keys = platform::crypto::ed25519::generateKeyPair();
  const std::vector<platform::Bytes> publicKeys = {
      platform::Bytes(keys.publicKey.begin(), keys.publicKey.end())};
  return RuleBundle::read(writer.build(keys.privateKey), publicKeys);
}

// Every section answered by the bundle's own lookup, as a listing.
BundleHostIndex::Listing plainListing(const RuleBundle& bundle, std::string_view host) {
  using Section = RuleBundle::Section;
  return {bundle.contains(host, Section::exactHosts), bundle.contains(host, Section::suffixHosts),
          bundle.contains(host, Section::allowHosts), bundle.contains(host, Section::dohHosts)};
}

// The index over a real bundle answers every host section exactly as the bundle's own lookup:
// hosts in one section or several, their subdomains and parents, exact entries (which cover no
// subdomain), and texts that differ by a letter, a label, a case or a trailing dot (hashed as
// they are: normalising is the caller's part).
TEST(BundleHostIndex, AgreesWithTheBundlesLookups) {
  RuleBundleWriter writer(1, 0, SipHash24{99, 7});
  std::vector<std::string> hosts;
  for (int i = 0; i < 3000; ++i) hosts.push_back("h" + std::to_string(i) + ".example");
  for (int i = 0; i < 3000; ++i) {
    const auto& host = hosts[static_cast<std::size_t>(i)];
    if (i % 3 == 0) writer.exactHosts.insert(host);
    if (i % 5 == 0) writer.suffixHosts.insert(host);
    if (i % 7 == 0) writer.allowHosts.insert(host);
    if (i % 11 == 0) writer.dohHosts.insert("dns." + host);
  }
  writer.suffixHosts.insert("example");  // a top-level entry covers everything below it
  writer.exactHosts.insert("only.example");
  writer.dohHosts.insert("doh.test");
  const auto bundle = signedBundle(writer);
  const BundleHostIndex index(bundle);

  std::vector<std::string> probes = {
      "only.example", "x.only.example", "example",      "other.test", "doh.test",
      "a.b.doh.test", "doh.test.",      "DOH.test",     "do.test",    "doh.tes",
      "oh.test",      "only.example.",  "Only.Example", "",           ".",
      "only..example"};
  for (int i = 0; i < 3100; i += 7) {
    const std::string host = "h" + std::to_string(i) + ".example";
    for (const auto& probe :
         {host, "www." + host, "a.b.c." + host, "dns." + host, "x.dns." + host, host + ".",
          "H" + host.substr(1), host.substr(1), "h" + std::to_string(i) + ".test"}) {
      probes.push_back(probe);
    }
  }
  for (const auto& host : probes) {
    const SuffixHashes hashes(bundle->hasher(), host);
    ASSERT_EQ(index.listing(hashes), plainListing(*bundle, host)) << host;
    for (const auto section : RuleBundle::allSections) {
      ASSERT_EQ(index.holds(section, hashes), bundle->contains(host, section))
          << host << " in section " << rawValue(section);
    }
  }
}

// A bundle without host sections, or with empty ones, lists nothing.
TEST(BundleHostIndex, AnEmptyBundleListsNothing) {
  RuleBundleWriter writer(1, 0, SipHash24{1, 2});
  writer.hostKeywords = {"porn"};
  const BundleHostIndex index(signedBundle(writer));
  const SuffixHashes hashes(index.bundle().hasher(), "a.example");
  EXPECT_EQ(index.listing(hashes), BundleHostIndex::Listing{});
}

}  // namespace
}  // namespace netext::rules
