#include "platform/net/socket_owner.hpp"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

namespace platform::net {
namespace {

// A socket of this process, bound (and, for TCP, connected) on loopback; closed at the end.
class TestSocket {
 public:
  TestSocket(int family, int type, const char* bindAddress) : fd_(::socket(family, type, 0)) {
    sockaddr_storage address{};
    socklen_t length = 0;
    if (family == AF_INET) {
      auto* in = reinterpret_cast<sockaddr_in*>(&address);
      in->sin_family = AF_INET;
      ::inet_pton(AF_INET, bindAddress, &in->sin_addr);
      length = sizeof(sockaddr_in);
    } else {
      auto* in6 = reinterpret_cast<sockaddr_in6*>(&address);
      in6->sin6_family = AF_INET6;
      ::inet_pton(AF_INET6, bindAddress, &in6->sin6_addr);
      length = sizeof(sockaddr_in6);
    }
    bound_ = ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), length) == 0;
  }
  ~TestSocket() { close(); }
  TestSocket(const TestSocket&) = delete;
  TestSocket& operator=(const TestSocket&) = delete;

  bool bound() const { return bound_; }
  int fd() const { return fd_; }
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  std::uint64_t inode() const {
    struct stat status {};
    ::fstat(fd_, &status);
    return status.st_ino;
  }

  SocketAddress local() const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    return toAddress(address);
  }

  static SocketAddress toAddress(const sockaddr_storage& address) {
    SocketAddress out;
    if (address.ss_family == AF_INET) {
      const auto* in = reinterpret_cast<const sockaddr_in*>(&address);
      std::memcpy(out.bytes.data(), &in->sin_addr, 4);
      out.port = ntohs(in->sin_port);
    } else {
      const auto* in6 = reinterpret_cast<const sockaddr_in6*>(&address);
      std::memcpy(out.bytes.data(), &in6->sin6_addr, 16);
      out.v6 = true;
      out.port = ntohs(in6->sin6_port);
    }
    return out;
  }

 private:
  int fd_;
  bool bound_ = false;
};

SocketAddress v4(std::uint8_t last, std::uint16_t port) {
  SocketAddress out;
  out.bytes = {127, 0, 0, last};
  out.port = port;
  return out;
}

SocketAddress v6Loopback(std::uint16_t port) {
  SocketAddress out;
  out.bytes[15] = 1;
  out.v6 = true;
  out.port = port;
  return out;
}

TEST(SocketDiagnosticsTest, FindsTheUDPSocketAQueryCameFromByBothEnds) {
  struct Case {
    std::string label;
    int family;
    const char* bind;
    bool v6;
  };
  // A socket bound to the wildcard address sends from 127.0.0.1 all the same: the lookup must
  // find it by where it would receive, not by the address it was bound to.
  const std::vector<Case> cases = {
      {"bound to loopback", AF_INET, "127.0.0.1", false},
      {"bound to the wildcard address", AF_INET, "0.0.0.0", false},
      {"IPv6 loopback", AF_INET6, "::1", true},
  };
  SocketDiagnostics diagnostics;
  for (const auto& c : cases) {
    const TestSocket sender(c.family, SOCK_DGRAM, c.bind);
    ASSERT_TRUE(sender.bound()) << c.label;
    const std::uint16_t port = sender.local().port;
    const SocketAddress peer = c.v6 ? v6Loopback(port) : v4(1, port);
    const SocketAddress listener = c.v6 ? v6Loopback(53) : v4(1, 53);
    for (int again = 0; again < 2; ++again) {  // the second time over a kept netlink socket
      const auto owner = diagnostics.find(SocketProtocol::udp, peer, listener);
      ASSERT_TRUE(owner) << c.label;
      EXPECT_EQ(owner->inode, sender.inode()) << c.label;
      EXPECT_EQ(owner->uid, ::getuid()) << c.label;
      EXPECT_FALSE(owner->pid) << c.label;
    }
    EXPECT_FALSE(diagnostics.find(SocketProtocol::tcp, peer, listener)) << c.label;
    auto elsewhere = peer;
    elsewhere.port = static_cast<std::uint16_t>(port == 65535 ? 1 : port + 1);
    const auto other = diagnostics.find(SocketProtocol::udp, elsewhere, listener);
    EXPECT_TRUE(!other || other->inode != sender.inode()) << c.label;
  }
}

TEST(SocketDiagnosticsTest, FindsTheClientEndOfALoopbackConnection) {
  const TestSocket server(AF_INET, SOCK_STREAM, "127.0.0.1");
  ASSERT_EQ(::listen(server.fd(), 4), 0);
  TestSocket client(AF_INET, SOCK_STREAM, "127.0.0.1");
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(server.local().port);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(client.fd(), reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
  const int accepted = ::accept(server.fd(), nullptr, nullptr);
  ASSERT_GE(accepted, 0);

  SocketDiagnostics diagnostics;
  const auto owner = diagnostics.find(SocketProtocol::tcp, client.local(), server.local());
  ASSERT_TRUE(owner);
  EXPECT_EQ(owner->inode, client.inode());
  // The two ends the other way round are the server's accepted socket, not the client's.
  const auto reverse = diagnostics.find(SocketProtocol::tcp, server.local(), client.local());
  ASSERT_TRUE(reverse);
  EXPECT_NE(reverse->inode, client.inode());
  ::close(accepted);
}

TEST(SocketOwnerTest, FindsTheProcessHoldingTheSocketAndNoticesWhenItLetsGo) {
  TestSocket sender(AF_INET, SOCK_DGRAM, "127.0.0.1");
  const auto owner = findSocketOwner(SocketProtocol::udp, sender.local(), v4(1, 53));
  ASSERT_TRUE(owner);
  EXPECT_EQ(owner->pid, ::getpid());

  const auto inode = sender.inode();
  // Processes named first that do not hold it are passed over.
  const std::vector<pid_t> first = {1, ::getpid()};
  const auto holder = findSocketHolder(inode, first);
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->pid, ::getpid());
  EXPECT_EQ(holder->fd, sender.fd());
  EXPECT_TRUE(holdsSocket(::getpid(), sender.fd(), inode));
  EXPECT_FALSE(holdsSocket(::getpid(), sender.fd(), inode + 1));
  const auto folder = openProcessFolder(::getpid());
  ASSERT_TRUE(folder.valid());
  EXPECT_TRUE(holdsSocketAt(folder.get(), sender.fd(), inode));
  EXPECT_FALSE(holdsSocketAt(folder.get(), sender.fd(), inode + 1));

  const int fd = sender.fd();
  sender.close();
  EXPECT_FALSE(holdsSocket(::getpid(), fd, inode));
  EXPECT_FALSE(holdsSocketAt(folder.get(), fd, inode));
  EXPECT_FALSE(findSocketHolder(inode));
}

}  // namespace
}  // namespace platform::net
