#pragma once

#include <optional>
#include <string>

#include "platform/codesign/own_identity.hpp"

namespace MacIPC::SelfSigning {

// The team whose key sealed the running program's own bundle, looked up anew
// at every call; nothing when the program is not sealed code of a bundle
// whose seal verifies against the pinned team keys. Without it no service is
// called or served and the shared folder falls back to the user's folder.
std::optional<std::string> teamID(platform::codesign::OwnIdentity& self);

}  // namespace MacIPC::SelfSigning
