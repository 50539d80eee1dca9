#pragma once

// The one JSON coder of the system. Every stored file and every message is
// written and read through it, so that all of them share one form:
//  - compact text, keys in ascending order in every object (maps included);
//  - absent optional values left out, never written as null;
//  - dates as milliseconds since 1970 in a JSON number, whole values written
//    as integers; a date that is not finite makes the encoding fail;
//  - byte strings as standard Base64 text;
//  - strict typed reads: a wrong JSON type fails, an integer accepts a number
//    whose fraction is zero but refuses 5.5, text and values out of range,
//    a truth value refuses numbers.
//
// A few stored files keep an older form, and are written through the same
// coder with its options: dates as seconds since 2001 (a field of type
// Since2001) and slashes escaped as "\/" (TextOptions::escapeSlashes).
//
// A type gets a JSON form by declaring, in its own namespace,
//   void to_json(platform::json::Json& out, const T& value);
//   void from_json(const platform::json::Json& in, T& value);
// built with the write/read helpers below.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/bytes.hpp"
#include "platform/core/date.hpp"
#include "platform/json/base64.hpp"
#include "platform/json/json_fwd.hpp"

namespace platform::json {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class T>
struct IsStringMap<std::map<std::string, T>> : std::true_type {};

const char* typeName(const Json& value);

namespace detail {

// Blocks lookup of nlohmann's own conversions so that the unqualified calls
// below find only the types' own from_json/to_json through ADL.
void from_json();
void to_json();

[[noreturn]] void fail(const char* expected, const Json& value);

template <class T>
T integerFrom(const Json& value) {
  using Limits = std::numeric_limits<T>;
  if (value.is_number_integer() && !value.is_number_unsigned()) {
    const auto v = value.get<std::int64_t>();
    if (std::in_range<T>(v)) return static_cast<T>(v);
  } else if (value.is_number_unsigned()) {
    const auto v = value.get<std::uint64_t>();
    if (std::in_range<T>(v)) return static_cast<T>(v);
  } else if (value.is_number_float()) {
    const double v = value.get<double>();
    const double high = std::ldexp(1.0, Limits::digits);
    const double low = Limits::is_signed ? -high : 0.0;
    if (std::isfinite(v) && std::trunc(v) == v && v >= low && v < high) {
      return static_cast<T>(v);
    }
  } else {
    fail("an integer", value);
  }
  throw DecodeError("expected an integer that fits, got " + value.dump());
}

// A finite number as JSON, whole values within 64 bits as integers.
Json wholeAsInteger(double value, const char* notFinite);

}  // namespace detail

// Reads one value of type T from a JSON value, strictly.
template <class T>
T get(const Json& value) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) detail::fail("a boolean", value);
    return value.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    return detail::integerFrom<T>(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!value.is_number()) detail::fail("a number", value);
    return static_cast<T>(value.get<double>());
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!value.is_string()) detail::fail("a string", value);
    return value.get_ref<const std::string&>();
  } else if constexpr (std::is_same_v<T, Date>) {
    if (!value.is_number()) detail::fail("a date in milliseconds", value);
    return Date::fromMilliseconds(value.get<double>());
  } else if constexpr (std::is_same_v<T, Since2001>) {
    if (!value.is_number()) detail::fail("a date in seconds since 2001", value);
    return Since2001{Date::fromSecondsSince2001(value.get<double>())};
  } else if constexpr (std::is_same_v<T, Bytes>) {
    if (!value.is_string()) detail::fail("Base64 text", value);
    auto bytes = base64Decode(value.get_ref<const std::string&>());
    if (!bytes) throw DecodeError("expected Base64 text");
    return std::move(*bytes);
  } else if constexpr (std::is_same_v<T, Json>) {
    return value;
  } else if constexpr (IsOptional<T>::value) {
    if (value.is_null()) return T{};
    return T{get<typename T::value_type>(value)};
  } else if constexpr (IsVector<T>::value) {
    if (!value.is_array()) detail::fail("an array", value);
    T out;
    out.reserve(value.size());
    for (const auto& element : value) out.push_back(get<typename T::value_type>(element));
    return out;
  } else if constexpr (IsStringMap<T>::value) {
    if (!value.is_object()) detail::fail("an object", value);
    T out;
    for (const auto& [key, element] : value.items()) {
      out.emplace(key, get<typename T::mapped_type>(element));
    }
    return out;
  } else {
    using detail::from_json;
    T out{};
    from_json(value, out);
    return out;
  }
}

// Writes one value as JSON.
template <class T>
Json toJson(const T& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> ||
                std::is_same_v<T, std::string>) {
    return Json(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) throw EncodeError("number is not finite");
    return Json(static_cast<double>(value));
  } else if constexpr (std::is_same_v<T, Date>) {
    const double ms = value.milliseconds();
    if (!std::isfinite(ms)) throw EncodeError("date is not finite");
    constexpr double kInt64Bound = 9223372036854775808.0;
    if (std::trunc(ms) == ms && ms >= -kInt64Bound && ms < kInt64Bound) {
      return Json(static_cast<std::int64_t>(ms));
    }
    return Json(ms);
  } else if constexpr (std::is_same_v<T, Since2001>) {
    return detail::wholeAsInteger(value.date.secondsSince2001(), "date is not finite");
  } else if constexpr (std::is_same_v<T, Bytes>) {
    return Json(base64Encode(value));
  } else if constexpr (std::is_same_v<T, Json>) {
    return value;
  } else if constexpr (IsVector<T>::value) {
    Json out = Json::array();
    for (const auto& element : value) out.push_back(toJson(element));
    return out;
  } else if constexpr (IsStringMap<T>::value) {
    Json out = Json::object();
    for (const auto& [key, element] : value) out[key] = toJson(element);
    return out;
  } else {
    using detail::to_json;
    Json out;
    to_json(out, value);
    return out;
  }
}

inline Json toJson(const char* text) { return Json(std::string(text)); }

// Fails unless the value is a JSON object.
void requireObject(const Json& value, const char* what = "record");

// A required key: missing, null or of the wrong type fails.
template <class T>
T read(const Json& object, std::string_view key) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) {
    throw DecodeError("missing required key \"" + std::string(key) + "\"");
  }
  try {
    return get<T>(*it);
  } catch (const DecodeError& e) {
    throw DecodeError(std::string(key) + ": " + e.what());
  }
}

// An optional key: missing or null reads as absent, a wrong type fails.
template <class T>
std::optional<T> readOptional(const Json& object, std::string_view key) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return std::nullopt;
  try {
    return get<T>(*it);
  } catch (const DecodeError& e) {
    throw DecodeError(std::string(key) + ": " + e.what());
  }
}

// A key with a default: missing or null keeps the field as it is, a present
// value replaces it, a wrong type fails.
template <class T>
void readInto(const Json& object, std::string_view key, T& field) {
  if (auto value = readOptional<T>(object, key)) field = std::move(*value);
}

// Writes a field under its key.
template <class T>
void write(Json& object, std::string_view key, const T& value) {
  object[std::string(key)] = toJson(value);
}

// Writes an optional field only when it holds a value.
template <class T>
void write(Json& object, std::string_view key, const std::optional<T>& value) {
  if (value) object[std::string(key)] = toJson(*value);
}

// Parses JSON text. Refuses text nested deeper than kMaxDepth, invalid UTF-8
// and trailing content.
Json parse(ByteView bytes);
Json parse(std::string_view text);

// The same as an outcome, for readers that treat undecodable input as absent:
//
//   const auto json = platform::json::tryParse(bytes);
//   if (!json) return std::nullopt;
//   return platform::json::tryDecode<Saved>(*json);
std::optional<Json> tryParse(ByteView bytes) noexcept;

// The value a JSON form reads as, or nothing where reading it fails (DecodeError).
template <class T>
std::optional<T> tryDecode(const Json& json) {
  try {
    T value{};
    from_json(json, value);
    return value;
  } catch (const DecodeError&) {
    return std::nullopt;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

// Compact text with sorted keys; throws EncodeError for text that is not
// UTF-8.
std::string dump(const Json& value);
// The same, written as the options say.
std::string dump(const Json& value, const TextOptions& options);

// Encodes a value to its JSON bytes; empty bytes when it has no JSON form.
// Never a partial result.
template <class T>
Bytes encode(const T& value) noexcept {
  try {
    const std::string text = dump(toJson(value));
    return Bytes(text.begin(), text.end());
  } catch (...) {
    return {};
  }
}

// encode, with the text written as the options say.
template <class T>
Bytes encode(const T& value, const TextOptions& options) noexcept {
  try {
    const std::string text = dump(toJson(value), options);
    return Bytes(text.begin(), text.end());
  } catch (...) {
    return {};
  }
}

// Decodes a value of type T from JSON bytes; nothing when the bytes do not
// read as T.
template <class T>
std::optional<T> decode(ByteView bytes) noexcept {
  try {
    return get<T>(parse(bytes));
  } catch (...) {
    return std::nullopt;
  }
}

// Like decode, but says why the bytes did not read.
template <class T>
T decodeOrThrow(ByteView bytes) {
  try {
    return get<T>(parse(bytes));
  } catch (const DecodeError&) {
    throw;
  } catch (const std::exception& e) {
    throw DecodeError(e.what());
  }
}

}  // namespace platform::json
