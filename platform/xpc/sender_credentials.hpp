#pragma once

// Who wrote the bytes read from a Unix-domain stream socket. With
// SO_PASSCRED set the kernel attaches the writing process's credentials to
// every write, and one receive never mixes the bytes of two writers, so
// each receive comes with exactly one writer: the process that really sent
// those bytes, whoever made the connection.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>

namespace platform::xpc {

// The writer of received bytes as the kernel reports it. A pid of 0 means
// the kernel attached nothing (the bytes were queued before the receiver
// asked for credentials) or the writer lives in another pid namespace.
struct SenderCredentials {
  pid_t pid = 0;
  uid_t uid = 0;
  gid_t gid = 0;

  bool operator==(const SenderCredentials&) const = default;
};

// Asks for the writer's credentials with every receive on `socket`. On a
// listening socket the connections it accepts inherit the setting from the
// moment they are made, so bytes a client writes before its connection is
// accepted carry their writer too. False when the kernel refused.
bool passSenderCredentials(int socket);

struct Received {
  std::size_t size = 0;
  SenderCredentials sender;
};

enum class ReceiveEnd {
  wouldBlock,  // nothing to read yet
  closed,      // the peer closed its end
  failed,      // an error, or the peer passed descriptors, which this protocol never does
};

using ReceiveOutcome = std::variant<Received, ReceiveEnd>;

// One receive of at most buffer.size() bytes from a non-blocking socket,
// with the credentials of the bytes' writer.
ReceiveOutcome receiveWithSender(int socket, std::span<std::uint8_t> buffer);

// How many bytes wait unread in the socket's receive queue; nothing when
// the kernel does not say.
std::optional<std::size_t> queuedBytes(int socket);

}  // namespace platform::xpc
