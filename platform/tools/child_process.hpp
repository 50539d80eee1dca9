#pragma once

// The pieces the runners and the detached start share: argument and
// environment arrays for exec, posix_spawn's actions and attributes, a
// deadline on the monotonic clock, and ending a tool's process group.

#include <spawn.h>
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/tools/tool_call.hpp"

namespace platform::tools::internal {

// argv or envp for exec: pointers into `words`, ended by a null pointer.
// Built before fork, so the child only reads memory it already has.
class ExecWords {
 public:
  explicit ExecWords(std::vector<std::string> words);
  char* const* data() { return pointers_.data(); }

 private:
  std::vector<std::string> words_;
  std::vector<char*> pointers_;
};

ExecWords argvOf(const ToolCall& call);
ExecWords environmentOf();

// posix_spawn's file actions, destroyed with the object.
class SpawnActions {
 public:
  SpawnActions() { posix_spawn_file_actions_init(&actions_); }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  posix_spawn_file_actions_t* get() { return &actions_; }
  // The last action: the child closes every descriptor above standard error, so it
  // inherits none of ours, even one a library opened without close-on-exec or one another
  // thread opened a moment before. The spawn fails when the child cannot close them.
  // Zero, or the error number.
  int closeTheRest();

 private:
  posix_spawn_file_actions_t actions_{};
};

// posix_spawn's attributes: the child starts with no signal blocked and every
// signal handled the default way (whatever this process blocks or catches),
// leading a process group or a whole session of its own.
class SpawnAttributes {
 public:
  enum class Leads { processGroup, session };
  explicit SpawnAttributes(Leads leads);
  ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  posix_spawnattr_t* get() { return &attributes_; }

 private:
  posix_spawnattr_t attributes_{};
};

// The same for a child made by fork, between fork and exec (only calls safe there): every
// descriptor above standard error is marked close-on-exec, so the child may still use one to
// report a failed exec. False when they could not be marked.
bool closeTheRestOnExec();

// Seconds on the monotonic clock.
double monotonicSeconds();

// Milliseconds left until `deadline` for poll(), never negative.
int millisecondsUntil(double deadline);

// Kills the process group `pid` leads (and the process itself, should it not
// lead one), then reaps the process and gives its wait status.
int killAndReap(pid_t pid);

// Waits for the process and gives its wait status; -1 when the wait fails.
int reap(pid_t pid);

}  // namespace platform::tools::internal
