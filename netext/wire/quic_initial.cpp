#include "netext/wire/quic_initial.hpp"

namespace netext::wire {

bool QUICInitial::matches(platform::ByteView datagram) noexcept {
  if (datagram.size() < minimumDatagram) return false;
  const std::uint8_t first = datagram[0];
  if (first < 0xC0) return false;  // not a long header with the fixed bit
  const std::uint32_t version = (std::uint32_t{datagram[1]} << 24) |
                                (std::uint32_t{datagram[2]} << 16) |
                                (std::uint32_t{datagram[3]} << 8) | std::uint32_t{datagram[4]};
  const unsigned packetType = (first >> 4) & 3u;
  // The Initial packet type is 0 in version 1 and 1 in version 2.
  if (version == version1) return packetType == 0;
  if (version == version2) return packetType == 1;
  return false;
}

}  // namespace netext::wire
