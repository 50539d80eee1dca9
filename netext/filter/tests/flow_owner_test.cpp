// The process behind a connection of this test's own, found anew and through the processes kept.

#include "netext/filter/flow_owner.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "netext/filter/sealed_process_reader.hpp"
#include "platform/fs/owned_fd.hpp"

namespace netext::filter {
namespace {

using platform::fs::OwnedFd;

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

// A child process holding a copy of a socket under its own descriptor, until it is told to go.
struct Holder {
  pid_t pid = -1;
  int fd = -1;
  OwnedFd go;  // closing it ends the child

  Holder(int socket, int as) : fd(as) {
    int pipeFds[2];
    EXPECT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
    pid = ::fork();
    if (pid == 0) {
      ::dup2(socket, as);
      char byte;
      ::close(pipeFds[1]);
      [[maybe_unused]] const auto got = ::read(pipeFds[0], &byte, 1);
      ::_exit(0);
    }
    ::close(pipeFds[0]);
    go = OwnedFd(pipeFds[1]);
    // Wait until the child holds the socket under `as`.
    for (int i = 0; i < 500 && !platform::net::holdsSocket(pid, as, inodeOf(socket)); ++i)
      ::usleep(2000);
  }
  void end() {
    go = OwnedFd();
    int status = 0;
    ::waitpid(pid, &status, 0);
  }
  ~Holder() {
    if (go.valid()) end();
  }
  static std::uint64_t inodeOf(int socket) {
    struct stat status {};
    ::fstat(socket, &status);
    return status.st_ino;
  }
};

TEST(FlowOwnerTest, TheProcessHoldingTheSocketIsFoundAndKeptForItsNextFlow) {
  platform::net::SocketDiagnostics diagnostics;
  FlowOwners owners(diagnostics);
  const pid_t self = ::getpid();
  // Found anew, then through the kept entry: the same token both times, and for the next
  // connection too, whether it comes under the same descriptor or another.
  Connection first;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const auto owner = owners.find(first.key);
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->pid, self);
    EXPECT_EQ(owner->uid, ::geteuid());
    EXPECT_EQ(owner->startTime, processStartTime(self));
  }
  Connection second;
  const auto next = owners.find(second.key);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->pid, self);
  EXPECT_EQ(owners.kept(), std::vector<pid_t>{self});
  // Once the socket is gone, nothing names an owner.
  const FlowKey key = second.key;
  second.client = OwnedFd();
  EXPECT_FALSE(owners.find(key));
}

TEST(FlowOwnerTest, AKeptProcessThatEndedIsNotTakenForTheSocketsNextHolder) {
  platform::net::SocketDiagnostics diagnostics;
  FlowOwners owners(diagnostics);
  Connection c;
  // The child alone holds the connection, under a descriptor this process does not use.
  const int childFd = 900;
  Holder child(c.client.get(), childFd);
  c.client = OwnedFd();
  const auto held = owners.find(c.key);
  ASSERT_TRUE(held);
  EXPECT_EQ(held->pid, child.pid);
  EXPECT_EQ(owners.kept(), std::vector<pid_t>{child.pid});
  // This process takes a copy of the socket under the child's descriptor number and the
  // child ends: the kept entry's look finds no live process, and the walk finds this one.
  const OwnedFd pidfd(static_cast<int>(::syscall(SYS_pidfd_open, child.pid, 0)));
  ASSERT_TRUE(pidfd.valid());
  const OwnedFd copy(static_cast<int>(::syscall(SYS_pidfd_getfd, pidfd.get(), childFd, 0)));
  ASSERT_TRUE(copy.valid()) << std::strerror(errno);
  ASSERT_EQ(::dup2(copy.get(), childFd), childFd);
  const OwnedFd again(childFd);
  child.end();
  const auto now = owners.find(c.key);
  ASSERT_TRUE(now);
  EXPECT_EQ(now->pid, ::getpid());
  EXPECT_EQ(now->startTime, processStartTime(::getpid()));
}

}  // namespace
}  // namespace netext::filter
