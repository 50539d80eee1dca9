/*
 * Reads and writes the finished-challenge record as flat JSON, and derives a chat member's
 * initials and hue from text alone. The two chat functions keep no state, so equal input gives
 * equal output on every call.
 */
#include "agent/core/small_records.hpp"

#include <vector>

#include "platform/json/json.hpp"
#include "platform/text/characters.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneCore {

namespace json = platform::json;

// Every field keeps its default, so known is false and the other fields tell nothing about the
// partner.
const PartnerGlance PartnerGlance::unknown{};

void to_json(json::Json& out, const ChallengeFinish& value) {
  out = json::Json::object();
  json::write(out, "id", value.id);
  json::write(out, "title", value.title);
  json::write(out, "held", value.held);
  json::write(out, "days", value.days);
  json::write(out, "best", value.best);
  json::write(out, "startMs", value.startMs);
  json::write(out, "endMs", value.endMs);
  json::write(out, "official", value.official);
}

// Fields are filled one by one, so a failure partway leaves the earlier ones already overwritten.
void from_json(const json::Json& in, ChallengeFinish& value) {
  json::requireObject(in, "challenge finish");
  value.id = json::read<std::string>(in, "id");
  value.title = json::read<std::string>(in, "title");
  value.held = json::read<bool>(in, "held");
  value.days = json::read<std::int64_t>(in, "days");
  value.best = json::read<std::int64_t>(in, "best");
  value.startMs = json::read<std::int64_t>(in, "startMs");
  value.endMs = json::read<std::int64_t>(in, "endMs");
  value.official = json::read<bool>(in, "official");
}

namespace ChatFaces {

std::string initials(std::string_view name) {
  std::vector<std::string> firsts;
  bool inWord = false;
  for (const auto& c : platform::text::characters(name)) {
    const bool space = platform::text::isWhiteSpace(platform::text::firstScalar(c));
    // A character counts only when it follows a space or the start: "ada  lovelace king" collects
    // "a" and "l", then ignores "k", and gives "AL".
    if (!space && !inWord && firsts.size() < 2) firsts.push_back(c);
    inWord = !space;
  }
  if (firsts.empty()) return "?";
  std::string out;
  for (const auto& c : firsts) out += c;
  return platform::text::uppercased(out);
}

std::optional<std::int64_t> hue(std::string_view key) {
  if (key.empty()) return std::nullopt;
  std::uint32_t hash = 2166136261u;
  // Mixes a whole 16-bit unit in one step, not byte by byte; the multiplication wraps at 32 bits
  // by design.
  auto mix = [&hash](std::uint32_t unit) {
    hash ^= unit;
    hash *= 16777619u;
  };
  for (const char32_t c : platform::text::scalars(key)) {
    if (c >= 0x10000) {
      // Splits a scalar above U+FFFF into its surrogate pair: U+1F600 gives v = 0xF600, then the
      // units 0xD83D and 0xDE00.
      const char32_t v = c - 0x10000;
      mix(0xD800 + (v >> 10));
      mix(0xDC00 + (v & 0x3FF));
    } else {
      mix(c);
    }
  }
  return static_cast<std::int64_t>(hash % kHues);
}

}  // namespace ChatFaces

}  // namespace MarvaneCore
