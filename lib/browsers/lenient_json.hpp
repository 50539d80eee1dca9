#pragma once

// Lenient reads for what browser extensions send: a field that is missing,
// null or of the wrong JSON type is simply absent, and the rest of the
// message still reads.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json.hpp"

namespace MacBrowsers::Lenient {

template <class T>
std::optional<T> read(const platform::json::Json& object, std::string_view key) {
  try {
    return platform::json::readOptional<T>(object, key);
  } catch (const platform::json::DecodeError&) {
    return std::nullopt;
  }
}

// A rules version: text cut to its first 40 characters, or an integer's
// decimal text; anything else is absent.
std::optional<std::string> rulesVersion(const platform::json::Json& object, std::string_view key);

}  // namespace MacBrowsers::Lenient
