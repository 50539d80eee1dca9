#pragma once

// Words of the health model's enums. Each enum declares one table of
// {case, word} pairs by declaring its table (platform/core/raw_values.hpp,
// the system's one raw-value table); rawValue, fromRawValue and allCases then serve it, and
// the JSON coder writes and reads the enum as its word in a JSON string.

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/raw_values.hpp"
#include "platform/json/json.hpp"

namespace MacHealth {

using platform::allCases;
using platform::fromRawValue;
using platform::rawValue;

// An enum with a table of words.
template <class E>
concept HasRawWords = platform::HasRawValues<E>;

// JSON form of such an enum: its word in a string.
template <HasRawWords E>
void to_json(platform::json::Json& out, const E& value) {
  out = std::string(rawValue(value));
}

// Reading fails for anything but a string that is one of the enum's words
// (exact, case-sensitive).
template <HasRawWords E>
void from_json(const platform::json::Json& in, E& value) {
  const auto word = platform::json::get<std::string>(in);
  const auto found = fromRawValue<E>(word);
  if (!found) throw platform::json::DecodeError("unknown word \"" + word + "\"");
  value = *found;
}

}  // namespace MacHealth
