// The lock section: the uninstall lock's rules, pending loosenings, coding
// and equality.
#include "lib/policy/policy_document.hpp"
#include "lib/policy/text_equality.hpp"
#include "platform/json/json.hpp"

namespace MacPolicy {

namespace json = platform::json;
using Json = json::Json;
using Locks = PolicyDocument::Locks;

bool Locks::isNoDate(platform::Date date) { return date >= noDateFrom; }

bool Locks::isLocked(platform::Date date) const {
  return uninstallUntil.has_value() && *uninstallUntil > date;
}

bool Locks::opensWithProof() const {
  return opener.has_value() && uninstallUntil.has_value() && isNoDate(*uninstallUntil);
}

std::optional<platform::Date> Locks::shownUntil() const {
  if (opensWithProof()) return std::nullopt;
  if (!uninstallUntil || isNoDate(*uninstallUntil)) return std::nullopt;
  return uninstallUntil;
}

bool Locks::operator==(const Locks& other) const {
  return uninstallUntil == other.uninstallUntil && uninstallStartedAt == other.uninstallStartedAt &&
         sameText(owner, other.owner) && sameMap(cooldowns, other.cooldowns) &&
         opener == other.opener;
}

void to_json(Json& out, const PolicyDocument::Cooldown& cooldown) {
  out = Json::object();
  json::write(out, "startedAt", cooldown.startedAt);
  json::write(out, "endsAt", cooldown.endsAt);
  if (cooldown.provisional) json::write(out, "provisional", true);
}

void from_json(const Json& in, PolicyDocument::Cooldown& cooldown) {
  json::requireObject(in, "cooldown");
  PolicyDocument::Cooldown read;
  read.startedAt = json::read<platform::Date>(in, "startedAt");
  read.endsAt = json::read<platform::Date>(in, "endsAt");
  json::readInto(in, "provisional", read.provisional);
  cooldown = read;
}

void to_json(Json& out, const Locks& section) {
  out = Json::object();
  json::write(out, "uninstallUntil", section.uninstallUntil);
  json::write(out, "uninstallStartedAt", section.uninstallStartedAt);
  json::write(out, "owner", section.owner);
  json::write(out, "cooldowns", section.cooldowns);
  json::write(out, "opener", section.opener);
}

namespace {

// A damaged opener must not make the whole document unreadable: the lock
// itself still holds by its dates, only the proof path is lost.
std::optional<LockOpener> readOpener(const Json& in) {
  try {
    return json::readOptional<LockOpener>(in, "opener");
  } catch (const json::DecodeError&) {
    return std::nullopt;
  }
}

}  // namespace

void from_json(const Json& in, Locks& section) {
  json::requireObject(in, "locks");
  Locks read;
  read.uninstallUntil = json::readOptional<platform::Date>(in, "uninstallUntil");
  read.uninstallStartedAt = json::readOptional<platform::Date>(in, "uninstallStartedAt");
  read.owner = json::readOptional<std::string>(in, "owner");
  json::readInto(in, "cooldowns", read.cooldowns);
  read.opener = readOpener(in);
  section = std::move(read);
}

}  // namespace MacPolicy
