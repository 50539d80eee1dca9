// The owners of loopback connections as the kernel reports them: this process's own, another
// account's, and none for a connection whose client has gone or a listener met in its place.

#include "platform/net/connection_owners.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <thread>

#include "platform/net/testing/as_user.hpp"

namespace platform::net {
namespace {

SocketAddress addressOf(const sockaddr_in& in) {
  SocketAddress address;
  std::memcpy(address.bytes.data(), &in.sin_addr, 4);
  address.port = ntohs(in.sin_port);
  return address;
}

sockaddr_in loopbackAt(std::uint16_t port) {
  sockaddr_in in{};
  in.sin_family = AF_INET;
  in.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  in.sin_port = htons(port);
  return in;
}

// A listener on loopback and the connections it accepts, with both ends of each.
class OwnersListener {
 public:
  OwnersListener() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in in = loopbackAt(0);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&in), sizeof in);
    ::listen(fd_, 8);
    socklen_t size = sizeof in;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&in), &size);
    address_ = in;
  }
  ~OwnersListener() { ::close(fd_); }
  OwnersListener(const OwnersListener&) = delete;
  OwnersListener& operator=(const OwnersListener&) = delete;

  const sockaddr_in& address() const { return address_; }

  struct Ends {
    int fd = -1;
    SocketAddress client;
    SocketAddress server;
  };
  Ends accept() {
    sockaddr_in client{};
    socklen_t size = sizeof client;
    const int fd = ::accept4(fd_, reinterpret_cast<sockaddr*>(&client), &size, SOCK_CLOEXEC);
    sockaddr_in server{};
    size = sizeof server;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&server), &size);
    return {fd, addressOf(client), addressOf(server)};
  }

 private:
  int fd_;
  sockaddr_in address_{};
};

int connectTo(const sockaddr_in& address) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

TEST(ConnectionOwnersTest, ThisProcesssConnectionIsItsUsers) {
  OwnersListener listener;
  const int client = connectTo(listener.address());
  ASSERT_GE(client, 0);
  const auto ends = listener.accept();
  KernelConnectionOwners owners;
  EXPECT_EQ(owners.ownerOf(ends.client, ends.server), ::geteuid());

  // Once the client has closed its end, nobody owns it any more.
  ::close(client);
  char byte = 0;
  EXPECT_EQ(::recv(ends.fd, &byte, 1, 0), 0);
  EXPECT_EQ(owners.ownerOf(ends.client, ends.server), std::nullopt);
  ::close(ends.fd);
}

TEST(ConnectionOwnersTest, AnotherAccountsConnectionIsThatAccounts) {
  if (::geteuid() != 0) GTEST_SKIP() << "becoming another user needs root";
  OwnersListener listener;
  int ready[2];
  int done[2];
  ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
  ASSERT_EQ(::pipe2(done, O_CLOEXEC), 0);
  std::optional<uid_t> seen;
  std::thread parent([&] {
    char byte = 0;
    if (::read(ready[0], &byte, 1) != 1) return;
    const auto ends = listener.accept();
    seen = KernelConnectionOwners().ownerOf(ends.client, ends.server);
    ::close(ends.fd);
    ::close(done[1]);
  });
  const sockaddr_in address = listener.address();
  const int code = testing::exitCodeAsUser(testing::kNobody, testing::kNobody, [&] {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return 1;
    char byte = 1;
    if (::write(ready[1], &byte, 1) != 1) return 2;
    ::close(done[1]);
    (void)::read(done[0], &byte, 1);  // held open until the parent has asked
    return 0;
  });
  ::close(ready[1]);
  parent.join();
  ::close(ready[0]);
  ::close(done[0]);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(seen, testing::kNobody);
}

TEST(ConnectionOwnersTest, AListenerOnTheClientsPortIsNoOwner) {
  // Asked about a client end no connection has, the kernel answers with a listener on that
  // port: its owner says nothing about who connected.
  OwnersListener listener;
  OwnersListener other;
  KernelConnectionOwners owners;
  EXPECT_EQ(owners.ownerOf(addressOf(other.address()), addressOf(listener.address())),
            std::nullopt);
}

}  // namespace
}  // namespace platform::net
