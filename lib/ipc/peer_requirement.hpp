#pragma once

// The requirement text each end of a service connection sets on its peer:
// the peer must be code of our own team with the expected identifier.
//
//   anchor apple generic and certificate leaf[subject.OU] = "R5KX8WQ3TE"
//     and identifier "in.corvella.marvane.mac.net"
//
// (one line; " and info[CFBundleVersion] >= "412"" follows when a minimum
// build is asked for). The code identity layer reads this text back and
// checks peers against it (platform/codesign/requirement.hpp).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MacIPC::PeerRequirement {

// The requirement for code of team `teamID` with bundle identifier
// `identifier`, and a build of at least `minimumBuild` when one is given.
// Nothing when either text is empty or holds anything but ASCII letters,
// digits, "-" and ".": caller input never changes what a requirement means.
std::optional<std::string> string(std::string_view teamID, std::string_view identifier,
                                  std::optional<std::int64_t> minimumBuild = std::nullopt);

// One requirement that any of the given ones satisfies: empty text for none
// (which admits nobody), the requirement itself for one, and each in
// parentheses joined by " or " for two or more, in the order given.
std::string any(const std::vector<std::string>& requirements);

}  // namespace MacIPC::PeerRequirement
