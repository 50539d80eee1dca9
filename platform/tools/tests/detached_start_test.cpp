#include "platform/tools/detached_start.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace platform::tools {
namespace {

using namespace std::chrono_literals;

std::string procText(pid_t pid, const char* leaf) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + leaf, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The words of /proc/PID/cmdline.
std::vector<std::string> commandLine(pid_t pid) {
  std::vector<std::string> words;
  std::istringstream text(procText(pid, "cmdline"));
  for (std::string word; std::getline(text, word, '\0');) words.push_back(word);
  return words;
}

// Field 6 of /proc/PID/stat, the session, counted after the command name in parentheses.
pid_t sessionOf(pid_t pid) {
  const std::string stat = procText(pid, "stat");
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string state;
  pid_t parent = 0, group = 0, session = 0;
  fields >> state >> parent >> group >> session;
  return session;
}

std::string maskLine(pid_t pid, const std::string& key) {
  std::istringstream lines(procText(pid, "status"));
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(key + ":", 0) == 0) return line.substr(key.size() + 2);
  }
  return {};
}

// A started program, killed and reaped at the end of the test.
class Started {
 public:
  explicit Started(pid_t pid) : pid_(pid) {
    // The kernel shows the program's words a moment after the start returned.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (procText(pid, "cmdline").empty() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(10ms);
    }
  }
  ~Started() {
    // The program leads a process group of its own: what it started ends with it.
    ::kill(-pid_, SIGKILL);
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;

 private:
  pid_t pid_;
};

TEST(StartDetached, RunsTheProgramInASessionOfItsOwnWithTheNullDevice) {
  const auto started = startDetached({"/bin/sleep", {"60"}});
  ASSERT_TRUE(started.ok());
  const pid_t pid = *started;
  Started guard(pid);

  EXPECT_EQ(sessionOf(pid), pid);
  EXPECT_NE(sessionOf(pid), ::getsid(0));
  for (const char* stream : {"fd/0", "fd/1", "fd/2"}) {
    EXPECT_EQ(std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/" + stream),
              "/dev/null")
        << stream;
  }
}

TEST(StartDetached, PassesEachArgumentAsOneWord) {
  // The shell only runs its script; the words after it are its positional parameters.
  const std::vector<std::string> arguments{"-c", "sleep 60", "two words", "--not-ours", "$HOME;*"};
  const auto started = startDetached({"/bin/sh", arguments});
  ASSERT_TRUE(started.ok());
  Started guard(*started);
  std::vector<std::string> expected{"/bin/sh"};
  expected.insert(expected.end(), arguments.begin(), arguments.end());
  EXPECT_EQ(commandLine(*started), expected);
}

TEST(StartDetached, ClearsTheSignalsThisProcessBlocks) {
  sigset_t terminate, before;
  sigemptyset(&terminate);
  sigaddset(&terminate, SIGTERM);
  ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &terminate, &before), 0);
  const auto started = startDetached({"/bin/sleep", {"60"}});
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
  ASSERT_TRUE(started.ok());
  Started guard(*started);
  EXPECT_EQ(maskLine(*started, "SigBlk"), "0000000000000000");
}

TEST(StartDetached, AMissingProgramOrARelativePathIsNotStarted) {
  struct Case {
    const char* path;
    int error;
  };
  const Case cases[] = {
      {"/nonexistent/program", ENOENT},
      {"sleep", ENOENT},
      {"", ENOENT},
      {"/etc/passwd", EACCES},
  };
  for (const auto& c : cases) {
    const auto started = startDetached({c.path, {"1"}});
    ASSERT_FALSE(started.ok()) << c.path;
    EXPECT_EQ(started.error(), StartFailure{c.error}) << c.path;
  }
}

}  // namespace
}  // namespace platform::tools
