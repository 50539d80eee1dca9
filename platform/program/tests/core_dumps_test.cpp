/*
 * Checks the process-wide core dump settings by applying them in forked children, each of which
 * passes its verdict back as an exit status.
 */
#include "platform/program/core_dumps.hpp"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/program/program.hpp"

namespace platform::program {
namespace {

// Runs `body` in a child, so the test process keeps its own settings; whether it ended with 0.
bool inChild(const std::function<bool()>& body) {
  const pid_t pid = ::fork();
  // _exit keeps the child from returning into the test runner and from running its exit handlers.
  if (pid == 0) ::_exit(body() ? 0 : 1);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child ended by a signal counts as false as well.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool dumpable() { return ::prctl(PR_GET_DUMPABLE) == 1; }

TEST(CoreDumps, KeepsTheProcessOutOfCoreDumps) {
  EXPECT_TRUE(inChild([] {
    const bool kept = keepOutOfCoreDumps();
    rlimit core{};
    ::getrlimit(RLIMIT_CORE, &core);
    return kept && !dumpable() && core.rlim_cur == 0;
  }));
}

TEST(CoreDumps, AProgramThatIsNotDumpableSaysSoFromItsMaking) {
  EXPECT_TRUE(inChild([] {
    const Program program("sealed", {.dumpable = false});
    return !dumpable();
  }));
  // With the default setup the constructor leaves the flag as inherited.
  EXPECT_TRUE(inChild([] {
    const Program program("tool");
    return dumpable();
  }));
}

}  // namespace
}  // namespace platform::program
