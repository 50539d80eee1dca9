/*
 * Decides whether a connected peer is admitted by running checks in a fixed order and returning
 * the first refusal. The requirement text and the caller's group come first, as they need nothing
 * from the process; then the peer's executable is opened, its owner and mode are checked, its
 * identity is read and matched, and last the code running in it is judged.
 */
#include "platform/codesign/seal_peer_verifier.hpp"

#include <sys/stat.h>

#include "platform/codesign/peer_code.hpp"
#include "platform/codesign/peer_process.hpp"
#include "platform/codesign/requirement.hpp"

namespace platform::codesign {

xpc::PeerVerdict SealPeerVerifier::verify(const xpc::PeerCredentials& peer,
                                          std::string_view requirement) {
  if (requirement.empty()) return xpc::PeerRefusal{"empty_requirement"};
  // Parsed here only to tell an unreadable requirement from one that is not met; meetsRequirement
  // parses the text again.
  if (!parseRequirement(requirement)) return xpc::PeerRefusal{"invalid_requirement"};
  const bool sealedCaller = callers_ && peer.side == xpc::PeerSide::caller;
  if (sealedCaller && !callers_->group) return xpc::PeerRefusal{"no_sealed_group"};
  if (sealedCaller && peer.gid != *callers_->group) return xpc::PeerRefusal{"not_sealed_group"};

  auto read = readPeerProcess(peer);
  if (auto* refused = std::get_if<xpc::PeerRefusal>(&read)) return std::move(*refused);
  const PeerProcess& process = std::get<PeerProcess>(read);

  // A program anyone but root could rewrite proves nothing about who runs it.
  struct stat status {};
  // Asks the open descriptor, not the path, so owner and mode belong to the same file that
  // identify is given below.
  if (::fstat(process.executable.get(), &status) != 0) return xpc::PeerRefusal{"no_executable"};
  if (status.st_uid != 0) return xpc::PeerRefusal{"not_root_owned"};
  // Tests the write bits of group and others: 0755 passes, 0775 leaves 0020 and is refused.
  if ((status.st_mode & 0022) != 0) return xpc::PeerRefusal{"writable_by_others"};

  const auto check = reader_.identify(process.executable.get(), process.executablePath);
  if (const auto* refused = std::get_if<IdentityRefusal>(&check)) {
    return xpc::PeerRefusal{refused->reason};
  }
  const auto& identity = std::get<CodeIdentity>(check);
  if (!meetsRequirement(identity, requirement)) return xpc::PeerRefusal{"requirement_unmet"};
  // The bundle found here bounds which code checkLoadedCode accepts as the peer's own.
  const auto bundle = enclosingBundle(process.executablePath);
  if (!bundle) return xpc::PeerRefusal{"no_bundle"};
  if (sealedCaller) {
    if (auto refused = checkSecureStart(process)) return std::move(*refused);
  }
  if (auto refused = checkLoadedCode(process, *bundle)) return std::move(*refused);
  return xpc::PeerIdentity{process.pid, process.uid, identity.identifier, identity.team,
                           process.executablePath};
}

}  // namespace platform::codesign
