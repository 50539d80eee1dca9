// The copy of the policy that leaves the network extension.
#include "lib/policy/policy_document.hpp"

namespace MacPolicy {

// Only the opener's salt and digest are withheld: with them a client could
// test candidate secrets offline. Everything else, lock dates included, is
// what clients need to show and enforce the policy.
PolicyDocument PolicyDocument::forClients() const {
  PolicyDocument copy = *this;
  if (copy.locks.opener) copy.locks.opener = copy.locks.opener->forClients();
  return copy;
}

}  // namespace MacPolicy
