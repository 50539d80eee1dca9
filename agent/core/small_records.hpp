#pragma once

// Small shared records: a finished challenge, the glance at the
// accountability partner, and the initials and hue of a chat member.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json_fwd.hpp"

namespace MarvaneCore {

struct ChallengeFinish {
  std::string id;
  std::string title;
  bool held = false;
  std::int64_t days = 0;
  std::int64_t best = 0;
  std::int64_t startMs = 0;
  std::int64_t endMs = 0;
  bool official = false;

  // "challenge:" followed by the identifier.
  static std::string key(std::string_view id) { return "challenge:" + std::string(id); }
  std::string key() const { return key(id); }
  bool operator==(const ChallengeFinish&) const = default;
};

// All eight keys written and required.
void to_json(platform::json::Json& out, const ChallengeFinish& value);
void from_json(const platform::json::Json& in, ChallengeFinish& value);

struct PartnerGlance {
  bool known = false;
  std::optional<std::string> name;
  bool has = false;
  std::int64_t waiting = 0;

  static const PartnerGlance unknown;
  bool operator==(const PartnerGlance&) const = default;
};

namespace ChatFaces {

inline constexpr std::int64_t kHues = 8;

// The first characters of the first two words, upper-cased; "?" for a name
// without words.
std::string initials(std::string_view name);
// One of eight hues from the 32-bit FNV-1a hash of the key's UTF-16 code
// units; none for the empty key.
std::optional<std::int64_t> hue(std::string_view key);

}  // namespace ChatFaces

}  // namespace MarvaneCore
