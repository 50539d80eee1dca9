/*
 * Checks a quick DNS query reader against the full one: DNSQueryView::read either takes a query or
 * declines it, and DNSMessage::parse with nxdomain() is the reference for what it takes. Tables
 * fix which shapes must be taken and which declined, and the last test mangles two seed queries to
 * look for disagreement beyond them. Agreement is judged in expectSameAsFullReader, which passes
 * silently when the view declines, so a test that needs a query to be taken has to assert or count
 * that itself.
 */
#include "netext/wire/dns_query_view.hpp"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "netext/wire/dns_message.hpp"
#include "netext/wire/tests/dns_wire.hpp"

namespace netext::wire {
namespace {

using testing::DNSWire;

// What the general way (the full reader and nxdomain()) answers, beside the quick one: for a
// query the view reads, both must give the same name and the same answer bytes.
void expectSameAsFullReader(const platform::Bytes& bytes, const std::string& label) {
  // The caller supplies the storage for the name text, and it stays in scope for as long as the
  // view is used.
  DNSQueryView::NameText text;
  const auto view = DNSQueryView::read(bytes, text);
  // Declining counts as agreement, so nothing is asked of the full reader for such a query.
  if (!view) return;
  const auto full = DNSMessage::parse(bytes);
  // A failed ASSERT leaves only this helper, not the test that called it; a loop that should stop
  // has to look for the failure itself.
  ASSERT_TRUE(full.has_value()) << label;
  ASSERT_EQ(full->questions.size(), 1u) << label;
  EXPECT_EQ(view->name, full->questions.front().name) << label;
  EXPECT_EQ(view->type, full->questions.front().type) << label;
  // The buffer is larger than any answer these tests expect, so a length of 0 here means failure
  // and not lack of room.
  std::array<std::uint8_t, 1024> out{};
  const std::size_t length = view->writeNXDOMAIN(out);
  ASSERT_GT(length, 0u) << label;
  // Only the written part of the buffer is compared, and it is compared whole, so header flags,
  // counts and the echoed question must all match.
  EXPECT_EQ(platform::Bytes(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(length)),
            full->nxdomain().encoded())
      << label;
}

// One question of type A, class IN. The default flags 0x0100 set only RD. The builder is a
// temporary, and returning Bytes by value copies its contents out before it is destroyed.
platform::Bytes queryViewQuery(std::string_view name, std::uint16_t flags = 0x0100) {
  return DNSWire().header(0x1234, flags, 1, 0, 0, 0).name(name).u16(1).u16(1);
}

// One AAAA question followed by an OPT record owned by the root. OPT reuses the record fields: the
// class holds the UDP payload size, 1232, and the TTL holds the extended flags, where 0x8000 is
// the DO bit. The flags 0x0120 are RD and AD.
platform::Bytes queryWithOPT(std::string_view name, std::initializer_list<std::uint8_t> data) {
  return DNSWire()
      .header(0xBEEF, 0x0120, 1, 0, 0, 1)
      .name(name)
      .u16(28)
      .u16(1)
      .u8(0)
      .recordHead(41, static_cast<std::uint16_t>(data.size()), 1232, 0x00008000)
      .raw(data);
}

TEST(DNSQueryViewTest, CommonQueriesAreReadAndAnsweredAsTheFullReaderDoes) {
  // In the second row 0x0930 is opcode 1 (0x0800), RD (0x0100), AD (0x0020) and CD (0x0010), so
  // one query covers both the bits that stay and those that are cleared.
  const struct {
    const char* label;
    platform::Bytes bytes;
    const char* name;
  } cases[] = {
      {"plain A", queryViewQuery("www.Example.COM"), "www.Example.COM"},
      {"opcode and RD kept, AD and CD cleared", queryViewQuery("a.example", 0x0930), "a.example"},
      {"with an empty OPT", queryWithOPT("blocked.example", {}), "blocked.example"},
      {"with an OPT carrying a cookie",
       queryWithOPT("blocked.example", {0, 10, 0, 8, 1, 2, 3, 4, 5, 6, 7, 8}), "blocked.example"},
      {"bytes after the last record ignored",
       [] {
         auto bytes = queryViewQuery("x.example");
         // The header still counts one question and no records, so these three bytes belong to
         // nothing.
         bytes.insert(bytes.end(), {0xFF, 0xFF, 0xFF});
         return bytes;
       }(),
       "x.example"},
      {"the root", queryViewQuery(""), ""},
      {"underscores and digits", queryViewQuery("_dmarc.1-2.example"), "_dmarc.1-2.example"},
  };
  for (const auto& c : cases) {
    DNSQueryView::NameText text;
    const auto view = DNSQueryView::read(c.bytes, text);
    // Being taken is asserted here because the shared check below would accept a refusal.
    ASSERT_TRUE(view.has_value()) << c.label;
    EXPECT_EQ(view->name, c.name) << c.label;
    expectSameAsFullReader(c.bytes, c.label);
  }
}

TEST(DNSQueryViewTest, OtherShapesAreLeftToTheFullReader) {
  // Each row departs from the accepted shape in one way. The compressed name sits at offset 12,
  // just after the header, so its pointer leads to itself. The label "a.b" would look like two
  // labels once written as text. The overlong OPT announces 9 data bytes and has none.
  const struct {
    const char* label;
    platform::Bytes bytes;
  } cases[] = {
      {"a response", queryViewQuery("a.example", 0x8180)},
      {"two questions", DNSWire()
                            .header(1, 0x0100, 2, 0, 0, 0)
                            .name("a.example")
                            .u16(1)
                            .u16(1)
                            .name("b")
                            .u16(1)
                            .u16(1)},
      {"no question", DNSWire().header(1, 0x0100, 0, 0, 0, 0)},
      {"an answer record", DNSWire()
                               .header(1, 0x0100, 1, 1, 0, 0)
                               .name("a")
                               .u16(1)
                               .u16(1)
                               .u8(0)
                               .recordHead(1, 4)
                               .raw({1, 2, 3, 4})},
      {"a compressed name", DNSWire().header(1, 0x0100, 1, 0, 0, 0).pointer(12).u16(1).u16(1)},
      {"a label with a byte above ASCII",
       DNSWire().header(1, 0x0100, 1, 0, 0, 0).u8(2).raw({0xC3, 0xA9}).u8(0).u16(1).u16(1)},
      {"a label holding a dot",
       DNSWire().header(1, 0x0100, 1, 0, 0, 0).u8(3).text("a.b").u8(0).u16(1).u16(1)},
      {"a non-OPT additional record",
       DNSWire().header(1, 0x0100, 1, 0, 0, 1).name("a").u16(1).u16(1).u8(0).recordHead(250, 0)},
      {"an OPT not owned by the root",
       DNSWire().header(1, 0x0100, 1, 0, 0, 1).name("a").u16(1).u16(1).name("b").recordHead(41, 0)},
      {"an OPT running past the end",
       DNSWire().header(1, 0x0100, 1, 0, 0, 1).name("a").u16(1).u16(1).u8(0).recordHead(41, 9)},
      {"a question cut short", DNSWire().header(1, 0x0100, 1, 0, 0, 0).name("a.example").u16(1)},
      {"a header cut short", DNSWire().u16(1).u16(0x0100)},
  };
  for (const auto& c : cases) {
    DNSQueryView::NameText text;
    // Only the refusal is checked; what the full reader makes of these messages is not part of
    // this test.
    EXPECT_FALSE(DNSQueryView::read(c.bytes, text).has_value()) << c.label;
  }
}

TEST(DNSQueryViewTest, NamesAtTheLengthLimit) {
  // Labels of 255 bytes in all (each with its length byte) are the most a name may have; one
  // byte more is unreadable for both readers.
  std::string longest;
  // Three labels of 63 bytes and one of 62 give 3 * 64 + 63 = 255, not counting the closing root
  // byte.
  for (int i = 0; i < 4; ++i) {
    longest += std::string(i < 3 ? 63 : 62, static_cast<char>('a' + i)) + (i < 3 ? "." : "");
  }
  DNSQueryView::NameText text;
  ASSERT_TRUE(DNSQueryView::read(queryViewQuery(longest), text).has_value());
  expectSameAsFullReader(queryViewQuery(longest), "255 bytes");
  // The extra letter makes the last label 63 bytes, still a permitted label length, so only the
  // total of 256 can cause the refusal.
  EXPECT_FALSE(DNSQueryView::read(queryViewQuery(longest + "b"), text).has_value());
  EXPECT_FALSE(DNSMessage::parse(queryViewQuery(longest + "b")).has_value());
}

TEST(DNSQueryViewTest, AnAnswerThatDoesNotFitIsNotWritten) {
  DNSQueryView::NameText text;
  const auto bytes = queryViewQuery("blocked.example");
  const auto view = DNSQueryView::read(bytes, text);
  ASSERT_TRUE(view.has_value());
  // The answer needs 33 bytes: 12 for the header, 17 for the name and 4 for type and class.
  // Sixteen would hold the header but not the question, and the result must be 0 rather than a
  // partial length.
  std::array<std::uint8_t, 16> small{};
  EXPECT_EQ(view->writeNXDOMAIN(small), 0u);
  std::array<std::uint8_t, 64> room{};
  EXPECT_EQ(view->writeNXDOMAIN(room), bytes.size());
}

// Queries with random bytes changed: whenever the quick reader takes one, it must agree with the
// full reader; it may only ever decline.
TEST(DNSQueryViewTest, MangledQueriesNeverDisagreeWithTheFullReader) {
  // A fixed seed gives the same sequence on each run, so a failing round number can be reproduced.
  std::mt19937 random(7);
  const platform::Bytes seeds[] = {queryViewQuery("www.blocked.example"),
                                   queryWithOPT("Adult.Example", {0, 10, 0, 2, 7, 7})};
  int taken = 0;
  for (int round = 0; round < 20000; ++round) {
    platform::Bytes bytes = seeds[round % 2];
    // One to three writes, which may hit the same byte or store the value already there, so some
    // rounds leave the query intact.
    const int changes = 1 + static_cast<int>(random() % 3);
    for (int i = 0; i < changes; ++i) {
      bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
    }
    // About one round in four is also cut to a shorter length, possibly to nothing.
    if (random() % 4 == 0) bytes.resize(random() % bytes.size());
    DNSQueryView::NameText text;
    if (DNSQueryView::read(bytes, text)) ++taken;
    expectSameAsFullReader(bytes, "round " + std::to_string(round));
    // Stops at the first disagreement, so the report names one round instead of thousands.
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GT(taken, 1000);  // the quick reader is exercised, not only declining
}

}  // namespace
}  // namespace netext::wire
