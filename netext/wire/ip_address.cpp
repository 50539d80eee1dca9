/*
 * Converts IP addresses between raw bytes, text and the shared 16-byte form, sorts public from
 * non-public ones and hashes them. raw() and parse() bring IPv4 input into the mapped form through
 * v4(). After that only the first 12 bytes tell the families apart, so isPublic() and
 * description() ask isIPv4() before choosing which bytes to read.
 */
#include "netext/wire/ip_address.hpp"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>

namespace netext::wire {
namespace {

constexpr std::array<std::uint8_t, 12> kMappedPrefix = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};

// inet_pton wants a terminated string; the longest IPv6 text form (with an embedded IPv4
// part) is 45 characters, so anything longer, or holding a NUL byte, is no address.
bool terminatedCopy(std::string_view text, std::array<char, 64>& buffer) noexcept {
  // The ">=" keeps one byte free for the terminator. A NUL inside would make inet_pton stop early
  // and accept only the front of the text.
  if (text.size() >= buffer.size() || text.find('\0') != std::string_view::npos) return false;
  std::memcpy(buffer.data(), text.data(), text.size());
  buffer[text.size()] = '\0';
  return true;
}

void appendHexGroup(std::string& out, unsigned group) {
  constexpr char kDigits[] = "0123456789abcdef";
  bool started = false;
  for (int shift = 12; shift >= 0; shift -= 4) {
    const unsigned digit = (group >> shift) & 0xf;
    // Leading zeros are skipped, but the last digit is always written: 0x0db8 gives "db8" and 0
    // gives "0".
    if (digit != 0 || started || shift == 0) {
      out.push_back(kDigits[digit]);
      started = true;
    }
  }
}

}  // namespace

std::optional<IPAddress> IPAddress::raw(std::span<const std::uint8_t> bytes) noexcept {
  if (bytes.size() == 4) return v4(bytes[0], bytes[1], bytes[2], bytes[3]);
  if (bytes.size() != 16) return std::nullopt;
  IPAddress address;
  std::copy(bytes.begin(), bytes.end(), address.bytes.begin());
  return address;
}

std::optional<IPAddress> IPAddress::parse(std::string_view text) noexcept {
  if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
    text = text.substr(1, text.size() - 2);
  }
  std::array<char, 64> buffer{};
  if (!terminatedCopy(text, buffer)) return std::nullopt;
  std::array<std::uint8_t, 4> v4bytes{};
  if (inet_pton(AF_INET, buffer.data(), v4bytes.data()) == 1) {
    return v4(v4bytes[0], v4bytes[1], v4bytes[2], v4bytes[3]);
  }
  IPAddress address;
  if (inet_pton(AF_INET6, buffer.data(), address.bytes.data()) == 1) return address;
  return std::nullopt;
}

bool IPAddress::isIPv4() const noexcept {
  return std::equal(kMappedPrefix.begin(), kMappedPrefix.end(), bytes.begin());
}

bool IPAddress::isPublic() const noexcept {
  if (isIPv4()) {
    const std::uint8_t a = bytes[12];
    const std::uint8_t b = bytes[13];
    switch (a) {
      case 0:
      case 10:
      case 127:
        return false;
      case 100:
        return b < 64 || b >= 128;
      case 169:
        return b != 254;
      case 172:
        return (b & 0xf0) != 0x10;
      case 192:
        return b != 168;
      default:
        // From 224 up come multicast, the reserved block and the broadcast address.
        return a < 224;
    }
  }
  const bool zeroUpTo15 =
      std::all_of(bytes.begin(), bytes.begin() + 15, [](auto b) { return b == 0; });
  // Covers "::" and "::1", which differ only in the last byte.
  if (zeroUpTo15 && (bytes[15] == 0 || bytes[15] == 1)) return false;
  if (bytes[0] == 0xfc || bytes[0] == 0xfd || bytes[0] == 0xff) return false;
  // The link-local prefix fe80::/10 fixes only the top two bits of the second byte, hence 0x80 to
  // 0xbf.
  if (bytes[0] == 0xfe && bytes[1] >= 0x80 && bytes[1] <= 0xbf) return false;
  return true;
}

std::string IPAddress::description() const {
  std::string out;
  if (isIPv4()) {
    out.reserve(15);
    for (int i = 12; i < 16; ++i) {
      if (i > 12) out.push_back('.');
      out += std::to_string(bytes[i]);
    }
    return out;
  }
  return hexGroups();
}

std::string IPAddress::hexGroups() const {
  std::string out;
  out.reserve(39);
  for (std::size_t group = 0; group < 8; ++group) {
    if (group > 0) out.push_back(':');
    // The first byte of each pair is the high one: 0xc0 and 0x00 make c000.
    appendHexGroup(out, (unsigned{bytes[2 * group]} << 8) | bytes[2 * group + 1]);
  }
  return out;
}

std::size_t IPAddressHash::operator()(const IPAddress& address) const noexcept {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  std::memcpy(&high, address.bytes.data(), 8);
  std::memcpy(&low, address.bytes.data() + 8, 8);
  // Mix the halves so that IPv4-mapped addresses, which share the high half, still spread.
  std::uint64_t h = low * 0x9e3779b97f4a7c15ULL ^ (high + 0x632be59bd9b4e019ULL + (low >> 29));
  // Brings high bits down before the last multiplication, which carries differences only upwards.
  h ^= h >> 31;
  return static_cast<std::size_t>(h * 0xbf58476d1ce4e5b9ULL);
}

// Checks the number before it becomes an enum value, so 0 or 3 gives none rather than an unnamed
// reason.
std::optional<AddressReason> addressReasonFromRaw(std::uint8_t raw) noexcept {
  switch (raw) {
    case 1:
      return AddressReason::torRelay;
    case 2:
      return AddressReason::encryptedDNS;
    default:
      return std::nullopt;
  }
}

}  // namespace netext::wire
