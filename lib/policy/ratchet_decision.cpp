#include "lib/policy/ratchet_decision.hpp"

namespace MacPolicy {

const PolicyDocument* RatchetDecision::policy() const {
  if (const auto* accept = std::get_if<Accept>(&outcome)) return &accept->policy;
  if (const auto* wait = std::get_if<Wait>(&outcome)) return &wait->policy;
  return nullptr;
}

const std::vector<PolicyField>& RatchetDecision::fields() const {
  static const std::vector<PolicyField> kNone;
  if (const auto* wait = std::get_if<Wait>(&outcome)) return wait->fields;
  if (const auto* reject = std::get_if<Reject>(&outcome)) return reject->fields;
  return kNone;
}

std::optional<platform::Date> RatchetDecision::until() const {
  if (const auto* wait = std::get_if<Wait>(&outcome)) return wait->until;
  if (const auto* reject = std::get_if<Reject>(&outcome)) return reject->lockedUntil;
  return std::nullopt;
}

}  // namespace MacPolicy
