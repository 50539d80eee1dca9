#pragma once

#include <optional>

#include "platform/core/bytes.hpp"

namespace netext::wire {

// DNS over TCP (RFC 1035 4.2.2): every message goes with a two-byte big-endian length before it.
struct DNSFraming {
  // The bytes of the first frame's message when the buffer holds a whole frame; none while it
  // does not. The view points into `buffer`.
  static std::optional<platform::ByteView> firstFrame(platform::ByteView buffer) noexcept;

  // Cuts the first whole frame out of the buffer: its message bytes, removed from the buffer
  // together with their length prefix. None, with the buffer untouched, until a whole frame is
  // present.
  static std::optional<platform::Bytes> take(platform::Bytes& buffer);

  // The length prefix followed by the message; none for a message of more than 65535 bytes.
  static std::optional<platform::Bytes> frame(platform::ByteView message);
};

}  // namespace netext::wire
