/*
 * Checks both directions of a family check: the DNS query and HTTP request it sends, and how it
 * reads what comes back. Expected queries are built byte by byte with the wire helper, while
 * responses are built as messages, encoded and fed to the reader. A reading is an answer with a
 * TTL; no reading means the route gave nothing usable, which differs from a clean answer.
 * Endpoints and block addresses come from default settings, so the table of answers also depends
 * on those defaults.
 */
#include "netext/family/family_check.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "netext/wire/dns_message.hpp"
#include "netext/wire/tests/dns_wire.hpp"

namespace netext::family {
namespace {

using platform::Bytes;
using platform::settings::FamilySettings;
using Reading = FamilyCheck::Reading;
using Resolver = FamilyResolver;
using wire::testing::DNSWire;

constexpr std::uint16_t kA = 1;
constexpr std::uint16_t kCNAME = 5;
constexpr std::uint16_t kAAAA = 28;
constexpr std::uint16_t kTXT = 16;

wire::DNSMessage::Record record(std::uint16_t type, std::uint32_t ttl, Bytes data) {
  // The 1 is the Internet class. The record bears the question's name whatever its type, so the
  // cases differ just in type, TTL and data.
  return {"site.example", type, 1, ttl, std::move(data)};
}

// A response to the check's query with the given code and answer records.
Bytes response(std::uint16_t rcode, std::vector<wire::DNSMessage::Record> answers) {
  wire::DNSMessage message;
  // 0x8180 marks a response with recursion desired and available; the code goes into the low four
  // bits, so 3 (no such name) gives 0x8183.
  message.flags = static_cast<std::uint16_t>(0x8180 | rcode);
  message.questions.push_back({"site.example", kA, 1});
  message.answers = std::move(answers);
  return message.encoded();
}

TEST(FamilyCheck, QueryIsOneAQuestionWithRecursionDesired) {
  // The header has id 0, the recursion-desired flag 0x0100 and one question; the two 1s after the
  // name are type A and the Internet class. The capitals in the name must reach the wire
  // unchanged.
  const Bytes expected =
      DNSWire().header(0, 0x0100, 1, 0, 0, 0).name("Www.Site.example").u16(1).u16(1).bytes();
  EXPECT_EQ(FamilyCheck::query("Www.Site.example"), expected);
}

TEST(FamilyCheck, RequestPostsTheQuery) {
  const FamilySettings settings;
  const auto request = FamilyCheck::request(Resolver::marvaneServer, "site.example",
                                            "0123456789abcdefABCDEF", settings);
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.url, settings.marvaneServer);
  EXPECT_EQ(request.body, FamilyCheck::query("site.example"));
  // The id is 22 characters from the permitted set, so it passes the validity test and is sent to
  // the classify endpoint.
  EXPECT_EQ(request.headers,
            (platform::http::Headers{{"accept", "application/dns-message"},
                                     {"content-type", "application/dns-message"},
                                     {"X-Marvane-Family-Id", "0123456789abcdefABCDEF"}}));
  const auto doh = FamilyCheck::request(Resolver::adGuardFamily, "site.example",
                                        "0123456789abcdefABCDEF", settings);
  EXPECT_EQ(doh.url, settings.adGuardFamily);
  // Just accept and content-type remain: the same valid id is dropped for a DoH route.
  EXPECT_EQ(doh.headers.size(), 2u);
}

// One row of the table: a body read as the given route's answer, with nullopt where no reading may
// come out.
struct ReadCase {
  const char* what;
  Resolver resolver;
  Bytes body;
  std::optional<Reading> expected;
};

TEST(FamilyCheck, ReadsAnswers) {
  const FamilySettings settings;
  const Bytes zero16(16, 0);
  // CNAME data is a name in wire form, not an address, so it must not be taken for a block signal.
  const Bytes cname = DNSWire().name("cdn.example").bytes();
  // With several records the smallest TTL counts, even from a record that is not an address: 120
  // and 600 give 120. Without records the answer is clean for 300 s, but only for codes 0 and 3;
  // codes 2 and 5 give no reading unless a blocked address is present. TTLs come out unclamped, as
  // the 0 of the OpenDNS block page shows. The OpenDNS rows sit just outside the 104 to 110 range
  // on both sides.
  const std::vector<ReadCase> cases = {
      {"cloudflare CNAME then A 0.0.0.0: adult with the smaller TTL", Resolver::cloudflareByName,
       response(0, {record(kCNAME, 120, cname), record(kA, 600, {0, 0, 0, 0})}),
       Reading{FamilyAnswer::adult, 120}},
      {"cloudflare AAAA ::", Resolver::cloudflareByAddress,
       response(0, {record(kAAAA, 60, zero16)}), Reading{FamilyAnswer::adult, 60}},
      {"cloudflare ordinary address", Resolver::cloudflareByName,
       response(0, {record(kA, 3600, {93, 184, 216, 34})}), Reading{FamilyAnswer::clean, 3600}},
      {"a zero TXT record is not an address", Resolver::cloudflareByName,
       response(0, {record(kTXT, 30, {0, 0, 0, 0})}), Reading{FamilyAnswer::clean, 30}},
      {"a later blocked address counts", Resolver::cloudflareByName,
       response(0, {record(kA, 500, {1, 2, 3, 4}), record(kA, 400, {0, 0, 0, 0})}),
       Reading{FamilyAnswer::adult, 400}},
      {"OpenDNS block page", Resolver::openDNSFamilyShield,
       response(0, {record(kA, 0, {146, 112, 61, 106})}), Reading{FamilyAnswer::adult, 0}},
      {"OpenDNS prefix, last byte 103", Resolver::openDNSFamilyShield,
       response(0, {record(kA, 50, {146, 112, 61, 103})}), Reading{FamilyAnswer::clean, 50}},
      {"OpenDNS prefix, last byte 111", Resolver::openDNSFamilyShield,
       response(0, {record(kA, 50, {146, 112, 61, 111})}), Reading{FamilyAnswer::clean, 50}},
      {"AdGuard block page", Resolver::adGuardFamily,
       response(0, {record(kA, 10, {94, 140, 14, 35})}), Reading{FamilyAnswer::adult, 10}},
      {"AdGuard address one byte off", Resolver::adGuardFamily,
       response(0, {record(kA, 10, {94, 140, 15, 35})}), Reading{FamilyAnswer::clean, 10}},
      {"classify A 0.0.0.0", Resolver::marvaneServer, response(0, {record(kA, 900, {0, 0, 0, 0})}),
       Reading{FamilyAnswer::adult, 900}},
      {"classify empty record", Resolver::marvaneServer, response(0, {record(kA, 900, {})}),
       Reading{FamilyAnswer::clean, 900}},
      {"no such name, no records", Resolver::cloudflareByName, response(3, {}),
       Reading{FamilyAnswer::clean, 300}},
      {"no error, no records", Resolver::adGuardFamily, response(0, {}),
       Reading{FamilyAnswer::clean, 300}},
      {"server failure", Resolver::cloudflareByName, response(2, {}), std::nullopt},
      {"refused", Resolver::openDNSFamilyShield, response(5, {}), std::nullopt},
      {"a blocked address wins over a failure code", Resolver::cloudflareByName,
       response(2, {record(kA, 70, {0, 0, 0, 0})}), Reading{FamilyAnswer::adult, 70}},
      {"not a DNS message", Resolver::cloudflareByName, platform::toBytes("<html>blocked</html>"),
       std::nullopt},
      {"empty body", Resolver::cloudflareByName, {}, std::nullopt},
      {"header cut short", Resolver::cloudflareByName, {0, 0, 0x81, 0x80, 0, 1}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FamilyCheck::read(platform::ByteView(c.body), c.resolver, settings), c.expected)
        << c.what;
  }
}

TEST(FamilyCheck, ReadsOnlyAWholeOKResponse) {
  const FamilySettings settings;
  // This body reads as adult by itself, so where a case below gives nothing, the cause is the
  // status or the error and not the DNS message.
  const Bytes adult = response(0, {record(kA, 600, {0, 0, 0, 0})});
  using platform::http::Error;
  using platform::http::ErrorKind;
  using platform::http::Response;
  using platform::http::Result;
  const auto read = [&](const Result& result) {
    return FamilyCheck::read(result, Resolver::cloudflareByName, settings);
  };
  EXPECT_EQ(read(Result(Response{200, {}, adult, ""})), (Reading{FamilyAnswer::adult, 600}));
  // Another success code is refused too: the status must be exactly 200.
  EXPECT_EQ(read(Result(Response{201, {}, adult, ""})), std::nullopt);
  EXPECT_EQ(read(Result(Response{403, {}, adult, ""})), std::nullopt);
  // An empty body is no reading even with status 200; it must not pass for a clean answer.
  EXPECT_EQ(read(Result(Response{200, {}, {}, ""})), std::nullopt);
  // A transport error has no response to read, so it ends the same way as a bad status.
  EXPECT_EQ(read(Result(Error{ErrorKind::timedOut, "slow", std::nullopt})), std::nullopt);
}

}  // namespace
}  // namespace netext::family
