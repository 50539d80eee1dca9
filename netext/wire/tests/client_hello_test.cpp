#include "netext/wire/client_hello.hpp"

#include <gtest/gtest.h>

#include "netext/wire/tests/tls_wire.hpp"

namespace netext::wire {
namespace {

using platform::Bytes;
using Issue = ClientHello::ParseIssue;
using namespace wire::testing;

std::optional<Issue> issueOf(const Bytes& bytes) {
  const auto result = ClientHello::parse(bytes);
  if (const auto* issue = std::get_if<Issue>(&result)) return *issue;
  return std::nullopt;
}

ClientHello helloOf(const Bytes& bytes) {
  auto result = ClientHello::parse(bytes);
  if (auto* hello = std::get_if<ClientHello>(&result)) return *hello;
  ADD_FAILURE() << "no hello, issue " << static_cast<int>(std::get<Issue>(result));
  return {};
}

Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// A hello whose body is exactly `bodyLength` bytes, made so by a padding extension.
Bytes bodyOfLength(std::size_t bodyLength) {
  const std::size_t base = clientHelloBody({serverNameExtension("big.example"), {21, {}}}).size();
  return clientHelloBody({serverNameExtension("big.example"), {21, Bytes(bodyLength - base, 0)}});
}

TEST(ClientHelloParse, TypicalHello) {
  const ClientHello hello = helloOf(typicalClientHello("www.example.com"));
  EXPECT_EQ(hello.serverName, "www.example.com");
  EXPECT_FALSE(hello.encryptedClientHello);
  EXPECT_EQ(hello.alpn, (std::vector<std::string>{"h2", "http/1.1"}));
}

TEST(ClientHelloParse, RecordHeaderChecks) {
  const struct {
    Bytes bytes;
    Issue issue;
  } cases[] = {
      {{}, Issue::needsMore},
      {{0x16}, Issue::needsMore},
      {{0x16, 0x02}, Issue::needsMore},
      {{0x16, 0x02, 0x01}, Issue::notTLS},  // the major version is tested after the minor is there
      {{0x16, 0x03}, Issue::needsMore},
      {{0x16, 0x03, 0x01}, Issue::needsMore},
      {{0x16, 0x03, 0x01, 0x00}, Issue::needsMore},
      {{0x16, 0x03, 0x01, 0x00, 0x10}, Issue::needsMore},
      {{0x17, 0x03, 0x01, 0x00, 0x10}, Issue::notTLS},
      {{0x15}, Issue::notTLS},
      {{0x16, 0x04, 0x01, 0x00, 0x00}, Issue::notTLS},
      {{0x16, 0x03, 0x09, 0x00, 0x00}, Issue::needsMore},  // the minor version is not examined
      // A fragment of 18432 bytes may still come; 18433 is refused before it has come.
      {{0x16, 0x03, 0x01, 0x48, 0x00}, Issue::needsMore},
      {{0x16, 0x03, 0x01, 0x48, 0x01}, Issue::malformed},
      {{0x16, 0x03, 0x01, 0xFF, 0xFF}, Issue::malformed},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(issueOf(c.bytes), c.issue) << ::testing::PrintToString(c.bytes);
  }
}

TEST(ClientHelloParse, FragmentLengthBoundary) {
  // One record of 18432 bytes holding the whole hello is read; 18433 is refused.
  const Bytes message = handshake(bodyOfLength(ClientHello::maxFragmentLength - 4));
  ASSERT_EQ(message.size(), 18432u);
  EXPECT_EQ(helloOf(record(message)).serverName, "big.example");

  const Bytes longer = handshake(bodyOfLength(ClientHello::maxFragmentLength - 3));
  EXPECT_EQ(issueOf(record(longer)), Issue::malformed);
}

TEST(ClientHelloParse, HandshakeLengthBoundary) {
  // A body of 65532 bytes spread over records of 16384 is read; 65533 is refused as soon as the
  // handshake header has come.
  const Bytes accepted = records(handshake(bodyOfLength(65532)));
  EXPECT_EQ(helloOf(accepted).serverName, "big.example");

  Bytes header{1};
  putU24(header, 65533);
  EXPECT_EQ(issueOf(record(header)), Issue::malformed);
  EXPECT_EQ(issueOf(records(handshake(bodyOfLength(65533)))), Issue::malformed);
}

TEST(ClientHelloParse, HandshakeSpanningRecords) {
  const Bytes message = handshake(clientHelloBody({serverNameExtension("split.example")}));
  const Bytes first = record(Bytes(message.begin(), message.begin() + 3));
  const Bytes rest = record(Bytes(message.begin() + 3, message.end()));
  EXPECT_EQ(issueOf(first), Issue::needsMore);
  EXPECT_EQ(helloOf(concat({first, rest})).serverName, "split.example");

  // Byte by byte: one record per byte.
  EXPECT_EQ(helloOf(records(message, 1)).serverName, "split.example");

  // Empty records in between do no harm; a record of another type in between is not TLS.
  EXPECT_EQ(helloOf(concat({first, record({}), rest})).serverName, "split.example");
  EXPECT_EQ(issueOf(concat({first, record({1, 2}, 23), rest})), Issue::notTLS);
}

TEST(ClientHelloParse, EveryPrefixNeedsMore) {
  const Bytes whole = typicalClientHello("prefix.example");
  for (std::size_t n = 0; n < whole.size(); ++n) {
    ASSERT_EQ(issueOf(Bytes(whole.begin(), whole.begin() + static_cast<long>(n))), Issue::needsMore)
        << n;
  }
  // Bytes after the hello (the next record, or anything) are not read.
  EXPECT_EQ(helloOf(concat({whole, {0x17, 0x03, 0x03, 0xFF}})).serverName, "prefix.example");
}

TEST(ClientHelloParse, NotAClientHello) {
  EXPECT_EQ(issueOf(record(handshake(clientHelloBody({}), 2))), Issue::notClientHello);
  // Decided as soon as four handshake bytes are there.
  EXPECT_EQ(issueOf(record({2, 0, 0, 200})), Issue::notClientHello);
}

TEST(ClientHelloParse, MalformedBodies) {
  const Bytes good = clientHelloBody({serverNameExtension("a.example")});
  const auto cut = [&](std::size_t n) {
    return Bytes(good.begin(), good.begin() + static_cast<long>(n));
  };
  Bytes badExtensionLength = clientHelloBody({{99, {1, 2, 3}}});
  badExtensionLength[badExtensionLength.size() - 4] = 9;  // the data length claims 9 bytes
  const struct {
    const char* what;
    Bytes body;
  } cases[] = {
      {"shorter than version and random", cut(20)},
      {"session id cut", cut(40)},
      {"cipher suites cut", cut(70)},
      {"extension block length beyond the body", concat({cut(good.size() - 3)})},
      {"extension data cut", badExtensionLength},
      {"server name list longer than its extension", clientHelloBody({{0, {0, 9, 0, 0, 1, 'a'}}})},
      {"server name entry cut", clientHelloBody({{0, {0, 4, 0, 0, 5, 'a'}}})},
      {"alpn list longer than its extension", clientHelloBody({{16, {0, 4, 2, 'h'}}})},
      {"alpn entry cut", clientHelloBody({{16, {0, 2, 5, 'h'}}})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(issueOf(record(handshake(c.body))), Issue::malformed) << c.what;
  }
  // An extension block holding one byte too few for a type and length.
  Bytes halfExtension = clientHelloBody({}, false);
  putU16(halfExtension, 3);
  halfExtension.insert(halfExtension.end(), {0, 0, 0});
  EXPECT_EQ(issueOf(record(handshake(halfExtension))), Issue::malformed);
}

TEST(ClientHelloParse, HelloWithoutExtensions) {
  const ClientHello hello = helloOf(record(handshake(clientHelloBody({}, false))));
  EXPECT_EQ(hello, ClientHello{});
  // Body bytes after the extension block are ignored.
  Bytes trailing = clientHelloBody({serverNameExtension("t.example")});
  trailing.insert(trailing.end(), {1, 2, 3});
  EXPECT_EQ(helloOf(record(handshake(trailing))).serverName, "t.example");
}

TEST(ClientHelloParse, ServerNameChoice) {
  const struct {
    const char* what;
    std::vector<std::pair<std::uint8_t, std::string>> entries;
    std::optional<std::string> name;
  } cases[] = {
      {"invalid then valid", {{0, "bad name!"}, {0, "WWW.Example.COM."}}, "www.example.com"},
      {"first valid wins", {{0, "one.example"}, {0, "two.example"}}, "one.example"},
      {"other name types skipped", {{1, "other.example"}, {0, "host.example"}}, "host.example"},
      {"none normalises", {{0, ""}, {0, "a..b"}}, std::nullopt},
      {"invalid UTF-8", {{0, "caf\xC3"}}, std::nullopt},
      {"empty list", {}, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto body = clientHelloBody({serverNameExtension(c.entries)});
    EXPECT_EQ(helloOf(record(handshake(body))).serverName, c.name) << c.what;
  }
  // A second server_name extension is looked at only while no name has been found.
  const auto twice = clientHelloBody({serverNameExtension({{0, "bad name!"}}),
                                      serverNameExtension("second.example"),
                                      serverNameExtension("third.example")});
  EXPECT_EQ(helloOf(record(handshake(twice))).serverName, "second.example");
}

TEST(ClientHelloParse, EncryptedClientHelloAndALPN) {
  const auto body = clientHelloBody({serverNameExtension("cloudflare-ech.com"),
                                     alpnExtension({"h2"}),
                                     {0xfe0d, {1, 2, 3}},
                                     alpnExtension({"http/1.1", "", "x\xFFy"})});
  const ClientHello hello = helloOf(record(handshake(body)));
  EXPECT_TRUE(hello.encryptedClientHello);
  EXPECT_EQ(hello.serverName, "cloudflare-ech.com");
  EXPECT_EQ(hello.alpn, (std::vector<std::string>{"h2", "http/1.1", "", "x\xEF\xBF\xBDy"}));

  const auto near = clientHelloBody({{0xfe0c, {}}, {0xfe0e, {}}});
  EXPECT_FALSE(helloOf(record(handshake(near))).encryptedClientHello);
}

}  // namespace
}  // namespace netext::wire
