#pragma once

// A raw TCP client on loopback for the server's tests: writes exactly the bytes it is given,
// when it is told to, and reads until the server closes or a time limit passes.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace MarvaneBlockPage::rawnet {

inline sockaddr_in loopback(std::uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

class RawClient {
 public:
  explicit RawClient(std::uint16_t port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(port);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~RawClient() {
    if (fd_ >= 0) ::close(fd_);
  }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool connected() const { return connected_; }

  bool send(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (n <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }
  void endSending() { ::shutdown(fd_, SHUT_WR); }

  struct Read {
    std::string bytes;
    bool closed = false;  // the server closed (end of stream or reset) within the limit
    double seconds = 0;   // until it closed, or the limit
  };
  // Reads until the server closes the connection, at most `limitSeconds`.
  Read readAll(double limitSeconds = 10) {
    Read read;
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    while (elapsed() < limitSeconds) {
      pollfd p{.fd = fd_, .events = POLLIN, .revents = 0};
      const int left = static_cast<int>((limitSeconds - elapsed()) * 1000) + 1;
      if (::poll(&p, 1, left) <= 0) continue;
      char block[65536];
      const ssize_t n = ::recv(fd_, block, sizeof block, 0);
      if (n <= 0) {
        read.closed = true;
        break;
      }
      read.bytes.append(block, static_cast<std::size_t>(n));
    }
    read.seconds = elapsed();
    return read;
  }
  // Whether the server closed the connection within `limitSeconds`, nothing read.
  bool closedWithin(double limitSeconds) {
    const Read read = readAll(limitSeconds);
    return read.closed && read.bytes.empty();
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
};

// A port nobody listens on just now (the system's pick for port 0, released).
inline std::uint16_t freePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = loopback(0);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t size = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(fd);
  return ntohs(address.sin_port);
}

// Holds a port as a listening socket, without SO_REUSEADDR, until it goes.
class PortHolder {
 public:
  explicit PortHolder(std::uint16_t port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(port);
    held_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(fd_, 4) == 0;
  }
  ~PortHolder() { ::close(fd_); }
  PortHolder(const PortHolder&) = delete;
  PortHolder& operator=(const PortHolder&) = delete;
  bool held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = false;
};

// Waits up to `limitSeconds` for `ready` to give a value.
template <class F>
auto waitFor(F ready, double limitSeconds = 5) -> decltype(ready()) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
  while (std::chrono::steady_clock::now() < until) {
    if (auto value = ready()) return value;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return ready();
}

// The first line of an answer.
inline std::string statusLine(const std::string& answer) {
  return answer.substr(0, answer.find("\r\n"));
}

}  // namespace MarvaneBlockPage::rawnet
