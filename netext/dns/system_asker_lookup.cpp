#include "netext/dns/system_asker_lookup.hpp"

#include <cerrno>
#include <variant>

#include "platform/codesign/peer_process.hpp"

namespace netext {

std::optional<std::string> SystemAskerLookup::signingIdentifier(
    platform::net::SocketProtocol protocol, const platform::net::SocketAddress& peer) {
  const auto owner = platform::net::findSocketOwner(protocol, peer);
  if (!owner || !owner->pid) return std::nullopt;
  platform::xpc::PeerCredentials credentials;
  credentials.pid = *owner->pid;
  credentials.uid = owner->uid;
  // Without a socket of its own to ask, the reader pins the pid with pidfd_open; it looks at
  // errno first, so a stale value must not read as a gone process.
  errno = 0;
  const auto read = platform::codesign::readPeerProcess(credentials);
  const auto* process = std::get_if<platform::codesign::PeerProcess>(&read);
  if (process == nullptr) return std::nullopt;
  const auto check = identities_.identify(process->executable.get(), process->executablePath);
  const auto* identity = std::get_if<platform::codesign::CodeIdentity>(&check);
  if (identity == nullptr) return std::nullopt;
  // The pid must still name the process that was checked.
  if (!platform::codesign::isRunning(process->pidfd.get())) return std::nullopt;
  return identity->identifier;
}

}  // namespace netext
