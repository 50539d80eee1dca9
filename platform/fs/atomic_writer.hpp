#pragma once

#include <sys/types.h>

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

 private:
  FileSystemCalls& calls_;
};

// AtomicFileWriter with the real system calls.
void writeFileAtomically(const std::filesystem::path& path, ByteView bytes,
                         const WriteOptions& options = {});

// Whether a name is one of the writer's temporary files (".<name>.tmp-<hex>"),
// so folder listings and watchers can skip them.
bool isTemporaryFileName(std::string_view name);

}  // namespace platform::fs
