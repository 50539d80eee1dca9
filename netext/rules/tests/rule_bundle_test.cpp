/*
 * Feeds hand-built bundle files to RuleBundle::read and checks either the failure it throws or the
 * answers the resulting bundle gives. RawBundle lays out a body, TestKey appends the signature,
 * and the reader gets the file with the matching public key; a malformed body can therefore carry
 * a valid signature and reach the checks behind it. The failure table comes first, then keys,
 * table layout, host lookups, string sections and blocked addresses. Hashes stored by a test must
 * be made with the hasher written in that file's header, or lookups by name will not find them.
 */
#include "netext/rules/rule_bundle.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "netext/rules/tests/rule_bundle_fixture.hpp"

namespace netext::rules {
namespace {

using platform::Bytes;
using testing::hashes;
using testing::RawBundle;
using testing::Record;
using testing::records;
using testing::strings;
using testing::TestKey;
using Failure = RuleBundle::Failure;
using Section = RuleBundle::Section;

// Gives the failure that read() throws, or nothing when the file reads. Just Failure is caught, so
// an exception of another type escapes and fails the calling test.
std::optional<Failure> failureOf(const Bytes& file, const std::vector<Bytes>& keys) {
  try {
    RuleBundle::read(file, keys);
  } catch (const Failure& failure) {
    return failure;
  }
  return std::nullopt;
}

class RuleBundleTest : public ::testing::Test {
 protected:
  // GoogleTest builds a fresh fixture for each test, so each test signs with its own key pair.
  TestKey key;

  // Signs whatever body it is given, so a test that changes the raw fields still passes the
  // signature check. A broken body makes this throw.
  std::shared_ptr<const RuleBundle> read(const RawBundle& raw) {
    return RuleBundle::read(key.signedFile(raw.body()), key.keys());
  }
};

// --- Failures, one table: each case a file and the one failure it must give. ---

struct FailureCase {
  std::string name;
  // A function and not finished bytes, because the signing key belongs to the fixture and is known
  // only when the case runs. A case may ignore that key and sign with another.
  std::function<Bytes(const TestKey&)> file;
  Failure expected;
};

std::vector<FailureCase> failureCases() {
  // Wraps a change to a default RawBundle into a file maker. The change is captured by value
  // because the returned lambda is called after failureCases() has returned.
  const auto signedRaw = [](std::function<void(RawBundle&)> change) {
    return [change](const TestKey& key) {
      RawBundle raw;
      change(raw);
      return key.signedFile(raw.body());
    };
  };
  // Builds one address section whose count is taken from its byte length, so count and length
  // agree and a failure must come from the records themselves. The inner lambda owns a copy of the
  // bytes, as the initializer list is gone by the time it runs; the outer one may capture by
  // reference since it is used only inside this function.
  const auto withRecords = [&](std::initializer_list<Record> list) {
    const Bytes bytes = records(list);
    return signedRaw([bytes](RawBundle& raw) {
      raw.add(7, static_cast<std::uint32_t>(bytes.size() / 24), bytes);
    });
  };
  Record reservedSet = Record::v4({10, 0, 0, 0}, 8);
  reservedSet.reserved = 1;
  Record family5 = Record::v4({10, 0, 0, 0}, 8);
  family5.family = 5;
  Record strayByte = Record::v4({10, 0, 0, 0}, 8);
  strayByte.address[4] = 1;  // record offset 12: the first byte after the IPv4 address
  Record v6TooLong;
  v6TooLong.family = 6;
  v6TooLong.prefix = 129;
  // Valid on its own as ::/0; it is used below to put an IPv6 record in front of an IPv4 one.
  Record v6Any;
  v6Any.family = 6;
  v6Any.prefix = 0;

  // Several cases fix the order of the checks as well as their result: size comes before
  // signature, and signature before magic.
  return {
      {"111 bytes", [](const TestKey&) { return Bytes(111, 0); }, Failure::truncated()},
      {"empty file", [](const TestKey&) { return Bytes{}; }, Failure::truncated()},
      {"signature by another key",
       [](const TestKey&) { return TestKey{}.signedFile(RawBundle{}.body()); },
       Failure::badSignature()},
      {"signature checked before the magic",
       [](const TestKey&) {
         RawBundle raw;
         raw.magic = {'X', 'X', 'X', 'X'};
         return TestKey{}.signedFile(raw.body());
       },
       Failure::badSignature()},
      {"one flipped body byte",
       [](const TestKey& key) {
         Bytes file = key.signedFile(RawBundle{}.body());
         // Byte 20 lies in the creation time (bytes 16 to 23), where a change leaves the layout
         // valid, so the signature is what gives it away.
         file[20] ^= 1;
         return file;
       },
       Failure::badSignature()},
      {"wrong magic", signedRaw([](RawBundle& r) {
         r.magic = {'M', 'V', 'R', 'C'};
       }),
       Failure::badMagic()},
      {"format 2", signedRaw([](RawBundle& r) { r.format = 2; }), Failure::unsupportedFormat(2)},
      {"format 0", signedRaw([](RawBundle& r) { r.format = 0; }), Failure::unsupportedFormat(0)},
      {"table longer than the body", signedRaw([](RawBundle& r) {
         // One entry needs 24 bytes and 23 follow the header. The signature behind them must not
         // be counted as table space.
         r.sectionCount = 1;
         r.trailer = Bytes(23, 0);
       }),
       Failure::truncated()},
      {"section count near 2^32", signedRaw([](RawBundle& r) { r.sectionCount = 0xffffffffu; }),
       Failure::truncated()},
      {"unknown id pointing into the header", signedRaw([](RawBundle& r) {
         // The range of an entry is checked even when its id is unknown and its length is 0.
         // Offset 8 lies inside the 48-byte header.
         r.add(9, 0, {});
         r.entries.back().offset = 8;
       }),
       Failure::sectionOutOfBounds(9)},
      {"offset inside the table", signedRaw([](RawBundle& r) {
         r.add(1, 0, {});
         // With one entry the table runs from 48 to 72, so 60 is too early even for an empty
         // section.
         r.entries.back().offset = 60;
       }),
       Failure::sectionOutOfBounds(1)},
      {"section into the signature", signedRaw([](RawBundle& r) {
         r.add(2, 1, hashes({5}));
         // The hash takes bytes 72 to 79 and the body ends at 80; a length of 9 would take in the
         // first signature byte.
         r.entries.back().length = 9;
       }),
       Failure::sectionOutOfBounds(2)},
      {"offset of 2^64-1", signedRaw([](RawBundle& r) {
         r.add(3, 0, {});
         r.entries.back().offset = UINT64_MAX;
       }),
       Failure::sectionOutOfBounds(3)},
      {"length of 2^64-1", signedRaw([](RawBundle& r) {
         r.add(3, 0, {});
         // The section is placed at 72, and 72 + (2^64-1) wraps to 71, which would seem to lie
         // inside the file. The bounds check must hold without trusting that sum.
         r.entries.back().length = UINT64_MAX;
       }),
       Failure::sectionOutOfBounds(3)},
      {"host count disagrees with length", signedRaw([](RawBundle& r) {
         // Three hashes need 24 bytes, while two give 16.
         r.add(1, 3, hashes({1, 2}));
       }),
       Failure::sectionOutOfBounds(1)},
      {"hosts out of order", signedRaw([](RawBundle& r) {
         r.add(1, 2, hashes({9, 5}));
       }),
       Failure::unsorted(1)},
      {"doh hosts out of order, unsigned", signedRaw([](RawBundle& r) {
         // Read as signed numbers these two would be in order, since the first would be negative.
         // The refusal shows that the comparison is unsigned.
         r.add(4, 2, hashes({0x8000000000000000ULL, 1}));
       }),
       Failure::unsorted(4)},
      {"address length not 24 per record", signedRaw([](RawBundle& r) {
         // Two records need 48 bytes and the section holds 24.
         r.add(7, 2, records({Record::v4({10, 0, 0, 0}, 8)}));
       }),
       Failure::sectionOutOfBounds(7)},
      {"ports reversed", withRecords({Record::v4({10, 0, 0, 0}, 8, 54, 53)}),
       Failure::sectionOutOfBounds(7)},
      {"reserved byte set", withRecords({reservedSet}), Failure::sectionOutOfBounds(7)},
      {"family 5", withRecords({family5}), Failure::sectionOutOfBounds(7)},
      {"IPv4 prefix 33", withRecords({Record::v4({10, 0, 0, 0}, 33)}),
       Failure::sectionOutOfBounds(7)},
      {"IPv6 prefix 129", withRecords({v6TooLong}), Failure::sectionOutOfBounds(7)},
      {"byte after the IPv4 address", withRecords({strayByte}), Failure::sectionOutOfBounds(7)},
      {"host bits set: 10.0.0.1/8", withRecords({Record::v4({10, 0, 0, 1}, 8)}),
       Failure::sectionOutOfBounds(7)},
      {"nested range: 10/8 then 10.1/16",
       withRecords({Record::v4({10, 0, 0, 0}, 8), Record::v4({10, 1, 0, 0}, 16)}),
       Failure::unsorted(7)},
      {"records in descending order",
       withRecords({Record::v4({11, 0, 0, 0}, 8), Record::v4({10, 0, 0, 0}, 8)}),
       Failure::unsorted(7)},
      {"IPv6 before IPv4", withRecords({v6Any, Record::v4({10, 0, 0, 0}, 8)}),
       Failure::unsorted(7)},
      {"safe-search length past the end", signedRaw([](RawBundle& r) {
         Bytes bytes = strings({"a"});
         // The bytes were 1, 0, 'a'. The length now claims five characters with one left in the
         // section.
         bytes[0] = 5;
         r.add(5, 1, bytes);
       }),
       Failure::sectionOutOfBounds(5)},
      {"safe-search length field cut", signedRaw([](RawBundle& r) {
         // The first string is "a"; for the second, a single byte remains where the length field
         // needs two.
         r.add(5, 2, Bytes{1, 0, 'a', 9});
       }),
       Failure::sectionOutOfBounds(5)},
      {"keyword count beyond the section",
       signedRaw([](RawBundle& r) { r.add(6, 0xffffffffu, strings({"porn"})); }),
       Failure::sectionOutOfBounds(6)},
      {"host sections checked before strings", signedRaw([](RawBundle& r) {
         // Section 6 asks for five strings from no bytes and would fail too, and it stands first
         // in the table. The failure of section 1 is the one reported, so the order of the checks
         // does not follow the table.
         r.add(6, 5, {});
         r.add(1, 2, hashes({2, 1}));
       }),
       Failure::unsorted(1)},
  };
}

TEST_F(RuleBundleTest, EveryBrokenFileGivesItsOneFailure) {
  for (const auto& c : failureCases()) {
    SCOPED_TRACE(c.name);
    const auto failure = failureOf(c.file(key), key.keys());
    // Must stop here, because the lines below dereference the failure. The cases after this one
    // are then not run.
    ASSERT_TRUE(failure.has_value()) << "read a broken file";
    EXPECT_EQ(failure->kind(), c.expected.kind()) << failure->what();
    EXPECT_EQ(failure->value(), c.expected.value()) << failure->what();
  }
}

TEST_F(RuleBundleTest, KeysAreTriedInOrderAndInvalidOnesSkipped) {
  const Bytes file = key.signedFile(RawBundle{}.body());
  // An empty key list refuses the file; it does not switch the signature check off.
  EXPECT_EQ(failureOf(file, {}), Failure::badSignature());
  EXPECT_EQ(failureOf(file, {Bytes(32, 0)}), Failure::badSignature());

  // A key of 31 bytes is passed over like one that does not match: alone it ends in badSignature,
  // and in front of the right key it does no harm.
  Bytes shortKey = key.publicKey();
  shortKey.pop_back();
  EXPECT_EQ(failureOf(file, {shortKey}), Failure::badSignature());
  EXPECT_NE(RuleBundle::read(file, std::vector<Bytes>{shortKey, key.publicKey()}), nullptr);
  EXPECT_NE(RuleBundle::read(file, std::vector<Bytes>{TestKey{}.publicKey(), key.publicKey()}),
            nullptr);
}

TEST_F(RuleBundleTest, SmallestFileReadsWithNoSections) {
  RawBundle raw;
  raw.rulesVersion = 42;
  raw.createdAtMs = 1700000000123;
  const Bytes file = key.signedFile(raw.body());
  // 48 header bytes and 64 signature bytes make 112, which is why 111 bytes count as truncated in
  // the table above.
  ASSERT_EQ(file.size(), RuleBundle::minimumSize);

  const auto bundle = RuleBundle::read(file, key.keys());
  EXPECT_EQ(bundle->rulesVersion(), 42u);
  EXPECT_EQ(bundle->createdAtMs(), 1700000000123u);
  EXPECT_EQ(bundle->hasher(), raw.hasher);
  for (const auto section : RuleBundle::allSections) {
    // A section absent from the table has count 0 and no range, and lookups in it answer false or
    // nothing without failing.
    EXPECT_EQ(bundle->count(section), 0u);
    EXPECT_FALSE(bundle->range(section));
  }
  EXPECT_TRUE(bundle->safeSearch().empty());
  EXPECT_TRUE(bundle->hostKeywords().empty());
  EXPECT_FALSE(bundle->contains("example.com", Section::suffixHosts));
  EXPECT_FALSE(bundle->blockedAddress(wire::IPAddress::v4(10, 0, 0, 1), 53));
  EXPECT_EQ(bundle->data().size(), file.size());
}

TEST_F(RuleBundleTest, TableBoundsAndUnknownIds) {
  // An unknown id with a valid range is skipped; a section may end where the signature starts.
  RawBundle raw;
  // Three bytes here push the next section to 48 + 2 * 24 + 3 = 99, which is no multiple of 8, so
  // the hashes must be readable from an unaligned place.
  raw.add(9, 1, Bytes(3, 0xee));
  raw.add(1, 2, hashes({5, 9}));
  const auto bundle = read(raw);
  EXPECT_EQ(bundle->count(Section::exactHosts), 2u);
  // The two hashes end at 99 + 16 = 115, and the file has 179 bytes, 64 of them signature.
  EXPECT_EQ(bundle->range(Section::exactHosts)->offset + 16, bundle->data().size() - 64);
  EXPECT_FALSE(RuleBundle::section(9));
  EXPECT_FALSE(RuleBundle::section(0));
  EXPECT_EQ(RuleBundle::section(7), Section::blockedAddresses);
}

TEST_F(RuleBundleTest, LaterEntryForASectionReplacesTheEarlier) {
  // The default RawBundle writes this same hasher into its header, so hashes made here match those
  // the reader computes.
  const SipHash24 hasher = RawBundle{}.hasher;
  RawBundle raw;
  raw.add(2, 1, hashes({hasher.hash("first.example")}));
  raw.add(2, 1, hashes({hasher.hash("second.example")}));
  const auto bundle = read(raw);
  // The two entries are not merged: the hash from the earlier one can no longer be found.
  EXPECT_FALSE(bundle->contains("first.example", Section::suffixHosts));
  EXPECT_TRUE(bundle->contains("second.example", Section::suffixHosts));
}

// The order check refuses a descent only, so repeated hashes pass and are counted: 5, 5, 9 gives
// 3.
TEST_F(RuleBundleTest, EqualNeighbourHashesAreAccepted) {
  RawBundle raw;
  raw.add(1, 3, hashes({5, 5, 9}));
  EXPECT_EQ(read(raw)->count(Section::exactHosts), 3u);
}

TEST_F(RuleBundleTest, HostLookupsWalkParentsExceptForExactHosts) {
  const SipHash24 hasher = RawBundle{}.hasher;
  struct Case {
    std::string stored;
    bool suffix;
    bool exact;
  };
  // The host asked for is a.b.example. A suffix lookup tries it, then b.example, then example; an
  // exact lookup tries just the full name. A stored child such as c.a.b.example matches neither.
  const std::vector<Case> cases = {
      {"example", true, false},        {"b.example", true, false},      {"a.b.example", true, true},
      {"c.a.b.example", false, false}, {"other.example", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    RawBundle raw;
    // The same hash goes into both sections, so a difference in the answers comes from how each
    // section is searched.
    raw.add(1, 1, hashes({hasher.hash(c.stored)}));
    raw.add(2, 1, hashes({hasher.hash(c.stored)}));
    const auto bundle = read(raw);
    EXPECT_EQ(bundle->contains("a.b.example", Section::suffixHosts), c.suffix);
    EXPECT_EQ(bundle->contains("a.b.example", Section::exactHosts), c.exact);
    // Neither of these sections is in the file, and asking for them gives false.
    EXPECT_FALSE(bundle->contains("a.b.example", Section::allowHosts));
    EXPECT_FALSE(bundle->contains("a.b.example", Section::safeSearch));
  }
}

// A probe holds the hashes of a host and its parents, so that several sections can be asked
// without hashing again. It must answer as the plain host name does, for this bundle and for one
// with other hash keys.
TEST_F(RuleBundleTest, HostHashesGiveTheSameAnswers) {
  const SipHash24 hasher = RawBundle{}.hasher;
  RawBundle raw;
  raw.add(1, 1, hashes({hasher.hash("a.b.example")}));
  raw.add(2, 1, hashes({hasher.hash("b.example")}));
  raw.add(3, 1, hashes({hasher.hash("example")}));
  const auto bundle = read(raw);
  RawBundle otherKeys = raw;
  // The stored hashes stay as they were and only the keys in the header change. If other used the
  // hashes in the probe as they are, it would find a.b.example, while a lookup by name hashes with
  // 99 and 98 and gets different values.
  otherKeys.hasher = SipHash24{99, 98};
  const auto other = read(otherKeys);

  std::string deep = "b.example";
  // Gives 202 labels, more than a probe holds, so complete() is false for this host alone.
  for (int i = 0; i < 200; ++i) deep = "x." + deep;
  for (const std::string& host :
       std::vector<std::string>{"a.b.example", "b.example", "example", "c.example", "", deep}) {
    SCOPED_TRACE(host.substr(0, 40));
    const auto probe = bundle->hashes(host);
    EXPECT_EQ(probe.complete(), host != deep);
    for (const auto section : RuleBundle::allSections) {
      EXPECT_EQ(bundle->contains(probe, section), bundle->contains(host, section));
      EXPECT_EQ(other->contains(probe, section), other->contains(host, section));
    }
  }
  // The stored b.example lies 200 labels up, beyond what the incomplete probe covers, and must
  // still be found.
  EXPECT_TRUE(bundle->contains(bundle->hashes(deep), Section::suffixHosts));
}

TEST_F(RuleBundleTest, BinarySearchFindsEveryStoredHashAndNoOther) {
  const SipHash24 hasher = RawBundle{}.hasher;
  std::vector<std::uint64_t> values;
  for (int i = 0; i < 100; ++i) values.push_back(hasher.hash("host" + std::to_string(i) + ".test"));
  // Hash order has nothing to do with name order; without the sort, read() would throw
  // unsorted(4).
  std::sort(values.begin(), values.end());
  Bytes bytes;
  for (const auto v : values) testing::putLittle(bytes, v);
  RawBundle raw;
  raw.add(4, 100, bytes);
  const auto bundle = read(raw);
  for (int i = 0; i < 100; ++i) {
    EXPECT_TRUE(bundle->contains("host" + std::to_string(i) + ".test", Section::dohHosts)) << i;
    // The www name is not stored; it is found through its parent.
    EXPECT_TRUE(bundle->contains("www.host" + std::to_string(i) + ".test", Section::dohHosts));
  }
  EXPECT_FALSE(bundle->contains("host100.test", Section::dohHosts));
  EXPECT_FALSE(bundle->contains("", Section::dohHosts));
}

TEST_F(RuleBundleTest, StringSections) {
  RawBundle raw;
  // The strings are read in pairs, host then target. The third has no partner and is dropped,
  // which leaves one pair.
  raw.add(5, 3, strings({"www.google.com", "forcesafesearch.google.com", "odd.example"}));
  // The byte 0xff cannot occur in UTF-8; it is replaced by U+FFFD, the bytes ef bf bd expected
  // below, and the keyword is kept.
  raw.add(6, 3, strings({"porn", "!sussex", std::string("se\xff") + "x"}));
  const auto bundle = read(raw);
  EXPECT_EQ(bundle->safeSearch().size(), 1u);
  EXPECT_EQ(bundle->safeSearch().at("www.google.com"), "forcesafesearch.google.com");
  EXPECT_EQ(bundle->hostKeywords(),
            (std::vector<std::string>{"porn", "!sussex", "se\xef\xbf\xbdx"}));
  // The matcher is built from the repaired texts, not from the raw section bytes.
  EXPECT_EQ(bundle->keywords(), HostKeywords(std::span<const std::string>(bundle->hostKeywords())));
}

TEST_F(RuleBundleTest, RepeatedSafeSearchHostKeepsTheLaterTarget) {
  RawBundle raw;
  // The count is of strings and not of pairs: two pairs make 4.
  raw.add(5, 4, strings({"a.example", "one.example", "a.example", "two.example"}));
  EXPECT_EQ(read(raw)->safeSearch().at("a.example"), "two.example");
}

TEST_F(RuleBundleTest, BytesLeftAtTheEndOfAStringSectionAreNotRead) {
  Bytes bytes = strings({"porn"});
  // The count says one string, so reading stops before this byte. With a count of 2 it would be a
  // cut length field and the file would be refused.
  bytes.push_back(0xff);
  RawBundle raw;
  raw.add(6, 1, bytes);
  EXPECT_EQ(read(raw)->hostKeywords(), std::vector<std::string>{"porn"});
}

// --- Blocked addresses ---

TEST_F(RuleBundleTest, BlockedAddressAnswersByRangeAndPort) {
  RawBundle raw;
  const Bytes bytes = records({Record::v4({10, 0, 0, 0}, 8, 53, 53, 2)});
  raw.add(7, 1, bytes);
  const auto bundle = read(raw);
  EXPECT_EQ(bundle->addressCount(), 1u);
  struct Case {
    wire::IPAddress address;
    long port;
    std::optional<wire::AddressReason> expected;
  };
  const std::vector<Case> cases = {
      {wire::IPAddress::v4(10, 9, 9, 9), 53, wire::AddressReason::encryptedDNS},
      {wire::IPAddress::v4(10, 0, 0, 0), 53, wire::AddressReason::encryptedDNS},
      {wire::IPAddress::v4(10, 255, 255, 255), 53, wire::AddressReason::encryptedDNS},
      {wire::IPAddress::v4(10, 9, 9, 9), 54, std::nullopt},
      {wire::IPAddress::v4(10, 9, 9, 9), 70000, std::nullopt},
      {wire::IPAddress::v4(10, 9, 9, 9), -1, std::nullopt},
      {wire::IPAddress::v4(11, 0, 0, 1), 53, std::nullopt},
      {wire::IPAddress::v4(9, 255, 255, 255), 53, std::nullopt},
      {*wire::IPAddress::parse("::a09:909"), 53, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address.description() + " port " + std::to_string(c.port));
    EXPECT_EQ(bundle->blockedAddress(c.address, c.port), c.expected);
  }
}

TEST_F(RuleBundleTest, GroupsOfOneNetworkMatchTheLastFittingRecord) {
  RawBundle raw;
  raw.add(7, 5,
          records({
              Record::v4({1, 2, 3, 0}, 24, 0, 65535, 1),
              Record::v4({10, 0, 0, 0}, 8, 0, 65535, 1),
              Record::v4({10, 0, 0, 0}, 8, 53, 53, 2),
              Record::v4({10, 0, 0, 0}, 8, 853, 853, 3),
              Record::v4({11, 0, 0, 0}, 8, 0, 65535, 3),
          }));
  const auto bundle = read(raw);
  EXPECT_EQ(bundle->blockedAddress(wire::IPAddress::v4(10, 1, 1, 1), 53),
            wire::AddressReason::encryptedDNS);
  EXPECT_EQ(bundle->blockedAddress(wire::IPAddress::v4(10, 1, 1, 1), 80),
            wire::AddressReason::torRelay);
  // Reason byte 3 is no reason: the walk moves on to the earlier record of the group.
  EXPECT_EQ(bundle->blockedAddress(wire::IPAddress::v4(10, 1, 1, 1), 853),
            wire::AddressReason::torRelay);
  EXPECT_EQ(bundle->blockedAddress(wire::IPAddress::v4(11, 1, 1, 1), 80), std::nullopt);
  EXPECT_EQ(bundle->blockedAddress(wire::IPAddress::v4(1, 2, 3, 4), 80),
            wire::AddressReason::torRelay);
  EXPECT_EQ(bundle->blockedAddress(wire::IPAddress::v4(1, 2, 4, 4), 80), std::nullopt);
}

TEST_F(RuleBundleTest, IPv6RecordsAndMappedLookalikes) {
  Record mapped;  // ::ffff:10.0.0.0/104 stored as family 6
  mapped.family = 6;
  mapped.prefix = 104;
  mapped.reason = 1;
  mapped.address = wire::IPAddress::v4(10, 0, 0, 0).bytes;
  Record doc;  // 2001:db8::/32
  doc.family = 6;
  doc.prefix = 32;
  doc.reason = 2;
  doc.address = wire::IPAddress::parse("2001:db8::")->bytes;
  RawBundle raw;
  // The mapped range starts with zero bytes and so sorts before 2001:db8::; the other order would
  // be refused.
  raw.add(7, 2, records({mapped, doc}));
  const auto bundle = read(raw);
  EXPECT_EQ(bundle->blockedAddress(wire::IPAddress::v4(10, 1, 1, 1), 443), std::nullopt);
  EXPECT_EQ(bundle->blockedAddress(*wire::IPAddress::parse("2001:db8:1::1"), 443),
            wire::AddressReason::encryptedDNS);
  EXPECT_EQ(bundle->blockedAddress(*wire::IPAddress::parse("2001:db9::1"), 443), std::nullopt);
}

TEST(StoredAddressTest, DecodesRangesAndKeys) {
  const Bytes bytes = records({Record::v4({192, 168, 0, 0}, 16, 80, 443, 1)});
  const auto stored = StoredAddress::decode(bytes);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->family, 4);
  EXPECT_EQ(stored->prefix, 16);
  EXPECT_EQ(stored->reasonByte, 1);
  EXPECT_EQ(stored->ports, (wire::PortRange{80, 443}));
  EXPECT_EQ(stored->first, wire::IPAddress::v4(192, 168, 0, 0));
  // The end of the range is the network with its 16 host bits set.
  EXPECT_EQ(stored->last, wire::IPAddress::v4(192, 168, 255, 255));
  // The sort key is the family, the 16 address bytes as stored, and the prefix at index 17. IPv4
  // bytes come first in it, so 192 is at index 1. With the family in front, IPv4 records sort
  // before IPv6 ones.
  EXPECT_EQ(stored->key[0], 4);
  EXPECT_EQ(stored->key[1], 192);
  EXPECT_EQ(stored->key[17], 16);
  EXPECT_FALSE(StoredAddress::decode(platform::ByteView(bytes).first(23)));
}

}  // namespace
}  // namespace netext::rules
