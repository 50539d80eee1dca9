/*
 * Turns kernel notices about links and addresses into network path reports. The constructor
 * subscribes to the notices, reads the interfaces, stores a first path in the shared subscriber
 * registry and then starts one thread. That thread sleeps in poll() on the netlink socket and an
 * eventfd; a notice makes it read the interfaces afresh, build a path and deliver it if it
 * changed, while the eventfd ends it. The thread must be joined before the descriptors are closed.
 */
#include "platform/net/netlink_path_monitor.hpp"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <map>

namespace platform::net {
namespace {

// Addresses of other families, such as the link-layer entries getifaddrs() also lists, count as
// not routable, as does an entry without an address.
bool isRoutable(const sockaddr* address) {
  if (address == nullptr) return false;
  if (address->sa_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
    const std::uint32_t host = ntohl(v4->sin_addr.s_addr);
    const bool loopback = (host >> 24) == 127;
    const bool linkLocal = (host >> 16) == 0xA9FE;  // 169.254.0.0/16
    return !loopback && !linkLocal && host != 0;
  }
  if (address->sa_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
    const auto& bytes = v6->sin6_addr.s6_addr;
    // Matches fe80::/10: the mask keeps the top two bits of the second byte, so fe80 to febf match
    // and fec0 does not.
    const bool linkLocal = bytes[0] == 0xFE && (bytes[1] & 0xC0) == 0x80;
    return !IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr) && !IN6_IS_ADDR_UNSPECIFIED(&v6->sin6_addr) &&
           !linkLocal;
  }
  return false;
}

// Bounds one drain of the socket, so that a flood of messages cannot keep the path unread.
constexpr int kMaxMessagesPerWake = 1024;

std::string errnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

NetlinkPathMonitor::NetlinkPathMonitor() {
  socket_ = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
  if (socket_ < 0) {
    throw Failure(Failure::Kind::socketUnavailable, errnoText("netlink socket"));
  }
  sockaddr_nl local{};
  local.nl_family = AF_NETLINK;
  // The zero nl_pid lets the kernel pick the socket's address, so several monitors can live in one
  // process.
  local.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
  if (::bind(socket_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
    // Taken before close(), which may overwrite errno.
    const auto text = errnoText("netlink bind");
    ::close(socket_);
    throw Failure(Failure::Kind::socketUnavailable, text);
  }
  wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wake_ < 0) {
    const auto text = errnoText("eventfd");
    ::close(socket_);
    throw Failure(Failure::Kind::socketUnavailable, text);
  }
  // Read after subscribing to the changes, so that none falls between the two.
  const auto interfaces = currentInterfaces();
  if (!interfaces) {
    ::close(socket_);
    ::close(wake_);
    throw Failure(Failure::Kind::interfacesUnreadable, errnoText("getifaddrs"));
  }
  // Delivered before the thread starts, so readAgain() has a path to compare with from its first
  // run.
  subscribers_->deliver(pathOf(*interfaces));
  thread_ = std::thread([this] { run(); });
}

NetlinkPathMonitor::~NetlinkPathMonitor() {
  // run() uses both descriptors until it is joined.
  stop();
  ::close(socket_);
  ::close(wake_);
}

PathSubscription NetlinkPathMonitor::subscribe(Executor& executor, Handler handler) {
  return subscribers_->add(executor, std::move(handler));
}

void NetlinkPathMonitor::stop() {
  // Held through the join, so a second caller returns only once the thread has ended, then finds
  // it no longer joinable.
  std::lock_guard lock(stopMutex_);
  if (!thread_.joinable()) return;
  const std::uint64_t one = 1;
  // An eventfd write of 1 cannot fail short of overflowing its counter, which one write
  // per stop never does.
  [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof one);
  thread_.join();
}

void NetlinkPathMonitor::run() {
  std::array<pollfd, 2> watched{{{socket_, POLLIN, 0}, {wake_, POLLIN, 0}}};
  for (;;) {
    if (::poll(watched.data(), watched.size(), -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // Checked before the socket, so a stop wins over waiting messages.
    if (watched[1].revents != 0) return;
    if (watched[0].revents == 0) continue;
    // A burst of messages is read as one change; the messages only say that something
    // changed, the interfaces are read whole afterwards. An overrun (ENOBUFS) lost some
    // messages, which reading everything again makes up for.
    std::array<char, 8192> buffer{};
    // Ends early once the socket is empty. At the cap, with 1500 messages waiting, 1024 are taken,
    // the path is read, and the next poll() returns at once for the rest.
    for (int message = 0; message < kMaxMessagesPerWake; ++message) {
      const auto got = ::recv(socket_, buffer.data(), buffer.size(), MSG_DONTWAIT);
      if (got < 0 && errno != ENOBUFS && errno != EINTR) break;
    }
    readAgain();
  }
}

void NetlinkPathMonitor::readAgain() {
  const auto interfaces = currentInterfaces();
  if (!interfaces) return;  // keep the last path rather than report a made-up one
  const auto path = pathOf(*interfaces);
  // A second address on an interface already in the path leaves it equal, so nothing is posted;
  // losing its only routable address drops it and is reported.
  if (path != subscribers_->last()) subscribers_->deliver(path);
}

NetworkPath NetlinkPathMonitor::pathOf(std::vector<InterfaceFacts> interfaces) {
  // With lo at 1, eth0 at 2 and an addressless wlan0 at 3, the path is eth0 alone, satisfied.
  std::stable_sort(interfaces.begin(), interfaces.end(),
                   [](const auto& a, const auto& b) { return a.index < b.index; });
  NetworkPath path;
  for (const auto& facts : interfaces) {
    if (facts.up && facts.running && !facts.loopback && facts.routableAddress) {
      path.interfaces.push_back(facts.name);
    }
  }
  path.status =
      path.interfaces.empty() ? NetworkPath::Status::unsatisfied : NetworkPath::Status::satisfied;
  return path;
}

std::optional<std::vector<InterfaceFacts>> NetlinkPathMonitor::currentInterfaces() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return std::nullopt;
  std::map<std::string, InterfaceFacts> byName;
  for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
    if (entry->ifa_name == nullptr) continue;
    // getifaddrs() lists an interface once per address, so entries are merged by name: one
    // routable address among several is enough.
    auto& facts = byName[entry->ifa_name];
    facts.name = entry->ifa_name;
    facts.up = facts.up || (entry->ifa_flags & IFF_UP) != 0;
    facts.running = facts.running || (entry->ifa_flags & IFF_RUNNING) != 0;
    facts.loopback = facts.loopback || (entry->ifa_flags & IFF_LOOPBACK) != 0;
    facts.routableAddress = facts.routableAddress || isRoutable(entry->ifa_addr);
  }
  ::freeifaddrs(list);
  std::vector<InterfaceFacts> interfaces;
  for (auto& [name, facts] : byName) {
    facts.index = ::if_nametoindex(name.c_str());
    interfaces.push_back(std::move(facts));
  }
  return interfaces;
}

}  // namespace platform::net
