/*
 * Recognises shared work by two independent tests: a listed service opened the flow for another
 * app, or port 53 traffic names its host.
 */
#include "netext/verdict/shared_work.hpp"

namespace netext::verdict {

bool SharedWork::byProcess(const FlowFacts& facts) noexcept {
  // Both IDs must differ, so a service's flow for itself is not shared work by this test; a
  // missing signingID also counts as different.
  return facts.processSigningID && facts.processSigningID != facts.signingID &&
         isService(*facts.processSigningID);
}

bool SharedWork::applies(const FlowFacts& facts) noexcept {
  return byProcess(facts) || (facts.port == 53 && facts.host.has_value());
}

}  // namespace netext::verdict
