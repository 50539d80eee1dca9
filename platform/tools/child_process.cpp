#include "platform/tools/child_process.hpp"

#include <linux/close_range.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <utility>

namespace platform::tools::internal {

ExecWords::ExecWords(std::vector<std::string> words) : words_(std::move(words)) {
  pointers_.reserve(words_.size() + 1);
  for (auto& word : words_) pointers_.push_back(word.data());
  pointers_.push_back(nullptr);
}

ExecWords argvOf(const ToolCall& call) {
  std::vector<std::string> words;
  words.reserve(call.arguments.size() + 1);
  words.push_back(call.path);
  words.insert(words.end(), call.arguments.begin(), call.arguments.end());
  return ExecWords(std::move(words));
}

ExecWords environmentOf() { return ExecWords(toolEnvironment()); }

int SpawnActions::closeTheRest() {
  return posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1);
}

bool closeTheRestOnExec() {
  return ::close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC) == 0;
}

SpawnAttributes::SpawnAttributes(Leads leads) {
  posix_spawnattr_init(&attributes_);
  // RESETIDS: what is started does not keep the group of a set-group-id program.
  short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_RESETIDS;
  if (leads == Leads::processGroup) {
    posix_spawnattr_setpgroup(&attributes_, 0);
    flags |= POSIX_SPAWN_SETPGROUP;
  } else {
    flags |= POSIX_SPAWN_SETSID;
  }
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes_, &none);
  sigset_t defaults;
  sigfillset(&defaults);
  posix_spawnattr_setsigdefault(&attributes_, &defaults);
  posix_spawnattr_setflags(&attributes_, flags);
}

double monotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

int millisecondsUntil(double deadline) {
  const double left = (deadline - monotonicSeconds()) * 1000.0;
  if (!(left > 0)) return 0;
  if (left > 3.6e6) return 3600000;
  return static_cast<int>(std::ceil(left));
}

int reap(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return status;
}

int killAndReap(pid_t pid) {
  kill(-pid, SIGKILL);
  kill(pid, SIGKILL);
  return reap(pid);
}

}  // namespace platform::tools::internal
