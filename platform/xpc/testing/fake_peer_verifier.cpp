#include "platform/xpc/testing/fake_peer_verifier.hpp"

#include <utility>

namespace platform::xpc {

FakePeerVerifier::FakePeerVerifier(std::string identifier, std::string team)
    : identifier_(std::move(identifier)), team_(std::move(team)) {}

PeerVerdict FakePeerVerifier::verify(const PeerCredentials& peer, std::string_view requirement) {
  Decision decision;
  {
    std::lock_guard lock(mutex_);
    asked_.emplace_back(requirement);
    decision = decision_;
    if (!decision) {
      if (requirement.empty()) return PeerRefusal{"empty_requirement"};
      return PeerIdentity{peer.pid, peer.uid, identifier_, team_, "/proc/self/exe"};
    }
  }
  return decision(peer, requirement);
}

void FakePeerVerifier::setDecision(Decision decision) {
  std::lock_guard lock(mutex_);
  decision_ = std::move(decision);
}

void FakePeerVerifier::refuseAll(std::string reason) {
  setDecision([reason = std::move(reason)](const PeerCredentials&, std::string_view) {
    return PeerVerdict(PeerRefusal{reason});
  });
}

std::vector<std::string> FakePeerVerifier::requirementsAsked() const {
  std::lock_guard lock(mutex_);
  return asked_;
}

}  // namespace platform::xpc
