#pragma once

// What the install job runs: it takes a checked package, unpacks the application into a new
// staging folder beside the installed one, verifies the unpacked application's seal, and swaps
// it in with one rename, so the application folder is always either the old or the new one.
//
//   auto problem = installPackage({.package = p, .target = "/Applications/Marvane.app",
//                                  .team = "R5KX8WQ3TE", .teamKeys = keys});

#include <filesystem>
#include <optional>
#include <string>

#include "guardian/update/payload_archive.hpp"
#include "platform/codesign/team_keys.hpp"

namespace MacUpdate {

struct Installation {
  std::filesystem::path package;
  std::filesystem::path target;
  std::string team;
  platform::codesign::TeamKeys teamKeys;
  std::string identifier = "in.corvella.marvane.mac";
  UnpackLimits limits = {};
};

// Nothing when the new application is in place; otherwise why not, with the installed
// application untouched and no staging folder left.
std::optional<std::string> installPackage(const Installation& installation);

}  // namespace MacUpdate
