// Runs as an application with helpers: it starts as many children of its own program as its
// argument says, writes its pid and then theirs, one a line, and waits to be ended. Each child
// ends with its parent.
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const int children = argc > 1 ? std::atoi(argv[1]) : 0;
  std::printf("%d\n", static_cast<int>(::getpid()));
  for (int index = 0; index < children; ++index) {
    const pid_t child = ::fork();
    if (child < 0) return 1;
    if (child == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      for (;;) ::pause();
    }
    std::printf("%d\n", static_cast<int>(child));
  }
  std::fflush(stdout);
  for (;;) ::pause();
}
