#pragma once

// The JSON form of a choice whose cases may carry values: an object with exactly one key, the
// case's name, holding an object with the case's values ("_0" for an unnamed one). Keys that
// name no case are ignored; zero or several case names fail.
//
//   const auto [kind, body] = internal::singleKey(json, kPageWords, "page");

#include <string_view>
#include <utility>

#include "platform/core/raw_values.hpp"
#include "platform/json/json.hpp"

namespace MarvaneCore {

inline constexpr std::string_view kInvalidKeys = "Invalid number of keys found, expected one.";

// The case and the object under its key; throws DecodeError otherwise.
template <class E, std::size_t N>
std::pair<E, const platform::json::Json*> singleKey(const platform::json::Json& in,
                                                    const platform::RawValueTable<E, N>& names,
                                                    const char* what) {
  platform::json::requireObject(in, what);
  std::optional<E> found;
  const platform::json::Json* body = nullptr;
  int count = 0;
  for (auto it = in.begin(); it != in.end(); ++it) {
    const auto kind = platform::fromRawValueIn(names, it.key());
    if (!kind) continue;
    ++count;
    found = kind;
    body = &it.value();
  }
  if (count != 1) throw platform::json::DecodeError(std::string(kInvalidKeys));
  platform::json::requireObject(*body, what);
  return {*found, body};
}

// {"<name>": body}.
inline platform::json::Json singleKeyObject(std::string_view name, platform::json::Json body) {
  platform::json::Json out = platform::json::Json::object();
  out[std::string(name)] = std::move(body);
  return out;
}

}  // namespace MarvaneCore
