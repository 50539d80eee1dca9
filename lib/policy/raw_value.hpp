#pragma once

// Enums whose cases travel as words. Each such enum declares one table of
// {case, word} pairs by specialising RawValues; the same table serves both
// directions, so a word and its case can never drift apart.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace MacPolicy {

// Specialise with `static constexpr std::array<std::pair<E, std::string_view>, N> table`
// listing every case once, in declaration order.
template <class E>
struct RawValues;

// The word of a case.
template <class E>
constexpr std::string_view rawValue(E value) {
  for (const auto& [item, word] : RawValues<E>::table) {
    if (item == value) return word;
  }
  return {};
}

// The case named by exactly this word (case-sensitive), or nothing.
template <class E>
constexpr std::optional<E> fromRawValue(std::string_view word) {
  for (const auto& [item, name] : RawValues<E>::table) {
    if (name == word) return item;
  }
  return std::nullopt;
}

// Every case, in declaration order.
template <class E>
constexpr auto allCases() {
  constexpr auto& table = RawValues<E>::table;
  std::array<E, table.size()> out{};
  for (std::size_t i = 0; i < table.size(); ++i) out[i] = table[i].first;
  return out;
}

}  // namespace MacPolicy
