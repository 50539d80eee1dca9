// A process that is not sealed tries to be served under the identity of
// one that is, through a real service of the transport checked by the
// seal verifier: it connects, then runs a sealed program in the connecting
// process (exec) while its bytes, or a child holding the same connection,
// speak for it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "platform/codesign/tests/sealed_service_fixture.hpp"
#include "platform/xpc/frame.hpp"
#include "platform/xpc/socket_transport.hpp"

namespace platform::codesign {
namespace {

using namespace std::chrono_literals;

constexpr const char* kHelperId = "in.corvella.marvane.mac";
constexpr const char* kService = "TESTTEAM01.in.corvella.marvane.mac.net.v1";
constexpr int kPatienceMs = 10000;

sockaddr_un addressOf(const std::filesystem::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  return address;
}

// What the child holding the connection saw, as the one byte it reports.
enum Seen : char {
  closedUnanswered = 'c',  // the service closed the connection and never answered the call
  answered = 'a',          // the service sent more than its welcome
  nothingHappened = 't',   // neither within the patience
};

// In the child: waits for `go` unless told not to, writes `call` unless
// empty, then reads until the service closes, and reports what it saw.
// Only calls that are safe after fork in a process with threads.
[[noreturn]] void holdTheConnection(int socket, int go, const Bytes& call, std::size_t welcomeSize,
                                    int report) {
  char signal = 0;
  if (go >= 0 && ::read(go, &signal, 1) != 1) ::_exit(1);
  if (!call.empty() && ::write(socket, call.data(), call.size()) != ssize_t(call.size())) {
    ::_exit(1);
  }
  std::size_t total = 0;
  char seen = nothingHappened;
  for (;;) {
    pollfd entry{socket, POLLIN, 0};
    if (::poll(&entry, 1, kPatienceMs) != 1) break;
    char buffer[4096];
    const ssize_t got = ::read(socket, buffer, sizeof buffer);
    if (got <= 0) {
      seen = total > welcomeSize ? answered : closedUnanswered;
      break;
    }
    total += static_cast<std::size_t>(got);
    if (total > welcomeSize) {
      seen = answered;
      break;
    }
  }
  ::_exit(::write(report, &seen, 1) == 1 ? 0 : 1);
}

class BorrowedIdentityTest : public testing::SealedServiceTest {
 protected:
  BorrowedIdentityTest() {
    const auto bundle = folder_.path() / "Marvane.app";
    testing::writeInfoPlist(bundle, kHelperId, "helper", "700");
    std::filesystem::create_directories(helper().parent_path());
    std::filesystem::copy_file(MARVANE_PEER_HELPER, helper());
    ::chmod(helper().c_str(), 0755);
    testing::sealWith(bundle, key_);
  }

  std::filesystem::path helper() const {
    return folder_.path() / "Marvane.app/Contents/MacOS/helper";
  }

  // The attack. The attacker connects to the service (still not accepting)
  // and forks a child that keeps the connection; when `writeBeforeExec` it
  // writes the call first itself. Then it runs the sealed program, which
  // tells the test it runs by connecting to a socket of the test. Only then
  // does the service take the connection, so it checks a process that runs
  // the sealed program; then the child writes the call (unless it was
  // written already). Returns what the child saw.
  char attack(bool writeBeforeExec) {
    const Bytes call =
        xpc::encodeFrame(xpc::Frame{xpc::Frame::Kind::call, 1, "propose:reply:", xpc::Json("x")});
    const std::size_t welcomeSize = xpc::encodeFrame(xpc::Frame{}).size();
    auto listener = listen(kService, kHelperId);
    const auto ready = folder_.path() / "ready.sock";
    const int readyListener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un readyAddress = addressOf(ready);
    EXPECT_EQ(::bind(readyListener, reinterpret_cast<const sockaddr*>(&readyAddress),
                     sizeof readyAddress),
              0);
    EXPECT_EQ(::listen(readyListener, 1), 0);
    int go[2];
    int report[2];
    EXPECT_EQ(::pipe2(go, O_CLOEXEC), 0);
    EXPECT_EQ(::pipe2(report, O_CLOEXEC), 0);
    const sockaddr_un serviceAddress = addressOf(services() / kService);
    const std::string program = helper().string();
    const std::string readyPath = ready.string();

    const pid_t attacker = ::fork();
    if (attacker == 0) {
      const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      if (::connect(socket, reinterpret_cast<const sockaddr*>(&serviceAddress),
                    sizeof serviceAddress) != 0) {
        ::_exit(1);
      }
      if (writeBeforeExec && ::write(socket, call.data(), call.size()) != ssize_t(call.size())) {
        ::_exit(1);
      }
      if (::fork() == 0) {
        holdTheConnection(socket, writeBeforeExec ? -1 : go[0], writeBeforeExec ? Bytes() : call,
                          welcomeSize, report[1]);
      }
      char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(readyPath.c_str()),
                      nullptr};
      ::execv(program.c_str(), argv);
      ::_exit(1);
    }
    ::close(go[0]);
    ::close(report[1]);

    // The sealed program runs in the attacker's process once it connects here.
    pollfd entry{readyListener, POLLIN, 0};
    EXPECT_EQ(::poll(&entry, 1, kPatienceMs), 1) << "the sealed program never started";
    const int sealedRuns = ::accept4(readyListener, nullptr, nullptr, SOCK_CLOEXEC);
    char byte = 0;
    EXPECT_EQ(::read(sealedRuns, &byte, 1), 1);

    listener->resume();
    if (!writeBeforeExec) {
      // The service took the connection as the sealed program's before the child speaks.
      const auto deadline = std::chrono::steady_clock::now() + 10s;
      while (accepted_ == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
      }
      EXPECT_EQ(accepted_, 1) << "the attacker's process was not taken as the sealed program";
      EXPECT_EQ(::write(go[1], "g", 1), 1);
    }
    char seen = nothingHappened;
    pollfd reported{report[0], POLLIN, 0};
    if (::poll(&reported, 1, 2 * kPatienceMs) == 1 && ::read(report[0], &seen, 1) != 1) {
      seen = nothingHappened;
    }
    ::close(sealedRuns);  // the sealed program ends when this closes
    ::waitpid(attacker, nullptr, 0);
    ::close(readyListener);
    ::close(go[1]);
    ::close(report[0]);
    return seen;
  }
};

// The sealed program's process was checked and taken; the child's frames
// are not its, so they close the connection unanswered.
TEST_F(BorrowedIdentityTest, ChildOfAProcessThatRanASealedProgramIsRefused) {
  ASSERT_EQ(::geteuid(), 0u) << "the peer checks need root-owned executables";
  EXPECT_EQ(attack(/*writeBeforeExec=*/false), closedUnanswered);
  EXPECT_EQ(served_, 0);
}

// The call was written before the sealed program ran: the connection spoke
// before it was checked, and is refused.
TEST_F(BorrowedIdentityTest, BytesWrittenBeforeRunningASealedProgramAreRefused) {
  ASSERT_EQ(::geteuid(), 0u) << "the peer checks need root-owned executables";
  EXPECT_EQ(attack(/*writeBeforeExec=*/true), closedUnanswered);
  EXPECT_EQ(served_, 0);
  EXPECT_EQ(accepted_, 0);
}

}  // namespace
}  // namespace platform::codesign
