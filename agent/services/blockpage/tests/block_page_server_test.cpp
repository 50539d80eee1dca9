// The real server on loopback, spoken to with raw sockets: heads in pieces, the size limits,
// the connection cap and deadline, the fonts' size limit, the fallback when the preferred port
// is taken, and connections of another account refused.

#include "agent/services/blockpage/block_page_server.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "agent/services/blockpage/tests/raw_client.hpp"
#include "platform/fs/testing/open_descriptors.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/net/testing/as_user.hpp"
#include "platform/net/testing/fake_connection_owners.hpp"

namespace MarvaneBlockPage {
namespace {

namespace fs = std::filesystem;
using rawnet::freePort;
using rawnet::PortHolder;
using rawnet::RawClient;
using rawnet::statusLine;
using rawnet::waitFor;

// Runs a real server for each test, with what it depends on held as members. Tests fill fonts_ or
// replace owners_ before start(), which hands them over in the options.
class BlockPageServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep runs that happen side by side out of each other's
    // folder.
    folder_ = fs::temp_directory_path() /
              ("blockpage-server-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // The server goes first, because its callbacks write to this fixture and its fonts lie in the
    // folder removed next.
    server_.reset();
    fs::remove_all(folder_);
  }

  fs::path fontFile(const std::string& name, std::size_t size) {
    const fs::path path = folder_ / name;
    // The stream is a temporary that closes at the end of the statement, so the file has its full
    // size when the path is returned.
    std::ofstream(path, std::ios::binary) << std::string(size, 'f');
    return path;
  }

  // A started server on `preferred` (a free port by default), once it listens.
  BlockPageServer& start(std::optional<std::uint16_t> preferred = std::nullopt,
                         bool waitForPort = true) {
    // Called a second time, this builds the new server before the old one is destroyed, and
    // references to the old one are then dead.
    server_ = std::make_unique<BlockPageServer>(BlockPageServer::Options{
        .token = "T",
        .page =
            [this](const std::string&) {
              ++pages_;
              return std::string("<!doctype html>the page");
            },
        .fonts = fonts_,
        .onAction = [this](BlockPageServer::Action action) { actions_.push_back(action); },
        .log = platform::Logger(sink_, "in.corvella.marvane.mac.agent", "blockpage"),
        .owners = owners_,
        .user = ::geteuid(),
        .preferredPort = preferred.value_or(freePort())});
    server_->start();
    // The port becomes known some time after start() returns, so the tests wait for it here. The
    // test of a taken port turns this off to see the time before.
    if (waitForPort) waitFor([&] { return server_->port(); });
    return *server_;
  }

  // Reads the port without checking it, so the server must be listening by now. Each request needs
  // this line, or the answer would be 421.
  std::string host() const { return "Host: 127.0.0.1:" + std::to_string(*server_->port()); }

  fs::path folder_;
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
  std::map<std::string, fs::path, std::less<>> fonts_;
  // Atomic because the server builds pages while the test's own thread reads the count.
  std::atomic<int> pages_{0};
  std::vector<BlockPageServer::Action> actions_;
  // Asks the kernel whose connection it is by default, so a client of this process counts as the
  // user's own.
  std::shared_ptr<platform::net::ConnectionOwners> owners_ =
      std::make_shared<platform::net::KernelConnectionOwners>();
  // Declared last so that it is also destroyed before the members its callbacks use.
  std::unique_ptr<BlockPageServer> server_;
};

TEST_F(BlockPageServerTest, ListensOnThePreferredPortAndGivesThePageAddress) {
  const std::uint16_t wanted = freePort();
  BlockPageServer& server = start(wanted);
  ASSERT_EQ(server.port(), wanted);
  EXPECT_EQ(server.pageURL(), "http://127.0.0.1:" + std::to_string(wanted) + "/blocked");
  // One line is logged for the start. The second start() below must neither move the port nor
  // disturb the running listener.
  EXPECT_EQ(sink_->texts(), std::vector<std::string>{"block page listening"});
  // A second start while it listens changes nothing.
  server.start();
  RawClient client(wanted);
  ASSERT_TRUE(client.send("GET /blocked HTTP/1.1\r\n" + host() + "\r\n\r\n"));
  const auto read = client.readAll();
  EXPECT_EQ(statusLine(read.bytes), "HTTP/1.1 200 OK");
  EXPECT_TRUE(read.bytes.ends_with("the page"));
  // The end of the connection marks the end of the answer, so the read must finish by closing and
  // not by running out of time.
  EXPECT_TRUE(read.closed);
  EXPECT_EQ(server.port(), wanted);
}

// This process's sockets whose own port is `port`: the server's listener and the connections
// it accepted, never a client's end.
std::vector<platform::fs::testing::OpenDescriptor> socketsOnPort(std::uint16_t port) {
  std::vector<platform::fs::testing::OpenDescriptor> found;
  for (const auto& open : platform::fs::testing::openDescriptors("self")) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    // The target tells sockets from files before getsockname() is asked. The family is checked
    // before the port, since other families do not keep a port in that place.
    if (open.target.starts_with("socket:") &&
        ::getsockname(open.fd, reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
        address.sin_family == AF_INET && ntohs(address.sin_port) == port)
      found.push_back(open);
  }
  return found;
}

bool allClosedOnExec(const std::vector<platform::fs::testing::OpenDescriptor>& sockets) {
  // An empty list also gives true, so callers check the number of sockets as well.
  return std::all_of(sockets.begin(), sockets.end(),
                     [](const auto& open) { return open.closedOnExec; });
}

TEST_F(BlockPageServerTest, ItsListenerAndConnectionsAreClosedOnExec) {
  // A program the agent starts would otherwise hold the page's port after the agent ended.
  const std::uint16_t port = *start().port();
  const auto listener = socketsOnPort(port);
  // Before any client connects, the listener must be the one socket on this port.
  ASSERT_EQ(listener.size(), 1u);
  EXPECT_TRUE(listener.front().closedOnExec);

  RawClient client(port);
  ASSERT_TRUE(client.connected());
  // The accepted connection is marked as the server takes it in.
  EXPECT_TRUE(waitFor([&] {
    // Two means the listener and the accepted connection. This is polled because connect() can
    // succeed on the client's side before the server has accepted and marked the socket.
    const auto sockets = socketsOnPort(port);
    return sockets.size() == 2 && allClosedOnExec(sockets);
  }));
}

TEST_F(BlockPageServerTest, NoOtherSocketCanShareThePort) {
  BlockPageServer& server = start();
  // A socket asking to share the port (SO_REUSEPORT, as another program of the user could) is
  // refused: the server's socket never allowed sharing, so no connection can go elsewhere.
  const int other = ::socket(AF_INET, SOCK_STREAM, 0);
  // Both options are set so that the bind fails because of the server's socket and not for want of
  // asking.
  const int yes = 1;
  ::setsockopt(other, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  ::setsockopt(other, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes);
  sockaddr_in address = rawnet::loopback(*server.port());
  EXPECT_NE(::bind(other, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // Another system call could overwrite errno, so it is looked at before the socket is closed. It
  // shows that the port was in use and not that bind() failed for another reason.
  EXPECT_EQ(errno, EADDRINUSE);
  ::close(other);
}

TEST_F(BlockPageServerTest, APortAlreadyTakenGivesAnotherPortAboutASecondLater) {
  const std::uint16_t wanted = BlockPageServer::kPreferredPort;
  // Keeps the port taken until the test ends, so the server cannot get it at a later try. If
  // someone else has it already, the test is skipped.
  PortHolder holder(wanted);
  if (!holder.held()) GTEST_SKIP() << "port 47077 is in use on this machine";
  BlockPageServer& server = start(wanted, false);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  // Half a second in, the server has not yet moved to another port, and it must give no address
  // instead of one that leads to the holder.
  EXPECT_EQ(server.pageURL(), std::nullopt);
  const auto port = waitFor([&] { return server.port(); }, 3);
  ASSERT_TRUE(port.has_value());
  EXPECT_NE(*port, wanted);
  RawClient client(*port);
  // The Host is built from the port really bound; the checks must follow the fallback port and not
  // the preferred one.
  ASSERT_TRUE(client.send("GET / HTTP/1.1\r\n" + host() + "\r\n\r\n"));
  EXPECT_EQ(statusLine(client.readAll().bytes), "HTTP/1.1 200 OK");
}

TEST_F(BlockPageServerTest, AHeadInPiecesIsAnsweredOnceComplete) {
  BlockPageServer& server = start();
  RawClient client(*server.port());
  // The text after the blank line stands for a body. The answer has to come without the server
  // waiting for it or taking it as a second request.
  const std::string head = "POST /open?t=T HTTP/1.1\r\n" + host() +
                           "\r\nOrigin: http://127.0.0.1:" + std::to_string(*server.port()) +
                           "\r\n\r\nbody never read";
  // Seven bytes at a time with a short pause, so that the server usually meets the head in many
  // reads and has to collect it.
  for (std::size_t at = 0; at < head.size(); at += 7) {
    ASSERT_TRUE(client.send(head.substr(at, 7)));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  const auto read = client.readAll();
  EXPECT_EQ(statusLine(read.bytes), "HTTP/1.1 303 See Other");
  // Exactly one action: the bytes that arrive after the head must not set it off again.
  EXPECT_EQ(actions_, std::vector<BlockPageServer::Action>{BlockPageServer::Action::open});
}

TEST_F(BlockPageServerTest, TheHeadLimit) {
  BlockPageServer& server = start();
  // Gives a head of exactly `count` bytes that lacks its end, by padding one header. The count
  // must be larger than the fixed start, or the subtraction would wrap around.
  const auto bytes = [](std::size_t count) {
    const std::string start = "GET / HTTP/1.1\r\nX: ";
    return start + std::string(count - start.size(), 'a');
  };
  {
    // 8,191 bytes without the end of the head keep the connection reading.
    RawClient client(*server.port());
    ASSERT_TRUE(client.send(bytes(8191)));
    // A second without an answer or a close shows that the server is still waiting for the rest.
    const auto read = client.readAll(1);
    EXPECT_FALSE(read.closed);
    // The line break closes the padded header, and the Host and blank line complete the head. The
    // whole is now longer than 8,192 bytes and is still answered, so the limit stops a head that
    // reaches it unfinished.
    ASSERT_TRUE(client.send("\r\n" + host() + "\r\n\r\n"));
    EXPECT_EQ(statusLine(client.readAll().bytes), "HTTP/1.1 200 OK");
  }
  {
    RawClient client(*server.port());
    ASSERT_TRUE(client.send(bytes(8192)));
    EXPECT_EQ(statusLine(client.readAll().bytes), "HTTP/1.1 431 Request Header Fields Too Large");
  }
  // Just the first connection built a page; the one that was too long was answered before any
  // route was looked at.
  EXPECT_EQ(pages_, 1);
}

TEST_F(BlockPageServerTest, APeerThatEndsBeforeItsHeadGetsNoAnswer) {
  BlockPageServer& server = start();
  RawClient client(*server.port());
  ASSERT_TRUE(client.send("GET /blocked HTTP/1.1\r\n"));
  // Closes the sending half alone, so the client can still see what comes back: the close, with no
  // answer to half a head.
  client.endSending();
  EXPECT_TRUE(client.closedWithin(2));
}

TEST_F(BlockPageServerTest, ASilentClientIsCutAtItsDeadline) {
  BlockPageServer& server = start();
  RawClient client(*server.port());
  ASSERT_TRUE(client.connected());
  // Eight seconds is longer than the deadline, so the close comes from the server and not from the
  // end of this wait.
  const auto read = client.readAll(8);
  EXPECT_TRUE(read.closed);
  EXPECT_TRUE(read.bytes.empty());
  // The client's measuring starts a little after the server's, hence the small allowance below.
  // The larger one above leaves room for a busy machine.
  EXPECT_GE(read.seconds, BlockPageServer::kDeadlineSeconds - 0.2);
  EXPECT_LT(read.seconds, BlockPageServer::kDeadlineSeconds + 1.5);
}

TEST_F(BlockPageServerTest, AtMostEightConnectionsAtOnce) {
  BlockPageServer& server = start();
  std::vector<std::unique_ptr<RawClient>> open;
  for (int i = 0; i < BlockPageServer::kMostOpen; ++i) {
    open.push_back(std::make_unique<RawClient>(*server.port()));
    // Three bytes start a head without finishing it, which keeps each connection open and its
    // place taken.
    ASSERT_TRUE(open.back()->send("GET"));
  }
  // Gives the server time to take in all eight; otherwise the ninth could find a place still free.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  RawClient ninth(*server.port());
  EXPECT_TRUE(ninth.closedWithin(2));
  // One of the eight finishes; the next connection is taken.
  ASSERT_TRUE(open.front()->send(" / HTTP/1.1\r\n" + host() + "\r\n\r\n"));
  EXPECT_EQ(statusLine(open.front()->readAll().bytes), "HTTP/1.1 200 OK");
  open.front().reset();
  // The place is given back when the server has finished with the connection, which may be
  // slightly after the client has read the answer.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  RawClient next(*server.port());
  ASSERT_TRUE(next.send("GET / HTTP/1.1\r\n" + host() + "\r\n\r\n"));
  EXPECT_EQ(statusLine(next.readAll().bytes), "HTTP/1.1 200 OK");
}

// What another account's client saw of the server, as its exit code.
enum StrangerSaw { kClosedUnread = 0, kNoConnection = 1, kBytes = 2, kStillOpen = 3 };

// Reads one connection of the child's until the server closes it, at most five seconds, with
// system calls only (the child of a threaded test may not allocate).
int strangerRead(int fd) {
  for (;;) {
    pollfd p{.fd = fd, .events = POLLIN, .revents = 0};
    // Zero is the five seconds running out and a negative result is an error. Both are reported as
    // still open, which fails the test.
    if (::poll(&p, 1, 5000) <= 0) return kStillOpen;
    char byte = 0;
    const ssize_t n = ::recv(fd, &byte, 1, 0);
    // One byte is enough to show that something was sent, so the rest is not read.
    if (n > 0) return kBytes;
    // A close while the client's request lies unread can arrive as a reset instead of an orderly
    // end. Either way no byte of an answer came.
    if (n == 0 || errno == ECONNRESET) return kClosedUnread;
    // An interrupted call is simply repeated; any other error must not pass as a clean close.
    if (errno != EINTR) return kStillOpen;
  }
}

// Runs in the child too, so it keeps to system calls and reports a failed connection as -1 instead
// of using the test's checks.
int strangerConnect(const sockaddr_in& address) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return -1;
  return fd;
}

TEST_F(BlockPageServerTest, AnotherAccountsRequestsAreClosedBeforeAnyByte) {
  if (::geteuid() != 0) GTEST_SKIP() << "becoming another user needs root";
  BlockPageServer& server = start();
  const sockaddr_in address = rawnet::loopback(*server.port());
  const std::string origin = "Origin: http://127.0.0.1:" + std::to_string(*server.port());
  // Built before the child exists, since the child may not allocate. Host, Origin and token are
  // all right, so the account is the one thing that can cause the refusal.
  const std::string requests[] = {
      "GET /blocked HTTP/1.1\r\n" + host() + "\r\n\r\n",
      "POST /open?t=T HTTP/1.1\r\n" + host() + "\r\n" + origin + "\r\n\r\n"};
  for (const std::string& request : requests) {
    // The child cannot report through the test framework, so what it saw comes back as its exit
    // code.
    const int saw = platform::net::testing::exitCodeAsUser(
        platform::net::testing::kNobody, platform::net::testing::kNobody, [&] {
          const int fd = strangerConnect(address);
          if (fd < 0) return static_cast<int>(kNoConnection);
          (void)::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
          return strangerRead(fd);
        });
    EXPECT_EQ(saw, kClosedUnread) << statusLine(request);
  }
  // Closing the connection is not enough: neither the page nor the action may have been reached.
  EXPECT_EQ(pages_, 0);
  EXPECT_TRUE(actions_.empty());
  // The user's own request is still served.
  RawClient own(*server.port());
  ASSERT_TRUE(own.send(requests[0]));
  EXPECT_EQ(statusLine(own.readAll().bytes), "HTTP/1.1 200 OK");
}

TEST_F(BlockPageServerTest, TheUserIsServedWhileAnotherAccountHoldsManyConnectionsOpen) {
  if (::geteuid() != 0) GTEST_SKIP() << "becoming another user needs root";
  BlockPageServer& server = start();
  const sockaddr_in address = rawnet::loopback(*server.port());
  // Three times the number of open connections allowed. If these counted towards that number, the
  // user's request would find no place.
  constexpr int kHeld = 3 * BlockPageServer::kMostOpen;
  // The child reports on `ready` that its connections stand, and waits on `done` until the user
  // has been served.
  int ready[2];
  int done[2];
  ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
  ASSERT_EQ(::pipe2(done, O_CLOEXEC), 0);
  std::string served;
  // The user's request needs its own thread, started beforehand, because the call that runs the
  // child returns only when the child has ended.
  std::thread user([&] {
    char byte = 0;
    // One byte means that the connections are made. If the child fails early, closing the write
    // end after its exit makes this read return 0, so the thread ends and the join cannot hang.
    if (::read(ready[0], &byte, 1) == 1) {
      RawClient client(*server.port());
      client.send("GET / HTTP/1.1\r\n" + host() + "\r\n\r\n");
      served = statusLine(client.readAll().bytes);
    }
    ::close(done[1]);
  });
  // Each connection starts a head and stays silent, as a connect loop's would.
  const int saw = platform::net::testing::exitCodeAsUser(
      platform::net::testing::kNobody, platform::net::testing::kNobody, [&] {
        // An array on the stack, because the child may not allocate.
        int held[kHeld];
        for (int& fd : held) {
          fd = strangerConnect(address);
          if (fd < 0) return static_cast<int>(kNoConnection);
          (void)::send(fd, "GET", 3, MSG_NOSIGNAL);
        }
        // After this signal the child closes its own copy of the write end of `done`. Otherwise
        // its next read would never see the end that the parent's close is meant to give.
        char byte = 1;
        (void)::write(ready[1], &byte, 1);
        ::close(done[1]);
        (void)::read(done[0], &byte, 1);
        for (const int fd : held) {
          // The first connection that was not closed unread decides the exit code, so 0 means that
          // all of them were.
          if (const int each = strangerRead(fd); each != kClosedUnread) return each;
        }
        return static_cast<int>(kClosedUnread);
      });
  ::close(ready[1]);
  // Both `served` and the parent's end of `done` belong to the thread until it has ended, so they
  // are used afterwards.
  user.join();
  ::close(ready[0]);
  ::close(done[0]);
  EXPECT_EQ(served, "HTTP/1.1 200 OK");
  EXPECT_EQ(saw, kClosedUnread);
}

TEST_F(BlockPageServerTest, AConnectionOfNoKnownOwnerOrAnotherIsNotServed) {
  const auto fake = std::make_shared<platform::net::FakeConnectionOwners>();
  owners_ = fake;
  BlockPageServer& server = start();
  for (const std::optional<uid_t> owner :
       {std::optional<uid_t>(), std::optional(::geteuid() + 1)}) {
    // Set before the client connects, so that the lookup for this connection already sees it.
    fake->setOwner(owner);
    RawClient client(*server.port());
    ASSERT_TRUE(client.send("GET /blocked HTTP/1.1\r\n" + host() + "\r\n\r\n"));
    EXPECT_TRUE(client.closedWithin(2));
  }
  // One lookup for each of the two connections shows that the refusals came from asking for the
  // owner.
  EXPECT_EQ(fake->lookups(), 2);
  EXPECT_EQ(pages_, 0);
  // Without a way to tell owners, nothing is served either.
  owners_.reset();
  // The owners are handed over at the start, so a new server is needed for the change to count. It
  // still listens, but it serves nobody.
  BlockPageServer& blind = start();
  RawClient client(*blind.port());
  ASSERT_TRUE(client.send("GET /blocked HTTP/1.1\r\n" + host() + "\r\n\r\n"));
  EXPECT_TRUE(client.closedWithin(2));
  EXPECT_EQ(pages_, 0);
}

TEST_F(BlockPageServerTest, ManyConnectionsOneAfterAnotherAreEachAnswered) {
  BlockPageServer& server = start();
  // Far more than the number allowed at once, so a place that was not given back would make a
  // later connection fail. The assertion stops at the first and names its index.
  for (int i = 0; i < 200; ++i) {
    RawClient client(*server.port());
    ASSERT_TRUE(client.send("GET /favicon.ico HTTP/1.1\r\n" + host() + "\r\n\r\n"));
    ASSERT_EQ(statusLine(client.readAll().bytes), "HTTP/1.1 204 No Content") << i;
  }
}

TEST_F(BlockPageServerTest, FontsUpToTheSizeLimitAreServedFromTheFixedMapOnly) {
  // The limit itself is still allowed and one byte more is not. The names asked for differ from
  // the files' own names, so a font can be found through the map alone.
  fonts_["nunito_700.ttf"] = fontFile("a.ttf", BlockPageServer::kLargestFont);
  fonts_["nunito_800.ttf"] = fontFile("b.ttf", BlockPageServer::kLargestFont + 1);
  fontFile("nunito_900.ttf", 10);  // beside the others, but not in the map
  BlockPageServer& server = start();
  const auto get = [&](const std::string& name) {
    RawClient client(*server.port());
    EXPECT_TRUE(client.send("GET /fonts/" + name + " HTTP/1.1\r\n" + host() + "\r\n\r\n"));
    return client.readAll().bytes;
  };
  const std::string served = get("nunito_700.ttf");
  EXPECT_EQ(statusLine(served), "HTTP/1.1 200 OK");
  // The size of the body is what follows the blank line, whose own four bytes are taken off too.
  EXPECT_EQ(served.size() - served.find("\r\n\r\n") - 4, BlockPageServer::kLargestFont);
  EXPECT_EQ(statusLine(get("nunito_800.ttf")), "HTTP/1.1 404 Not Found");
  EXPECT_EQ(statusLine(get("nunito_900.ttf")), "HTTP/1.1 404 Not Found");
  // The name is looked up as it was sent. It is no key of the map, so it never becomes a path,
  // although a.ttf does exist.
  EXPECT_EQ(statusLine(get("..%2Fa.ttf")), "HTTP/1.1 404 Not Found");
  // Read once, kept for the run: the file's later change is not seen.
  fontFile("a.ttf", 3);
  // The file now has 3 bytes, so the old size can come only from the copy kept in memory.
  EXPECT_EQ(server.fontData("nunito_700.ttf")->size(), BlockPageServer::kLargestFont);
}

TEST(BlockPageServerParts, TheTokenIs32HexDigitsAndNewEachTime) {
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i) {
    const std::string token = BlockPageServer::makeToken();
    EXPECT_EQ(token.size(), 32u);
    // Lower case alone is allowed, and digits and letters need no escaping in a query. That
    // matters because the token is compared without decoding.
    EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
    seen.insert(token);
  }
  EXPECT_EQ(seen.size(), 20u);
}

TEST(BlockPageServerParts, RestartWaitsDoubleUpToAMinute) {
  std::vector<double> waits{BlockPageServer::kFirstRestartDelay};
  while (waits.size() < 9) waits.push_back(BlockPageServer::nextRestartDelay(waits.back()));
  // The doubling is cut at the limit: 32 would give 64 and becomes 60, and from there it stays.
  EXPECT_EQ(waits, (std::vector<double>{1, 2, 4, 8, 16, 32, 60, 60, 60}));
}

}  // namespace
}  // namespace MarvaneBlockPage
