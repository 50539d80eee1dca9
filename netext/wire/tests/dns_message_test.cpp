#include "netext/wire/dns_message.hpp"

#include <gtest/gtest.h>

#include <string>

#include "netext/wire/tests/dns_wire.hpp"

namespace netext::wire {
namespace {

using platform::Bytes;
using testing::DNSWire;

constexpr std::uint16_t kA = 1, kNS = 2, kCNAME = 5, kSOA = 6, kPTR = 12, kMX = 15, kTXT = 16,
                        kRP = 17, kAFSDB = 18, kSIG = 24, kPX = 26, kSRV = 33, kNAPTR = 35,
                        kOPT = 41, kSVCB = 64, kHTTPS = 65, kTSIG = 250;

// A query for a name, id 0x1234, RD set.
DNSWire query(std::string_view name, std::uint16_t type = kA) {
  DNSWire wire;
  wire.header(0x1234, 0x0100, 1, 0, 0, 0).name(name).u16(type).u16(1);
  return wire;
}

// A response with one question (at offset 12) and one answer record whose name points at the
// question and whose data is `data`.
DNSWire answerWith(std::uint16_t type, const Bytes& data,
                   std::string_view question = "example.com") {
  DNSWire wire;
  wire.header(0x1234, 0x8180, 1, 1, 0, 0).name(question).u16(type).u16(1);
  wire.pointer(12).recordHead(type, static_cast<std::uint16_t>(data.size())).raw(data);
  return wire;
}

bool holdsPointerByte(const Bytes& bytes) {
  for (const auto byte : bytes) {
    if (byte >= 0xC0) return true;
  }
  return false;
}

// ----- header and sections -----

TEST(DNSMessageParse, HeaderBoundary) {
  EXPECT_FALSE(DNSMessage::parse(Bytes(11, 0)));
  DNSWire header;
  header.header(0xBEEF, 0x8183, 0, 0, 0, 0);
  const auto message = DNSMessage::parse(header);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->id, 0xBEEF);
  EXPECT_EQ(message->flags, 0x8183);
  EXPECT_TRUE(message->isResponse());
  EXPECT_EQ(message->rcode(), 3);
  EXPECT_TRUE(message->questions.empty());
  EXPECT_TRUE(message->answers.empty());
  EXPECT_TRUE(message->authority.empty());
  EXPECT_TRUE(message->additional.empty());
}

TEST(DNSMessageParse, CountedEntriesMustBePresentAndTrailingBytesAreIgnored) {
  DNSWire missing;
  missing.header(1, 0, 1, 0, 0, 0);
  EXPECT_FALSE(DNSMessage::parse(missing));

  DNSWire trailing = query("example.com");
  trailing.raw({0xDE, 0xAD, 0xC0});
  const auto message = DNSMessage::parse(trailing);
  ASSERT_TRUE(message);
  ASSERT_EQ(message->questions.size(), 1u);
  EXPECT_EQ(message->questions[0], (DNSMessage::Question{"example.com", kA, 1}));

  // Every shortage in a record makes the whole message unreadable.
  const DNSWire full = answerWith(kA, {1, 2, 3, 4});
  for (std::size_t cut = 12; cut < full.size(); ++cut) {
    const Bytes shorter(full.bytes().begin(), full.bytes().begin() + static_cast<long>(cut));
    EXPECT_FALSE(DNSMessage::parse(shorter)) << cut;
  }
  EXPECT_TRUE(DNSMessage::parse(full));
}

TEST(DNSMessageParse, ReadsAllSectionsInOrder) {
  DNSWire wire;
  wire.header(7, 0x8180, 1, 1, 1, 1).name("a.example").u16(kA).u16(1);
  wire.pointer(12).recordHead(kA, 4, 1, 60).raw({192, 0, 2, 1});
  wire.name("example").recordHead(kTXT, 3).raw({2, 'h', 'i'});
  wire.u8(0).recordHead(kOPT, 0, 1232, 0);
  const auto message = DNSMessage::parse(wire);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->answers.at(0), (DNSMessage::Record{"a.example", kA, 1, 60, {192, 0, 2, 1}}));
  EXPECT_EQ(message->authority.at(0), (DNSMessage::Record{"example", kTXT, 1, 300, {2, 'h', 'i'}}));
  EXPECT_EQ(message->additional.at(0), (DNSMessage::Record{"", kOPT, 1232, 0, {}}));
}

// ----- names -----

TEST(DNSMessageNames, PointerLimits) {
  // A name that points at itself: the 33rd pointer fails.
  DNSWire self;
  self.header(1, 0, 1, 0, 0, 0).pointer(12).u16(kA).u16(1);
  EXPECT_FALSE(DNSMessage::parse(self));

  // A chain of pointers ending in an ordinary name: 32 are followed, 33 are not.
  for (const int pointers : {1, 32, 33}) {
    DNSWire chain;
    chain.header(1, 0, 1, 0, 0, 0);
    const std::size_t questionAt = chain.size();
    chain.pointer(static_cast<std::uint16_t>(questionAt + 6));  // the question: first pointer
    chain.u16(kA).u16(1);
    // Pointers 2..n, each pointing at the next, then the name.
    for (int i = 1; i < pointers; ++i) chain.pointer(static_cast<std::uint16_t>(chain.size() + 2));
    chain.name("chain.example");
    const auto message = DNSMessage::parse(chain);
    if (pointers <= 32) {
      ASSERT_TRUE(message) << pointers;
      EXPECT_EQ(message->questions.at(0).name, "chain.example");
    } else {
      EXPECT_FALSE(message) << pointers;
    }
  }
}

TEST(DNSMessageNames, UnreadableNames) {
  const auto labelOf = [](std::uint8_t lead, std::size_t length) {
    Bytes out{lead};
    out.insert(out.end(), length, 'a');
    out.push_back(0);
    return out;
  };
  struct Case {
    const char* what;
    Bytes name;
    bool typeAndClass;  // followed by a type and a class
  };
  // The question name starts at offset 12.
  const Case cases[] = {
      {"pointer to the message's length", {0xC0, 18}, true},  // 12 + 2 + 4 = 18 bytes in all
      {"pointer past the end", {0xC0, 0xFF}, true},
      {"pointer cut short", {0xC0}, false},
      {"label type 0x40", labelOf(0x40, 0x40), true},
      {"label type 0x80", labelOf(0x80, 0x80), true},
      {"label running past the end", {0x3F, 'a', 'b'}, true},
      {"no end", {0x01, 'a'}, false},
  };
  for (const auto& c : cases) {
    DNSWire wire;
    wire.header(1, 0, 1, 0, 0, 0).raw(c.name);
    if (c.typeAndClass) wire.u16(kA).u16(1);
    EXPECT_FALSE(DNSMessage::parse(wire)) << c.what;
  }
  // The same bytes with a length of 63 are an ordinary label.
  DNSWire ordinary;
  ordinary.header(1, 0, 1, 0, 0, 0).raw(labelOf(0x3F, 0x3F)).u16(kA).u16(1);
  EXPECT_TRUE(DNSMessage::parse(ordinary));
  // A pointer to the last byte of the message is in range (a root name there).
  DNSWire last;
  last.header(1, 0, 1, 0, 0, 0).pointer(17).u16(kA).u16(0x0100);
  // bytes 12,13 pointer; 14,15 type; 16,17 class = 0x01 0x00: byte 17 is 0, the root.
  const auto message = DNSMessage::parse(last);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->questions.at(0).name, "");
}

// A name of labels whose lengths plus one add up to `total`.
DNSWire nameOfLength(std::size_t total) {
  DNSWire wire;
  while (total > 0) {
    const std::size_t label = std::min<std::size_t>(63, total - 1);
    wire.u8(static_cast<std::uint8_t>(label)).text(std::string(label, 'a'));
    total -= label + 1;
  }
  return wire.u8(0);
}

TEST(DNSMessageNames, LengthLimit) {
  for (const std::size_t total : {254u, 255u, 256u}) {
    DNSWire wire;
    wire.header(1, 0, 1, 0, 0, 0).raw(nameOfLength(total).bytes()).u16(kA).u16(1);
    const auto message = DNSMessage::parse(wire);
    if (total <= 255) {
      ASSERT_TRUE(message) << total;
      EXPECT_EQ(message->questions.at(0).name.size(), total - 1);  // the dots and the letters
    } else {
      EXPECT_FALSE(message) << total;
    }
  }
}

TEST(DNSMessageNames, TextFormAndWritingBack) {
  // A label holding a "." byte, one with invalid UTF-8, and one in capitals.
  DNSWire wire;
  wire.header(1, 0, 1, 0, 0, 0)
      .u8(3)
      .text("a.b")
      .u8(3)
      .raw({'x', 0xFF, 'y'})
      .u8(2)
      .text("OK")
      .u8(0);
  wire.u16(kA).u16(1);
  auto message = DNSMessage::parse(wire);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->questions.at(0).name, "a.b.x\xEF\xBF\xBDy.OK");

  DNSWire expected;
  expected.header(1, 0, 1, 0, 0, 0).name("a.b.x\xEF\xBF\xBDy.OK").u16(kA).u16(1);
  EXPECT_EQ(message->encoded(), expected.bytes());

  // Empty pieces are dropped, the root is one zero byte, and a piece longer than 63 bytes is
  // written as its first 63.
  message->questions = {{"", kA, 1}, {"..a..b.", kA, 1}, {std::string(70, 'z'), kA, 1}};
  DNSWire written;
  written.header(1, 0, 3, 0, 0, 0).u8(0).u16(kA).u16(1).name("a.b").u16(kA).u16(1);
  written.name(std::string(63, 'z')).u16(kA).u16(1);
  EXPECT_EQ(message->encoded(), written.bytes());

  // The cut never splits a character: 62 letters and a two-byte "é" are written as the 62
  // letters, so what is written reads back as the same text and writes the same bytes again.
  message->questions = {{std::string(62, 'y') + "\xC3\xA9", kA, 1}};
  DNSWire whole;
  whole.header(1, 0, 1, 0, 0, 0).name(std::string(62, 'y')).u16(kA).u16(1);
  EXPECT_EQ(message->encoded(), whole.bytes());
}

// ----- record data -----

TEST(DNSMessageRecords, CompressedNamesInDataAreStoredInFull) {
  // CNAME data "www" + pointer to the question's "example.com".
  const auto parsed = DNSMessage::parse(answerWith(kCNAME, {3, 'w', 'w', 'w', 0xC0, 12}));
  ASSERT_TRUE(parsed);
  DNSWire expanded;
  expanded.name("www.example.com");
  EXPECT_EQ(parsed->answers.at(0).data, expanded.bytes());

  const Bytes again = parsed->encoded();
  EXPECT_FALSE(holdsPointerByte(again));
  EXPECT_EQ(DNSMessage::parse(again), parsed);
}

TEST(DNSMessageRecords, ExpansionTableLayouts) {
  DNSWire soaTail;
  for (std::uint32_t i = 1; i <= 5; ++i) soaTail.u32(i);
  struct Case {
    const char* what;
    std::uint16_t type;
    Bytes data;      // as received; pointers to 12 mean "example.com"
    Bytes expected;  // as stored
  };
  const auto join = [](std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
  };
  const Bytes ptr = {0xC0, 12};
  const Bytes full = DNSWire().name("example.com").bytes();
  const Bytes ns1 = join({{3, 'n', 's', '1'}, ptr});
  const Bytes ns1Full = DNSWire().name("ns1.example.com").bytes();
  const Case cases[] = {
      {"NS", kNS, ns1, ns1Full},
      {"PTR", kPTR, ptr, full},
      {"DNAME", 39, ptr, full},
      {"SOA", kSOA, join({ns1, ptr, soaTail.bytes()}), join({ns1Full, full, soaTail.bytes()})},
      {"MX", kMX, join({{0, 10}, ns1}), join({{0, 10}, ns1Full})},
      {"SRV", kSRV, join({{0, 1, 0, 2, 0x01, 0xBB}, ptr}), join({{0, 1, 0, 2, 0x01, 0xBB}, full})},
      // Types whose names a sender may compress although the table above does not list them.
      {"RP", kRP, join({ns1, ptr}), join({ns1Full, full})},
      {"AFSDB", kAFSDB, join({{0, 1}, ptr}), join({{0, 1}, full})},
      {"PX", kPX, join({{0, 5}, ptr, ns1}), join({{0, 5}, full, ns1Full})},
      {"NAPTR", kNAPTR, join({{0, 1, 0, 2, 1, 'u', 0, 2, '!', '!'}, ptr}),
       join({{0, 1, 0, 2, 1, 'u', 0, 2, '!', '!'}, full})},
      {"SIG", kSIG, join({Bytes(18, 7), ptr, {0xAA, 0xBB}}),
       join({Bytes(18, 7), full, {0xAA, 0xBB}})},
  };
  for (const auto& c : cases) {
    const auto message = DNSMessage::parse(answerWith(c.type, c.data));
    ASSERT_TRUE(message) << c.what;
    EXPECT_EQ(message->answers.at(0).data, c.expected) << c.what;
    EXPECT_EQ(DNSMessage::parse(message->encoded()), message) << c.what;
  }
}

TEST(DNSMessageRecords, DataKeptAsReceived) {
  const struct {
    const char* what;
    std::uint16_t type;
    Bytes data;
  } cases[] = {
      {"TXT, even with bytes that look like a pointer", kTXT, {3, 0xC0, 12, 'x'}},
      {"A", kA, {0xC0, 0, 2, 1}},
      // One byte more than the preference and an uncompressed name: the expansion does not end
      // at the data's end.
      {"MX one byte longer", kMX, {0, 10, 2, 'm', 'x', 0, 0xEE}},
      {"SOA without its numbers", kSOA, {0, 0}},
      {"RP written in full", kRP, {1, 'a', 0, 1, 'B', 0}},
      {"HTTPS", kHTTPS, {0, 1, 0, 0, 1, 0, 3, 2, 'h', '2'}},
  };
  for (const auto& c : cases) {
    const auto message = DNSMessage::parse(answerWith(c.type, c.data));
    ASSERT_TRUE(message) << c.what;
    EXPECT_EQ(message->answers.at(0).data, c.data) << c.what;
  }
}

TEST(DNSMessageRecords, PointerThatCannotBeWrittenOutLeavesTheMessageUnread) {
  // Such data would point somewhere else in any rewritten message, so the message is not read
  // (the relays pass it on as it came).
  const struct {
    const char* what;
    std::uint16_t type;
    Bytes data;
  } cases[] = {
      {"MX with a compressed name and a stray byte", kMX, {0, 10, 0xC0, 12, 0xEE}},
      {"CNAME pointing past the end", kCNAME, {0xC0, 0xFF}},
      {"RP pointing past the end", kRP, {0xC0, 0xFF, 0}},
      {"NAPTR with a compressed name and a stray byte", kNAPTR, {0, 1, 0, 2, 0, 0, 0, 0xC0, 12, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(DNSMessage::parse(answerWith(c.type, c.data))) << c.what;
  }
}

TEST(DNSMessageRecords, WrittenOutDataMustFitItsLength) {
  // A SIG record of 65535 bytes whose signer's name is a pointer to a long name: written out,
  // the data would pass 65535 bytes, so the message is left as it came.
  const std::string longName = std::string(60, 'a') + "." + std::string(60, 'b') + ".example";
  for (const std::size_t signature : {std::size_t{100}, std::size_t{65535 - 20}}) {
    Bytes data(18, 0);
    data.insert(data.end(), {0xC0, 12});
    data.resize(20 + signature, 0x11);
    const auto message = DNSMessage::parse(answerWith(kSIG, data, longName));
    if (signature == 100) {
      ASSERT_TRUE(message);
      EXPECT_EQ(message->answers.at(0).data.size(), 18 + longName.size() + 2 + 100);
    } else {
      EXPECT_FALSE(message);
    }
  }
}

TEST(DNSMessageRecords, EncodingNeverCarriesAPointerToTheOldPlace) {
  // A response whose records point back into the question and into each other; the encoded
  // message holds no pointer and reads back to the same value.
  DNSWire wire;
  wire.header(9, 0x8180, 1, 3, 1, 0).name("shop.example.com").u16(kA).u16(1);
  wire.pointer(12).recordHead(kCNAME, 6).u8(3).text("cdn").pointer(17);  // cdn.example.com
  const auto cdnAt = static_cast<std::uint16_t>(wire.size() - 6);
  wire.pointer(cdnAt).recordHead(kA, 4).raw({10, 0, 2, 7});
  wire.pointer(cdnAt).recordHead(kRP, 4).pointer(12).pointer(cdnAt);
  wire.pointer(17).recordHead(kSOA, 24).pointer(cdnAt).pointer(12);
  for (int i = 0; i < 5; ++i) wire.u32(100);
  const auto message = DNSMessage::parse(wire);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->answers.at(1).name, "cdn.example.com");
  const Bytes encoded = message->encoded();
  EXPECT_FALSE(holdsPointerByte(encoded));
  EXPECT_EQ(DNSMessage::parse(encoded), message);
}

TEST(DNSMessageRecords, RecordTypeTable) {
  for (const auto& [type, raw] : DNSMessage::recordTypeValues) {
    EXPECT_EQ(DNSMessage::recordType(raw), type);
    EXPECT_EQ(rawValue(type), raw);
  }
  EXPECT_EQ(DNSMessage::recordType(5), DNSMessage::RecordType::cname);
  EXPECT_EQ(DNSMessage::recordType(65), DNSMessage::RecordType::https);
  EXPECT_FALSE(DNSMessage::recordType(16));
}

TEST(DNSMessageEncode, OverTheLimitsNothingIsWritten) {
  DNSMessage message;
  message.answers.push_back({"big", kTXT, 1, 0, Bytes(65535, 1)});
  EXPECT_EQ(message.encoded().size(), 12u + 5 + 10 + 65535);
  message.answers[0].data.push_back(1);
  EXPECT_TRUE(message.encoded().empty());
  message.answers.clear();
  message.questions.assign(65536, {"", kA, 1});
  EXPECT_TRUE(message.encoded().empty());
}

// ----- NXDOMAIN -----

TEST(DNSMessageNXDOMAIN, FlagsAndSections) {
  DNSWire wire;
  wire.header(0x4242, 0x0120, 1, 1, 1, 2).name("blocked.example").u16(kA).u16(1);
  wire.pointer(12).recordHead(kA, 4).raw({1, 2, 3, 4});
  wire.pointer(12).recordHead(kTXT, 1).u8(0);
  wire.u8(0).recordHead(kOPT, 4, 1232, 0).raw({0, 10, 0, 0});
  wire.name("key").recordHead(kTSIG, 2, 255, 0).raw({9, 9});
  const auto query = DNSMessage::parse(wire);
  ASSERT_TRUE(query);
  const DNSMessage answer = query->nxdomain();
  EXPECT_EQ(answer.id, 0x4242);
  EXPECT_EQ(answer.flags, 0x8183);
  EXPECT_EQ(answer.rcode(), 3);
  EXPECT_EQ(answer.questions, query->questions);
  EXPECT_TRUE(answer.answers.empty());
  EXPECT_TRUE(answer.authority.empty());
  ASSERT_EQ(answer.additional.size(), 1u);
  EXPECT_EQ(answer.additional[0], query->additional[0]);
}

TEST(DNSMessageNXDOMAIN, FlagBits) {
  const struct {
    std::uint16_t query;
    std::uint16_t answer;
  } cases[] = {
      {0x0000, 0x8083},  // RA and RCODE 3 always
      {0x0100, 0x8183},  // RD copied
      {0x0120, 0x8183},  // AD dropped
      {0x7800, 0xF883},  // the opcode copied
      {0x8790, 0x8183},  // QR, AA, TC, RA and CD of the query dropped, RD kept
      {0xFFFF, 0xF983},
  };
  for (const auto& c : cases) {
    DNSMessage query;
    query.flags = c.query;
    EXPECT_EQ(query.nxdomain().flags, c.answer) << std::hex << c.query;
  }
}

// ----- encrypted client hello keys -----

// SVCB/HTTPS data: priority 1, target ".", then the parameters.
Bytes svcData(std::initializer_list<std::pair<std::uint16_t, Bytes>> parameters,
              bool cutLast = false) {
  DNSWire wire;
  wire.u16(1).u8(0);
  for (const auto& [key, value] : parameters) {
    wire.u16(key).u16(static_cast<std::uint16_t>(value.size())).raw(value);
  }
  Bytes out = wire.bytes();
  if (cutLast) out.pop_back();
  return out;
}

TEST(DNSMessageECH, StripsTheEchParameterOnly) {
  const Bytes alpn = {2, 'h', '2'};
  const Bytes hint = {192, 0, 2, 1};
  const Bytes ech = {0xFE, 0x0D, 0, 1, 2};
  DNSMessage message;
  message.answers = {{"example.com", kHTTPS, 1, 60, svcData({{1, alpn}, {5, ech}, {4, hint}})}};
  const DNSMessage stripped = message.withoutECH();
  EXPECT_EQ(stripped.answers.at(0).data, svcData({{1, alpn}, {4, hint}}));
  EXPECT_EQ(stripped.answers.at(0).name, "example.com");
  EXPECT_EQ(stripped.answers.at(0).ttl, 60u);
  EXPECT_NE(stripped, message);
  EXPECT_EQ(stripped.withoutECH(), stripped);
  EXPECT_TRUE(message.holdsECH());
  EXPECT_FALSE(stripped.holdsECH());
}

TEST(DNSMessageECH, RecordsLeftUnchanged) {
  const Bytes ech = {1, 2, 3};
  const struct {
    const char* what;
    std::uint16_t type;
    Bytes data;
  } cases[] = {
      {"no ech", kHTTPS, svcData({{1, {2, 'h', '3'}}})},
      {"last parameter cut short", kHTTPS, svcData({{5, ech}, {1, {2, 'h', '3'}}}, true)},
      {"not SVCB or HTTPS", kTXT, svcData({{5, ech}})},
      {"no priority", kSVCB, {0}},
      {"unreadable target", kSVCB, {0, 1, 0x40}},
  };
  for (const auto& c : cases) {
    DNSMessage message;
    message.answers = {{"example.com", c.type, 1, 60, c.data}};
    EXPECT_EQ(message.withoutECH(), message) << c.what;
    EXPECT_FALSE(message.holdsECH()) << c.what;
  }
}

TEST(DNSMessageECH, SectionsLookedAt) {
  const Bytes withECH = svcData({{5, {1, 2, 3}}});
  DNSMessage message;
  message.answers = {{"a", kHTTPS, 1, 1, withECH}};
  message.authority = {{"b", kSVCB, 1, 1, withECH}};
  message.additional = {{"c", kSVCB, 1, 1, withECH}};
  const DNSMessage stripped = message.withoutECH();
  EXPECT_EQ(stripped.answers[0].data, svcData({}));
  EXPECT_EQ(stripped.authority[0].data, withECH);
  EXPECT_EQ(stripped.additional[0].data, svcData({}));
}

TEST(DNSMessageECH, TargetNameKeptAsReceived) {
  // A target name with capitals keeps its exact bytes.
  DNSWire data;
  data.u16(1).name("Pool.Example").u16(5).u16(1).u8(9).u16(3).u16(1).u8(0);
  DNSWire expected;
  expected.u16(1).name("Pool.Example").u16(3).u16(1).u8(0);
  DNSMessage message;
  message.additional = {{"x", kHTTPS, 1, 1, data.bytes()}};
  EXPECT_EQ(message.withoutECH().additional[0].data, expected.bytes());
}

}  // namespace
}  // namespace netext::wire
