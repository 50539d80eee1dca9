#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/bytes.hpp"

namespace netext::wire {

// The host a plain HTTP/1.x request is addressed to, read from the start of its head: the
// CONNECT target, the authority of an absolute target, or the Host header.
struct HTTPRequestHost {
  // needsMore: the head may still become a request, wait for more bytes.
  enum class Issue : std::uint8_t { needsMore, notHTTP };

  // At most this many leading bytes are ever examined.
  static constexpr std::size_t maxHead = 8192;
  // The request methods recognised, in this order.
  static constexpr std::array<std::string_view, 9> methods{
      "GET", "HEAD", "POST", "PUT", "DELETE", "CONNECT", "OPTIONS", "TRACE", "PATCH"};

  // Success holds the host in canonical form, or none when the request names none that can be
  // used (no Host header, an IP address, a name that does not normalise).
  static std::variant<std::optional<std::string>, Issue> parse(platform::ByteView bytes);

  // The host of an authority text ("user@host:port"): none for an IPv6 literal, a dotted IPv4
  // address or a name that does not normalise.
  static std::optional<std::string> hostFromAuthority(std::string_view authority);
};

}  // namespace netext::wire
