/*
 * Fills sixteen bytes at random, overwrites the version and variant bits, and writes each byte as
 * two digits, high half first.
 */
#include "agent/media/media_uuid.hpp"

#include <array>
#include <cstdint>

#include "platform/crypto/random.hpp"

namespace MarvaneMedia {

std::string newUuidText() {
  std::array<std::uint8_t, 16> bytes{};
  platform::crypto::fillRandom(bytes);
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // the RFC 4122 variant
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Bytes 4, 6, 8 and 10 start a group, so the groups hold 4, 2, 2, 2 and 6 bytes.
    if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
    text.push_back(kDigits[bytes[i] >> 4]);
    text.push_back(kDigits[bytes[i] & 15]);
  }
  return text;
}

}  // namespace MarvaneMedia
