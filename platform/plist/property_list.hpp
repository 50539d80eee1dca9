#pragma once

// Property lists (Info.plist, configuration profiles, job descriptions) read
// and written through libplist, as plain values.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/bytes.hpp"
#include "platform/core/date.hpp"

namespace platform::plist {

class Value;
using Array = std::vector<Value>;
using Dictionary = std::map<std::string, Value, std::less<>>;

// One node of a property list. Integers are signed 64-bit values; dates are
// the system's Date.
class Value {
 public:
  using Storage =
      std::variant<bool, std::int64_t, double, std::string, Bytes, Date, Array, Dictionary>;

  Value() : storage_(Dictionary{}) {}
  Value(bool value) : storage_(value) {}
  Value(std::int64_t value) : storage_(value) {}
  Value(int value) : storage_(static_cast<std::int64_t>(value)) {}
  Value(double value) : storage_(value) {}
  Value(std::string value) : storage_(std::move(value)) {}
  Value(const char* value) : storage_(std::string(value)) {}
  Value(Bytes value) : storage_(std::move(value)) {}
  Value(Date value) : storage_(value) {}
  Value(Array value) : storage_(std::move(value)) {}
  Value(Dictionary value) : storage_(std::move(value)) {}

  const Storage& storage() const { return storage_; }

  // The value as one type; nullptr when it is of another.
  const bool* boolean() const { return std::get_if<bool>(&storage_); }
  const std::int64_t* integer() const { return std::get_if<std::int64_t>(&storage_); }
  const double* real() const { return std::get_if<double>(&storage_); }
  const std::string* string() const { return std::get_if<std::string>(&storage_); }
  const Bytes* data() const { return std::get_if<Bytes>(&storage_); }
  const Date* date() const { return std::get_if<Date>(&storage_); }
  const Array* array() const { return std::get_if<Array>(&storage_); }
  const Dictionary* dictionary() const { return std::get_if<Dictionary>(&storage_); }

  // The value under a key of a dictionary; nullptr when this is no
  // dictionary or the key is missing.
  const Value* find(std::string_view key) const;

  // Follows keys through nested dictionaries:
  // at({"NetworkExtension", "NEMachServiceName"}).
  const Value* at(std::initializer_list<std::string_view> keys) const;

  // The string at a key path; nullopt when anything on the way is missing or
  // of another type.
  std::optional<std::string> stringAt(std::initializer_list<std::string_view> keys) const;

  bool operator==(const Value& other) const { return storage_ == other.storage_; }

 private:
  Storage storage_;
};

enum class Format { xml, binary };

// Inputs larger than this are refused without parsing.
inline constexpr std::size_t kMaxPlistSize = 16 * 1024 * 1024;

// Parses an XML or binary property list (told apart by its first bytes).
// nullopt for anything that does not parse, is empty or too large, or holds
// a string or key that is not well-formed UTF-8.
std::optional<Value> parse(ByteView bytes);

// Thrown by write for a value libplist cannot hold (a string or key with a
// NUL character or that is not well-formed UTF-8, a date out of range).
class PlistError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The property list in the given format. XML keeps dates to the whole
// second (the format has no fraction); binary to the microsecond.
Bytes write(const Value& value, Format format);

}  // namespace platform::plist
