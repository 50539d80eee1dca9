#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <variant>

#include "platform/codesign/code_identity.hpp"
#include "platform/codesign/team_keys.hpp"

namespace platform::codesign {

// Why an executable has no code identity; `reason` is a snake_case word:
// "no_bundle", "executable_replaced", "not_sealed_executable",
// "changed_during_check", "executable_unreadable", or a seal problem word
// (sealProblemWord).
struct IdentityRefusal {
  std::string reason;

  bool operator==(const IdentityRefusal&) const = default;
};

using IdentityCheck = std::variant<CodeIdentity, IdentityRefusal>;

// The bundle of an executable at <bundle>/Contents/MacOS/<name>, taken from
// the absolute path as given (the caller resolves links); nothing for a
// relative path or any other place.
std::optional<std::filesystem::path> enclosingBundle(const std::filesystem::path& executable);

// Finds the code identity of executables: the enclosing bundle's seal must
// verify against the pinned team keys, every item of the bundle must agree
// with it, the executable must be one the seal names, and its bytes must be
// the sealed ones. Anything else is refused.
//
// Checking a whole bundle reads every file in it, so identities found are
// kept (refusals are not), keyed
// by what stat says of the executable (device, inode, size, modification and
// change times) and of the seal file. Replacing, rewriting, chmod-ing or
// chown-ing the executable, or re-sealing the bundle, changes the key, and
// the next question checks the bundle again. A change to another file of the
// bundle alone is seen once the cached answer is dropped (at most
// `cacheLimit` answers are kept; the oldest go first).
//
// Thread-safe: identify() may run on several threads at once.
class CodeIdentityReader {
 public:
  explicit CodeIdentityReader(TeamKeys keys, std::size_t cacheLimit = 64);

  // The identity of the executable open as `executable` (a descriptor of
  // /proc/PID/exe, say), found at `path`. The file at `path` must be the
  // open one (same device and inode); the descriptor is only read.
  IdentityCheck identify(int executable, const std::filesystem::path& path);

  // identify() of the file at an absolute path, which must not be a link.
  IdentityCheck identifyFile(const std::filesystem::path& path);

  // How many times a bundle was checked in full, rather than answered from
  // what was kept.
  std::uint64_t fullChecks() const { return fullChecks_.load(); }

 private:
  struct Fingerprint {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modified = 0;  // nanoseconds
    std::int64_t changed = 0;   // nanoseconds
    bool operator==(const Fingerprint&) const = default;
    auto operator<=>(const Fingerprint&) const = default;
  };
  struct Key {
    std::string bundle;
    Fingerprint executable;
    std::optional<Fingerprint> seal;
    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    IdentityCheck answer;
    std::uint64_t age = 0;
  };

  static std::optional<Fingerprint> fingerprintOf(int fd);
  static std::optional<Fingerprint> fingerprintAt(const std::filesystem::path& path);

  IdentityCheck check(int executable, const std::filesystem::path& path,
                      const std::filesystem::path& bundle);
  void remember(Key key, const IdentityCheck& answer);

  const TeamKeys keys_;
  const std::size_t cacheLimit_;
  std::atomic<std::uint64_t> fullChecks_{0};
  std::mutex mutex_;
  std::map<Key, Entry> cache_;
  std::uint64_t clock_ = 0;
};

}  // namespace platform::codesign
