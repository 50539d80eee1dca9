#pragma once

#include "platform/codesign/code_identity_reader.hpp"
#include "platform/xpc/peer_verifier.hpp"

namespace platform::codesign {

// The peer verifier of the service transport: a peer is admitted when its
// process (pinned by a pidfd) runs an executable owned by root and writable
// by nobody else, that executable is a sealed program of a bundle whose seal
// verifies against the pinned team keys, its identity meets the
// requirement, and no code but its bundle's and the system's runs in it:
// nothing traces it, its start environment sets no loader variable, and it
// maps no other executable memory (peer_code.hpp). A seal proves which file
// a process runs, not which code runs in it; these last checks cover that.
// The transport asks again whenever the peer's tracer or executable
// mappings change (a library loaded later), so code loaded after the
// connection is judged before its next message is handled.
//
// It fails closed; the refusal words are:
//   "empty_requirement", "invalid_requirement"  the requirement admits nobody
//   "peer_gone", "no_executable"                 see readPeerProcess
//   "not_root_owned", "writable_by_others"       the executable's owner or mode
//   the words of IdentityRefusal                 no verified identity
//   "requirement_unmet"                          verified, but not who is asked for
//   "traced"                                     another process traces it
//   "loader_variables"                           started with a loader variable (LD_PRELOAD ...)
//   "foreign_code"                               runs code from outside its bundle and the
//                                                system's root-owned folders
//   "code_unreadable"                            what runs in it could not be read
class SealPeerVerifier final : public xpc::PeerVerifier {
 public:
  // The reader is borrowed and must outlive the verifier.
  explicit SealPeerVerifier(CodeIdentityReader& reader) : reader_(reader) {}

  xpc::PeerVerdict verify(const xpc::PeerCredentials& peer, std::string_view requirement) override;

 private:
  CodeIdentityReader& reader_;
};

}  // namespace platform::codesign
