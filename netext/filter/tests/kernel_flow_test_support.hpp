#pragma once

// Real connections for the kernel source's tests: a network namespace of the test's own, and
// small TCP and UDP servers and clients in it, each bounded in time.

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/bytes.hpp"
#include "platform/fs/owned_fd.hpp"

namespace netext::filter::testing {

using platform::fs::OwnedFd;

// The calling thread, and every thread it starts from now on, in a new network namespace with
// its loopback up; the old one comes back when this ends. Only for a process whose other
// threads stay where they are. `entered()` is false when the kernel refused (not root).
class OwnNetworkNamespace {
 public:
  OwnNetworkNamespace() : original_(::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC)) {
    if (!original_.valid() || ::unshare(CLONE_NEWNET) != 0) return;
    entered_ = true;
    const OwnedFd probe(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    if (::ioctl(probe.get(), SIOCGIFFLAGS, &request) == 0) {
      request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP);
      ::ioctl(probe.get(), SIOCSIFFLAGS, &request);
    }
  }
  ~OwnNetworkNamespace() {
    if (entered_) ::setns(original_.get(), CLONE_NEWNET);
  }
  OwnNetworkNamespace(const OwnNetworkNamespace&) = delete;
  OwnNetworkNamespace& operator=(const OwnNetworkNamespace&) = delete;

  bool entered() const { return entered_; }

 private:
  OwnedFd original_;
  bool entered_ = false;
};

inline sockaddr_in loopback(std::uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// Answers "ok" to every piece a client sends, over TCP and UDP on the same port of 127.0.0.1,
// until destroyed.
class AnsweringServer {
 public:
  explicit AnsweringServer(std::uint16_t port)
      : tcp_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)),
        udp_(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    const int on = 1;
    ::setsockopt(tcp_.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const auto address = loopback(port);
    ok_ = ::bind(tcp_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
          ::listen(tcp_.get(), 64) == 0 &&
          ::bind(udp_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    thread_ = std::thread([this] { serve(); });
  }
  ~AnsweringServer() {
    stop_ = true;
    thread_.join();
  }
  bool ok() const { return ok_; }
  // TCP connections the server has accepted.
  int accepted() const { return accepted_; }

 private:
  void serve() {
    std::vector<OwnedFd> clients;
    while (!stop_) {
      std::vector<pollfd> fds{{tcp_.get(), POLLIN, 0}, {udp_.get(), POLLIN, 0}};
      for (const auto& client : clients) fds.push_back({client.get(), POLLIN, 0});
      if (::poll(fds.data(), fds.size(), 20) <= 0) continue;
      if ((fds[0].revents & POLLIN) != 0) {
        clients.emplace_back(::accept4(tcp_.get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (clients.back().valid()) ++accepted_;
      }
      if ((fds[1].revents & POLLIN) != 0) {
        char buffer[2048];
        sockaddr_in from{};
        socklen_t length = sizeof from;
        if (::recvfrom(udp_.get(), buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from),
                       &length) > 0) {
          ::sendto(udp_.get(), "ok", 2, 0, reinterpret_cast<sockaddr*>(&from), length);
        }
      }
      for (std::size_t i = 2; i < fds.size(); ++i) {
        if (fds[i].revents == 0) continue;
        char buffer[4096];
        if (::recv(fds[i].fd, buffer, sizeof buffer, 0) > 0) {
          ::send(fds[i].fd, "ok", 2, MSG_NOSIGNAL);
        } else {
          clients[i - 2] = OwnedFd();
        }
      }
      std::erase_if(clients, [](const OwnedFd& fd) { return !fd.valid(); });
    }
  }

  OwnedFd tcp_;
  OwnedFd udp_;
  bool ok_ = false;
  std::atomic<bool> stop_{false};
  std::atomic<int> accepted_{0};
  std::thread thread_;
};

// What became of a client's attempt.
enum class Outcome { answered, refused, reset, silent, failed };

inline const char* outcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::answered:
      return "answered";
    case Outcome::refused:
      return "refused";
    case Outcome::reset:
      return "reset";
    case Outcome::silent:
      return "silent";
    case Outcome::failed:
      return "failed";
  }
  return "?";
}

// Waits up to `seconds` for an answer on a connected socket.
inline Outcome awaitAnswer(int fd, double seconds) {
  pollfd wait{fd, POLLIN, 0};
  if (::poll(&wait, 1, static_cast<int>(seconds * 1000)) <= 0) return Outcome::silent;
  char buffer[16];
  const ssize_t got = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
  if (got > 0) return Outcome::answered;
  if (got == 0 || errno == ECONNRESET || errno == ECONNABORTED || errno == EPIPE) {
    return Outcome::reset;
  }
  if (errno == ECONNREFUSED) return Outcome::refused;
  return Outcome::failed;
}

// A TCP connection to 127.0.0.1:port, opened within `seconds`. The socket is made by the
// calling thread, so its owner is the thread's file user and group.
struct TcpClient {
  OwnedFd fd;
  Outcome opened = Outcome::failed;

  TcpClient(std::uint16_t port, double seconds)
      : fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
    const int on = 1;
    ::setsockopt(fd.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const auto address = loopback(port);
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
        errno != EINPROGRESS) {
      opened = errno == ECONNREFUSED ? Outcome::refused : Outcome::failed;
      return;
    }
    pollfd wait{fd.get(), POLLOUT, 0};
    if (::poll(&wait, 1, static_cast<int>(seconds * 1000)) <= 0) {
      opened = Outcome::silent;
      return;
    }
    int error = 0;
    socklen_t length = sizeof error;
    ::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &error, &length);
    // A reset can land before the wait for the open ends (a busy machine runs the filter's
    // refusal of the handshake's last ACK first): the app saw a reset all the same.
    opened = error == 0                                                       ? Outcome::answered
             : error == ECONNREFUSED                                          ? Outcome::refused
             : error == ECONNRESET || error == ECONNABORTED || error == EPIPE ? Outcome::reset
                                                                              : Outcome::failed;
  }

  bool send(platform::ByteView bytes) const {
    return ::send(fd.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(bytes.size());
  }
};

// Opens a connection, sends the pieces (a short pause between them, so that each is its own
// segment) and says what came back.
inline Outcome exchange(std::uint16_t port, const std::vector<platform::Bytes>& pieces,
                        double seconds = 3) {
  TcpClient client(port, seconds);
  if (client.opened != Outcome::answered) return client.opened;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(30));
    if (!client.send(pieces[i])) return Outcome::reset;
  }
  return awaitAnswer(client.fd.get(), seconds);
}

// One datagram to 127.0.0.1:port from a connected socket, and what came back.
inline Outcome datagram(std::uint16_t port, platform::ByteView bytes, double seconds = 3) {
  const OwnedFd fd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
  const auto address = loopback(port);
  if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    return Outcome::failed;
  }
  if (::send(fd.get(), bytes.data(), bytes.size(), 0) < 0) return Outcome::failed;
  return awaitAnswer(fd.get(), seconds);
}

// Runs `work` on a thread of its own whose sockets belong to file user `uid` and group `gid`
// (the raw calls change that thread alone).
inline void asOwner(uid_t uid, gid_t gid, const std::function<void()>& work) {
  std::thread thread([&] {
    ::syscall(SYS_setfsgid, gid);
    ::syscall(SYS_setfsuid, uid);
    work();
  });
  thread.join();
}

}  // namespace netext::filter::testing
