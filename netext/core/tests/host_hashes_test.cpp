/*
 * Checks the hash lookups against simpler ones that must agree with them. SortedHashIndex is
 * compared with std::binary_search over the same sorted values, SuffixHashes with hashes taken one
 * by one, and BundleHostIndex with RuleBundle::contains on a bundle built and read back here. The
 * random values come from a fixed seed, so a failing case repeats.
 */
#include "netext/core/host_hashes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "netext/core/host_name.hpp"
#include "netext/core/rule_bundle_writer.hpp"
#include "platform/crypto/ed25519.hpp"

namespace MacFilterCore {
namespace {

std::vector<std::uint8_t> littleEndian(const std::vector<std::uint64_t>& values) {
  std::vector<std::uint8_t> out;
  for (const auto value : values) {
    // Lowest byte first, the layout the index reads its records in.
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
  return out;
}

// The index must answer exactly as a plain search over the same values, whatever their spread:
// even, crowded into one bucket, at the ends of the range, or repeated.
TEST(SortedHashIndex, AgreesWithAPlainSearch) {
  std::mt19937_64 random(42);
  const auto spreads = std::vector<std::function<std::uint64_t()>>{
      [&] { return random(); },
      [&] { return 0x1234'0000'0000'0000ULL + random() % 1000; },  // one bucket
      [&] { return random() % 2 ? random() % 4 : ~std::uint64_t{0} - random() % 4; },
      [&] { return random() % 7; },  // many repeats
  };
  // Zero takes the early return, 1 to 9 use a single leading bit, and 64, 1000 and 5000 use 4, 7
  // and 10 bits.
  for (const std::size_t count : {0u, 1u, 2u, 3u, 7u, 8u, 9u, 64u, 1000u, 5000u}) {
    for (std::size_t s = 0; s < spreads.size(); ++s) {
      std::vector<std::uint64_t> values(count);
      for (auto& value : values) value = spreads[s]();
      std::sort(values.begin(), values.end());
      const auto bytes = littleEndian(values);
      const SortedHashIndex index(bytes.data(), values.size());
      // The ends of the range fall in the first and last buckets, and the last one needs the
      // closing entry of the start table.
      std::vector<std::uint64_t> probes = {0, 1, ~std::uint64_t{0}, ~std::uint64_t{0} - 1};
      for (std::size_t i = 0; i < 200; ++i) probes.push_back(spreads[s]());
      for (std::size_t i = 0; i < std::min<std::size_t>(count, 200); ++i) {
        // Values known to be present, as random probes over the even spread would hardly ever hit.
        // With 1000 values this takes every fifth, up to index 995, so the last value is added
        // separately below.
        probes.push_back(values[i * count / std::min<std::size_t>(count, 200)]);
      }
      if (count > 0) probes.push_back(values.back());
      for (const auto probe : probes) {
        const bool expected = std::binary_search(values.begin(), values.end(), probe);
        ASSERT_EQ(index.holdsAny(std::vector<std::uint64_t>{probe}), expected)
            << "count " << count << " spread " << s << " probe " << probe;
      }
      // Several at once: found when any is.
      for (std::size_t i = 0; i + 5 <= probes.size(); i += 5) {
        // A group can mix hits and misses whose buckets differ in size, so some searches finish
        // while others still halve.
        const std::vector<std::uint64_t> group(probes.begin() + static_cast<std::ptrdiff_t>(i),
                                               probes.begin() + static_cast<std::ptrdiff_t>(i + 5));
        const bool expected = std::any_of(group.begin(), group.end(), [&](auto probe) {
          return std::binary_search(values.begin(), values.end(), probe);
        });
        ASSERT_EQ(index.holdsAny(group), expected) << "count " << count << " spread " << s;
      }
    }
  }
}

TEST(SuffixHashes, HashesEverySuffixInOrder) {
  const SipHash24 hasher{1, 2};
  const SuffixHashes hashes(hasher, "a.b.example");
  EXPECT_EQ(std::vector<std::uint64_t>(hashes.all().begin(), hashes.all().end()),
            (std::vector<std::uint64_t>{hasher.hash("a.b.example"), hasher.hash("b.example"),
                                        hasher.hash("example")}));
  std::string tooMany;
  // Makes 129 labels, two more than the capacity of 127, so the constructor gives up and drops
  // what it had stored.
  for (int i = 0; i < 128; ++i) tooMany += "a.";
  tooMany += "a";
  const SuffixHashes overflow(hasher, tooMany);
  EXPECT_FALSE(overflow.complete());
  EXPECT_TRUE(overflow.all().empty());
}

// The index over a real bundle answers every host section exactly as the bundle's own lookup.
TEST(BundleHostIndex, AgreesWithTheBundlesLookups) {
  RuleBundleWriter writer(1, 0, SipHash24{99, 7});
  std::vector<std::string> hosts;
  for (int i = 0; i < 3000; ++i) hosts.push_back("h" + std::to_string(i) + ".example");
  // The steps 3, 5 and 7 put hosts in none, some or all of the three sections: h0 is in all, h1 in
  // none. Nothing is added to dohHosts.
  for (int i = 0; i < 3000; ++i) {
    const auto& host = hosts[static_cast<std::size_t>(i)];
    if (i % 3 == 0) writer.exactHosts.insert(host);
    if (i % 5 == 0) writer.suffixHosts.insert(host);
    if (i % 7 == 0) writer.allowHosts.insert(host);
  }
  writer.suffixHosts.insert("example");  // a top-level entry covers everything below it
  // Separates exact from suffix matching: x.only.example must not be found in exactHosts through
  // its parent.
  writer.exactHosts.insert("only.example");
  const auto keys = platform::crypto::ed25519::generateKeyPair();
  const std::vector<platform::Bytes> publicKeys = {
      platform::Bytes(keys.publicKey.begin(), keys.publicKey.end())};
  const auto bundle = RuleBundle::read(writer.build(keys.privateKey), publicKeys);
  const BundleHostIndex index(bundle);

  std::vector<std::string> probes = {"only.example", "x.only.example", "example", "other.test"};
  // Numbers from 3003 on were never written. The .test names fall outside the "example" suffix
  // entry, which would otherwise make every suffixHosts probe a hit.
  for (int i = 0; i < 3100; i += 7) {
    probes.push_back("h" + std::to_string(i) + ".example");
    probes.push_back("www.h" + std::to_string(i) + ".example");
    probes.push_back("h" + std::to_string(i) + ".test");
  }
  for (const auto& host : probes) {
    // The hashes must come from the bundle's own hasher, or they would not match its records.
    const SuffixHashes hashes(bundle->hasher(), host);
    // Sections that hold no hosts are included too; there holds() returns false, and contains()
    // has to agree.
    for (const auto section : RuleBundle::allSections) {
      ASSERT_EQ(index.holds(section, hashes), bundle->contains(host, section))
          << host << " in section " << rawValue(section);
    }
  }
}

}  // namespace
}  // namespace MacFilterCore
