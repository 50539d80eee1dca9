#include "platform/codesign/peer_code.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/codesign/loaded_code.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/safe_reader.hpp"

namespace platform::codesign {
namespace {

// Caps on what is read: a start environment is bounded by the kernel's argument limit (a
// quarter of the stack limit), a memory map of a large program runs to a few hundred kilobytes.
constexpr std::size_t kMaxStatusSize = 64 * 1024;
constexpr std::size_t kMaxEnvironSize = 16 * 1024 * 1024;
constexpr std::size_t kMaxMapsSize = 16 * 1024 * 1024;
constexpr std::size_t kMaxAuxvSize = 64 * 1024;

std::string procPath(pid_t pid, const std::string& leaf) {
  return "/proc/" + std::to_string(pid) + "/" + leaf;
}

// A file of /proc/PID as text; nothing, with `gone` set when the process has exited, when it
// cannot be read.
std::optional<std::string> procText(pid_t pid, const char* leaf, std::size_t maxSize, bool& gone) {
  const auto bytes = fs::readFile(procPath(pid, leaf), {.maxSize = maxSize});
  if (bytes) return toString(*bytes);
  gone = bytes.error().errorNumber() == ESRCH || bytes.error().kind() == fs::FsErrorKind::missing;
  return std::nullopt;
}

FileFacts factsOf(const struct stat& status) { return FileFacts{status.st_uid, status.st_mode}; }

// The file a mapping maps: through map_files where this program may follow it (root), else
// the file at its path when that is the mapped one (same device and inode).
std::optional<FileFacts> mappedFile(pid_t pid, const xpc::ExecutableMapping& mapping) {
  char range[64];
  std::snprintf(range, sizeof range, "%llx-%llx", static_cast<unsigned long long>(mapping.start),
                static_cast<unsigned long long>(mapping.end));
  struct stat status {};
  if (::stat(procPath(pid, std::string("map_files/") + range).c_str(), &status) == 0) {
    return factsOf(status);
  }
  if (errno != EPERM && errno != EACCES) return std::nullopt;
  if (::stat(mapping.path.c_str(), &status) != 0 || status.st_dev != mapping.device ||
      status.st_ino != mapping.inode) {
    return std::nullopt;
  }
  return factsOf(status);
}

std::optional<FileFacts> folderAt(const std::filesystem::path& folder) {
  struct stat status {};
  if (::lstat(folder.c_str(), &status) != 0) return std::nullopt;
  return factsOf(status);
}

xpc::PeerRefusal unreadable(bool gone) {
  return xpc::PeerRefusal{gone ? "peer_gone" : "code_unreadable"};
}

}  // namespace

std::optional<xpc::PeerRefusal> checkLoadedCode(const PeerProcess& process,
                                                const std::filesystem::path& bundle) {
  const pid_t pid = process.pid;
  bool gone = false;
  const auto status = procText(pid, "status", kMaxStatusSize, gone);
  const auto tracer = status ? xpc::tracerIn(*status) : std::nullopt;
  if (!tracer) return unreadable(gone);
  if (*tracer != 0) return xpc::PeerRefusal{"traced"};
  if (!process.declared) {
    const auto environment = procText(pid, "environ", kMaxEnvironSize, gone);
    if (!environment) return unreadable(gone);
    if (!loaderVariablesIn(*environment).empty()) return xpc::PeerRefusal{"loader_variables"};
    const auto maps = procText(pid, "maps", kMaxMapsSize, gone);
    const auto mappings = maps ? xpc::executableMappingsIn(*maps) : std::nullopt;
    if (!mappings) return unreadable(gone);
    const CodeFiles files{
        .mapped = [pid](const xpc::ExecutableMapping& mapping) { return mappedFile(pid, mapping); },
        .folder = folderAt,
    };
    if (firstForeignMapping(*mappings, bundle, files)) return xpc::PeerRefusal{"foreign_code"};
  }
  // Read while the pidfd shows the process running: what was read is its own.
  if (!isRunning(process.pidfd.get())) return xpc::PeerRefusal{"peer_gone"};
  return std::nullopt;
}

std::optional<xpc::PeerRefusal> checkSecureStart(const PeerProcess& process) {
  bool gone = false;
  const auto vector = procText(process.pid, "auxv", kMaxAuxvSize, gone);
  const auto secure = vector ? secureStartIn(*vector) : std::nullopt;
  if (!secure) return unreadable(gone);
  if (!*secure) return xpc::PeerRefusal{"insecure_start"};
  if (!isRunning(process.pidfd.get())) return xpc::PeerRefusal{"peer_gone"};
  return std::nullopt;
}

}  // namespace platform::codesign
