#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "netext/service/authority_state_effects.hpp"
#include "netext/service/folder_trust.hpp"
#include "platform/core/bytes.hpp"
#include "platform/fs/file_system_calls.hpp"
#include "platform/fs/safe_reader.hpp"

namespace netext::service {

// The extension folder and its files. The folder is kept at mode 0700 and every file is
// written at mode 0600, since the policy holds the lock opener's salt and digest. Reads go
// through the safe reader: a file of another owner, writable by others, a link or anything but
// a regular file is not trusted and reads as absent, like a missing one; `find` tells the two
// apart for the callers that must.
//
// The folder itself must be the owner's alone, and so must every folder above it up to the system
// root (folder_trust.hpp): one that is not is refused when the folder is prepared, and the files
// of it that can still be trusted go to a new folder made in its place.
class EnforcedFiles {
 public:
  // What looking for a file found: its bytes, or none, either because it is missing or because
  // it is there but `refused` (not to be trusted, or not readable).
  struct Found {
    std::optional<platform::Bytes> bytes;
    bool refused = false;
  };

  static constexpr std::string_view policy = "policy.json";
  static constexpr std::string_view lastGood = "policy.last-good.json";
  static constexpr std::string_view lockCopy = "lock.json";
  static constexpr std::string_view unreadable = "policy.unreadable.json";
  static constexpr std::string_view lockUnknown = "lock-unknown.json";
  static constexpr std::string_view spentUnlocks = "unlocks-spent.json";
  static constexpr std::string_view device = "device.json";
  static constexpr std::string_view timeAnchor = "time-anchor.json";
  static constexpr std::string_view rules = "rules.mvrb";

  // A folder found not to be the owner's alone, and what was done with it.
  struct FolderRefusal {
    UntrustedFolder untrusted;  // the topmost folder that broke a rule
    // Where the extension folder that was there went ("<folder>.damaged", kept whole); nothing
    // when there was none, or it could not be moved.
    std::optional<std::filesystem::path> aside = std::nullopt;
    std::vector<std::string> kept = {};  // its files copied into the new folder
    std::vector<std::string> left = {};  // its entries that could not be trusted

    bool operator==(const FolderRefusal&) const = default;
  };

  struct Preparation {
    bool usable = false;  // the folder is there to be read and written
    std::optional<FolderRefusal> refusal = std::nullopt;
  };

  // `top`: the system root, where the check of the folders above the folder ends. `owner`: who
  // must own the folders and the files read (the process's effective user when absent). `calls`
  // must outlive the object.
  EnforcedFiles(std::filesystem::path folder, std::filesystem::path top,
                platform::fs::FileSystemCalls& calls, std::optional<uid_t> owner = std::nullopt);

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path path(std::string_view name) const { return folder_ / name; }

  // Creates the folder with its parents and sets it to the process's owner and mode 0700, then
  // removes the temporary files of writes that a kill cut off. Once, before the first write.
  // A folder that is not the owner's alone (or under one that is not) is refused first: the
  // folders above it are taken back (takeBackFoldersAbove), the folder is moved aside whole and
  // a new one made, into which its files that the safe reader trusts (the owner's, regular, not
  // links, written by the owner alone) are copied. Not usable when the folder cannot be made;
  // later reads then find nothing and writes fail.
  Preparation prepare() const;

  // The file's bytes; none when it is missing or not to be trusted.
  std::optional<platform::Bytes> read(std::string_view name) const;
  // The same, telling a missing file from one that is there but refused.
  Found find(std::string_view name) const;

  // Replaces a file whole and atomically at mode 0600; false on failure (the old file stays).
  bool write(std::string_view name, platform::ByteView bytes) const;
  // Deletes a file; true when it is gone afterwards.
  bool remove(std::string_view name) const;
  // Renames a file within the folder, replacing the target; false on failure.
  bool move(std::string_view from, std::string_view to) const;

  // Carries out each change in order, going on after a failure; false when any failed.
  bool apply(const std::vector<FileChange>& changes) const;

  // Carries out the changes as one: when one fails, the files already changed get their
  // earlier bytes back (or are deleted when they were missing), as far as that succeeds, and
  // the result is false. A caller then treats the change as not made.
  bool commit(const std::vector<FileChange>& changes) const;

 private:
  bool change(const FileChange& change) const;
  FolderRefusal refuse(UntrustedFolder untrusted) const;
  void keepTrusted(const std::filesystem::path& aside, FolderRefusal& refusal) const;
  platform::fs::ReadRequirements trusted() const;

  std::filesystem::path folder_;
  std::filesystem::path top_;
  platform::fs::FileSystemCalls& calls_;
  uid_t owner_;
};

}  // namespace netext::service
