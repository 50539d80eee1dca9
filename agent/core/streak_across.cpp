#include "agent/core/streak_across.hpp"

#include <algorithm>

#include "agent/core/json_words.hpp"
#include "platform/json/json.hpp"
#include "platform/text/characters.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneCore::StreakAcross {

namespace json = platform::json;

namespace {

std::string lower(const std::optional<std::string>& text) {
  return text ? platform::text::lowercased(*text) : std::string();
}

bool isBrowserWord(std::string_view word) {
  return !platform::rawValueIn(browserNames, word).empty();
}

bool endedByThisDevice(const Previous& previous, std::string_view thisDeviceId) {
  return previous.endedBy && previous.endedBy->id && *previous.endedBy->id == thisDeviceId;
}

}  // namespace

Kind kind(const Device& device) {
  const std::string p = lower(device.platform);
  const std::string o = lower(device.os);
  if (p == "android" || p == "ios") return Kind::phone;
  if (isBrowserWord(p)) return Kind::browser;
  if (p == "macos") return Kind::mac;
  if (p == "windows") return Kind::windows;
  if (o == "android" || o == "ios") return Kind::phone;
  if (!device.name) return Kind::other;
  return isBrowserWord(lower(device.name)) ? Kind::browser : Kind::other;
}

std::string browserName(const Device& device) {
  for (const std::string& word : {lower(device.platform), lower(device.name)}) {
    if (const auto name = platform::rawValueIn(browserNames, std::string_view(word));
        !name.empty()) {
      return std::string(name);
    }
  }
  return "Chrome";
}

std::vector<Device> keepers(const std::vector<Listed>& rows, std::string_view thisDeviceId) {
  std::vector<Device> out;
  for (const auto& row : rows) {
    if (row.thisDevice) continue;
    if (row.device.id && *row.device.id == thisDeviceId) continue;
    if (row.keepsStreak || row.guarding.value_or(false)) out.push_back(row.device);
  }
  return out;
}

std::optional<Change> change(const std::optional<std::string>& seenId,
                             const std::optional<std::string>& currentId,
                             const std::optional<Previous>& previous,
                             std::string_view thisDeviceId) {
  if (!seenId || seenId == currentId) return std::nullopt;
  if (!previous || previous->streakId != *seenId) {
    return Change{.told = Told::changed, .device = std::nullopt, .at = std::nullopt};
  }
  if (endedByThisDevice(*previous, thisDeviceId)) return std::nullopt;
  Told told = Told::changed;
  if (previous->reason == kSlipReason) told = Told::reset;
  if (previous->reason == kProtectionOffReason) told = Told::off;
  return Change{.told = told, .device = previous->endedBy, .at = previous->endedAt};
}

std::optional<Change> alreadyChange(const std::optional<std::string>& seenId,
                                    const std::optional<Previous>& previous,
                                    std::string_view thisDeviceId) {
  const bool sameStreak = previous && seenId && *seenId == previous->streakId;
  if (sameStreak && endedByThisDevice(*previous, thisDeviceId)) return std::nullopt;
  if (sameStreak) {
    return Change{.told = Told::already, .device = previous->endedBy, .at = previous->endedAt};
  }
  return Change{.told = Told::already, .device = std::nullopt, .at = std::nullopt};
}

bool isNamed(const std::optional<std::string>& streakId) {
  return streakId && !platform::text::trimmedSpacesAndTabs(*streakId).empty() &&
         !streakId->starts_with("local");
}

std::vector<Op> queueReset(std::vector<Op> queue, const std::optional<std::string>& streakId,
                           std::int64_t at, std::string opId) {
  const bool resetQueued =
      std::any_of(queue.begin(), queue.end(), [](const Op& op) { return op.kind == resetKind; });
  queue.push_back(Op{.kind = std::string(resetKind),
                     .streakId = isNamed(streakId) && !resetQueued ? streakId : std::nullopt,
                     .at = at,
                     .opId = std::move(opId),
                     .reason = std::nullopt});
  if (queue.size() > opLimit) {
    queue.erase(queue.begin(), queue.end() - static_cast<std::ptrdiff_t>(opLimit));
  }
  return queue;
}

std::vector<Op> queueEnd(std::vector<Op> queue, const std::optional<std::string>& streakId,
                         std::int64_t at, std::string opId) {
  const bool first = queue.empty();
  queue.push_back(Op{.kind = std::string(endKind),
                     .streakId = isNamed(streakId) && first ? streakId : std::nullopt,
                     .at = at,
                     .opId = std::move(opId),
                     .reason = std::string(kProtectionOffReason)});
  return queue;
}

EndTarget endTarget(const std::optional<std::string>& streakId,
                    const std::optional<std::string>& fallbackId,
                    const std::optional<std::string>& fallbackDeviceId,
                    std::string_view thisDeviceId, bool nameFallback) {
  if (isNamed(streakId)) return Named{*streakId};
  if (!fallbackId) return Nothing{};
  if (!nameFallback) return Unnamed{};
  if (fallbackDeviceId && *fallbackDeviceId == thisDeviceId) return Named{*fallbackId};
  return Nothing{};
}

void to_json(json::Json& out, const Device& value) {
  out = json::Json::object();
  json::write(out, "id", value.id);
  json::write(out, "platform", value.platform);
  json::write(out, "name", value.name);
  json::write(out, "model", value.model);
  json::write(out, "os", value.os);
}

void from_json(const json::Json& in, Device& value) {
  json::requireObject(in, "device");
  value.id = json::readOptional<std::string>(in, "id");
  value.platform = json::readOptional<std::string>(in, "platform");
  value.name = json::readOptional<std::string>(in, "name");
  value.model = json::readOptional<std::string>(in, "model");
  value.os = json::readOptional<std::string>(in, "os");
}

void to_json(json::Json& out, const Change& value) {
  out = json::Json::object();
  json::write(out, "told", std::string(platform::rawValue(value.told)));
  json::write(out, "device", value.device);
  json::write(out, "at", value.at);
}

void from_json(const json::Json& in, Change& value) {
  json::requireObject(in, "change");
  value.told = readWord<Told>(in, "told");
  value.device = json::readOptional<Device>(in, "device");
  value.at = json::readOptional<std::int64_t>(in, "at");
}

void to_json(json::Json& out, const Op& value) {
  out = json::Json::object();
  json::write(out, "kind", value.kind);
  json::write(out, "streakId", value.streakId);
  json::write(out, "at", value.at);
  json::write(out, "opId", value.opId);
  json::write(out, "reason", value.reason);
}

void from_json(const json::Json& in, Op& value) {
  json::requireObject(in, "operation");
  value.kind = json::read<std::string>(in, "kind");
  value.streakId = json::readOptional<std::string>(in, "streakId");
  value.at = json::read<std::int64_t>(in, "at");
  value.opId = json::read<std::string>(in, "opId");
  value.reason = json::readOptional<std::string>(in, "reason");
}

}  // namespace MarvaneCore::StreakAcross
