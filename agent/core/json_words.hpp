#pragma once

// Reading enums that travel as words: a word outside the enum's table fails
// the read like any other wrong value.

#include <string>
#include <string_view>

#include "platform/core/raw_values.hpp"
#include "platform/json/json.hpp"

namespace MarvaneCore {

template <platform::HasRawValues E>
E wordFrom(const platform::json::Json& value) {
  const auto word = platform::json::get<std::string>(value);
  const auto found = platform::fromRawValue<E>(word);
  if (!found) throw platform::json::DecodeError("unknown word \"" + word + "\"");
  return *found;
}

// The required key's word.
template <platform::HasRawValues E>
E readWord(const platform::json::Json& object, std::string_view key) {
  try {
    return wordFrom<E>(platform::json::read<platform::json::Json>(object, key));
  } catch (const platform::json::DecodeError& e) {
    throw platform::json::DecodeError(std::string(key) + ": " + e.what());
  }
}

}  // namespace MarvaneCore
