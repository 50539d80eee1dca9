#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace netext::rules {

// Hashing that lets sets and maps keyed by text be probed with a string_view, so a walk over a
// host's parent domains looks each one up without making a string.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept {
    return std::hash<std::string_view>{}(text);
  }
};

// A set of normalised host names.
using HostSet = std::unordered_set<std::string, TextHash, std::equal_to<>>;

// A map keyed by normalised host name.
template <typename Value>
using HostMapOf = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

}  // namespace netext::rules
