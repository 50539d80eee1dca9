#pragma once

#include "netext/dns/asker_lookup.hpp"
#include "platform/codesign/code_identity_reader.hpp"

namespace netext {

// Finds the asking app on this machine: the kernel's socket diagnostics give the socket at the
// sender's address and its owner, /proc gives a process holding it, and the code identity of that
// process's executable gives its signing identifier. Anything that cannot be found or verified
// (another user's process seen without root, an unsealed executable) leaves the app unknown.
class SystemAskerLookup final : public AskerLookup {
 public:
  explicit SystemAskerLookup(platform::codesign::CodeIdentityReader& identities)
      : identities_(identities) {}

  std::optional<std::string> signingIdentifier(platform::net::SocketProtocol protocol,
                                               const platform::net::SocketAddress& peer) override;

 private:
  platform::codesign::CodeIdentityReader& identities_;
};

}  // namespace netext
