#pragma once

#include <sys/types.h>

#include <optional>

#include "platform/codesign/code_identity_reader.hpp"
#include "platform/xpc/peer_verifier.hpp"

namespace platform::codesign {

// What a service asks of its callers beyond the seal: that they run in the sealed programs'
// group (sealed_group.hpp), given when they connected, and were started in the kernel's secure
// mode. `group` is nothing when the machine has no such group: then no caller is admitted.
struct SealedCallers {
  std::optional<gid_t> group;
};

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
// and, for a caller when SealedCallers are asked for (services ask; a client checking its
// service does not, as services are started by the system and not set-group-id):
//   "no_sealed_group"                            this machine has no group of sealed programs
//   "not_sealed_group"                           it connected without that group
//   "insecure_start"                             the kernel did not start it in secure mode
//
// The group is what fixes a caller's code by how it was started: the checks of its code
// read what the peer shows of itself (its start environment, the names of its mappings),
// which code already running in it can rewrite; the group and the secure start are the
// kernel's, from the exec.
class SealPeerVerifier final : public xpc::PeerVerifier {
 public:
  // The reader is borrowed and must outlive the verifier.
  explicit SealPeerVerifier(CodeIdentityReader& reader) : reader_(reader) {}
  SealPeerVerifier(CodeIdentityReader& reader, SealedCallers callers)
      : reader_(reader), callers_(callers) {}

  xpc::PeerVerdict verify(const xpc::PeerCredentials& peer, std::string_view requirement) override;

 private:
  CodeIdentityReader& reader_;
  std::optional<SealedCallers> callers_;
};

}  // namespace platform::codesign
