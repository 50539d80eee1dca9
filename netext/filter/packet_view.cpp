/*
 * Parses one raw IP packet into its flow key, TCP flags and sequence number, and payload range.
 * The version nibble picks the IPv4 or IPv6 branch, which checks lengths, copies the addresses and
 * cuts out the transport segment; readTransport then fills in the rest. The u16 and u32 helpers
 * check no bounds, so each length test has to come before the reads it covers.
 */
#include "netext/filter/packet_view.hpp"

#include <algorithm>

namespace netext::filter {
namespace {

// Network byte order, high byte first: 0x01 0xBB gives 443.
std::uint16_t u16(platform::ByteView bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}

std::uint32_t u32(platform::ByteView bytes, std::size_t at) {
  return static_cast<std::uint32_t>(u16(bytes, at)) << 16 | u16(bytes, at + 2);
}

// The transport header and payload of `segment` (what follows the IP header) into `out`.
bool readTransport(platform::ByteView segment, PacketView& out) {
  if (out.key.protocol == PacketView::udp) {
    if (segment.size() < 8) return false;
    // The UDP length counts its own 8-byte header, so 8 means an empty payload; bytes of the
    // segment beyond it are left out.
    const std::size_t length = u16(segment, 4);
    if (length < 8 || length > segment.size()) return false;
    out.key.sourcePort = u16(segment, 0);
    out.key.destinationPort = u16(segment, 2);
    out.payload = segment.subspan(8, length - 8);
    return true;
  }
  if (segment.size() < 20) return false;
  // The upper four bits count 32-bit words: 0x80 gives 8 words, a 32-byte header with 12 bytes of
  // options.
  const std::size_t header = static_cast<std::size_t>(segment[12] >> 4) * 4;
  if (header < 20 || header > segment.size()) return false;
  out.key.sourcePort = u16(segment, 0);
  out.key.destinationPort = u16(segment, 2);
  out.sequence = u32(segment, 4);
  const std::uint8_t flags = segment[13];
  out.fin = (flags & 0x01) != 0;
  out.syn = (flags & 0x02) != 0;
  out.rst = (flags & 0x04) != 0;
  out.ack = (flags & 0x10) != 0;
  out.payload = segment.subspan(header);
  return true;
}

}  // namespace

std::optional<PacketView> PacketView::read(platform::ByteView packet) noexcept {
  if (packet.empty()) return std::nullopt;
  PacketView out;
  platform::ByteView segment;
  const int version = packet[0] >> 4;
  if (version == 4) {
    if (packet.size() < 20) return std::nullopt;
    const std::size_t header = static_cast<std::size_t>(packet[0] & 0x0F) * 4;
    const std::size_t total = u16(packet, 2);
    // A fragment (more to come, or an offset) is not a whole packet.
    if ((u16(packet, 6) & 0x3FFF) != 0) return std::nullopt;
    // Bytes after the total length, such as link padding, are tolerated but never reach the
    // segment.
    if (header < 20 || total < header || total > packet.size()) return std::nullopt;
    out.key.protocol = packet[9];
    std::copy_n(packet.begin() + 12, 4, out.key.source.begin());
    std::copy_n(packet.begin() + 16, 4, out.key.destination.begin());
    segment = packet.subspan(header, total - header);
  } else if (version == 6) {
    if (packet.size() < 40) return std::nullopt;
    const std::size_t length = u16(packet, 4);
    // Unlike the IPv4 total, this length leaves out the fixed 40-byte header.
    if (40 + length > packet.size()) return std::nullopt;
    out.key.v6 = true;
    out.key.protocol = packet[6];
    std::copy_n(packet.begin() + 8, 16, out.key.source.begin());
    std::copy_n(packet.begin() + 24, 16, out.key.destination.begin());
    segment = packet.subspan(40, length);
  } else {
    return std::nullopt;
  }
  // Must precede readTransport, which reads everything that is not UDP as TCP. An IPv6 extension
  // header ends here too, as its number stands in the protocol field.
  if (out.key.protocol != tcp && out.key.protocol != udp) return std::nullopt;
  if (!readTransport(segment, out)) return std::nullopt;
  return out;
}

}  // namespace netext::filter
