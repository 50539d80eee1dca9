#pragma once

// The JSON coder's names that a header needs to declare a type's coders, without the coder
// itself. A header that only declares
//   void to_json(platform::json::Json& out, const T& value);
//   void from_json(const platform::json::Json& in, T& value);
// (or names the coder's errors) includes this file; the .cpp that defines them includes
// "platform/json/json.hpp". The full JSON library costs several seconds in every unit that
// reads it, so keeping it out of headers keeps the build fast.

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>

#include "platform/core/date.hpp"

namespace platform::json {

// nlohmann's default object type is std::map, so keys come out sorted.
using Json = nlohmann::json;

// Thrown while reading when a value has the wrong form; carries a short path
// to what failed ("policy.blocker.adult: expected a boolean").
class DecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Thrown while writing when a value has no JSON form (a date or number that is
// not finite, text that is not UTF-8).
class EncodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Deepest nesting a parsed text may have; deeper input is refused before the
// recursive parser sees it.
inline constexpr std::size_t kMaxDepth = 256;

// A date in the older file form: seconds since 2001-01-01T00:00:00Z in a JSON
// number, whole values written as integers. Reading takes any number as
// seconds since 2001.
struct Since2001 {
  Date date;
  bool operator==(const Since2001&) const = default;
};

// How dump writes text.
struct TextOptions {
  // Writes every "/" as "\/", as some stored files have it. Readers take both.
  bool escapeSlashes = false;
};

}  // namespace platform::json
