// The process behind a connection of this test's own, found with and without the sockets
// processes held lately.

#include "netext/filter/flow_owner.hpp"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "netext/filter/sealed_process_reader.hpp"
#include "platform/fs/owned_fd.hpp"

namespace netext::filter {
namespace {

using platform::fs::OwnedFd;
using platform::net::SocketHolder;

sockaddr_in loopback(std::uint16_t port) {
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_port = htons(port);
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return at;
}

std::uint16_t portOf(int fd, bool peer) {
  sockaddr_in at{};
  socklen_t length = sizeof at;
  if (peer)
    ::getpeername(fd, reinterpret_cast<sockaddr*>(&at), &length);
  else
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&at), &length);
  return ntohs(at.sin_port);
}

// A TCP connection on loopback from this process to itself, and its key as the queue sees it.
struct Connection {
  OwnedFd server{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
  OwnedFd client{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
  OwnedFd accepted;
  FlowKey key;

  Connection() {
    const sockaddr_in any = loopback(0);
    EXPECT_EQ(::bind(server.get(), reinterpret_cast<const sockaddr*>(&any), sizeof any), 0);
    EXPECT_EQ(::listen(server.get(), 4), 0);
    const sockaddr_in to = loopback(portOf(server.get(), false));
    EXPECT_EQ(::connect(client.get(), reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
    accepted = OwnedFd(::accept(server.get(), nullptr, nullptr));
    key.protocol = PacketView::tcp;
    const std::uint8_t local[4] = {127, 0, 0, 1};
    std::memcpy(key.source.data(), local, 4);
    std::memcpy(key.destination.data(), local, 4);
    key.sourcePort = portOf(client.get(), false);
    key.destinationPort = portOf(client.get(), true);
  }
};

TEST(FlowOwnerTest, TheLikelySocketsAreLookedAtFirstAndAWrongGuessCostsNothingButALook) {
  Connection c;
  const pid_t self = ::getpid();
  const int fd = c.client.get();
  struct Case {
    const char* what;
    std::vector<SocketHolder> likely;
  };
  const std::vector<Case> cases = {
      {"none", {}},
      {"the right descriptor", {{self, fd}}},
      {"another of its descriptors first", {{self, c.server.get()}, {self, fd}}},
      {"only wrong guesses: found by the walk", {{self, c.accepted.get()}, {1, fd}}},
  };
  platform::net::SocketDiagnostics diagnostics;
  const std::vector<pid_t> first = {self};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    SocketHolder heldBy;
    const auto owner = flowOwner(diagnostics, c.key, first, k.likely, &heldBy);
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->pid, self);
    EXPECT_EQ(owner->uid, ::geteuid());
    EXPECT_EQ(owner->startTime, processStartTime(self));
    EXPECT_EQ(heldBy.pid, self);
    EXPECT_EQ(heldBy.fd, fd);
  }
  // Once the socket is gone, no guess names an owner.
  const FlowKey key = c.key;
  c.client = OwnedFd();
  EXPECT_FALSE(flowOwner(diagnostics, key, first, std::vector<SocketHolder>{{self, fd}}));
}

}  // namespace
}  // namespace netext::filter
