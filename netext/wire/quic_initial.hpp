#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/core/bytes.hpp"

namespace netext::wire {

// Recognises the first datagram of a QUIC connection (an Initial packet) by its long header
// alone; the packet is never decrypted.
struct QUICInitial {
  // QUIC version 1 (RFC 9000) and version 2 (RFC 9369).
  static constexpr std::uint32_t version1 = 0x00000001;
  static constexpr std::uint32_t version2 = 0x6b3343cf;
  static constexpr std::array<std::uint32_t, 2> versions{version1, version2};
  // A client pads every datagram that carries an Initial packet to at least this size.
  static constexpr std::size_t minimumDatagram = 1200;

  // Whether the datagram starts a QUIC connection of a known version.
  static bool matches(platform::ByteView datagram) noexcept;
};

}  // namespace netext::wire
