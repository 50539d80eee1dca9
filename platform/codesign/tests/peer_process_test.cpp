/*
 * Checks that the process at the other end of a Unix-domain socket is read while it runs and
 * refused as peer_gone once it has exited. The live case makes the test process its own peer, so
 * that what is read can be held against getpid, getuid and /proc/self/exe. The gone cases fork a
 * child that connects and exits, and differ in whether it has been reaped before the read.
 */
#include "platform/codesign/peer_process.hpp"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/codesign/tests/bundle_fixture.hpp"

namespace platform::codesign {
namespace {

// The kernel records SO_PEERCRED when the connection or pair is made, so the pid is still reported
// after the peer has exited.
xpc::PeerCredentials credentialsOf(int socket) {
  ucred cred{};
  socklen_t size = sizeof cred;
  EXPECT_EQ(::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &cred, &size), 0);
  return xpc::PeerCredentials{socket, cred.pid, cred.uid, cred.gid};
}

std::string refusalOf(const PeerProcessRead& read) {
  if (const auto* refused = std::get_if<xpc::PeerRefusal>(&read)) return refused->reason;
  return "read";
}

class SocketPair {
 public:
  SocketPair() { EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds_), 0); }
  ~SocketPair() {
    ::close(fds_[0]);
    ::close(fds_[1]);
  }
  int first() const { return fds_[0]; }

 private:
  int fds_[2] = {-1, -1};
};

// A real socket pair in this process: the peer is this very process.
TEST(PeerProcess, ReadsItsOwnProcessFromASocketPair) {
  SocketPair pair;
  const auto credentials = credentialsOf(pair.first());
  ASSERT_EQ(credentials.pid, ::getpid());

  // Once through the socket's own pidfd, once through pidfd_open of the pid.
  for (const int socket : {pair.first(), -1}) {
    SCOPED_TRACE(socket);
    auto read = readPeerProcess({socket, credentials.pid, credentials.uid, credentials.gid});
    // std::get below throws on a refusal, so the test has to stop here and show the reason.
    ASSERT_EQ(refusalOf(read), "read");
    const PeerProcess& process = std::get<PeerProcess>(read);
    EXPECT_EQ(process.pid, ::getpid());
    EXPECT_EQ(process.uid, ::getuid());
    EXPECT_EQ(process.executablePath, std::filesystem::read_symlink("/proc/self/exe"));
    ASSERT_TRUE(process.pidfd.valid());
    EXPECT_TRUE(isRunning(process.pidfd.get()));

    // An inode number is unique within one file system, so inode and device together show that the
    // descriptor is open on the file this process runs.
    struct stat opened {};
    struct stat self {};
    ASSERT_EQ(::fstat(process.executable.get(), &opened), 0);
    ASSERT_EQ(::stat("/proc/self/exe", &self), 0);
    EXPECT_EQ(opened.st_ino, self.st_ino);
    EXPECT_EQ(opened.st_dev, self.st_dev);
  }
}

// A peer that connected and is gone by the time it is checked: its pid may
// already name another process, so nothing is read under it.
class GonePeer : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = folder_.path() / "s";
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path_.c_str());
    ASSERT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Listening starts before the fork, so the child's connect can finish from the backlog and the
    // child may exit before accept4 runs.
    ASSERT_EQ(::listen(listener_, 1), 0);
    child_ = ::fork();
    ASSERT_GE(child_, 0);
    if (child_ == 0) {
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      const int status =
          ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ? 0 : 1;
      ::_exit(status);
    }
    connection_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    ASSERT_GE(connection_, 0);
  }
  void TearDown() override {
    // A child already reaped is marked by -1, which waitpid would take to mean any child.
    if (child_ > 0) ::waitpid(child_, nullptr, 0);
    ::close(connection_);
    ::close(listener_);
  }

  testing::TempFolder folder_;
  std::filesystem::path path_;
  int listener_ = -1;
  int connection_ = -1;
  pid_t child_ = -1;
};

TEST_F(GonePeer, ExitedButNotReapedIsGone) {
  siginfo_t info{};
  // Waits for the exit and leaves the child a zombie, its pid still taken.
  ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(child_), &info, WEXITED | WNOWAIT), 0);
  const auto credentials = credentialsOf(connection_);
  ASSERT_EQ(credentials.pid, child_);
  // A zombie still holds its pid, so finding the pid taken is no proof that the peer runs. The
  // refusal must come both with the socket and with the pid alone.
  EXPECT_EQ(refusalOf(readPeerProcess(credentials)), "peer_gone");
  EXPECT_EQ(refusalOf(readPeerProcess({-1, credentials.pid, credentials.uid, credentials.gid})),
            "peer_gone");
}

TEST_F(GonePeer, ReapedIsGone) {
  ASSERT_EQ(::waitpid(child_, nullptr, 0), child_);
  const auto credentials = credentialsOf(connection_);
  // Once reaped, the pid is free for reuse, and TearDown must not wait for it again.
  child_ = -1;
  EXPECT_EQ(refusalOf(readPeerProcess(credentials)), "peer_gone");
}

TEST(PeerProcess, RefusesNoPid) {
  EXPECT_EQ(refusalOf(readPeerProcess({-1, 0, 0, 0})), "peer_gone");
}

}  // namespace
}  // namespace platform::codesign
