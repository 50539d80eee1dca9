#include "netext/dns/system_asker_lookup.hpp"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/clock/testing/manual_clock.hpp"

namespace netext::dns {
namespace {

using platform::net::SocketAddress;
using platform::net::SocketProtocol;

// A UDP socket of this process, bound on loopback (to `port`, or a free one for 0).
class OwnSocket {
 public:
  explicit OwnSocket(std::uint16_t port = 0) : fd_(::socket(AF_INET, SOCK_DGRAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bound_ = ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~OwnSocket() { close(); }
  OwnSocket(const OwnSocket&) = delete;
  OwnSocket& operator=(const OwnSocket&) = delete;

  bool bound() const { return bound_; }
  int fd() const { return fd_; }
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  SocketAddress address() const {
    SocketAddress out;
    out.bytes = {127, 0, 0, 1};
    out.port = port_;
    return out;
  }

 private:
  int fd_;
  bool bound_ = false;
  std::uint16_t port_ = 0;
};

SocketAddress listenerAddress() {
  SocketAddress out;
  out.bytes = {127, 0, 0, 1};
  out.port = 53;
  return out;
}

class SystemAskerLookupTest : public ::testing::Test {
 protected:
  std::optional<SystemAskerLookup::Asker> ask(const OwnSocket& socket) {
    return askers_.asker(SocketProtocol::udp, socket.address(), listenerAddress());
  }

  platform::ManualClock clock_;
  platform::codesign::CodeIdentityReader identities_{platform::codesign::TeamKeys{}};
  SystemAskerLookup askers_{identities_, clock_};
};

TEST_F(SystemAskerLookupTest, AnAppWithoutAVerifiedIdentityIsUnknown) {
  const OwnSocket own;
  // This test program is not in a sealed bundle.
  EXPECT_EQ(askers_.signingIdentifier(SocketProtocol::udp, own.address(), listenerAddress()),
            std::nullopt);
  auto gone = own.address();
  gone.port = 1;
  EXPECT_EQ(askers_.signingIdentifier(SocketProtocol::udp, gone, listenerAddress()), std::nullopt);
  EXPECT_FALSE(askers_.asker(SocketProtocol::udp, gone, listenerAddress()));
}

TEST_F(SystemAskerLookupTest, AnAnswerIsUsedAgainOnlyWithinItsLife) {
  const OwnSocket own;
  const auto first = ask(own);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->pid, ::getpid());
  EXPECT_FALSE(first->reused);

  const auto again = ask(own);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->reused);
  EXPECT_EQ(again->pid, ::getpid());

  clock_.advance(SystemAskerLookup::kEntryLifeSeconds);
  const auto expired = ask(own);
  ASSERT_TRUE(expired);
  EXPECT_FALSE(expired->reused);
  EXPECT_TRUE(ask(own)->reused);  // the fresh answer is kept in its place
}

TEST_F(SystemAskerLookupTest, ANewSocketAtTheSameAddressIsLookedUpAfresh) {
  auto own = std::make_unique<OwnSocket>();
  const auto port = own->address().port;
  ASSERT_TRUE(ask(*own));
  own.reset();
  const OwnSocket successor(port);
  ASSERT_TRUE(successor.bound());
  clock_.advance(SystemAskerLookup::kRecheckAfterSeconds);  // the last check no longer holds
  const auto found = ask(successor);
  ASSERT_TRUE(found);
  EXPECT_FALSE(found->reused);
}

TEST_F(SystemAskerLookupTest, ASocketHandedToAnotherProcessIsCreditedToThatProcess) {
  OwnSocket own;
  ASSERT_TRUE(ask(own));
  ASSERT_TRUE(ask(own)->reused);

  // A child inherits the socket and holds it until told to end; this process lets it go.
  int ready[2];
  int end[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(end), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    char byte = 0;
    (void)!::write(ready[1], &byte, 1);
    (void)!::read(end[0], &byte, 1);
    ::_exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  own.close();

  // Within the time a check holds, the kept answer stands without a look at the system.
  const auto kept = ask(own);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->pid, ::getpid());
  EXPECT_TRUE(kept->reused);

  clock_.advance(SystemAskerLookup::kRecheckAfterSeconds);
  const auto found = ask(own);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->pid, child);
  EXPECT_FALSE(found->reused);

  ::write(end[1], &byte, 1);
  int status = 0;
  ::waitpid(child, &status, 0);
  for (const int fd : {ready[0], ready[1], end[0], end[1]}) ::close(fd);
  // With its last holder gone the socket is gone too.
  clock_.advance(SystemAskerLookup::kRecheckAfterSeconds);
  EXPECT_FALSE(ask(own));
}

}  // namespace
}  // namespace netext::dns
