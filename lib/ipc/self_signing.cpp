/*
 * Reports the running program's team only when it is identifier text, the same test
 * PeerRequirement::string applies to a team.
 */
#include "lib/ipc/self_signing.hpp"

#include "platform/codesign/identifier_text.hpp"

namespace MacIPC::SelfSigning {

std::optional<std::string> teamID(platform::codesign::OwnIdentity& self) {
  auto identity = self.identity();
  if (!identity || !platform::codesign::isIdentifierText(identity->team)) return std::nullopt;
  return std::move(identity->team);
}

}  // namespace MacIPC::SelfSigning
