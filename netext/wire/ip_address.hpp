#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace netext::wire {

// An IPv4 or IPv6 address as 16 bytes in network order. An IPv4 address a.b.c.d is held in its
// IPv4-mapped form ::ffff:a.b.c.d, so both families share one order in which every IPv4
// address sorts, in numeric order, inside ::ffff:0.0.0.0 to ::ffff:255.255.255.255.
struct IPAddress {
  std::array<std::uint8_t, 16> bytes{};

  // 16 bytes are the address unchanged; 4 bytes an IPv4 address; any other count: none.
  static std::optional<IPAddress> raw(std::span<const std::uint8_t> bytes) noexcept;
  // An IPv4 address in dotted form, or an IPv6 address in a standard text form, optionally in
  // brackets; nothing else (no port, no zone index, no white space).
  static std::optional<IPAddress> parse(std::string_view text) noexcept;
  // The IPv4-mapped address of a.b.c.d.
  static constexpr IPAddress v4(std::uint8_t a, std::uint8_t b, std::uint8_t c,
                                std::uint8_t d) noexcept {
    return IPAddress{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, a, b, c, d}};
  }

  bool isIPv4() const noexcept;
  // False for unspecified, loopback, private, shared, link-local, unique-local and multicast.
  bool isPublic() const noexcept;
  // Dotted decimal for IPv4; for IPv6 all eight groups in lower-case hexadecimal, never "::".
  std::string description() const;
  // The eight 16-bit groups in lower-case hexadecimal joined by ":", all written out, for
  // either family (an IPv4-mapped address gives 0:0:0:0:0:ffff:c000:201).
  std::string hexGroups() const;

  friend constexpr auto operator<=>(const IPAddress&, const IPAddress&) = default;
  friend constexpr bool operator==(const IPAddress&, const IPAddress&) = default;
};

struct IPAddressHash {
  std::size_t operator()(const IPAddress& address) const noexcept;
};

// Why an address range is blocked; the raw value is what the rule bundle stores.
enum class AddressReason : std::uint8_t { torRelay = 1, encryptedDNS = 2 };

std::optional<AddressReason> addressReasonFromRaw(std::uint8_t raw) noexcept;
constexpr std::uint8_t rawValue(AddressReason reason) noexcept {
  return static_cast<std::uint8_t>(reason);
}

// A closed range of 16-bit ports.
struct PortRange {
  std::uint16_t lower = 0;
  std::uint16_t upper = 65535;

  constexpr bool contains(long port) const noexcept { return port >= lower && port <= upper; }
  friend constexpr bool operator==(const PortRange&, const PortRange&) = default;
};

// One blocked range: an address prefix, the destination ports it covers and the reason.
struct AddressRule {
  IPAddress network;  // the first address of the range: no bits set after the prefix
  int prefix = 128;   // within the address's own family: 0 to 32 for IPv4, 0 to 128 for IPv6
  PortRange ports;
  AddressReason reason = AddressReason::torRelay;

  // The rule for an address and prefix: the prefix is clamped to 0..width (32 or 128) and no
  // prefix means a single address; the address's bits after the prefix are cleared.
  static AddressRule make(const IPAddress& address, std::optional<int> prefix, PortRange ports,
                          AddressReason reason) noexcept;
  // One line of a rule list: "ADDRESS[/PREFIX] [PORTS]" or "[IPV6]:PORT", optionally followed
  // by a "#" comment; PORTS is "*", a port or "LOW-HIGH". None for anything else.
  static std::optional<AddressRule> parse(std::string_view line, AddressReason reason) noexcept;

  int family() const noexcept;  // 4 or 6
  const IPAddress& first() const noexcept { return network; }
  IPAddress last() const noexcept;
  // The prefix counted in the 128-bit space (an IPv4 prefix plus 96).
  int absolutePrefix() const noexcept;
  bool covers(const IPAddress& address, long port) const noexcept;

  friend bool operator==(const AddressRule&, const AddressRule&) = default;
};

}  // namespace netext::wire
