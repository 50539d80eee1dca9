#pragma once

// The lock copy ("lock.json"): only what a lock needs of the enforced
// document, its version, its lock section and its administrator-key section,
// kept beside the document so that a lost or damaged document does not drop a
// lock.

#include <cstdint>

#include "lib/policy/policy_document.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacPolicy {

struct LockCopy {
  std::int64_t version = 0;
  PolicyDocument::Locks locks;
  PolicyDocument::Key key;

  LockCopy() = default;
  LockCopy(std::int64_t version, PolicyDocument::Locks locks, PolicyDocument::Key key)
      : version(version), locks(std::move(locks)), key(std::move(key)) {}
  // The copy of a document: its version, lock section and key section, whole
  // (the opener keeps its salt and digest).
  explicit LockCopy(const PolicyDocument& document)
      : LockCopy(document.version, document.locks, document.key) {}

  bool operator==(const LockCopy&) const = default;
};

// JSON form: {"key": {...}, "locks": {...}, "version": n}. All three keys are
// required; a missing key, a wrong type or a section its own reader refuses
// makes the copy unreadable. Other keys are ignored.
void to_json(platform::json::Json& out, const LockCopy& copy);
void from_json(const platform::json::Json& in, LockCopy& copy);

}  // namespace MacPolicy
