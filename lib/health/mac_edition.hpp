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

namespace MacHealth {
inline constexpr platform::RawValueTable<MacEdition, 2> kMacEditionWords{{
    {MacEdition::direct, "direct"},
    {MacEdition::store, "store"},
}};
constexpr const auto& rawValueTable(MacEdition) { return kMacEditionWords; }
}  // namespace MacHealth
