#pragma once

// Enums whose cases travel as words (raw values). Each such enum has one
// table of {case, word} pairs, and the same table serves both directions, so
// a word and its case can never drift apart.
//
// An enum takes part by declaring, in its own namespace, a function that
// returns its table; the functions below find it by argument-dependent lookup:
//
//   namespace Shop {
//   enum class Size { small, large };
//   inline constexpr platform::RawValueTable<Size, 2> kSizeWords{{
//       {Size::small, "small"},
//       {Size::large, "large"},
//   }};
//   constexpr const auto& rawValueTable(Size) { return kSizeWords; }
//   }  // namespace Shop
//
//   platform::rawValue(Shop::Size::large);          // "large"
//   platform::fromRawValue<Shop::Size>("small");    // Shop::Size::small
//   platform::fromRawValue<Shop::Size>("Small");    // nullopt: words are exact
//   platform::allCases<Shop::Size>();               // {small, large}

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace platform {

template <class E, std::size_t N>
using RawValueTable = std::array<std::pair<E, std::string_view>, N>;

// An enum whose namespace declares `rawValueTable(E)`.
template <class E>
concept HasRawValues = std::is_enum_v<E> && requires { rawValueTable(E{}); };

// The word of a case; empty for a case the table lacks.
template <HasRawValues E>
constexpr std::string_view rawValue(E value) {
  for (const auto& [item, word] : rawValueTable(E{})) {
    if (item == value) return word;
  }
  return {};
}

// The case named by exactly this word (case-sensitive); nothing for any
// other text.
template <HasRawValues E>
constexpr std::optional<E> fromRawValue(std::string_view word) {
  for (const auto& [item, name] : rawValueTable(E{})) {
    if (name == word) return item;
  }
  return std::nullopt;
}

// Every case of the table, in its order.
template <HasRawValues E>
constexpr auto allCases() {
  constexpr auto& table = rawValueTable(E{});
  std::array<E, table.size()> out{};
  for (std::size_t i = 0; i < table.size(); ++i) out[i] = table[i].first;
  return out;
}

// Lookups in a table that is not an enum's own (several word sets for one
// enum, or words of a type that is no enum).
template <class E, std::size_t N>
constexpr std::string_view rawValueIn(const RawValueTable<E, N>& table, E value) {
  for (const auto& [item, word] : table) {
    if (item == value) return word;
  }
  return {};
}

template <class E, std::size_t N>
constexpr std::optional<E> fromRawValueIn(const RawValueTable<E, N>& table, std::string_view word) {
  for (const auto& [item, name] : table) {
    if (name == word) return item;
  }
  return std::nullopt;
}

}  // namespace platform
