#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/bytes.hpp"

namespace netext::wire {

// What the first TLS handshake message of a connection says: the server it names, the
// application protocols it offers, and whether it hides its real name behind encrypted client
// hello. Read from the records as they come; nothing is decrypted.
struct ClientHello {
  // Why the bytes gave no hello. needsMore: the bytes end before the hello does, wait for more.
  enum class ParseIssue : std::uint8_t { notTLS, notClientHello, needsMore, malformed };

  // A record fragment of more than 2^14 + 2048 bytes is refused at once.
  static constexpr std::size_t maxFragmentLength = 18432;
  // A handshake body of more than this many bytes is refused at once.
  static constexpr std::size_t maxHandshakeLength = 65532;
  // The extension type of encrypted_client_hello.
  static constexpr std::uint16_t encryptedClientHelloType = 0xfe0d;

  // The first host_name of the server_name extension that normalises as a host name.
  std::optional<std::string> serverName;
  bool encryptedClientHello = false;
  // Every protocol name of every ALPN extension, in wire order.
  std::vector<std::string> alpn;

  // Reads the hello from the bytes from the start of the connection, reassembling the
  // handshake message from as many records as it spans.
  static std::variant<ClientHello, ParseIssue> parse(platform::ByteView bytes);

  friend bool operator==(const ClientHello&, const ClientHello&) = default;
};

}  // namespace netext::wire
