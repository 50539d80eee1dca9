#pragma once

// The files a native-messaging host reads and writes, and the readers of the
// three it hands its session for every message and push. Every read goes to
// the disk again: a file announced a moment ago is the one read.
//
//   auto files = HostFiles::at(paths, shared);
//   auto policy = files.readPolicy(MacIPC::RootOwnedFile::fileSystemAttributes);

#include <filesystem>
#include <optional>

#include "lib/browsers/door_file.hpp"
#include "lib/browsers/sites_today.hpp"
#include "lib/ipc/root_owned_file.hpp"
#include "lib/ipc/shared_folder.hpp"
#include "lib/policy/policy_document.hpp"
#include "platform/paths/paths.hpp"

namespace nmh {

struct HostFiles {
  std::filesystem::path policy{};      // the guardian's root-owned policy copy
  std::filesystem::path doors{};       // "doors.json" in the shared folder
  std::filesystem::path sitesToday{};  // "sites-today.json" in the shared folder
  std::filesystem::path beats{};       // the beats folder
  std::filesystem::path requests{};    // the requests folder
  std::filesystem::path usage{};       // the usage folder

  // The places of a system: the policy copy in its guardian folder, the
  // rest in the shared folder (made when missing, as the shared folder is
  // whenever it is asked for).
  static HostFiles at(const platform::Paths& paths, const MacIPC::SharedFolder& shared);

  // The policy copy when its folder and itself pass the root-owned checks
  // and it decodes; none otherwise.
  std::optional<MacPolicy::PolicyDocument> readPolicy(
      const MacIPC::RootOwnedFile::AttributeReader& attributes) const;
  // The doors file when it is there, a regular file and decodes.
  std::optional<MacBrowsers::DoorFile> readDoors() const;
  // Today's usage when it is there and decodes.
  std::optional<MacBrowsers::SitesToday> readToday() const;
};

}  // namespace nmh
