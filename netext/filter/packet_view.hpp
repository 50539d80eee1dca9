#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>

#include "platform/core/bytes.hpp"

namespace netext::filter {

// Which connection a packet belongs to, as the kernel's connection tracking keys it: the
// transport, and both ends as seen from the sending side. IPv4 addresses fill the first 4 bytes.
struct FlowKey {
  std::uint8_t protocol = 0;
  bool v6 = false;
  std::array<std::uint8_t, 16> source{};
  std::array<std::uint8_t, 16> destination{};
  std::uint16_t sourcePort = 0;
  std::uint16_t destinationPort = 0;

  friend auto operator<=>(const FlowKey&, const FlowKey&) = default;
  friend bool operator==(const FlowKey&, const FlowKey&) = default;
};

// What the source needs of one outbound IP packet: its connection, the TCP flags and sequence
// number, and where its payload lies. Read without copying; the view borrows the packet.
struct PacketView {
  static constexpr std::uint8_t tcp = 6;
  static constexpr std::uint8_t udp = 17;

  FlowKey key;
  bool syn = false;
  bool ack = false;
  bool fin = false;
  bool rst = false;
  std::uint32_t sequence = 0;
  platform::ByteView payload;

  // None for anything but a whole TCP or UDP packet over IPv4 or IPv6 with no extension
  // headers: fragments, other transports, truncated or inconsistent headers. The kernel copies
  // packets whole to the queue, so such a packet is simply let through.
  static std::optional<PacketView> read(platform::ByteView packet) noexcept;
};

}  // namespace netext::filter
