#pragma once

// The edition of an installation: sold directly or through the store. The
// heartbeat carries its word.

#include <array>
#include <string_view>
#include <utility>

#include "lib/health/raw_words.hpp"

namespace MacHealth {

enum class MacEdition {
  direct,  // "direct"
  store,   // "store"
};

}  // namespace MacHealth

template <>
struct MacPolicy::RawValues<MacHealth::MacEdition> {
  using E = MacHealth::MacEdition;
  static constexpr std::array<std::pair<E, std::string_view>, 2> table{{
      {E::direct, "direct"},
      {E::store, "store"},
  }};
};
