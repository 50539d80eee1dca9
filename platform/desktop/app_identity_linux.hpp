#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>

#include "platform/codesign/code_identity_reader.hpp"
#include "platform/desktop/app_identity.hpp"
#include "platform/desktop/app_identity_entries.hpp"
#include "platform/desktop/apps_windows.hpp"
#include "platform/desktop/program_contents.hpp"
#include "platform/fs/owned_fd.hpp"
#include "platform/settings/app_id_settings.hpp"

namespace platform::desktop {

// Whether only root can have put the file at this path or changed it: the file and every
// folder above it (links resolved) are owned by root and writable by no one else. False when
// any of them cannot be looked at.
bool onlyRootCanChange(const std::filesystem::path& path);

// Whether a process's memory map (the text of /proc/PID/maps) holds the file with this
// device and inode.
bool mapsFile(std::string_view maps, dev_t device, ino_t inode);

// The identities of processes on Linux, tried in this order:
//   1. a sealed program of the system's own bundles: its executable lies in a bundle
//      (<bundle>/Contents/MacOS), is owned by root and writable by no one else, and the code
//      identity reader verifies the bundle's seal (platform/codesign) — established by seal;
//   2. a desktop entry, chosen by chooseEntry from the process's application unit
//      (/proc/PID/cgroup), its windows' class (through the window seam) and its executable.
//      When the entry's program is the executable and onlyRootCanChange holds for both
//      files, the identity is established as systemEntry, whichever clue found the entry.
//   3. the entry whose program has the executable's content (a renamed or moved copy of it),
//      by ProgramContents: established as executable, a claim, never verified.
// A sealed bundle someone other than root may change (a copy in a home folder) keeps its
// identifier as a sealed copy, which names the app for a rest but exempts nothing. A process
// whose executable is the dynamic loader is the program the loader was handed, if that very
// file is mapped into the process: a seal there is a sealed copy, an entry at most claimed.
// Everything is read while a pidfd shows the process running with the start time it was
// listed with, so a pid reused meanwhile gets no identity. A program whose executable the
// kernel does not show (a non-dumpable process of another user, seen by one that is not root)
// has no sealed identity here.
class LinuxAppIdentities final : public AppIdentities {
 public:
  // Borrows the reader, the catalogue and the window seam; they must outlive this object.
  LinuxAppIdentities(codesign::CodeIdentityReader& seals, DesktopEntries& entries,
                     AppWindows& windows, settings::AppIdSettings settings = {});

  std::optional<AppIdentity> identify(const RunningApp& app) override;

 private:
  // The seal of the file open as `program` (found at `path`), as a seal when only root may
  // change it, as a sealed copy otherwise.
  std::optional<AppIdentity> sealed(const fs::OwnedFd& program, const std::filesystem::path& path);
  std::optional<AppIdentity> fromEntries(const RunningApp& app);
  std::optional<AppIdentity> copied(const fs::OwnedFd& program);
  // A process the dynamic loader runs a program for: who that program is, never more than
  // claimed (the loader may have loaded other code with it).
  std::optional<AppIdentity> loaded(const RunningApp& app);

  codesign::CodeIdentityReader& seals_;
  DesktopEntries& entries_;
  AppWindows& windows_;
  const settings::AppIdSettings settings_;
  ProgramContents contents_;
};

}  // namespace platform::desktop
