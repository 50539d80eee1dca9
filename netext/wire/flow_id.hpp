#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace netext::wire {

// The identifier the flow source gives each flow: 16 bytes, unique for the life of the flow
// and never reused, so the filter's tables can key their entries by it.
struct FlowID {
  std::array<std::uint8_t, 16> bytes{};

  friend constexpr auto operator<=>(const FlowID&, const FlowID&) = default;
  friend constexpr bool operator==(const FlowID&, const FlowID&) = default;
};

struct FlowIDHash {
  std::size_t operator()(const FlowID& id) const noexcept {
    // The bytes are random already; the standard text hash spreads them well enough.
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(id.bytes.data()), id.bytes.size()));
  }
};

}  // namespace netext::wire
