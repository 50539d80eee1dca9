// What a program started from a set-group-id process gets of that group: nothing. A sealed
// program of ours runs with the sealed programs' group as its effective group and its user's
// own as its real one; whatever it starts runs with the real one alone, so it cannot pass the
// group on to code that is not ours.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>

#include "platform/tools/detached_start.hpp"
#include "platform/tools/terminal_runner.hpp"
#include "platform/tools/tool_runner.hpp"

namespace platform::tools {
namespace {

constexpr gid_t kStartedGroupsEffective = 4242;

// The process's groups made as a set-group-id program's are for the test's length: the real
// group kept, another effective and saved one.
class StartedGroups : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may take another effective group";
    real_ = ::getgid();
    ASSERT_EQ(::setresgid(-1, kStartedGroupsEffective, kStartedGroupsEffective), 0);
  }
  void TearDown() override {
    if (real_) {
      EXPECT_EQ(::setresgid(*real_, *real_, *real_), 0);
    }
  }

  // The "Gid:" line of a process's status: real, effective, saved and file system group.
  static std::string groupsOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("Gid:")) return line;
    }
    return "";
  }

  std::string realOnly() const {
    const std::string id = std::to_string(*real_);
    return "Gid:\t" + id + "\t" + id + "\t" + id + "\t" + id;
  }

  std::optional<gid_t> real_;
};

// A program that prints its own "Gid:" line. Not a shell: shells give up an effective group
// that is not their real one by themselves.
ToolCall printOwnGroups() { return {"/bin/grep", {"^Gid:", "/proc/self/status"}}; }

TEST_F(StartedGroups, ADetachedProgramRunsWithTheRealGroupAlone) {
  const auto started = startDetached({"/bin/sleep", {"60"}});
  ASSERT_TRUE(started.ok());
  const pid_t pid = *started;
  const auto groups = groupsOf(pid);
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  EXPECT_EQ(groups, realOnly());
}

TEST_F(StartedGroups, AToolRunsWithTheRealGroupAlone) {
  SpawnToolRunner runner;
  const auto result = runner.run(printOwnGroups(), {.timeoutSeconds = 10});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output, realOnly() + "\n");
}

TEST_F(StartedGroups, AToolOnATerminalRunsWithTheRealGroupAlone) {
  std::string printed;
  PtyTerminalRunner runner;
  const int status = runner.run(printOwnGroups(),
                                [&](std::string_view text) {
                                  printed += text;
                                  return TerminalAnswer::keepReading();
                                },
                                {.timeoutSeconds = 10});
  EXPECT_EQ(status, 0);
  EXPECT_EQ(printed, realOnly() + "\r\n");
}

}  // namespace
}  // namespace platform::tools
