#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <tuple>
#include <vector>

#include "netext/dns/asker_lookup.hpp"
#include "platform/clock/clock.hpp"
#include "platform/codesign/code_identity_reader.hpp"
#include "platform/fs/owned_fd.hpp"

namespace netext::dns {

// Finds the asking app on this machine: the kernel's socket diagnostics give the socket the
// query came from and its owner, /proc gives a process holding it, and the code identity of that
// process's executable gives its signing identifier. Anything that cannot be found or verified
// (another user's process seen without root, an unsealed executable) leaves the app unknown.
//
// An app asks many times from the same socket, so what was found is kept per sending address for
// a short while and used again only after checking that it still holds: the socket at that
// address is the same one (its inode), the process found holding it (pinned by a pidfd, so a
// reused pid is never it) still holds it under the same descriptor, and it still runs the same
// executable file. A check holds for kRecheckAfterSeconds: an app sending a burst of queries
// (a browser loading a page) is checked once per burst, not once per query, which keeps the
// blocked path as quick with an agent listening as without. Only within that time of a check
// could a process be credited with a socket that another one has since taken over at the same
// address.
class SystemAskerLookup final : public AskerLookup {
 public:
  // How long a checked answer is used again at most, and how many are kept.
  static constexpr double kEntryLifeSeconds = 2;
  // How long a check of a kept answer holds before the next question checks again.
  static constexpr double kRecheckAfterSeconds = 0.01;
  static constexpr std::size_t kMaxEntries = 512;

  // Reads the machine's continuous clock for the entries' life.
  explicit SystemAskerLookup(platform::codesign::CodeIdentityReader& identities);
  SystemAskerLookup(platform::codesign::CodeIdentityReader& identities,
                    const platform::Clock& clock);
  ~SystemAskerLookup() override;

  std::optional<std::string> signingIdentifier(
      platform::net::SocketProtocol protocol, const platform::net::SocketAddress& peer,
      const platform::net::SocketAddress& listener) override;
  std::optional<uid_t> socketUser(platform::net::SocketProtocol protocol,
                                  const platform::net::SocketAddress& peer,
                                  const platform::net::SocketAddress& listener) override;

  // The process found for a sending socket, with what its identity gave.
  struct Asker {
    pid_t pid = 0;
    std::optional<std::string> identifier;
    bool reused = false;  // taken from an earlier answer, after checking it
  };
  // What signingIdentifier answers from; none when no process can be told.
  std::optional<Asker> asker(platform::net::SocketProtocol protocol,
                             const platform::net::SocketAddress& peer,
                             const platform::net::SocketAddress& listener);

 private:
  struct Entry;
  using Key = std::tuple<platform::net::SocketProtocol, platform::net::SocketAddress,
                         platform::net::SocketAddress>;

  double seconds() const;
  std::shared_ptr<const Entry> kept(const Key& key);
  bool stillHolds(const Entry& entry, std::uint64_t inode, double now) const;
  std::shared_ptr<const Entry> lookUp(std::uint64_t inode, uid_t uid, double now);
  void keep(const Key& key, std::shared_ptr<const Entry> entry, double now);
  std::vector<pid_t> recentProcesses();

  platform::codesign::CodeIdentityReader& identities_;
  const platform::Clock* const clock_;
  platform::net::SocketDiagnostics diagnostics_;
  std::shared_mutex mutex_;
  std::map<Key, std::shared_ptr<const Entry>> entries_;
};

}  // namespace netext::dns
