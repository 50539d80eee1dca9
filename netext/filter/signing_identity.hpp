#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "netext/filter/flow_source.hpp"
#include "netext/verdict/app_traits.hpp"

namespace netext::filter {

// Which program a process runs now: its executable's device and inode. It changes when the
// process runs another program, so an identity kept for a process is only good while the stamp
// stays the same.
struct ExecutableStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  friend auto operator<=>(const ExecutableStamp&, const ExecutableStamp&) = default;
  friend bool operator==(const ExecutableStamp&, const ExecutableStamp&) = default;
};

class ProcessIdentityReader;

// The identities of the processes behind flows, read once per process and program and kept,
// since the same programs open flows all the time. Any thread may ask; the lock is held only to
// look up, clear and store, never while a bundle is read. Two callers that miss on the same
// process at once both read it, and the later store wins with the same value.
class SigningIdentity {
 public:
  // Who the program behind a flow is, as far as its seal proves it.
  struct Identity {
    // The sealed identifier of the program's bundle.
    std::optional<std::string> signingID{};
    // The team whose pinned key verified the seal.
    std::optional<std::string> teamID{};
    // The program is one of the operating system's own.
    bool apple = false;
    // Read from the bundle; both false for the system's own programs and the empty identity.
    verdict::AppTraits traits{};

    friend bool operator==(const Identity&, const Identity&) = default;
  };

  // The cache is emptied at once when it holds this many identities, rather than trimmed.
  static constexpr std::size_t limit = 2048;

  // The reader is borrowed and must outlive this object.
  explicit SigningIdentity(ProcessIdentityReader& reader) : reader_(reader) {}

  // The identity of the token's process: the empty identity without a token, or when the
  // process cannot be seen any more (neither is kept).
  Identity identity(const std::optional<ProcessToken>& token);
  // The uncached reading.
  Identity read(const ProcessToken& token);

  std::size_t cached() const;

 private:
  struct Key {
    ProcessToken token;
    ExecutableStamp stamp;
    friend auto operator<=>(const Key&, const Key&) = default;
  };

  ProcessIdentityReader& reader_;
  mutable std::mutex mutex_;
  std::map<Key, Identity> cache_;
};

// What stands behind a process token: the uncached reading. The real reader checks the
// process's executable and its bundle's seal; tests use a fake.
class ProcessIdentityReader {
 public:
  struct Reading {
    SigningIdentity::Identity identity;
    // The program the identity was read from; none when no program could be seen, and then
    // the identity is empty.
    std::optional<ExecutableStamp> stamp;
  };

  virtual ~ProcessIdentityReader() = default;

  // The stamp of what the token's process runs now; none when it has gone or cannot be seen.
  // Cheap: asked for every flow.
  virtual std::optional<ExecutableStamp> stamp(const ProcessToken& token) = 0;
  // The identity of the token's process; may read a whole bundle. Anything that cannot be
  // verified gives the empty identity.
  virtual Reading read(const ProcessToken& token) = 0;
};

}  // namespace netext::filter
