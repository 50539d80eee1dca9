#include "platform/tools/tool_runner.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/text/unicode.hpp"
#include "platform/tools/child_process.hpp"

namespace platform::tools {
namespace {

using internal::ExecWords;
using internal::SpawnActions;
using internal::SpawnAttributes;

// Closes a descriptor once, on every path.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// Reads the pipe until the tool closes it or the deadline passes; true when
// the deadline passed first.
bool drain(int fd, double deadline, std::string* output) {
  std::array<char, 4096> buffer{};
  for (;;) {
    pollfd item{fd, POLLIN, 0};
    const int ready = poll(&item, 1, internal::millisecondsUntil(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return ready == 0;
    const ssize_t count = read(fd, buffer.data(), buffer.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    if (output) output->append(buffer.data(), static_cast<std::size_t>(count));
  }
}

}  // namespace

int statusFromWait(int waitStatus) {
  if (waitStatus < 0) return kNotStarted;
  if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
  if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
  return kNotStarted;
}

ToolResult SpawnToolRunner::run(const ToolCall& call, const RunOptions& options) {
  ToolResult result;
  if (call.path.empty() || call.path.front() != '/') return result;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return result;
  Descriptor readEnd(ends[0]);
  Descriptor writeEnd(ends[1]);

  SpawnActions actions;
  posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(actions.get(), writeEnd.get(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(actions.get(), writeEnd.get(), STDERR_FILENO);
  if (actions.closeTheRest() != 0) return result;
  // A group of its own, so the time-out ends whatever the tool started too.
  SpawnAttributes attributes(SpawnAttributes::Leads::processGroup);
  ExecWords argv = internal::argvOf(call);
  ExecWords environment = internal::environmentOf();

  const double deadline = internal::monotonicSeconds() + options.timeoutSeconds;
  pid_t pid = 0;
  if (posix_spawn(&pid, call.path.c_str(), actions.get(), attributes.get(), argv.data(),
                  environment.data()) != 0) {
    return result;
  }
  writeEnd.close();
  std::string output;
  result.timedOut = drain(readEnd.get(), deadline, options.captureOutput ? &output : nullptr);
  // The output may end before the tool does; it still gets only what is left
  // of its time.
  int waitStatus = 0;
  if (!result.timedOut) {
    for (;;) {
      const pid_t done = waitpid(pid, &waitStatus, WNOHANG);
      if (done == pid) break;
      if (done < 0 && errno != EINTR) {
        waitStatus = -1;
        break;
      }
      if (internal::monotonicSeconds() >= deadline) {
        result.timedOut = true;
        break;
      }
      usleep(2000);
    }
  }
  if (result.timedOut) waitStatus = internal::killAndReap(pid);
  result.status = statusFromWait(waitStatus);
  result.output = platform::text::repairedUtf8(output);
  return result;
}

}  // namespace platform::tools
