#pragma once

// Work done by another account, for tests of who may reach a local socket: a forked child that
// becomes the user and runs the work, its exit code the answer. The test's process must be root.
//
//   const int code = platform::net::testing::exitCodeAsUser(kNobody, kNobody, [&] {
//     return ::connect(...) == 0 ? 0 : 1;
//   });
//
// Between the fork and its end the child makes system calls only (no allocation, no locks): the
// test's other threads may hold a lock at the fork that the child would then wait on forever.

#include <grp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::net::testing {

// The account most systems keep for work of no one's.
inline constexpr uid_t kNobody = 65534;

// The child's exit code, or -1 when it could not be started, could not become the user, or did
// not exit normally.
template <class Work>
int exitCodeAsUser(uid_t uid, gid_t gid, Work work) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(126);
    ::_exit(work());
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  const int code = WEXITSTATUS(status);
  return code == 126 ? -1 : code;
}

}  // namespace platform::net::testing
