#pragma once

// Who a peer or a bundle is, as its verified seal says; what a service checks a caller
// against (platform/codesign/requirement.hpp):
//
//   const platform::codesign::CodeIdentity app{.identifier = "in.corvella.marvane.mac",
//                                              .team = "TEAMID"};
//   if (peer.identity == app) { ... }

#include <optional>
#include <string>

namespace platform::codesign {

// Who sealed code is: the identifier its seal gives it, the team
// whose key signed the seal, and the bundle's version (its CFBundleVersion
// when sealed), if it has one.
struct CodeIdentity {
  std::string identifier;
  std::string team;
  std::optional<std::string> version = std::nullopt;

  bool operator==(const CodeIdentity&) const = default;
};

}  // namespace platform::codesign
