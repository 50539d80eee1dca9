// The YouTube channel rule: handle normalisation and its lenient reading.
#include <algorithm>
#include <unordered_set>

#include "lib/policy/policy_document.hpp"
#include "lib/policy/text_equality.hpp"
#include "platform/text/unicode.hpp"

namespace MacPolicy {

namespace json = platform::json;
using Json = json::Json;
using YouTube = PolicyDocument::YouTube;

namespace {

constexpr std::size_t kMaxHandleLength = 100;

bool isHandleCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
}

}  // namespace

std::optional<std::string> YouTube::handle(std::string_view text) {
  std::string value = platform::text::lowercased(platform::text::trimmed(text));
  if (const auto at = value.find("/@"); at != std::string::npos) value.erase(0, at + 2);
  if (const auto cut = value.find_first_of("/?#"); cut != std::string::npos) value.erase(cut);
  const auto named = value.find_first_not_of('@');
  value.erase(0, named == std::string::npos ? value.size() : named);
  // Every allowed character is one byte, so the byte count is the character count.
  if (value.empty() || value.size() > kMaxHandleLength) return std::nullopt;
  if (!std::all_of(value.begin(), value.end(), isHandleCharacter)) return std::nullopt;
  return value;
}

bool YouTube::operator==(const YouTube& other) const {
  return channelMode == other.channelMode && sameTexts(channels, other.channels);
}

void to_json(Json& out, const YouTube& section) {
  out = Json::object();
  json::write(out, "channelMode", std::string(platform::rawValue(section.channelMode)));
  json::write(out, "channels", section.channels);
}

namespace {

// Any unreadable or unknown mode means no channel rule.
YouTube::ChannelMode readMode(const Json& in) {
  using Mode = YouTube::ChannelMode;
  const auto it = in.find("channelMode");
  if (it == in.end() || !it->is_string()) return Mode::off;
  return platform::fromRawValue<Mode>(it->get_ref<const std::string&>()).value_or(Mode::off);
}

}  // namespace

void from_json(const Json& in, YouTube& section) {
  json::requireObject(in, "youtube");
  YouTube read;
  read.channelMode = readMode(in);
  const auto entries = json::readOptional<std::vector<std::string>>(in, "channels");
  std::unordered_set<std::string> seen;
  for (const auto& entry : entries.value_or(std::vector<std::string>{})) {
    if (read.channels.size() == YouTube::maxChannels) break;
    auto handle = YouTube::handle(entry);
    if (handle && seen.insert(*handle).second) read.channels.push_back(std::move(*handle));
  }
  section = std::move(read);
}

}  // namespace MacPolicy
