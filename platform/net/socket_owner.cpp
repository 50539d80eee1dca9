#include "platform/net/socket_owner.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace platform::net {
namespace {

// The kernel answers a lookup while it takes the request, so a wait this long means it will not.
constexpr timeval kReplyWait{1, 0};

void putAddress(const SocketAddress& address, __be32 (&out)[4]) {
  std::memcpy(out, address.bytes.data(), address.v6 ? 16 : 4);
}

fs::OwnedFd openDiagnostics() {
  fs::OwnedFd fd(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG));
  if (fd.valid() &&
      ::setsockopt(fd.get(), SOL_SOCKET, SO_RCVTIMEO, &kReplyWait, sizeof kReplyWait) != 0) {
    return {};
  }
  return fd;
}

// The request for one socket. The kernel reads the two ends of a UDP request the other way round
// from a TCP one: for UDP `src` is the address packets come from, for TCP the socket's own.
inet_diag_req_v2 exactRequest(SocketProtocol protocol, const SocketAddress& local,
                              const SocketAddress& remote) {
  inet_diag_req_v2 request{};
  request.sdiag_family = static_cast<std::uint8_t>(local.v6 ? AF_INET6 : AF_INET);
  request.sdiag_protocol = protocol == SocketProtocol::udp ? IPPROTO_UDP : IPPROTO_TCP;
  request.idiag_states = ~0U;
  const bool udp = protocol == SocketProtocol::udp;
  const SocketAddress& source = udp ? remote : local;
  const SocketAddress& destination = udp ? local : remote;
  request.id.idiag_sport = htons(source.port);
  request.id.idiag_dport = htons(destination.port);
  putAddress(source, request.id.idiag_src);
  putAddress(destination, request.id.idiag_dst);
  request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
  request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
  return request;
}

// The far end as the reply names it: for TCP `dst` is always the address the socket talks to.
SocketAddress peerOf(const inet_diag_msg& message) {
  SocketAddress peer;
  peer.v6 = message.idiag_family == AF_INET6;
  std::memcpy(peer.bytes.data(), message.id.idiag_dst, peer.v6 ? 16 : 4);
  peer.port = ntohs(message.id.idiag_dport);
  return peer;
}

// Sends one request and reads the reply carrying its sequence number: the socket, or none when
// the kernel reports an error (no such socket) or does not answer.
std::optional<SocketOwner> ask(int fd, const inet_diag_req_v2& request, std::uint32_t sequence) {
  struct {
    nlmsghdr header;
    inet_diag_req_v2 request;
  } query{};
  query.header.nlmsg_len = sizeof query;
  query.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
  query.header.nlmsg_flags = NLM_F_REQUEST;
  query.header.nlmsg_seq = sequence;
  query.request = request;
  sockaddr_nl kernel{};
  kernel.nl_family = AF_NETLINK;
  if (::sendto(fd, &query, sizeof query, 0, reinterpret_cast<sockaddr*>(&kernel), sizeof kernel) <
      0) {
    return std::nullopt;
  }
  alignas(nlmsghdr) char buffer[1024];
  for (;;) {
    const ssize_t length = ::recv(fd, buffer, sizeof buffer, 0);
    if (length <= 0) return std::nullopt;
    auto remaining = static_cast<int>(length);
    for (auto* header = reinterpret_cast<nlmsghdr*>(buffer); NLMSG_OK(header, remaining);
         header = NLMSG_NEXT(header, remaining)) {
      if (header->nlmsg_seq != sequence) continue;  // a late reply to an earlier request
      if (header->nlmsg_type == NLMSG_ERROR || header->nlmsg_type == NLMSG_DONE) {
        return std::nullopt;
      }
      if (header->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg))) return std::nullopt;
      inet_diag_msg message;
      std::memcpy(&message, NLMSG_DATA(header), sizeof message);
      if (message.idiag_inode == 0) return std::nullopt;
      return SocketOwner{message.idiag_inode, message.idiag_uid, std::nullopt, peerOf(message)};
    }
  }
}

std::optional<std::uint64_t> numberIn(const char* text) {
  if (*text == '\0') return std::nullopt;
  std::uint64_t value = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(*c - '0');
  }
  return value;
}

std::string socketLink(std::uint64_t inode) { return "socket:[" + std::to_string(inode) + "]"; }

bool linksTo(int folder, const std::string& link, const std::string& wanted) {
  char target[64];
  const ssize_t length = ::readlinkat(folder, link.c_str(), target, sizeof target);
  return length > 0 && std::string_view(target, static_cast<std::size_t>(length)) == wanted;
}

bool linksTo(const std::string& link, const std::string& wanted) {
  return linksTo(AT_FDCWD, link, wanted);
}

// The descriptor under which process `pid` holds the socket, or none.
std::optional<int> descriptorOf(pid_t pid, const std::string& wanted) {
  const std::string folder = "/proc/" + std::to_string(pid) + "/fd";
  DIR* descriptors = ::opendir(folder.c_str());
  if (descriptors == nullptr) return std::nullopt;
  std::optional<int> found;
  while (const dirent* entry = ::readdir(descriptors)) {
    const auto fd = numberIn(entry->d_name);
    if (fd && linksTo(folder + "/" + entry->d_name, wanted)) {
      found = static_cast<int>(*fd);
      break;
    }
  }
  ::closedir(descriptors);
  return found;
}

}  // namespace

std::optional<SocketOwner> SocketDiagnostics::find(SocketProtocol protocol,
                                                   const SocketAddress& local,
                                                   const SocketAddress& remote) {
  if (local.v6 != remote.v6) return std::nullopt;
  auto fd = take();
  if (!fd.valid()) return std::nullopt;
  std::uint32_t sequence = 0;
  {
    std::lock_guard lock(mutex_);
    sequence = ++sequence_;
  }
  auto owner = ask(fd.get(), exactRequest(protocol, local, remote), sequence);
  giveBack(std::move(fd));
  return owner;
}

fs::OwnedFd SocketDiagnostics::take() {
  {
    std::lock_guard lock(mutex_);
    if (!idle_.empty()) {
      auto fd = std::move(idle_.back());
      idle_.pop_back();
      return fd;
    }
  }
  return openDiagnostics();
}

void SocketDiagnostics::giveBack(fs::OwnedFd fd) {
  std::lock_guard lock(mutex_);
  idle_.push_back(std::move(fd));
}

std::optional<SocketOwner> findSocketOwner(SocketProtocol protocol, const SocketAddress& local,
                                           const SocketAddress& remote) {
  SocketDiagnostics diagnostics;
  auto owner = diagnostics.find(protocol, local, remote);
  if (!owner) return std::nullopt;
  owner->pid = findSocketProcess(owner->inode);
  return owner;
}

std::optional<SocketHolder> findSocketHolder(std::uint64_t inode, std::span<const pid_t> first) {
  const std::string wanted = socketLink(inode);
  for (const pid_t pid : first) {
    if (const auto fd = descriptorOf(pid, wanted)) return SocketHolder{pid, *fd};
  }
  DIR* processes = ::opendir("/proc");
  if (processes == nullptr) return std::nullopt;
  std::vector<pid_t> pids;
  while (const dirent* process = ::readdir(processes)) {
    const auto pid = numberIn(process->d_name);
    if (pid && std::find(first.begin(), first.end(), static_cast<pid_t>(*pid)) == first.end()) {
      pids.push_back(static_cast<pid_t>(*pid));
    }
  }
  ::closedir(processes);
  // The newest processes first: a socket being opened is most often a young process's, and
  // the oldest (the system's own, and kernel threads) come last.
  std::sort(pids.begin(), pids.end(), std::greater<>());
  for (const pid_t pid : pids) {
    if (const auto fd = descriptorOf(pid, wanted)) return SocketHolder{pid, *fd};
  }
  return std::nullopt;
}

std::optional<pid_t> findSocketProcess(std::uint64_t inode) {
  const auto holder = findSocketHolder(inode);
  if (!holder) return std::nullopt;
  return holder->pid;
}

bool holdsSocket(pid_t pid, int fd, std::uint64_t inode) {
  return linksTo("/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd), socketLink(inode));
}

fs::OwnedFd openProcessFolder(pid_t pid) {
  const std::string path = "/proc/" + std::to_string(pid);
  return fs::OwnedFd(::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

bool holdsSocketAt(int processFolder, int fd, std::uint64_t inode) {
  return linksTo(processFolder, "fd/" + std::to_string(fd), socketLink(inode));
}

}  // namespace platform::net
