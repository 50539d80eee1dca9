#pragma once

// The one message a browser extension sends to its native host.
//
//   auto message = NativeMessage::Incoming::decode(bytes);   // none: ignore it
//   if (message && message->type == NativeMessage::Incoming::Kind::hello) ...
//
// "type" (one of the eight words, exactly) and "v" (an integer) are
// required; every other property reads leniently: missing, null or of the
// wrong JSON type, it is absent. Unknown properties are ignored.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/bytes.hpp"
#include "platform/core/raw_values.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacBrowsers::NativeMessage {

struct Incoming {
  enum class Kind { hello, beat, blocked, bye, adopt, add, open, usage };

  Kind type = Kind::hello;
  std::int64_t v = 1;
  std::optional<std::string> extId{};
  std::optional<std::string> version{};
  std::optional<std::string> browser{};
  std::optional<std::string> profile{};
  std::optional<bool> incognitoAllowed{};
  std::optional<bool> siteAccess{};
  std::optional<std::string> rulesVersion{};  // text of at most 40 characters
  std::optional<std::string> state{};
  std::optional<std::string> kind{};
  std::optional<std::vector<std::string>> sites{};
  std::optional<std::vector<std::string>> keywords{};
  std::optional<std::string> site{};
  std::optional<std::string> page{};
  std::optional<std::string> day{};
  std::optional<std::string> host{};
  std::optional<std::int64_t> seconds{};

  // None when the bytes are no JSON object, or "type" or "v" do not read.
  static std::optional<Incoming> decode(platform::ByteView bytes);

  bool operator==(const Incoming&) const = default;
};

inline constexpr platform::RawValueTable<Incoming::Kind, 8> kIncomingKindWords{{
    {Incoming::Kind::hello, "hello"},
    {Incoming::Kind::beat, "beat"},
    {Incoming::Kind::blocked, "blocked"},
    {Incoming::Kind::bye, "bye"},
    {Incoming::Kind::adopt, "adopt"},
    {Incoming::Kind::add, "add"},
    {Incoming::Kind::open, "open"},
    {Incoming::Kind::usage, "usage"},
}};
constexpr const auto& rawValueTable(Incoming::Kind) { return kIncomingKindWords; }

// Writes "type", "v" and every property that has a value.
void to_json(platform::json::Json& out, const Incoming& message);
void from_json(const platform::json::Json& in, Incoming& message);

}  // namespace MacBrowsers::NativeMessage
