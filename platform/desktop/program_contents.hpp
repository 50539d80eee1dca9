#pragma once

// Which desktop entry's program a file is a copy of, by its content: a renamed copy of an
// application's program (copied to the home folder, given another name) is still that
// application. Files are told apart by size first, a stat each, and only programs of the same
// size are read; a file's digest is kept while its device, inode, size and change time hold,
// and so is the answer for it while the same list of entries is asked (every process of the
// session is asked about, and most name no entry at all).
//
//   ProgramContents contents;
//   if (const auto* entry = contents.copyOf(fd, entries.entries())) ...  // entry->program's code
//
// Thread-safe.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <tuple>

#include "platform/crypto/sha256.hpp"
#include "platform/desktop/app_identity_entries.hpp"
#include "platform/settings/app_id_settings.hpp"

namespace platform::desktop {

class ProgramContents {
 public:
  // Larger files are never read: no application's program is near this size.
  static constexpr std::int64_t maxSize = 256 * 1024 * 1024;
  // Digests kept at most; past it the memory starts afresh.
  static constexpr std::size_t keptDigests = 512;

  // The first entry whose program, a regular file, has the same content as the regular file
  // open as `fd`; nothing when none has, or the file is empty or larger than maxSize. The
  // catalogue does not change while it lives; another one starts the answers afresh.
  const DesktopEntry* copyOf(int fd, const std::shared_ptr<const DesktopEntryList>& entries);

 private:
  using Key = std::tuple<dev_t, ino_t, std::int64_t, std::int64_t, std::int64_t>;
  static Key keyOf(const struct stat& status);
  std::optional<crypto::Sha256Digest> digestOf(int fd, const struct stat& status);
  const DesktopEntry* search(int fd, const struct stat& status, const DesktopEntryList& entries);

  std::mutex mutex_;
  std::map<Key, crypto::Sha256Digest> digests_;
  // The entry each file was found a copy of (its index), or none, for the list last asked.
  std::shared_ptr<const DesktopEntryList> asked_;
  std::map<Key, std::optional<std::size_t>> answers_;
};

// Whether the process runs the program of the entry the identifier names: that very file, or a
// copy of it by content. What a program calls its windows or its unit does not change what it
// runs. False when the process is gone, its executable cannot be read or no entry is found.
bool runsProgramOf(pid_t pid, std::string_view identifier, DesktopEntries& entries,
                   ProgramContents& contents, const settings::AppIdSettings& settings);

}  // namespace platform::desktop
