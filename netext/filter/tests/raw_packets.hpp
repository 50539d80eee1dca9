#pragma once

// Raw outbound packets as the kernel queue hands them over, for tests of what reads them.

#include <cstdint>
#include <string>

#include "platform/core/bytes.hpp"

namespace netext::filter::testing {

// An IPv4 packet from 10.0.0.1:40000 to 10.0.0.2:443 with the transport header and
// payload.
inline platform::Bytes ipv4(std::uint8_t protocol, platform::Bytes transport) {
  platform::Bytes out{0x45, 0, 0, 0, 0, 0, 0x40, 0, 64, protocol, 0, 0, 10, 0, 0, 1, 10, 0, 0, 2};
  const std::size_t total = out.size() + transport.size();
  out[2] = static_cast<std::uint8_t>(total >> 8);
  out[3] = static_cast<std::uint8_t>(total);
  out.insert(out.end(), transport.begin(), transport.end());
  return out;
}

// A TCP segment from port 40000 to 443 with these flags (0x02 SYN, 0x10 ACK, 0x18 PSH ACK).
inline platform::Bytes tcp(std::uint8_t flags, std::uint32_t sequence, const std::string& payload) {
  platform::Bytes out{0x9C,
                      0x40,
                      0x01,
                      0xBB,
                      static_cast<std::uint8_t>(sequence >> 24),
                      static_cast<std::uint8_t>(sequence >> 16),
                      static_cast<std::uint8_t>(sequence >> 8),
                      static_cast<std::uint8_t>(sequence),
                      0,
                      0,
                      0,
                      0,
                      0x50,
                      flags,
                      0xFF,
                      0xFF,
                      0,
                      0,
                      0,
                      0};
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

// A UDP datagram from port 40000 to 443.
inline platform::Bytes udp(const std::string& payload) {
  const std::size_t length = 8 + payload.size();
  platform::Bytes out{0x9C,
                      0x40,
                      0x01,
                      0xBB,
                      static_cast<std::uint8_t>(length >> 8),
                      static_cast<std::uint8_t>(length),
                      0,
                      0};
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

}  // namespace netext::filter::testing
