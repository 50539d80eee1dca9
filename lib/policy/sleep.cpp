// Sleep mode: whether its lock holds, coding and equality.
#include "lib/policy/policy_document.hpp"
#include "lib/policy/text_equality.hpp"
#include "platform/json/json.hpp"

namespace MacPolicy {

namespace json = platform::json;
using Json = json::Json;

std::optional<platform::Date> PolicyDocument::Sleep::heldUntil(TrustedNow now) const {
  if (!locked || !lockedUntil) return std::nullopt;
  if (*lockedUntil > now.date()) return lockedUntil;
  // Only a trusted reading may end the lock: a wall clock set forward must not.
  if (!now.isTrusted()) return lockedUntil;
  return std::nullopt;
}

bool PolicyDocument::Sleep::isLocked(TrustedNow now) const {
  if (!locked) return false;
  if (!lockedUntil) return true;
  return heldUntil(now).has_value();
}

bool PolicyDocument::Sleep::operator==(const Sleep& other) const {
  return on == other.on && window == other.window && sameTexts(allowApps, other.allowApps) &&
         locked == other.locked && lockedUntil == other.lockedUntil;
}

void to_json(Json& out, const PolicyDocument::Sleep& section) {
  out = Json::object();
  json::write(out, "on", section.on);
  json::write(out, "window", section.window);
  json::write(out, "allowApps", section.allowApps);
  json::write(out, "locked", section.locked);
  json::write(out, "lockedUntil", section.lockedUntil);
}

void from_json(const Json& in, PolicyDocument::Sleep& section) {
  json::requireObject(in, "sleep");
  PolicyDocument::Sleep read;
  json::readInto(in, "on", read.on);
  json::readInto(in, "window", read.window);
  json::readInto(in, "allowApps", read.allowApps);
  json::readInto(in, "locked", read.locked);
  read.lockedUntil = json::readOptional<platform::Date>(in, "lockedUntil");
  section = std::move(read);
}

}  // namespace MacPolicy
