#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/core/raw_values.hpp"

namespace netext::family {

// What a family check found about a host name. No answer at all is an absent optional.
enum class FamilyAnswer : std::uint8_t { adult, clean };

// Every answer with its raw word, in order; the one table for both directions.
inline constexpr platform::RawValueTable<FamilyAnswer, 2> familyAnswerWords{{
    {FamilyAnswer::adult, "adult"},
    {FamilyAnswer::clean, "clean"},
}};

constexpr const auto& rawValueTable(FamilyAnswer) { return familyAnswerWords; }

}  // namespace netext::family
