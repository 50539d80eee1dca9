// The extension's program end to end: the built marvane-net started as a child process under a
// temporary root, asked through its DNS proxy, stopped by a signal, and killed over and over;
// sealed in its bundle, it serves the main application and the agent, played by copies of
// marvane-net-client sealed with the same test team key.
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
#include <future>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "lib/ipc/ipc_names.hpp"
#include "lib/ipc/tests/sealed_net_extension.hpp"
#include "platform/codesign/tests/bundle_fixture.hpp"
#include "platform/codesign/tests/sealed_caller.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/json/json.hpp"
#include "platform/notify/folder_notifier.hpp"
#include "platform/paths/paths.hpp"
#include "platform/plist/property_list.hpp"
#include "platform/queue/serial_queue.hpp"
#include "platform/tools/testing/spawned_program.hpp"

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

// The program's executable (the built one unless sealed in a bundle) and arguments beyond the
// common ones.
struct Launch {
  fs::path executable = MARVANE_NET_PROGRAM;
  std::vector<std::string> arguments;
};

// A program run as a child process: its standard output read line by line as it comes, its
// standard error appended to a file when one is given, killed when still running at the end.
class Child : public platform::tools::SpawnedProgram {
 public:
  Child(const fs::path& executable, const std::vector<std::string>& arguments,
        const std::optional<fs::path>& errors = std::nullopt)
      : SpawnedProgram(executable, arguments, {.errors = errors, .patience = kPatience}) {}
};

// One run of the extension's program: its port line read from its output, its log kept in a
// file.
class Program {
 public:
  Program(const fs::path& root, const fs::path& log, std::uint16_t upstreamPort,
          const Launch& launch = {})
      : child_(launch.executable, arguments(root, upstreamPort, launch), log) {}

  // The port of the line "dns proxy on 127.0.0.1:PORT"; none when the program ends or says
  // nothing within the patience.
  std::optional<std::uint16_t> port() {
    const auto text = child_.line();
    const std::string prefix = "dns proxy on 127.0.0.1:";
    if (!text || !text->starts_with(prefix)) return std::nullopt;
    return static_cast<std::uint16_t>(std::stoul(text->substr(prefix.size())));
  }

  std::optional<int> stop(int signal) { return child_.stop(signal); }
  void kill() { child_.stop(SIGKILL); }

 private:
  static std::vector<std::string> arguments(const fs::path& root, std::uint16_t upstreamPort,
                                            const Launch& launch) {
    std::vector<std::string> args = {"--root",      root.string(),
                                     "--dns-port",  "0",
                                     "--upstream",  "127.0.0.1:" + std::to_string(upstreamPort),
                                     "--log-level", "debug"};
    // The content filter would judge the whole machine's connections, and these tests run the
    // program outside any network namespace of their own: it stays off.
    args.push_back("--no-filter");
    args.insert(args.end(), launch.arguments.begin(), launch.arguments.end());
    return args;
  }

  Child child_;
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
  EXPECT_FALSE(fs::exists(extensionFolder(root.path()) / "running")) << "a clean end";
}

TEST_F(ProgramTest, CleanStopsAreNotCountedAsCrashes) {
  for (int run = 0; run < 6; ++run) {
    Program program(root.path(), log(), upstream.port());
    ASSERT_TRUE(program.port()) << "run " << run << "\n" << readText(log());
    EXPECT_EQ(program.stop(run % 2 == 0 ? SIGTERM : SIGINT), 0) << readText(log());
  }
  EXPECT_EQ(readText(log()).find("safeMode=true"), std::string::npos) << readText(log());
  EXPECT_FALSE(fs::exists(extensionFolder(root.path()) / "starts.json")) << "no start counted";
}

TEST_F(ProgramTest, AStartClearsLeftoversOfCutWritesAndBringsTheCopiesUpToDate) {
  // What kills in the middle of writes leave: temporary files of the writer, and a policy whose
  // copies were never written (as the hand-laid policy of the fixture).
  const fs::path folder = extensionFolder(root.path());
  for (const std::string name :
       {".lock.json.tmp-0123456789abcdef", ".policy.last-good.json.tmp-00112233445566ff"}) {
    std::ofstream(folder / name) << "part of a write";
  }
  Program program(root.path(), log(), upstream.port());
  ASSERT_TRUE(program.port()) << readText(log());

  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
  }
  const std::string policy = readText(folder / "policy.json");
  EXPECT_NE(policy.find("blocked.example"), std::string::npos) << policy;
  EXPECT_EQ(readText(folder / "policy.last-good.json"), policy);
  EXPECT_NE(readText(folder / "lock.json").find(R"("version":1)"), std::string::npos);
  EXPECT_EQ(program.stop(SIGTERM), 0);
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

// ---- the program sealed, serving its peers ------------------------------------------------------

namespace codesign = platform::codesign;

struct ClientRun {
  int status = -1;
  std::string output;  // the lines, each ended by a newline
};

ClientRun runClient(const fs::path& executable, const std::vector<std::string>& arguments) {
  Child client(executable, arguments);
  ClientRun run;
  for (const auto& text : client.rest()) run.output += text + "\n";
  run.status = client.stop().value_or(-1);
  return run;
}

// The extension sealed where the system keeps it, with the service name in its Info.plist; the
// team key pinned in a file the program is given; copies of the client sealed as the main
// application, the agent and a browser.
class SealedProgramTest : public ProgramTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(::geteuid(), 0u) << "code identities need root-owned executables";
    ProgramTest::SetUp();
    const platform::Paths paths(root.path());
    const MacIPC::IPCNames names(codesign::testing::kTeam,
                                 std::string(MacIPC::IPCNames::kDirectPrefix));
    launch.executable = MacIPC::testing::sealedNetExtension(paths, names, MARVANE_NET_PROGRAM, key);

    const auto keys = root.path() / "team-keys.json";
    const auto encoded = platform::json::encode(key.pinned());
    platform::fs::writeFileAtomically(keys, encoded);
    launch.arguments = {"--team-keys", keys.string()};
    clientOptions = {"--root", root.path().string(),    "--team-keys", keys.string(),
                     "--team", codesign::testing::kTeam};

    app = clientBundle("App.app", names.identifier(MacIPC::IPCNames::Role::app));
    agent = clientBundle("Agent.app", names.identifier(MacIPC::IPCNames::Role::agent));
    browser = clientBundle("Firefox.app", "org.mozilla.firefox");
  }

  // A copy of the client as the executable of a sealed bundle outside the root, installed as a
  // sealed caller (the sealed programs' group, set-group-id).
  fs::path clientBundle(const std::string& name, const std::string& identifier) {
    return codesign::testing::sealedCallerCopy(clients.path() / name, identifier,
                                               MARVANE_NET_CLIENT, key, "698");
  }

  ClientRun ask(const fs::path& who, std::vector<std::string> command) const {
    std::vector<std::string> arguments = clientOptions;
    arguments.insert(arguments.end(), command.begin(), command.end());
    return runClient(who, arguments);
  }

  // A policy file for a proposal.
  fs::path policyFile(const std::string& name, const std::string& json) const {
    const auto file = clients.path() / name;
    platform::fs::writeFileAtomically(file, platform::toBytes(json));
    return file;
  }

  codesign::testing::TempFolder clients;
  codesign::testing::TeamKey key;
  Launch launch;
  std::vector<std::string> clientOptions;
  fs::path app, agent, browser;
};

TEST_F(SealedProgramTest, ServesTheAppAndTheAgentAndTellsBrowserBlocks) {
  Program program(root.path(), log(), upstream.port(), launch);
  const auto port = program.port();
  ASSERT_TRUE(port) << readText(log());

  // The main application is greeted and reads the enforced policy.
  const auto hello = ask(app, {"hello"});
  ASSERT_EQ(hello.status, 0) << hello.output << readText(log());
  EXPECT_NE(hello.output.find(R"("role":"net")"), std::string::npos) << hello.output;
  const auto policy = ask(app, {"policy"});
  ASSERT_EQ(policy.status, 0) << policy.output;
  EXPECT_NE(policy.output.find("blocked.example"), std::string::npos) << policy.output;

  // The agent subscribes to blocks; a policy change is posted to everyone who watches.
  Child subscriber(agent, [&] {
    auto arguments = clientOptions;
    arguments.insert(arguments.end(), {"subscribe", "2"});
    return arguments;
  }());
  ASSERT_EQ(subscriber.line(), "subscribed true") << readText(log());
  platform::notify::FolderNotifier notifier(
      platform::notify::NotifyFolder::system(platform::Paths(root.path())));
  platform::SerialQueue noticeQueue("notices");
  std::promise<void> changed;
  std::once_flag once;
  notifier.observe("in.corvella.marvane.mac.policy-changed", noticeQueue,
                   [&] { std::call_once(once, [&] { changed.set_value(); }); });

  // A tightening is accepted at once and written as the three policy files.
  const auto tighter =
      policyFile("tighter.json", R"({"schema":"policy/v1","version":1,"blocker":{"adult":true},)"
                                 R"("lists":{"sites":["blocked.example","second.example"]}})");
  const auto accepted = ask(app, {"propose", "add-site", tighter.string()});
  ASSERT_EQ(accepted.status, 0) << accepted.output << readText(log());
  EXPECT_NE(accepted.output.find(R"("outcome":"accepted")"), std::string::npos) << accepted.output;
  const auto folder = extensionFolder(root.path());
  EXPECT_NE(readText(folder / "policy.json").find("second.example"), std::string::npos);
  EXPECT_NE(readText(folder / "policy.last-good.json").find("second.example"), std::string::npos);
  EXPECT_TRUE(fs::exists(folder / "lock.json"));
  EXPECT_EQ(changed.get_future().wait_for(kPatience), std::future_status::ready);

  // A browser asks for the new site twice within a second, then for the other: the agent is
  // told of the first and the third only.
  const auto asked = ask(browser, {"dns", std::to_string(*port), "second.example", "second.example",
                                   "blocked.example"});
  EXPECT_EQ(asked.output, "NXDOMAIN\nNXDOMAIN\nNXDOMAIN\n");
  const auto first = subscriber.line();
  const auto second = subscriber.line();
  ASSERT_TRUE(first && second) << readText(log());
  EXPECT_NE(first->find(R"("host":"second.example")"), std::string::npos) << *first;
  EXPECT_NE(second->find(R"("host":"blocked.example")"), std::string::npos) << *second;
  EXPECT_EQ(subscriber.stop(), 0);

  // A lock is a tightening; under it, turning adult blocking off is refused with the lock's end.
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  const auto until = std::to_string(now + 30LL * 86'400'000);
  // A locked policy with adult blocking on or off.
  const auto lockedPolicy = [&](int version, bool adult) {
    return R"({"schema":"policy/v1","version":)" + std::to_string(version) +
           R"(,"blocker":{"adult":)" + (adult ? "true" : "false") +
           R"(},"lists":{"sites":["blocked.example","second.example"]},)"
           R"("locks":{"uninstallStartedAt":)" +
           std::to_string(now) + R"(,"uninstallUntil":)" + until + "}}";
  };
  const auto lock = ask(app, {"propose", "lock", policyFile("locked.json", lockedPolicy(2, true))});
  EXPECT_NE(lock.output.find(R"("outcome":"accepted")"), std::string::npos) << lock.output;
  const auto looser = policyFile("looser.json", lockedPolicy(3, false));
  const auto refused = ask(app, {"propose", "adult-off", looser.string()});
  EXPECT_NE(refused.output.find(R"("outcome":"rejected")"), std::string::npos) << refused.output;
  EXPECT_NE(refused.output.find(R"("until":)" + until), std::string::npos) << refused.output;
  EXPECT_EQ(ask(browser, {"dns", std::to_string(*port), "pornhub.com"}).output, "NXDOMAIN\n");

  // Only the main application may propose or greet: the agent is answered with nothing.
  const auto notApp = ask(agent, {"propose", "adult-off", looser.string()});
  EXPECT_EQ(notApp.status, 5) << notApp.output;
  EXPECT_EQ(notApp.output, "refused\n");
  EXPECT_EQ(ask(agent, {"hello"}).status, 5);
  EXPECT_NE(readText(folder / "policy.json").find(R"("adult":true)"), std::string::npos);

  notifier.stop();
  noticeQueue.stop();
  noticeQueue.join();
  EXPECT_EQ(program.stop(SIGTERM), 0) << readText(log());
}

// A local user borrowing the main application's identity, as anyone can try: the sealed
// application run with a library of the caller's preloaded (env LD_PRELOAD=...), or one that
// hides itself once loaded, as root and as nobody (setpriv), from the installed copy and from
// one without its set-group-id bit, and run clean as nobody, a system account. Each is refused
// before any reply: a proposal that turns adult blocking off (the policy holds no lock) is
// never taken, and a blocked site stays blocked.
TEST_F(SealedProgramTest, RefusesTheAppRunningCodeOfAnotherOrAsASystemAccount) {
  Program program(root.path(), log(), upstream.port(), launch);
  const auto port = program.port();
  ASSERT_TRUE(port) << readText(log());
  // Open to nobody: the folders on the way, and a library of the caller's own.
  ::chmod(root.path().c_str(), 0755);
  ::chmod(clients.path().c_str(), 0755);
  const auto callers = clients.path() / "caller";
  fs::create_directories(callers);
  const auto library = callers / "libforeign.so";
  fs::copy_file(MARVANE_FOREIGN_LIBRARY, library);
  const auto hiding = callers / "libhiding.so";
  fs::copy_file(MARVANE_HIDING_LIBRARY, hiding);
  ASSERT_EQ(::chown(callers.c_str(), 65534, 65534), 0);
  ASSERT_EQ(::chown(library.c_str(), 65534, 65534), 0);
  ASSERT_EQ(::chown(hiding.c_str(), 65534, 65534), 0);
  const auto withoutBit = codesign::testing::sealedProgramCopy(
      clients.path() / "Copy.app", "in.corvella.marvane.mac", MARVANE_NET_CLIENT, key, "698");
  const auto looser =
      policyFile("looser.json", R"({"schema":"policy/v1","version":1,"blocker":{"adult":false},)"
                                R"("lists":{"sites":["blocked.example"]}})");
  // The sanitizers' runtime must come first among the libraries, which a preloaded one breaks:
  // that check is turned off, the sanitizers stay. So are the leak checks: LeakSanitizer cannot
  // stop the threads of a process whose real and effective groups differ, as a set-group-id
  // program's do when not run by root.
  const char* sanitizers = std::getenv("ASAN_OPTIONS");
  const std::string borrowedOptions = "ASAN_OPTIONS=" + std::string(sanitizers ? sanitizers : "") +
                                      ":verify_asan_link_order=0:detect_leaks=0";
  const std::vector<std::string> asNobody = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534",
                                             "--clear-groups",   "/usr/bin/env",  borrowedOptions};
  const auto preloading = [&](const fs::path& what) {
    return std::vector<std::string>{"/usr/bin/env", "LD_PRELOAD=" + what.string(), borrowedOptions};
  };
  const auto asNobodyThen = [&](const std::vector<std::string>& then) {
    auto words = asNobody;
    words.insert(words.end(), then.begin(), then.end());
    return words;
  };
  const auto preloaded = preloading(library);
  const auto hidden = preloading(hiding);
  struct Case {
    const char* what;
    std::vector<std::string> before;  // the words run before the application's
    const fs::path* program;
  };
  const Case cases[] = {
      {"preloaded as root", preloaded, &app},
      {"preloaded as nobody", asNobodyThen(preloaded), &app},
      {"as nobody", asNobody, &app},
      {"hidden as root", hidden, &app},
      {"hidden as nobody", asNobodyThen(hidden), &app},
      {"hidden in a copy without the bit as root", hidden, &withoutBit},
      {"hidden in a copy without the bit as nobody", asNobodyThen(hidden), &withoutBit},
  };
  for (const auto& each : cases) {
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"policy"},
          std::vector<std::string>{"propose", "adult-off", looser.string()}}) {
      auto words = each.before;
      words.push_back(each.program->string());
      words.insert(words.end(), clientOptions.begin(), clientOptions.end());
      words.insert(words.end(), command.begin(), command.end());
      const auto run = runClient(words.front(), {words.begin() + 1, words.end()});
      EXPECT_EQ(run.status, 3) << each.what << " " << command.front() << ": " << run.output;
    }
  }
  EXPECT_NE(readText(extensionFolder(root.path()) / "policy.json").find(R"("adult":true)"),
            std::string::npos);
  EXPECT_EQ(askRcode(*port, "blocked.example"), kNXDomain);
  // The application itself, run clean by root, is served.
  EXPECT_EQ(ask(app, {"policy"}).status, 0);
  EXPECT_EQ(program.stop(SIGTERM), 0) << readText(log());
}

TEST_F(SealedProgramTest, TheDNSLayerReadsOnWhileTheProxyAnswers) {
  Program program(root.path(), log(), upstream.port(), launch);
  const auto port = program.port();
  ASSERT_TRUE(port) << readText(log());
  ASSERT_EQ(askRcode(*port, "blocked.example"), kNXDomain);

  const auto health = ask(app, {"health"});
  ASSERT_EQ(health.status, 0) << health.output << readText(log());
  const auto parsed = platform::json::parse(health.output);
  const auto& records = parsed.at("records");
  std::optional<platform::json::Json> dns;
  for (std::size_t i = 0; i + 1 < records.size(); i += 2) {
    if (records[i] == "dns") dns = records[i + 1].at("state");
  }
  ASSERT_TRUE(dns) << health.output;
  EXPECT_EQ(*dns, platform::json::Json::object({{"on", platform::json::Json::object()}}))
      << health.output;
  EXPECT_EQ(program.stop(SIGTERM), 0) << readText(log());
}

TEST_F(SealedProgramTest, RefusesTeamKeysAnotherUserCouldHaveWritten) {
  const auto keys = root.path() / "team-keys.json";
  ::chmod(keys.c_str(), 0666);
  Program program(root.path(), log(), upstream.port(), launch);
  EXPECT_FALSE(program.port());
  EXPECT_EQ(program.stop(SIGTERM), 2) << readText(log());
  EXPECT_NE(readText(log()).find("team-keys.json"), std::string::npos) << readText(log());
}

}  // namespace
