/*
 * Builds rule files with RuleBundleWriter and checks them byte by byte, by reading them back, or
 * by the failure that build() throws. A test fills the writer's public lists, then calls
 * roundTrip(), which signs and reads the file, or failure(), which keeps the refusal. The writer
 * has to normalise, sort and deduplicate its input and to refuse rules that the reader would
 * reject, so many expectations here mirror checks made by RuleBundle::read.
 */
#include "netext/rules/rule_bundle_writer.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "netext/rules/rule_bundle.hpp"
#include "netext/rules/rule_bundle_layout.hpp"
#include "netext/rules/tests/rule_bundle_fixture.hpp"
#include "platform/crypto/crypto_error.hpp"

namespace netext::rules {
namespace {

using platform::Bytes;
using testing::TestKey;
using Section = RuleBundle::Section;
using WriterFailure = RuleBundleWriter::Failure;

// The network text must parse, because the result is dereferenced unchecked. Prefix, host bits and
// ports are not checked here, which lets tests make rules the writer must refuse.
wire::AddressRule rule(std::string_view network, int prefix, wire::PortRange ports = {},
                       wire::AddressReason reason = wire::AddressReason::encryptedDNS) {
  return wire::AddressRule{*wire::IPAddress::parse(network), prefix, ports, reason};
}

class RuleBundleWriterTest : public ::testing::Test {
 protected:
  TestKey key;
  RuleBundleWriter writer{7, 1700000000000, SipHash24{11, 22}};

  // Builds anew on each call, so a test can change the lists and call it again.
  std::shared_ptr<const RuleBundle> roundTrip() {
    return RuleBundle::read(writer.build(key.pair.privateKey), key.keys());
  }

  // Catches the writer's own failures; errors from signing or reading pass through to the test.
  std::optional<WriterFailure> failure() {
    try {
      writer.build(key.pair.privateKey);
    } catch (const WriterFailure& f) {
      return f;
    }
    return std::nullopt;
  }

  // The address records of a built file, decoded in file order.
  std::vector<StoredAddress> storedAddresses() {
    const auto bundle = roundTrip();
    std::vector<StoredAddress> out;
    const auto range = bundle->range(Section::blockedAddresses);
    // Without address rules the writer leaves this section out, and then there is no range to
    // walk.
    if (!range) return out;
    for (std::size_t i = 0; i < range->count; ++i) {
      // The bundle is held for the whole loop because data() is a view into it. Decoding can be
      // dereferenced, as read() has already checked the records.
      out.push_back(*StoredAddress::decode(bundle->data().subspan(range->offset + 24 * i, 24)));
    }
    return out;
  }
};

TEST_F(RuleBundleWriterTest, EmptyWriterGivesSixEmptySections) {
  writer = RuleBundleWriter(3, 0, SipHash24{});
  const Bytes file = writer.build(key.pair.privateKey);
  // 48 + 6 * 24 + 64 = 256 bytes: the host and string sections get a table entry even when empty.
  EXPECT_EQ(file.size(), RuleBundle::headerSize + 6 * RuleBundle::tableEntrySize + 64);
  const auto bundle = RuleBundle::read(file, key.keys());
  EXPECT_EQ(bundle->rulesVersion(), 3u);
  for (const auto section : RuleBundle::allSections) {
    EXPECT_EQ(bundle->count(section), 0u);
    // The address section appears only when there are rules for it, so here it has no range, while
    // the six others have one of length 0.
    EXPECT_EQ(bundle->range(section).has_value(), section != Section::blockedAddresses);
  }
}

TEST_F(RuleBundleWriterTest, LayoutIsPackedInRawValueOrder) {
  writer.exactHosts = {"a.example"};
  writer.suffixHosts = {"b.example", "c.example"};
  writer.hostKeywords = {"porn"};
  writer.blockedAddresses = {rule("10.0.0.0", 8)};
  const Bytes file = writer.build(key.pair.privateKey);
  using bundle_layout::loadLittle;
  EXPECT_TRUE(std::equal(RuleBundle::magic.begin(), RuleBundle::magic.end(), file.begin()));
  EXPECT_EQ(loadLittle<std::uint16_t>(&file[4]), 1);
  EXPECT_EQ(loadLittle<std::uint16_t>(&file[6]), 0);
  EXPECT_EQ(loadLittle<std::uint64_t>(&file[8]), 7u);
  EXPECT_EQ(loadLittle<std::uint64_t>(&file[16]), 1700000000000u);
  EXPECT_EQ(loadLittle<std::uint64_t>(&file[24]), 11u);
  EXPECT_EQ(loadLittle<std::uint64_t>(&file[32]), 22u);
  EXPECT_EQ(loadLittle<std::uint32_t>(&file[40]), 7u);
  EXPECT_EQ(loadLittle<std::uint32_t>(&file[44]), 0u);

  // Seven entries end the table at 216, where the first section starts. The sections then begin at
  // 216, 224, 240, 240, 240, 240 and 246: an empty one takes no room and shares its offset with
  // the next.
  std::uint64_t expectedOffset = 48 + 24 * 7;
  // Count and length for each id. The keyword takes 6 bytes, two for its length and four for
  // "porn"; each host hash takes 8 and the address record 24.
  const std::vector<std::pair<std::uint32_t, std::uint64_t>> expected = {
      {1, 8}, {2, 16}, {0, 0}, {0, 0}, {0, 0}, {1, 6}, {1, 24}};
  for (std::uint32_t i = 0; i < 7; ++i) {
    const std::uint8_t* entry = &file[48 + 24 * i];
    EXPECT_EQ(loadLittle<std::uint32_t>(entry), i + 1);
    EXPECT_EQ(loadLittle<std::uint32_t>(entry + 4), expected[i].first) << i;
    EXPECT_EQ(loadLittle<std::uint64_t>(entry + 8), expectedOffset) << i;
    EXPECT_EQ(loadLittle<std::uint64_t>(entry + 16), expected[i].second) << i;
    expectedOffset += expected[i].second;
  }
  // The last section ends at 270 and the signature follows at once, for 334 bytes in all.
  EXPECT_EQ(expectedOffset + 64, file.size());
}

TEST_F(RuleBundleWriterTest, HostsAreNormalisedHashedAndDeduplicated) {
  // The first two become the same name and are stored once, and the text that is no host is
  // dropped without a failure. b.example.com stays although example.com already covers it, which
  // makes two.
  writer.suffixHosts = {"Example.COM.", "example.com", "not a host", "b.example.com"};
  const auto bundle = roundTrip();
  EXPECT_EQ(bundle->count(Section::suffixHosts), 2u);
  EXPECT_TRUE(bundle->contains("example.com", Section::suffixHosts));
  EXPECT_TRUE(bundle->contains("x.example.com", Section::suffixHosts));
  EXPECT_FALSE(bundle->contains("not a host", Section::suffixHosts));
}

TEST_F(RuleBundleWriterTest, SafeSearchIsStoredSortedAndReadsBack) {
  writer.safeSearch = {{"www.google.com", "forcesafesearch.google.com"},
                       {"duckduckgo.com", "safe.duckduckgo.com"},
                       {"www.bing.com", "strict.bing.com"}};
  const auto bundle = roundTrip();
  // Each pair is stored as two strings, so three pairs count as 6.
  EXPECT_EQ(bundle->count(Section::safeSearch), 6u);
  const std::map<std::string, std::string> readBack(bundle->safeSearch().begin(),
                                                    bundle->safeSearch().end());
  EXPECT_EQ(readBack, writer.safeSearch);
  const auto range = *bundle->range(Section::safeSearch);
  // Skips the two-byte length and takes the 14 characters of the first host, which is the first in
  // sorted order and not the first one given above.
  const auto first = bundle->data().subspan(range.offset + 2, 14);
  EXPECT_EQ(platform::toString(first), "duckduckgo.com");
}

TEST_F(RuleBundleWriterTest, StringLengthLimit) {
  // 65535 is the largest length the two-byte field can hold; 65536 would be written as 0.
  writer.hostKeywords = {std::string(65535, 'a')};
  EXPECT_EQ(roundTrip()->hostKeywords().front().size(), 65535u);

  writer.hostKeywords = {"porn", std::string(65536, 'a')};
  auto f = failure();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->kind(), WriterFailure::Kind::stringTooLong);
  // For this kind of failure, earlier() holds the name of the list with the long string.
  EXPECT_EQ(f->earlier(), "hostKeywords");

  // Emptied so that the long safe-search target is the one string left to refuse.
  writer.hostKeywords.clear();
  writer.safeSearch = {{"a.example", std::string(70000, 'b')}};
  f = failure();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->kind(), WriterFailure::Kind::stringTooLong);
  EXPECT_EQ(f->earlier(), "safeSearch");
}

TEST_F(RuleBundleWriterTest, OverlappingAddressRulesAreRefusedWithTheirTexts) {
  struct Case {
    std::vector<wire::AddressRule> rules;
    std::string earlier;
    std::string later;
  };
  const std::vector<Case> cases = {
      {{rule("10.128.0.0", 9), rule("10.0.0.0", 8)}, "10.0.0.0/8", "10.128.0.0/9"},
      {{rule("10.0.0.0", 16), rule("10.0.0.0", 8)}, "10.0.0.0/8", "10.0.0.0/16"},
      {{rule("10.0.0.0", 8), rule("10.0.0.0", 16, {53, 53})}, "10.0.0.0/8", "10.0.0.0/16"},
      {{rule("2001:db8::", 32), rule("2001:db8:ff::", 48)},
       "2001:db8:0:0:0:0:0:0/32",
       "2001:db8:ff:0:0:0:0:0/48"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.earlier + " " + c.later);
    writer.blockedAddresses = c.rules;
    const auto f = failure();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->kind(), WriterFailure::Kind::overlappingAddresses);
    EXPECT_EQ(f->earlier(), c.earlier);
    EXPECT_EQ(f->later(), c.later);
  }
}

TEST_F(RuleBundleWriterTest, AddressRulesAreSortedGroupedAndDeduplicated) {
  writer.blockedAddresses = {
      rule("::", 0, {}, wire::AddressReason::torRelay),
      rule("10.0.0.0", 8, {853, 853}),
      rule("10.0.0.0", 8, {53, 53}),
      rule("10.0.0.0", 8, {853, 853}),
      rule("9.0.0.0", 8, {}, wire::AddressReason::torRelay),
  };
  const auto stored = storedAddresses();
  ASSERT_EQ(stored.size(), 4u);
  EXPECT_EQ(stored[0].first, wire::IPAddress::v4(9, 0, 0, 0));
  EXPECT_EQ(stored[1].ports, (wire::PortRange{53, 53}));
  EXPECT_EQ(stored[2].ports, (wire::PortRange{853, 853}));
  EXPECT_EQ(stored[3].family, 6);
  EXPECT_EQ(stored[3].prefix, 0);

  const auto bundle = roundTrip();
  EXPECT_EQ(bundle->blockedAddress(wire::IPAddress::v4(10, 2, 3, 4), 853),
            wire::AddressReason::encryptedDNS);
  // The group has records for 53 and 853 alone, so the network matches and the port does not.
  EXPECT_EQ(bundle->blockedAddress(wire::IPAddress::v4(10, 2, 3, 4), 443), std::nullopt);
  EXPECT_EQ(bundle->blockedAddress(*wire::IPAddress::parse("2001:db8::1"), 443),
            wire::AddressReason::torRelay);
  // The IPv6 rule ::/0 covers every IPv6 address but never an IPv4 one.
  EXPECT_EQ(bundle->blockedAddress(wire::IPAddress::v4(11, 0, 0, 1), 443), std::nullopt);
}

TEST_F(RuleBundleWriterTest, RulesTheFileCannotCarryAreRefused) {
  wire::AddressRule hostBits = rule("10.0.0.1", 8);
  wire::AddressRule longPrefix = rule("10.0.0.0", 33);
  wire::AddressRule ports = rule("10.0.0.0", 8, {});
  // Set after the rule is built; a range that ends before it starts matches no port, and the
  // reader refuses it as well.
  ports.ports = wire::PortRange{90, 80};
  for (const auto& bad : {hostBits, longPrefix, ports}) {
    writer.blockedAddresses = {bad};
    const auto f = failure();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->kind(), WriterFailure::Kind::invalidAddressRule);
  }
}

TEST_F(RuleBundleWriterTest, WriteThenReadGivesTheSameRules) {
  writer.exactHosts = {"exact.example"};
  // The capitals are folded when the file is written, so the lookup for other.example below finds
  // this entry.
  writer.suffixHosts = {"adult.example", "Other.Example"};
  writer.allowHosts = {"school.example"};
  writer.dohHosts = {"dns.example"};
  writer.safeSearch = {{"www.google.com", "forcesafesearch.google.com"}};
  writer.hostKeywords = {"porn", "^sex", "!essex", "=xxx"};
  writer.blockedAddresses = {rule("1.1.1.1", 32, {853, 853}),
                             rule("2606:4700::", 32, {}, wire::AddressReason::torRelay)};
  const auto bundle = roundTrip();

  EXPECT_EQ(bundle->rulesVersion(), 7u);
  EXPECT_EQ(bundle->createdAtMs(), 1700000000000u);
  EXPECT_EQ(bundle->hasher(), (SipHash24{11, 22}));
  EXPECT_TRUE(bundle->contains("exact.example", Section::exactHosts));
  EXPECT_FALSE(bundle->contains("a.exact.example", Section::exactHosts));
  EXPECT_TRUE(bundle->contains("www.adult.example", Section::suffixHosts));
  EXPECT_TRUE(bundle->contains("other.example", Section::suffixHosts));
  EXPECT_TRUE(bundle->contains("class.school.example", Section::allowHosts));
  EXPECT_TRUE(bundle->contains("dns.example", Section::dohHosts));
  // The same name is in the DoH section, so this shows that sections are searched apart from one
  // another.
  EXPECT_FALSE(bundle->contains("dns.example", Section::suffixHosts));
  EXPECT_EQ(bundle->safeSearch().at("www.google.com"), "forcesafesearch.google.com");
  // Keywords keep the order they were given in, unlike the hosts, and their leading signs are
  // stored as part of the text.
  EXPECT_EQ(bundle->hostKeywords(), writer.hostKeywords);
  EXPECT_EQ(bundle->keywords(), HostKeywords(std::span<const std::string>(writer.hostKeywords)));
  EXPECT_EQ(bundle->blockedAddress(wire::IPAddress::v4(1, 1, 1, 1), 853),
            wire::AddressReason::encryptedDNS);
  // A /32 covers the one address, so its neighbour is free.
  EXPECT_EQ(bundle->blockedAddress(wire::IPAddress::v4(1, 1, 1, 2), 853), std::nullopt);
  EXPECT_EQ(bundle->blockedAddress(*wire::IPAddress::parse("2606:4700::1111"), 53),
            wire::AddressReason::torRelay);
  EXPECT_EQ(bundle->addressCount(), 2u);
}

TEST_F(RuleBundleWriterTest, SigningWithABadKeyFailsWithoutBytes) {
  const platform::crypto::SecretBytes shortKey(Bytes(31, 1));
  // The private key is one byte short of 32. The error of the crypto library comes out of build()
  // as it is, not as a writer failure, and no file is returned.
  EXPECT_THROW(writer.build(shortKey), platform::crypto::CryptoError);
}

}  // namespace
}  // namespace netext::rules
