#pragma once

// Enums whose cases travel as words (raw values). Each such enum has one
// table of {case, word} pairs, and the same table serves both directions, so
// a word and its case can never drift apart.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace platform {

template <class E, std::size_t N>
using RawValueTable = std::array<std::pair<E, std::string_view>, N>;

// The word of a case; empty for a case the table lacks.
template <class E, std::size_t N>
constexpr std::string_view rawValueIn(const RawValueTable<E, N>& table, E value) {
  for (const auto& [item, word] : table) {
    if (item == value) return word;
  }
  return {};
}

// The case named by exactly this word (case-sensitive); nothing for any
// other text.
template <class E, std::size_t N>
constexpr std::optional<E> fromRawValueIn(const RawValueTable<E, N>& table, std::string_view word) {
  for (const auto& [item, name] : table) {
    if (name == word) return item;
  }
  return std::nullopt;
}

}  // namespace platform
