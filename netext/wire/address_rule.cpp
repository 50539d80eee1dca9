/*
 * Turns one line of text into an address rule and answers whether an address and port fall under
 * it. Parsing splits off the comment, ports and prefix, refuses anything out of range, and hands
 * the rest to make, which clears the host bits. A rule therefore stores the first address of its
 * network, and matching is a comparison between that and the last one. IPv4 addresses occupy the
 * final 32 of 128 bits, so their prefixes are shifted by 96 before bits are touched.
 */
#include <vector>

#include "netext/wire/ip_address.hpp"

namespace netext::wire {
namespace {

// The address with every bit from `fromBit` on (counted from the most significant) cleared or
// set.
IPAddress withHostBits(IPAddress address, int fromBit, bool set) noexcept {
  // A start of 128 changes nothing, which is the case of a full-length prefix. Bit 100, for
  // example, is mask 0x08 in byte 12.
  for (int bit = std::max(fromBit, 0); bit < 128; ++bit) {
    const auto mask = static_cast<std::uint8_t>(0x80u >> (bit % 8));
    auto& byte = address.bytes[static_cast<std::size_t>(bit / 8)];
    byte = static_cast<std::uint8_t>(set ? (byte | mask) : (byte & ~mask));
  }
  return address;
}

// Unlike std::isdigit, this is defined for negative char values too.
constexpr bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// Decimal digits after an optional sign; values beyond `limit` in size are reported as
// limit + 1 so that the caller's range check refuses them without overflow.
std::optional<long> parseDecimal(std::string_view text, bool allowMinus, long limit) noexcept {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || (allowMinus && text.front() == '-'))) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Refuses a lone sign as well as empty text.
  if (text.empty()) return std::nullopt;
  long value = 0;
  for (const char c : text) {
    if (!isDigit(c)) return std::nullopt;
    // Once capped, the value stays capped: with limit 65535, "99999" ends as 65536. The loop still
    // runs on, so a later non-digit is refused.
    value = std::min(value * 10 + (c - '0'), limit + 1);
  }
  return negative ? -value : value;
}

// Accepts one port or a range: "80" becomes 80 to 80, and "80-443" keeps both ends. Absent text
// and "*" give the default range.
std::optional<PortRange> parsePorts(std::optional<std::string_view> text) noexcept {
  if (!text || *text == "*") return PortRange{};
  std::string_view rest = *text;
  std::array<long, 2> ports{};
  int count = 0;
  while (true) {
    const auto dash = rest.find('-');
    const auto field = rest.substr(0, dash);
    // Must come before the store below: in "1-2-3" the third field would be written past the end
    // of the array.
    if (count == 2) return std::nullopt;
    const auto port = parseDecimal(field, false, 65535);
    if (!port || *port > 65535) return std::nullopt;
    ports[static_cast<std::size_t>(count++)] = *port;
    if (dash == std::string_view::npos) break;
    rest.remove_prefix(dash + 1);
  }
  const long lower = ports[0];
  const long upper = count == 2 ? ports[1] : ports[0];
  if (upper < lower) return std::nullopt;
  return PortRange{static_cast<std::uint16_t>(lower), static_cast<std::uint16_t>(upper)};
}

// Space- and tab-separated tokens; more than three are never needed to refuse a line.
std::vector<std::string_view> tokens(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < text.size() && out.size() < 3) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    // Trailing blanks leave i equal to start, so no empty token is produced and callers may use
    // front().
    if (i > start) out.push_back(text.substr(start, i - start));
  }
  return out;
}

}  // namespace

AddressRule AddressRule::make(const IPAddress& address, std::optional<int> prefix, PortRange ports,
                              AddressReason reason) noexcept {
  const int width = address.isIPv4() ? 32 : 128;
  const int clamped = prefix ? std::clamp(*prefix, 0, width) : width;
  const int absolute = address.isIPv4() ? clamped + 96 : clamped;
  return AddressRule{withHostBits(address, absolute, false), clamped, ports, reason};
}

std::optional<AddressRule> AddressRule::parse(std::string_view line,
                                              AddressReason reason) noexcept {
  line = line.substr(0, line.find('#'));
  const auto parts = tokens(line);
  std::string_view addressPart;
  std::optional<std::string_view> portsText;
  if (parts.size() == 1) {
    addressPart = parts[0];
    // A port inside a single token needs brackets, because IPv6 addresses contain colons
    // themselves: "[2001:db8::1]:443" splits into the bracketed address and "443".
    const auto close = addressPart.find(']');
    if (addressPart.front() == '[' && close != std::string_view::npos &&
        close + 1 < addressPart.size() && addressPart[close + 1] == ':') {
      portsText = addressPart.substr(close + 2);
      addressPart = addressPart.substr(0, close + 1);
    }
  } else if (parts.size() == 2) {
    addressPart = parts[0];
    portsText = parts[1];
  } else {
    return std::nullopt;
  }

  std::optional<long> prefix;
  const auto slash = addressPart.find('/');
  if (slash != std::string_view::npos) {
    // The minus sign is let through so that the range check below refuses it. An oversized prefix
    // arrives there as 1001.
    prefix = parseDecimal(addressPart.substr(slash + 1), true, 1000);
    if (!prefix) return std::nullopt;
    addressPart = addressPart.substr(0, slash);
  }
  const auto address = IPAddress::parse(addressPart);
  if (!address) return std::nullopt;
  const long width = address->isIPv4() ? 32 : 128;
  // Checked here because make would clamp "/33" on an IPv4 address to 32 instead of refusing the
  // line.
  if (prefix && (*prefix < 0 || *prefix > width)) return std::nullopt;
  const auto ports = parsePorts(portsText);
  if (!ports) return std::nullopt;
  return make(*address, prefix ? std::optional<int>(static_cast<int>(*prefix)) : std::nullopt,
              *ports, reason);
}

int AddressRule::family() const noexcept { return network.isIPv4() ? 4 : 6; }

int AddressRule::absolutePrefix() const noexcept { return network.isIPv4() ? prefix + 96 : prefix; }

IPAddress AddressRule::last() const noexcept {
  return withHostBits(network, absolutePrefix(), true);
}

// Both ends are included, and network can serve as the lower one because its host bits are zero.
bool AddressRule::covers(const IPAddress& address, long port) const noexcept {
  return ports.contains(port) && network <= address && address <= last();
}

}  // namespace netext::wire
