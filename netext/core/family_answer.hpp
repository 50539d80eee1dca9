#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace MacFilterCore {

// What a family check found about a host name. No answer at all is an absent optional.
enum class FamilyAnswer : std::uint8_t { adult, clean };

// Every answer with its raw word, in order; the one table for both directions.
inline constexpr std::array<std::pair<FamilyAnswer, std::string_view>, 2> familyAnswerWords{{
    {FamilyAnswer::adult, "adult"},
    {FamilyAnswer::clean, "clean"},
}};

constexpr std::string_view rawValue(FamilyAnswer answer) noexcept {
  for (const auto& [value, word] : familyAnswerWords) {
    if (value == answer) return word;
  }
  return {};
}

constexpr std::optional<FamilyAnswer> familyAnswerFromRawValue(std::string_view raw) noexcept {
  for (const auto& [value, word] : familyAnswerWords) {
    if (word == raw) return value;
  }
  return std::nullopt;
}

}  // namespace MacFilterCore
