#include "lib/policy/policy_recovery.hpp"

#include <cstdint>

#include "platform/json/json.hpp"

namespace MacPolicy::PolicyRecovery {

namespace {

namespace json = platform::json;

PolicyDocument withLockCopy(PolicyDocument document, const LockCopy& copy) {
  document.version = copy.version;
  document.locks = copy.locks;
  document.key = copy.key;
  return document;
}

// A member that could be written out as JSON text on its own: only an object
// or an array can.
bool writable(const json::Json& member) { return member.is_object() || member.is_array(); }

template <class Section>
std::optional<Section> sectionOf(const json::Json& member) {
  if (!writable(member)) return std::nullopt;
  try {
    return json::get<Section>(member);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::int64_t salvagedVersion(const json::Json& object) {
  const auto found = object.find("version");
  if (found == object.end() || !found->is_number()) return 0;
  try {
    return json::get<std::int64_t>(*found);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

PolicyDocument fallbackDocument() {
  PolicyDocument document;
  document.blocker.adult = true;
  return document;
}

std::optional<LockCopy> salvageLockCopy(platform::ByteView documentBytes) {
  json::Json parsed;
  try {
    parsed = json::parse(documentBytes);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (!parsed.is_object()) return std::nullopt;
  const auto locksMember = parsed.find("locks");
  if (locksMember == parsed.end()) return std::nullopt;
  auto locks = sectionOf<PolicyDocument::Locks>(*locksMember);
  if (!locks) return std::nullopt;

  LockCopy copy(salvagedVersion(parsed), std::move(*locks), PolicyDocument().key);
  if (const auto keyMember = parsed.find("key"); keyMember != parsed.end()) {
    if (auto key = sectionOf<PolicyDocument::Key>(*keyMember)) copy.key = std::move(*key);
  }
  return copy;
}

Loaded load(const std::optional<platform::Bytes>& policy,
            const std::optional<platform::Bytes>& lastGood,
            const std::optional<platform::Bytes>& lockCopy) {
  const auto copy = lockCopy ? json::decode<LockCopy>(*lockCopy) : std::nullopt;

  if (policy) {
    if (auto document = json::decode<PolicyDocument>(*policy)) {
      return {std::move(*document), Source::policy, false};
    }
  }
  if (lastGood) {
    if (auto document = json::decode<PolicyDocument>(*lastGood)) {
      if (copy && copy->version > document->version) {
        document->locks = copy->locks;
        document->key = copy->key;
      }
      return {std::move(*document), Source::lastGood, policy.has_value()};
    }
  }
  if (copy) return {withLockCopy(fallbackDocument(), *copy), Source::lock, true};
  if (policy) {
    if (const auto salvaged = salvageLockCopy(*policy)) {
      return {withLockCopy(fallbackDocument(), *salvaged), Source::lock, true};
    }
    return {fallbackDocument(), Source::unknown, true};
  }
  if (lastGood) return {fallbackDocument(), Source::unknown, true};
  return {PolicyDocument(), Source::fresh, false};
}

}  // namespace MacPolicy::PolicyRecovery
