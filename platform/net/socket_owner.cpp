#include "platform/net/socket_owner.hpp"

#include <dirent.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/fs/owned_fd.hpp"

namespace platform::net {
namespace {

constexpr std::array<std::uint8_t, 12> kMappedPrefix = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};

// Whether the diagnostics' source address and port are `local`.
bool matches(const inet_diag_msg& message, const SocketAddress& local) {
  if (ntohs(message.id.idiag_sport) != local.port) return false;
  const auto* source = reinterpret_cast<const std::uint8_t*>(message.id.idiag_src);
  if (message.idiag_family == AF_INET) {
    return !local.v6 && std::equal(local.bytes.begin(), local.bytes.begin() + 4, source);
  }
  if (local.v6) return std::equal(local.bytes.begin(), local.bytes.end(), source);
  return std::equal(kMappedPrefix.begin(), kMappedPrefix.end(), source) &&
         std::equal(local.bytes.begin(), local.bytes.begin() + 4, source + 12);
}

// Asks for every socket of one family and protocol and returns the first that matches.
std::optional<SocketOwner> dump(int family, SocketProtocol protocol, const SocketAddress& local) {
  fs::OwnedFd fd(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG));
  if (!fd.valid()) return std::nullopt;

  struct {
    nlmsghdr header;
    inet_diag_req_v2 request;
  } query{};
  query.header.nlmsg_len = sizeof query;
  query.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
  query.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
  query.request.sdiag_family = static_cast<std::uint8_t>(family);
  query.request.sdiag_protocol = protocol == SocketProtocol::udp ? IPPROTO_UDP : IPPROTO_TCP;
  query.request.idiag_states = ~0U;
  query.request.id.idiag_sport = htons(local.port);
  sockaddr_nl kernel{};
  kernel.nl_family = AF_NETLINK;
  if (::sendto(fd.get(), &query, sizeof query, 0, reinterpret_cast<sockaddr*>(&kernel),
               sizeof kernel) < 0) {
    return std::nullopt;
  }

  std::vector<char> buffer(32768);
  std::optional<SocketOwner> found;
  for (;;) {
    const ssize_t length = ::recv(fd.get(), buffer.data(), buffer.size(), 0);
    if (length <= 0) return found;
    auto remaining = static_cast<int>(length);
    for (auto* header = reinterpret_cast<nlmsghdr*>(buffer.data()); NLMSG_OK(header, remaining);
         header = NLMSG_NEXT(header, remaining)) {
      if (header->nlmsg_type == NLMSG_DONE || header->nlmsg_type == NLMSG_ERROR) return found;
      if (header->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg))) continue;
      inet_diag_msg message;
      std::memcpy(&message, NLMSG_DATA(header), sizeof message);
      if (!found && matches(message, local)) {
        found = SocketOwner{message.idiag_inode, message.idiag_uid, std::nullopt};
      }
    }
  }
}

std::optional<std::uint64_t> numberIn(const std::string& text) {
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stoull(text);
}

}  // namespace

std::optional<SocketOwner> findSocketOwner(SocketProtocol protocol, const SocketAddress& local) {
  auto owner = dump(AF_INET, protocol, local);
  if (!owner) owner = dump(AF_INET6, protocol, local);
  if (!owner || owner->inode == 0) return std::nullopt;
  owner->pid = findSocketProcess(owner->inode);
  return owner;
}

std::optional<pid_t> findSocketProcess(std::uint64_t inode) {
  const std::string wanted = "socket:[" + std::to_string(inode) + "]";
  DIR* processes = ::opendir("/proc");
  if (processes == nullptr) return std::nullopt;
  std::optional<pid_t> found;
  while (!found) {
    const dirent* process = ::readdir(processes);
    if (process == nullptr) break;
    const auto pid = numberIn(process->d_name);
    if (!pid) continue;
    const std::string folder = "/proc/" + std::string(process->d_name) + "/fd";
    DIR* descriptors = ::opendir(folder.c_str());
    if (descriptors == nullptr) continue;
    while (const dirent* entry = ::readdir(descriptors)) {
      if (!numberIn(entry->d_name)) continue;
      char target[64];
      const std::string link = folder + "/" + entry->d_name;
      const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
      if (length > 0 && std::string(target, static_cast<std::size_t>(length)) == wanted) {
        found = static_cast<pid_t>(*pid);
        break;
      }
    }
    ::closedir(descriptors);
  }
  ::closedir(processes);
  return found;
}

}  // namespace platform::net
