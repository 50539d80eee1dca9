#pragma once

// Files are replaced whole, never edited in place:
//
//   platform::fs::writeFileAtomically(folder / "policy.json", bytes, {.mode = 0600});
//   platform::fs::writeFileAtomically(path, bytes, {.mode = 0644, .owner = 0, .group = 0});
//   platform::fs::removeTemporaryFiles(folder);  // once, before a program's first write there
//   platform::fs::removeTemporaryFilesOf(folder / "usage.json");  // the same for one file
//   if (!platform::fs::createFileExclusively(folder / name, bytes)) { /* the name is taken */ }
//
// Read them back with platform/fs/safe_reader.hpp.

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/core/bytes.hpp"
#include "platform/fs/file_system_calls.hpp"

namespace platform::fs {

struct WriteOptions {
  mode_t mode = 0644;                         // set exactly, whatever the umask
  std::optional<uid_t> owner = std::nullopt;  // left as the writer's when absent
  std::optional<gid_t> group = std::nullopt;  // left as the writer's when absent
};

// The one atomic file writer of the system. It writes the bytes to a new
// temporary file in the target's folder, gives it its owner and mode, syncs
// it, renames it over the target and syncs the folder. Readers see either the
// old file or the new one, never a part. A symbolic link at the target path
// is replaced by the file, never followed.
//
// On failure it throws FsError; the temporary file is removed and the old
// target stays whole. The one exception is a failed sync of the folder after
// the rename: the new file is then in place, and the error (operation "sync
// folder") says its durability is not confirmed.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(FileSystemCalls& calls) : calls_(calls) {}

  void write(const std::filesystem::path& path, ByteView bytes,
             const WriteOptions& options = {}) const;

  // Writes the file as write() does, but only when nothing has its name yet:
  // the finished temporary file is linked under the name, and a link never
  // replaces. False when the name is taken (by anything, a dangling link
  // included): nothing is written and what is there stays. Of two writers
  // racing for one name exactly one gets true. Throws FsError as write().
  bool create(const std::filesystem::path& path, ByteView bytes,
              const WriteOptions& options = {}) const;

 private:
  FileSystemCalls& calls_;
};

// AtomicFileWriter with the real system calls.
void writeFileAtomically(const std::filesystem::path& path, ByteView bytes,
                         const WriteOptions& options = {});

// AtomicFileWriter::create with the real system calls.
bool createFileExclusively(const std::filesystem::path& path, ByteView bytes,
                           const WriteOptions& options = {});

// Whether a name is one of the writer's temporary files (".<name>.tmp-<hex>"),
// so folder listings and watchers can skip them.
bool isTemporaryFileName(std::string_view name);

// Removes the temporary files that writers killed in the middle of a write
// left in a folder: only names isTemporaryFileName accepts, never a folder,
// and a link is removed itself, never followed. A program calls it when it
// starts using a folder that it alone writes, before its first write there,
// since the temporary file of a write under way would be removed too.
// Returns how many were removed; a file that cannot be removed is left and
// the rest go on. Throws FsError when the folder cannot be opened (a link at
// its path included) or listed.
std::size_t removeTemporaryFiles(const std::filesystem::path& folder);

// The same for one file in a folder that others write too: only the temporary files of
// writes of `file` (".<its name>.tmp-<hex>"). A program calls it before its first write of a
// file that it alone writes. Throws FsError as removeTemporaryFiles.
std::size_t removeTemporaryFilesOf(const std::filesystem::path& file);

}  // namespace platform::fs
