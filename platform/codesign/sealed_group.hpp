#pragma once

// The group of the sealed programs that call our services. Each is installed owned by root,
// in this group, with its set-group-id bit; the kernel then starts it in secure-execution
// mode: the loader ignores every loader variable, the process is not dumpable from the exec,
// and an exec under a tracer does not get the group. So a caller that has the group and was
// started securely runs the code its seal vouches for, whatever it says of itself. Nobody is a
// member; an installation makes the group once (tools/seal-bundle.sh, the README).
//
//   SealPeerVerifier services(reader, SealedCallers{findSealedGroup()});

#include <sys/types.h>

#include <optional>
#include <string_view>

namespace platform::codesign {

inline constexpr std::string_view kSealedGroupName = "marvane-sealed";

// The group's id on this machine; nothing when it has not been made.
std::optional<gid_t> findSealedGroup();

}  // namespace platform::codesign
