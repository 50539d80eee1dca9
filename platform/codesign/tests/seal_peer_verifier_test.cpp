#include "platform/codesign/seal_peer_verifier.hpp"

#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/codesign/tests/bundle_fixture.hpp"

namespace platform::codesign {
namespace {

using testing::requirementFor;
using testing::TeamKey;
using testing::TempFolder;

constexpr const char* kSealPeerVerifierHelperId = "in.corvella.marvane.mac.guardian";

std::string describe(const xpc::PeerVerdict& verdict) {
  if (const auto* refused = std::get_if<xpc::PeerRefusal>(&verdict)) return refused->reason;
  const auto& identity = std::get<xpc::PeerIdentity>(verdict);
  return identity.identifier + " " + identity.team;
}

// A listening socket and a peer program started to connect to it.
class PeerRun {
 public:
  // argv0 is what the program is told it was started as; its path when empty.
  PeerRun(const std::filesystem::path& folder, const std::filesystem::path& program,
          const std::string& argv0 = {}) {
    path_ = folder / "peer.sock";
    const auto& path = path_;
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path.c_str());
    EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(::listen(listener_, 1), 0);
    const std::string programText = program.string();
    const std::string socketText = path.string();
    const std::string name = argv0.empty() ? programText : argv0;
    char* argv[] = {const_cast<char*>(name.c_str()), const_cast<char*>(socketText.c_str()),
                    nullptr};
    EXPECT_EQ(::posix_spawn(&pid_, programText.c_str(), nullptr, nullptr, argv, environ), 0);
    pollfd entry{listener_, POLLIN, 0};
    EXPECT_EQ(::poll(&entry, 1, 10000), 1) << "the peer never connected";
    connection_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    EXPECT_GE(connection_, 0);
    char byte = 0;
    EXPECT_EQ(::read(connection_, &byte, 1), 1);
  }
  ~PeerRun() {
    ::close(connection_);
    ::close(listener_);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    ::unlink(path_.c_str());
  }

  xpc::PeerCredentials credentials() const {
    ucred cred{};
    socklen_t size = sizeof cred;
    EXPECT_EQ(::getsockopt(connection_, SOL_SOCKET, SO_PEERCRED, &cred, &size), 0);
    return xpc::PeerCredentials{connection_, cred.pid, cred.uid, cred.gid};
  }
  pid_t pid() const { return pid_; }
  int connection() const { return connection_; }

 private:
  std::filesystem::path path_;
  int listener_ = -1;
  int connection_ = -1;
  pid_t pid_ = -1;
};

// A bundle holding a copy of the helper program as Contents/MacOS/helper,
// sealed as kHelperId.
class SealPeerVerifierTest : public ::testing::Test {
 public:
  SealPeerVerifierTest() : reader_(key_.pinned()), verifier_(reader_) {
    bundle_ = folder_.path() / "Helper.app";
    testing::writeInfoPlist(bundle_, kSealPeerVerifierHelperId, "helper", "700");
    std::filesystem::create_directories(helper().parent_path());
    std::filesystem::copy_file(MARVANE_PEER_HELPER, helper());
    ::chmod(helper().c_str(), 0755);
    testing::writeText(bundle_ / "Contents/Resources/a.txt", "a\n");
    testing::sealWith(bundle_, key_);
  }

  std::filesystem::path helper() const { return bundle_ / "Contents/MacOS/helper"; }

  std::string verifyRun(const std::string& requirement, const std::filesystem::path& program = {}) {
    PeerRun run(folder_.path(), program.empty() ? helper() : program);
    return describe(verifier_.verify(run.credentials(), requirement));
  }

  TempFolder folder_;
  TeamKey key_;
  std::filesystem::path bundle_;
  CodeIdentityReader reader_;
  SealPeerVerifier verifier_;
};

TEST_F(SealPeerVerifierTest, AdmitsASealedPeerWithItsIdentity) {
  ASSERT_EQ(::geteuid(), 0u) << "the peer checks need root-owned executables";
  PeerRun run(folder_.path(), helper());
  const auto verdict =
      verifier_.verify(run.credentials(), requirementFor(kSealPeerVerifierHelperId));
  ASSERT_TRUE(std::holds_alternative<xpc::PeerIdentity>(verdict)) << describe(verdict);
  const auto& identity = std::get<xpc::PeerIdentity>(verdict);
  EXPECT_EQ(identity.pid, run.pid());
  EXPECT_EQ(identity.uid, ::getuid());
  EXPECT_EQ(identity.identifier, kSealPeerVerifierHelperId);
  EXPECT_EQ(identity.team, testing::kTeam);
  EXPECT_EQ(identity.executable, helper());
}

// Each row changes the sealed bundle (or the question) and runs the helper
// as a peer in a process of its own.
TEST_F(SealPeerVerifierTest, JudgesPeersAsATable) {
  struct Case {
    std::string name;
    std::function<void(SealPeerVerifierTest&)> change;
    std::string requirement;
    std::string expected;
  };
  const std::string any = "(" + requirementFor("in.corvella.marvane.mac") + ") or (" +
                          requirementFor(kSealPeerVerifierHelperId) + ")";
  const std::vector<Case> cases = {
      {"sealed", [](auto&) {}, requirementFor(kSealPeerVerifierHelperId),
       std::string(kSealPeerVerifierHelperId) + " R5KX8WQ3TE"},
      {"one of several alternatives", [](auto&) {}, any,
       std::string(kSealPeerVerifierHelperId) + " R5KX8WQ3TE"},
      {"another identifier asked for", [](auto&) {}, requirementFor("in.corvella.marvane.mac"),
       "requirement_unmet"},
      {"another team asked for", [](auto&) {},
       requirementFor(kSealPeerVerifierHelperId, "OTHERTEAM1"), "requirement_unmet"},
      {"empty requirement", [](auto&) {}, "", "empty_requirement"},
      {"requirement that does not read", [](auto&) {}, "identifier \"x\"", "invalid_requirement"},
      {"binary not owned by root",
       [](auto& t) { ASSERT_EQ(::chown(t.helper().c_str(), 65534, 65534), 0); },
       requirementFor(kSealPeerVerifierHelperId), "not_root_owned"},
      {"binary writable by its group", [](auto& t) { ::chmod(t.helper().c_str(), 0775); },
       requirementFor(kSealPeerVerifierHelperId), "writable_by_others"},
      {"missing seal", [](auto& t) { std::filesystem::remove(t.bundle_ / kSealPath); },
       requirementFor(kSealPeerVerifierHelperId), "seal_missing"},
      {"tampered resource",
       [](auto& t) { testing::writeText(t.bundle_ / "Contents/Resources/a.txt", "b\n"); },
       requirementFor(kSealPeerVerifierHelperId), "file_modified"},
      {"sealed by a foreign key",
       [](auto& t) {
         const TeamKey foreign;
         testing::sealWith(t.bundle_, foreign);
       },
       requirementFor(kSealPeerVerifierHelperId), "bad_signature"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SealPeerVerifierTest& self = *this;
    ASSERT_EQ(::chown(helper().c_str(), 0, 0), 0);
    ::chmod(helper().c_str(), 0755);
    testing::writeText(bundle_ / "Contents/Resources/a.txt", "a\n");
    testing::sealWith(bundle_, key_);
    c.change(self);
    EXPECT_EQ(verifyRun(c.requirement), c.expected);
  }
}

TEST_F(SealPeerVerifierTest, RefusesAProgramOutsideAnyBundle) {
  EXPECT_EQ(verifyRun(requirementFor(kSealPeerVerifierHelperId), MARVANE_PEER_HELPER), "no_bundle");
}

// The test program itself, through a socket pair: a real process with a
// pidfd and an executable, but no sealed bundle.
TEST_F(SealPeerVerifierTest, RefusesThisUnsealedProcess) {
  int fds[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
  const xpc::PeerCredentials credentials{fds[0], ::getpid(), ::getuid(), ::getgid()};
  const std::string verdict =
      describe(verifier_.verify(credentials, requirementFor(kSealPeerVerifierHelperId)));
  // Built by root in the sanitizer tree the program is root's; elsewhere the
  // ownership check refuses it first.
  EXPECT_TRUE(verdict == "no_bundle" || verdict == "not_root_owned" ||
              verdict == "writable_by_others")
      << verdict;
  ::close(fds[0]);
  ::close(fds[1]);
}

// Runs the verifier in a child process that has given up root, as a client
// program of an ordinary user checking a service that runs as root: the
// kernel will not show it the service's executable.
std::string verifyAsAnotherUser(SealPeerVerifier& verifier, const xpc::PeerCredentials& peer,
                                const std::string& requirement) {
  int pipe[2];
  if (::pipe(pipe) != 0) return "pipe failed";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    std::string answer;
    if (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0) {
      answer = "could not drop root";
    } else {
      answer = describe(verifier.verify(peer, requirement));
    }
    const bool written =
        ::write(pipe[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
    ::_exit(written ? 0 : 1);
  }
  ::close(pipe[1]);
  std::string answer;
  char buffer[256];
  for (ssize_t count; (count = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
    answer.append(buffer, count);
  ::close(pipe[0]);
  ::waitpid(child, nullptr, 0);
  return answer;
}

TEST_F(SealPeerVerifierTest, AnOrdinaryUserChecksARootServiceByTheProgramItWasStartedAs) {
  ASSERT_EQ(::geteuid(), 0u);
  // The folders on the way must be open to that user.
  ::chmod(folder_.path().c_str(), 0755);
  {
    PeerRun run(folder_.path(), helper());
    EXPECT_EQ(verifyAsAnotherUser(verifier_, run.credentials(),
                                  requirementFor(kSealPeerVerifierHelperId)),
              std::string(kSealPeerVerifierHelperId) + " R5KX8WQ3TE");
    EXPECT_EQ(verifyAsAnotherUser(verifier_, run.credentials(),
                                  requirementFor("in.corvella.marvane.mac")),
              "requirement_unmet");
  }
  {
    // Started as another, unsealed program: refused like that program.
    PeerRun run(folder_.path(), helper(), MARVANE_PEER_HELPER);
    EXPECT_EQ(verifyAsAnotherUser(verifier_, run.credentials(),
                                  requirementFor(kSealPeerVerifierHelperId)),
              "no_bundle");
  }
  {
    // Started under a relative name: nothing to check, refused.
    PeerRun run(folder_.path(), helper(), "helper");
    EXPECT_EQ(verifyAsAnotherUser(verifier_, run.credentials(),
                                  requirementFor(kSealPeerVerifierHelperId)),
              "no_executable");
  }
  {
    testing::writeText(bundle_ / "Contents/Resources/a.txt", "b\n");
    PeerRun run(folder_.path(), helper());
    EXPECT_EQ(verifyAsAnotherUser(verifier_, run.credentials(),
                                  requirementFor(kSealPeerVerifierHelperId)),
              "file_modified");
  }
}

// A peer of another user than root stays unseen, and is refused.
TEST_F(SealPeerVerifierTest, AnOrdinaryUserCannotCheckAnotherUsersProcess) {
  ::chmod(folder_.path().c_str(), 0755);
  PeerRun run(folder_.path(), helper());
  auto peer = run.credentials();
  // What the credentials would say of a process of user 1000 that the
  // kernel does not show to user 65534.
  peer.uid = 1000;
  EXPECT_EQ(verifyAsAnotherUser(verifier_, peer, requirementFor(kSealPeerVerifierHelperId)),
            "no_executable");
}

}  // namespace
}  // namespace platform::codesign
