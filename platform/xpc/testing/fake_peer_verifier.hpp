#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/xpc/peer_verifier.hpp"

namespace platform::xpc {

// A verifier for tests. By default it admits every peer under one identity
// (the given identifier and team, with the pid and uid the kernel reported)
// whatever the requirement, except an empty requirement, which it refuses
// as the real verifier does. A test can replace the decision and read the
// requirements it was asked about.
class FakePeerVerifier final : public PeerVerifier {
 public:
  using Decision = std::function<PeerVerdict(const PeerCredentials&, std::string_view requirement)>;

  explicit FakePeerVerifier(std::string identifier = "in.corvella.marvane.mac.test",
                            std::string team = "TESTTEAM01");

  PeerVerdict verify(const PeerCredentials& peer, std::string_view requirement) override;

  void setDecision(Decision decision);
  // Refuses every peer from now on with the given reason.
  void refuseAll(std::string reason = "refused_by_test");

  std::vector<std::string> requirementsAsked() const;

 private:
  mutable std::mutex mutex_;
  std::string identifier_;
  std::string team_;
  Decision decision_;
  std::vector<std::string> asked_;
};

}  // namespace platform::xpc
