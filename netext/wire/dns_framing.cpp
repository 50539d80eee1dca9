/*
 * Splits and builds length-prefixed DNS messages; take relies on firstFrame to find the frame,
 * then copies it out.
 */
#include "netext/wire/dns_framing.hpp"

#include <cstdint>

namespace netext::wire {

std::optional<platform::ByteView> DNSFraming::firstFrame(platform::ByteView buffer) noexcept {
  if (buffer.size() < 2) return std::nullopt;
  const std::size_t length = (std::size_t{buffer[0]} << 8) | buffer[1];
  // For a prefix of 00 1D the message is 29 bytes, so 31 must be present.
  if (buffer.size() - 2 < length) return std::nullopt;
  return buffer.subspan(2, length);
}

std::optional<platform::Bytes> DNSFraming::take(platform::Bytes& buffer) {
  const auto message = firstFrame(buffer);
  if (!message) return std::nullopt;
  platform::Bytes out(message->begin(), message->end());
  // The copy comes first because message views the buffer that erase shifts; bytes of later frames
  // move to the front.
  buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(2 + out.size()));
  return out;
}

std::optional<platform::Bytes> DNSFraming::frame(platform::ByteView message) {
  if (message.size() > 0xFFFF) return std::nullopt;
  platform::Bytes out;
  out.reserve(message.size() + 2);
  out.push_back(static_cast<std::uint8_t>(message.size() >> 8));
  out.push_back(static_cast<std::uint8_t>(message.size()));
  out.insert(out.end(), message.begin(), message.end());
  return out;
}

}  // namespace netext::wire
