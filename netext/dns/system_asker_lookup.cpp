#include "netext/dns/system_asker_lookup.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <set>
#include <string>
#include <variant>

#include "platform/clock/boot_clock.hpp"
#include "platform/codesign/peer_process.hpp"

namespace netext::dns {
namespace {

// What stat says of an executable file; another file, or this one changed, differs.
struct FileFingerprint {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modified = 0;
  std::int64_t changed = 0;
  bool operator==(const FileFingerprint&) const = default;
};

FileFingerprint fingerprintOf(const struct stat& status) {
  const auto nanoseconds = [](const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
  };
  return {status.st_dev, status.st_ino, status.st_size, nanoseconds(status.st_mtim),
          nanoseconds(status.st_ctim)};
}

// The file the process whose /proc folder is open runs now.
std::optional<FileFingerprint> executableOf(int processFolder) {
  struct stat status {};
  if (::fstatat(processFolder, "exe", &status, 0) != 0) return std::nullopt;
  return fingerprintOf(status);
}

// Processes that asked before, looked at first for a new socket.
constexpr std::size_t kRecentProcesses = 16;

}  // namespace

// One process found holding an asking socket, pinned, with the executable it ran when its
// identity was read.
struct SystemAskerLookup::Entry {
  std::uint64_t inode = 0;
  pid_t pid = 0;
  int fd = -1;
  platform::fs::OwnedFd pidfd;
  platform::fs::OwnedFd processFolder;
  FileFingerprint executable;
  std::optional<std::string> identifier;
  double expires = 0;
  // When it was last found to hold.
  mutable std::atomic<double> checkedAt{0};
};

SystemAskerLookup::SystemAskerLookup(platform::codesign::CodeIdentityReader& identities)
    : identities_(identities), clock_(nullptr) {}

SystemAskerLookup::SystemAskerLookup(platform::codesign::CodeIdentityReader& identities,
                                     const platform::Clock& clock)
    : identities_(identities), clock_(&clock) {}

SystemAskerLookup::~SystemAskerLookup() = default;

double SystemAskerLookup::seconds() const {
  if (clock_ != nullptr) return clock_->continuousSeconds();
  return platform::BootClock::seconds(platform::BootClock::now());
}

std::optional<std::string> SystemAskerLookup::signingIdentifier(
    platform::net::SocketProtocol protocol, const platform::net::SocketAddress& peer,
    const platform::net::SocketAddress& listener) {
  const auto found = asker(protocol, peer, listener);
  if (!found) return std::nullopt;
  return found->identifier;
}

std::optional<uid_t> SystemAskerLookup::socketUser(platform::net::SocketProtocol protocol,
                                                   const platform::net::SocketAddress& peer,
                                                   const platform::net::SocketAddress& listener) {
  const auto owner = diagnostics_.find(protocol, peer, listener);
  if (!owner) return std::nullopt;
  return owner->uid;
}

std::optional<SystemAskerLookup::Asker> SystemAskerLookup::asker(
    platform::net::SocketProtocol protocol, const platform::net::SocketAddress& peer,
    const platform::net::SocketAddress& listener) {
  const Key key{protocol, peer, listener};
  const double now = seconds();
  const auto entry = kept(key);
  if (entry && now < entry->expires &&
      now < entry->checkedAt.load(std::memory_order_relaxed) + kRecheckAfterSeconds) {
    return Asker{entry->pid, entry->identifier, true};
  }
  const auto owner = diagnostics_.find(protocol, peer, listener);
  if (!owner) return std::nullopt;
  if (entry && stillHolds(*entry, owner->inode, now)) {
    entry->checkedAt.store(now, std::memory_order_relaxed);
    return Asker{entry->pid, entry->identifier, true};
  }
  auto fresh = lookUp(owner->inode, owner->uid, now);
  if (!fresh) return std::nullopt;
  Asker found{fresh->pid, fresh->identifier, false};
  keep(key, std::move(fresh), now);
  return found;
}

std::shared_ptr<const SystemAskerLookup::Entry> SystemAskerLookup::kept(const Key& key) {
  std::shared_lock lock(mutex_);
  const auto found = entries_.find(key);
  return found == entries_.end() ? nullptr : found->second;
}

bool SystemAskerLookup::stillHolds(const Entry& entry, std::uint64_t inode, double now) const {
  return now < entry.expires && entry.inode == inode &&
         platform::net::holdsSocketAt(entry.processFolder.get(), entry.fd, inode) &&
         platform::codesign::isRunning(entry.pidfd.get()) &&
         executableOf(entry.processFolder.get()) == entry.executable;
}

std::shared_ptr<const SystemAskerLookup::Entry> SystemAskerLookup::lookUp(std::uint64_t inode,
                                                                          uid_t uid, double now) {
  const auto recent = recentProcesses();
  const auto holder = platform::net::findSocketHolder(inode, recent);
  if (!holder) return nullptr;
  platform::xpc::PeerCredentials credentials;
  credentials.pid = holder->pid;
  credentials.uid = uid;
  // Without a socket of its own to ask, the reader pins the pid with pidfd_open; it looks at
  // errno first, so a stale value must not read as a gone process.
  errno = 0;
  auto read = platform::codesign::readPeerProcess(credentials);
  auto* process = std::get_if<platform::codesign::PeerProcess>(&read);
  if (process == nullptr) return nullptr;
  struct stat status {};
  if (::fstat(process->executable.get(), &status) != 0) return nullptr;

  auto entry = std::make_shared<Entry>();
  entry->inode = inode;
  entry->pid = holder->pid;
  entry->fd = holder->fd;
  entry->executable = fingerprintOf(status);
  entry->expires = now + kEntryLifeSeconds;
  entry->checkedAt.store(now, std::memory_order_relaxed);
  const auto check = identities_.identify(process->executable.get(), process->executablePath);
  if (const auto* identity = std::get_if<platform::codesign::CodeIdentity>(&check)) {
    entry->identifier = identity->identifier;
  }
  // The folder is opened while the pidfd shows the process alive, so it is that process's.
  entry->processFolder = platform::net::openProcessFolder(holder->pid);
  // The pid must still name the process that was checked, and still hold the socket.
  if (!entry->processFolder.valid() || !platform::codesign::isRunning(process->pidfd.get()) ||
      !platform::net::holdsSocketAt(entry->processFolder.get(), holder->fd, inode)) {
    return nullptr;
  }
  entry->pidfd = std::move(process->pidfd);
  return entry;
}

void SystemAskerLookup::keep(const Key& key, std::shared_ptr<const Entry> entry, double now) {
  std::lock_guard lock(mutex_);
  if (entries_.size() >= kMaxEntries) {
    std::erase_if(entries_, [now](const auto& item) { return item.second->expires <= now; });
  }
  // Still full of live entries: a flood of new senders. Start over rather than grow.
  if (entries_.size() >= kMaxEntries) entries_.clear();
  entries_[key] = std::move(entry);
}

std::vector<pid_t> SystemAskerLookup::recentProcesses() {
  std::shared_lock lock(mutex_);
  std::set<pid_t> pids;
  for (const auto& [key, entry] : entries_) {
    if (pids.size() >= kRecentProcesses) break;
    pids.insert(entry->pid);
  }
  return {pids.begin(), pids.end()};
}

}  // namespace netext::dns
