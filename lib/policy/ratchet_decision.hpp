#pragma once

// The ratchet's answer to a proposed policy.

#include <optional>
#include <variant>
#include <vector>

#include "lib/policy/policy_document.hpp"
#include "lib/policy/policy_field.hpp"
#include "platform/core/date.hpp"

namespace MacPolicy {

struct RatchetDecision {
  // Every change applies now.
  struct Accept {
    PolicyDocument policy;
    bool operator==(const Accept&) const = default;
  };
  // The document holds the changes that apply now; the loosenings named in
  // `fields` wait, the latest of them until `until`.
  struct Wait {
    PolicyDocument policy;
    platform::Date until;
    std::vector<PolicyField> fields;
    bool operator==(const Wait&) const = default;
  };
  // Nothing changes: a lock holds the fields named, the latest hold ending at
  // `lockedUntil`.
  struct Reject {
    platform::Date lockedUntil;
    std::vector<PolicyField> fields;
    bool operator==(const Reject&) const = default;
  };

  using Outcome = std::variant<Accept, Wait, Reject>;

  RatchetDecision(Accept accept) : outcome(std::move(accept)) {}
  RatchetDecision(Wait wait) : outcome(std::move(wait)) {}
  RatchetDecision(Reject reject) : outcome(std::move(reject)) {}

  Outcome outcome;

  // True for accept and wait: there is a new document to store.
  bool changesPolicy() const { return !std::holds_alternative<Reject>(outcome); }

  // The document to store, for accept and wait; none for reject.
  const PolicyDocument* policy() const;
  // The fields of a wait or a reject; empty for accept.
  const std::vector<PolicyField>& fields() const;
  // `until` of a wait or `lockedUntil` of a reject; none for accept.
  std::optional<platform::Date> until() const;

  bool operator==(const RatchetDecision&) const = default;
};

}  // namespace MacPolicy
