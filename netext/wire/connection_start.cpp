/*
 * Sorts the start of a connection into TLS, HTTP, DNS or other by port and first byte, then lets
 * the matching parser decide. It keeps no state between calls, so each call parses from the first
 * byte again.
 */
#include "netext/wire/connection_start.hpp"

#include "netext/wire/dns_framing.hpp"
#include "netext/wire/http_head.hpp"

namespace netext::wire {
namespace {

using Reading = ConnectionStart::Reading;
using Waiting = ConnectionStart::Waiting;
using Outcome = std::variant<Reading, Waiting>;

constexpr std::uint8_t kTLSHandshake = 0x16;

Outcome readTLS(platform::ByteView bytes) {
  auto hello = ClientHello::parse(bytes);
  if (auto* read = std::get_if<ClientHello>(&hello)) return Reading::tls(std::move(*read));
  // Only needsMore can change with further bytes; every other issue is final and becomes other.
  if (std::get<ClientHello::ParseIssue>(hello) == ClientHello::ParseIssue::needsMore) {
    return Waiting::needsMore;
  }
  return Reading::other();
}

Outcome readHTTP(platform::ByteView bytes) {
  auto head = HTTPRequestHost::parse(bytes);
  if (auto* host = std::get_if<std::optional<std::string>>(&head)) {
    return Reading::http(std::move(*host));
  }
  if (std::get<HTTPRequestHost::Issue>(head) == HTTPRequestHost::Issue::needsMore) {
    return Waiting::needsMore;
  }
  return Reading::other();
}

}  // namespace

std::variant<ConnectionStart::Reading, ConnectionStart::Waiting> ConnectionStart::read(
    platform::ByteView bytes, long port) {
  if (bytes.empty()) return Waiting::needsMore;
  // DNS over TCP is told by its port alone: the first byte of a length prefix can be anything.
  if (port == dnsPort) {
    const auto frame = DNSFraming::firstFrame(bytes);
    if (!frame) return Waiting::needsMore;
    // A whole frame settles the reading, even when its content does not parse and the message is
    // none.
    return Reading::dns(DNSMessage::parse(*frame));
  }
  const std::uint8_t first = bytes[0];
  if (first == kTLSHandshake) return readTLS(bytes);
  // An uppercase letter is enough to try HTTP; the parser may still answer other.
  if (first >= 'A' && first <= 'Z') return readHTTP(bytes);
  return Reading::other();
}

}  // namespace netext::wire
