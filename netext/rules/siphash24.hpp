#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace netext::rules {

// SipHash-2-4 (two compression rounds, four finalisation rounds) with a 128-bit key given as
// two 64-bit words. The rule bundle stores host names in its hash sections under this hash,
// keyed by the two words in its header; a text is hashed as its UTF-8 bytes, no terminator.
struct SipHash24 {
  std::uint64_t k0 = 0;
  std::uint64_t k1 = 0;

  std::uint64_t hash(std::span<const std::uint8_t> bytes) const noexcept;
  std::uint64_t hash(std::string_view text) const noexcept;

  friend bool operator==(const SipHash24&, const SipHash24&) = default;
};

}  // namespace netext::rules
