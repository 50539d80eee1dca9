#include "netext/wire/connection_start.hpp"

#include <gtest/gtest.h>

#include "netext/wire/dns_framing.hpp"
#include "netext/wire/quic_initial.hpp"
#include "netext/wire/tests/dns_wire.hpp"
#include "netext/wire/tests/tls_wire.hpp"

namespace netext::wire {
namespace {

using platform::Bytes;
using Reading = ConnectionStart::Reading;
using Waiting = ConnectionStart::Waiting;
using Outcome = std::variant<Reading, Waiting>;

Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

Outcome needsMore() { return Waiting::needsMore; }

TEST(ConnectionStartRead, EmptyBufferWaitsWhateverThePort) {
  for (const long port : {0L, 53L, 80L, 443L}) {
    EXPECT_EQ(ConnectionStart::read({}, port), needsMore()) << port;
  }
}

TEST(ConnectionStartRead, Dispatch) {
  const Bytes hello = testing::typicalClientHello("Www.Example.com");
  ClientHello expected;
  expected.serverName = "www.example.com";
  expected.alpn = {"h2", "http/1.1"};
  const Bytes head = bytesOf("GET / HTTP/1.1\r\nHost: site.example\r\n\r\n");
  const auto expect = [](const char* what, const Bytes& bytes, long port, const Outcome& outcome) {
    EXPECT_EQ(ConnectionStart::read(bytes, port), outcome) << what;
  };
  expect("TLS hello", hello, 443, Reading::tls(expected));
  expect("TLS hello on another port", hello, 8443, Reading::tls(expected));
  expect("part of a hello", Bytes(hello.begin(), hello.begin() + 100), 443, needsMore());
  expect("not TLS after 0x16", {0x16, 0x02, 0x01}, 443, Reading::other());
  expect("a server hello", testing::record(testing::handshake({0}, 2)), 443, Reading::other());
  expect("malformed hello", {0x16, 0x03, 0x01, 0x48, 0x01}, 443, Reading::other());
  expect("HTTP request", head, 80, Reading::http("site.example"));
  expect("HTTP without host", bytesOf("GET / HTTP/1.1\r\n\r\n"), 80, Reading(Reading::Http{}));
  expect("start of a method", bytesOf("PO"), 80, needsMore());
  expect("capitals that are no method", bytesOf("SSH-2.0"), 22, Reading::other());
  expect("lower case", bytesOf("get / HTTP/1.1\r\n\r\n"), 80, Reading::other());
  expect("other first byte", {0x00, 0x01}, 443, Reading::other());
}

TEST(ConnectionStartRead, PortFiftyThreeReadsTheFirstFrame) {
  testing::DNSWire query;
  query.header(0x0101, 0x0100, 1, 0, 0, 0).name("dns.example").u16(1).u16(1);
  const auto framed = *DNSFraming::frame(query.bytes());
  const auto message = DNSMessage::parse(query.bytes());
  ASSERT_TRUE(message);

  Bytes twoFrames = framed;
  twoFrames.insert(twoFrames.end(), {0x00, 0x05, 1});  // the start of a second frame is not read
  const Bytes hello = testing::typicalClientHello("x.example");
  const auto expect = [](const char* what, const Bytes& bytes, const Outcome& outcome) {
    EXPECT_EQ(ConnectionStart::read(bytes, 53), outcome) << what;
  };
  expect("one byte", {0x00}, needsMore());
  expect("frame not complete", Bytes(framed.begin(), framed.end() - 1), needsMore());
  expect("frame", framed, Reading::dns(message));
  expect("frame and more", twoFrames, Reading::dns(message));
  expect("frame that is no DNS message", {0x00, 0x03, 1, 2, 3}, Reading::dns(std::nullopt));
  expect("empty frame", {0x00, 0x00}, Reading::dns(std::nullopt));
  // The first byte is not looked at on port 53: a hello's record header announces 0x1603
  // bytes, more than are here.
  expect("TLS hello", hello, needsMore());
  expect("HTTP", bytesOf("GET / HTTP/1.1\r\n\r\n"), needsMore());
  // Once 0x1603 + 2 bytes are there, the hello's bytes are read as a frame.
  Bytes longHello = hello;
  longHello.resize(0x1603 + 2, 0);
  const auto outcome = ConnectionStart::read(longHello, 53);
  const auto* reading = std::get_if<Reading>(&outcome);
  ASSERT_NE(reading, nullptr);
  EXPECT_TRUE(reading->is<Reading::Dns>());
}

TEST(ConnectionStartRead, SameBytesSameResult) {
  const Bytes hello = testing::typicalClientHello("again.example");
  EXPECT_EQ(ConnectionStart::read(hello, 443), ConnectionStart::read(hello, 443));
  const auto outcome = ConnectionStart::read(hello, 443);
  const auto* reading = std::get_if<Reading>(&outcome);
  ASSERT_NE(reading, nullptr);
  ASSERT_TRUE(reading->is<Reading::Tls>());
  EXPECT_EQ(reading->as<Reading::Tls>()->hello.serverName, "again.example");
  EXPECT_EQ(reading->as<Reading::Http>(), nullptr);
}

// A datagram of `size` bytes starting with the given bytes.
Bytes datagram(std::size_t size, std::initializer_list<std::uint8_t> start) {
  Bytes out(start);
  out.resize(size, 0x5A);
  return out;
}

TEST(QUICInitialMatches, HeaderTable) {
  const struct {
    const char* what;
    Bytes datagram;
    bool matches;
  } cases[] = {
      {"1199 bytes", datagram(1199, {0xC0, 0, 0, 0, 1}), false},
      {"1200 bytes, version 1", datagram(1200, {0xC0, 0, 0, 0, 1}), true},
      {"large, version 1", datagram(1500, {0xC3, 0, 0, 0, 1}), true},
      {"version 1, 0-RTT", datagram(1200, {0xD0, 0, 0, 0, 1}), false},
      {"version 1, handshake", datagram(1200, {0xE0, 0, 0, 0, 1}), false},
      {"version 1, retry", datagram(1200, {0xF0, 0, 0, 0, 1}), false},
      {"version 2, initial", datagram(1200, {0xD0, 0x6b, 0x33, 0x43, 0xcf}), true},
      {"version 2, type 0", datagram(1200, {0xC0, 0x6b, 0x33, 0x43, 0xcf}), false},
      {"version 2, 1199 bytes", datagram(1199, {0xD0, 0x6b, 0x33, 0x43, 0xcf}), false},
      {"no fixed bit", datagram(1200, {0x80, 0, 0, 0, 1}), false},
      {"short header", datagram(1200, {0x40, 0, 0, 0, 1}), false},
      {"version negotiation", datagram(1200, {0xC0, 0, 0, 0, 0}), false},
      {"draft version", datagram(1200, {0xC0, 0xff, 0, 0, 29}), false},
      {"empty", {}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(QUICInitial::matches(c.datagram), c.matches) << c.what;
}

}  // namespace
}  // namespace netext::wire
