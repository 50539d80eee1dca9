#pragma once

#include "platform/codesign/code_identity_reader.hpp"
#include "platform/xpc/peer_verifier.hpp"

namespace platform::codesign {

// The peer verifier of the service transport: a peer is admitted when its
// process (pinned by a pidfd) runs an executable owned by root and writable
// by nobody else, that executable is a sealed program of a bundle whose seal
// verifies against the pinned team keys, and its identity meets the
// requirement. It fails closed; the refusal words are:
//   "empty_requirement", "invalid_requirement"  the requirement admits nobody
//   "peer_gone", "no_executable"                 see readPeerProcess
//   "not_root_owned", "writable_by_others"       the executable's owner or mode
//   the words of IdentityRefusal                 no verified identity
//   "requirement_unmet"                          verified, but not who is asked for
class SealPeerVerifier final : public xpc::PeerVerifier {
 public:
  // The reader is borrowed and must outlive the verifier.
  explicit SealPeerVerifier(CodeIdentityReader& reader) : reader_(reader) {}

  xpc::PeerVerdict verify(const xpc::PeerCredentials& peer, std::string_view requirement) override;

 private:
  CodeIdentityReader& reader_;
};

}  // namespace platform::codesign
