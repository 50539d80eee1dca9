#pragma once

// Sizes and type codes of the DNS wire form (RFC 1035, RFC 6891) that more than one reader of
// this room needs.

#include <cstddef>
#include <cstdint>

namespace netext::wire::dns_wire {

inline constexpr std::size_t kHeaderSize = 12;
inline constexpr std::size_t kMaxNameLength = 255;
inline constexpr std::uint16_t kTypeOPT = 41;

}  // namespace netext::wire::dns_wire
