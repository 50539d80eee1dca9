// The extension's program end to end: the built marvane-net started as a child process under a
// temporary root, asked through its DNS proxy, stopped by a signal, and killed over and over.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/fs/atomic_writer.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Long enough never to run out on a working machine; only stops a broken run from hanging.
constexpr auto kPatience = 30s;

// The extension's folder under a root, where the enforced files lie.
fs::path extensionFolder(const fs::path& root) {
  return root / "root/Library/Application Support/Marvane";
}

// Adult blocking on and one site of the user's own list.
constexpr const char* kPolicy = R"({"schema":"policy/v1","version":1,"blocker":{"adult":true},)"
                                R"("lists":{"sites":["blocked.example"]}})";

class TemporaryRoot {
 public:
  TemporaryRoot() {
    std::string pattern = (fs::temp_directory_path() / "marvane-net-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
    path_ = pattern;
  }
  ~TemporaryRoot() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A resolver on 127.0.0.1 that answers every query with NOERROR and no records, so a name that
// is let through shows as forwarded.
class UpstreamStub {
 public:
  UpstreamStub() {
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      throw std::runtime_error("the upstream stub cannot bind");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~UpstreamStub() {
    stopping_ = true;
    thread_.join();
    ::close(fd_);
  }
  UpstreamStub(const UpstreamStub&) = delete;
  UpstreamStub& operator=(const UpstreamStub&) = delete;

  std::uint16_t port() const { return port_; }
  int answered() const { return answered_; }

 private:
  void serve() {
    while (!stopping_) {
      pollfd ready{fd_, POLLIN, 0};
      if (::poll(&ready, 1, 50) <= 0) continue;
      std::uint8_t bytes[4096];
      sockaddr_in from{};
      socklen_t size = sizeof from;
      const auto got =
          ::recvfrom(fd_, bytes, sizeof bytes, 0, reinterpret_cast<sockaddr*>(&from), &size);
      if (got < 12) continue;
      bytes[2] = static_cast<std::uint8_t>(0x80 | (bytes[2] & 0x79));  // an answer, RD kept
      bytes[3] = 0x80;                                                 // RA, NOERROR
      ++answered_;  // counted before the answer leaves, so the asker sees the count
      ::sendto(fd_, bytes, static_cast<std::size_t>(got), 0, reinterpret_cast<sockaddr*>(&from),
               size);
    }
  }

  int fd_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> answered_{0};
  std::thread thread_;
};

// One run of the program: its standard output read for the port line, its log kept in a file.
class Program {
 public:
  Program(const fs::path& root, const fs::path& log, std::uint16_t upstreamPort) {
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
    const std::string program = MARVANE_NET_PROGRAM;
    const std::string rootText = root.string();
    const std::string upstream = "127.0.0.1:" + std::to_string(upstreamPort);
    std::vector<std::string> args = {program,      "--root", rootText,      "--dns-port", "0",
                                     "--upstream", upstream, "--log-level", "debug"};
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int failed =
        ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    out_ = out[0];
    if (failed != 0) {
      ::close(out_);
      throw std::runtime_error("cannot start " + program);
    }
  }

  ~Program() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(out_);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The port of the line "dns proxy on 127.0.0.1:PORT"; none when the program ends or says
  // nothing within the patience.
  std::optional<std::uint16_t> port() {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      pollfd ready{out_, POLLIN, 0};
      if (::poll(&ready, 1, 100) <= 0) continue;
      char buffer[256];
      const auto got = ::read(out_, buffer, sizeof buffer);
      if (got <= 0) break;
      text.append(buffer, static_cast<std::size_t>(got));
    }
    const std::string prefix = "dns proxy on 127.0.0.1:";
    const auto at = text.find(prefix);
    if (at == std::string::npos) return std::nullopt;
    return static_cast<std::uint16_t>(std::stoul(text.substr(at + prefix.size())));
  }

  // Sends the signal and waits for the end; the exit status, or none when it ended otherwise
  // or not within the patience.
  std::optional<int> stop(int signal) {
    ::kill(pid_, signal);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
      const pid_t done = ::waitpid(pid_, &status, WNOHANG);
      if (done == pid_) {
        pid_ = -1;
        if (WIFEXITED(status)) return WEXITSTATUS(status);
        return std::nullopt;
      }
      std::this_thread::sleep_for(20ms);
    }
    return std::nullopt;
  }

  void kill() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
};

// A query for an A record of the name, id 0x4d56, recursion desired.
std::vector<std::uint8_t> query(const std::string& name) {
  std::vector<std::uint8_t> bytes = {0x4d, 0x56, 0x01, 0x00, 0, 1, 0, 0, 0, 0, 0, 0};
  std::istringstream labels(name);
  std::string label;
  while (std::getline(labels, label, '.')) {
    bytes.push_back(static_cast<std::uint8_t>(label.size()));
    bytes.insert(bytes.end(), label.begin(), label.end());
  }
  bytes.insert(bytes.end(), {0, 0, 1, 0, 1});
  return bytes;
}

// The answer's RCODE over UDP to 127.0.0.1:port; none without an answer to this query.
std::optional<int> askRcode(std::uint16_t port, const std::string& name) {
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return std::nullopt;
  const timeval wait{static_cast<time_t>(kPatience.count()), 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const auto bytes = query(name);
  std::optional<int> rcode;
  if (::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to),
               sizeof to) == static_cast<ssize_t>(bytes.size())) {
    std::uint8_t answer[4096];
    const auto got = ::recv(fd, answer, sizeof answer, 0);
    if (got >= 12 && answer[0] == 0x4d && answer[1] == 0x56 && (answer[2] & 0x80) != 0) {
      rcode = answer[3] & 0x0f;
    }
  }
  ::close(fd);
  return rcode;
}

std::string readText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path folder = extensionFolder(root.path());
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
    const std::string policy = kPolicy;
    platform::fs::writeFileAtomically(
        folder / "policy.json",
        platform::ByteView(reinterpret_cast<const std::uint8_t*>(policy.data()), policy.size()));
  }

  fs::path log() const { return root.path() / "marvane-net.log"; }

  TemporaryRoot root;
  UpstreamStub upstream;
};

constexpr int kNoError = 0;
constexpr int kNXDomain = 3;

TEST_F(ProgramTest, BlocksByTheBundleAndThePolicyAndStopsCleanlyOnSIGTERM) {
  Program program(root.path(), log(), upstream.port());
  const auto port = program.port();
  ASSERT_TRUE(port) << readText(log());

  // Blocked by the built-in bundle (a listed host and a name below it) and by the policy's site.
  for (const std::string name : {"pornhub.com", "www.pornhub.com", "blocked.example"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(askRcode(*port, name), kNXDomain);
  }
  EXPECT_EQ(upstream.answered(), 0) << "a blocked name was forwarded";
  // A name listed nowhere (and never sent to a family check) goes to the upstream resolver.
  EXPECT_EQ(askRcode(*port, "www.apple.com"), kNoError);
  EXPECT_EQ(upstream.answered(), 1);

  EXPECT_EQ(program.stop(SIGTERM), 0) << readText(log());
  EXPECT_TRUE(fs::exists(extensionFolder(root.path()) / "running"));
}

TEST_F(ProgramTest, FiveKillsInARowPutTheSixthStartInSafeMode) {
  for (int run = 0; run < 5; ++run) {
    Program program(root.path(), log(), upstream.port());
    ASSERT_TRUE(program.port()) << "run " << run << "\n" << readText(log());
    program.kill();
  }
  EXPECT_EQ(readText(log()).find("safeMode=true"), std::string::npos);

  Program sixth(root.path(), log(), upstream.port());
  ASSERT_TRUE(sixth.port()) << readText(log());
  const std::string starts = readText(extensionFolder(root.path()) / "starts.json");
  EXPECT_NE(starts.find("\"safeUntil\""), std::string::npos) << starts;
  EXPECT_NE(readText(log()).find("safeMode=true"), std::string::npos) << readText(log());
  EXPECT_EQ(sixth.stop(SIGTERM), 0);
}

}  // namespace
