#include "platform/tools/testing/spawned_program.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <thread>

#include "platform/tools/child_process.hpp"

extern char** environ;

namespace platform::tools {

using Clock = std::chrono::steady_clock;

SpawnedProgram::SpawnedProgram(const std::filesystem::path& executable,
                               const std::vector<std::string>& arguments, Options options)
    : patience_(options.patience) {
  int in[2] = {-1, -1};
  int out[2] = {-1, -1};
  if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  if (options.pipeInput && ::pipe2(in, O_CLOEXEC) != 0) {
    ::close(out[0]);
    ::close(out[1]);
    throw std::runtime_error("pipe");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (options.pipeInput) {
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  }
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  if (options.errors) {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, options.errors->c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
  }
  // The program under test inherits nothing of the test but the streams it was given.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  std::vector<std::string> words{executable.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  internal::ExecWords argv(std::move(words));
  const int failed =
      ::posix_spawn(&pid_, executable.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  out_ = out[0];
  if (options.pipeInput) {
    ::close(in[0]);
    in_ = in[1];
  }
  if (failed != 0) {
    pid_ = -1;
    closeInput();
    ::close(out_);
    throw std::runtime_error("cannot start " + executable.string());
  }
}

SpawnedProgram::~SpawnedProgram() {
  closeInput();
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  if (out_ >= 0) ::close(out_);
}

void SpawnedProgram::write(const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const auto wrote = ::write(in_, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) throw std::runtime_error("cannot write to the program");
    done += static_cast<std::size_t>(wrote);
  }
}

void SpawnedProgram::closeInput() {
  if (in_ >= 0) ::close(in_);
  in_ = -1;
}

bool SpawnedProgram::readMore() {
  const auto deadline = Clock::now() + patience_;
  while (!ended_ && Clock::now() < deadline) {
    pollfd ready{out_, POLLIN, 0};
    if (::poll(&ready, 1, 100) <= 0) continue;
    char chunk[4096];
    const auto got = ::read(out_, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ended_ = true;
      break;
    }
    buffer_.append(chunk, static_cast<std::size_t>(got));
    return true;
  }
  return false;
}

std::optional<std::string> SpawnedProgram::line() {
  while (true) {
    if (const auto end = buffer_.find('\n'); end != std::string::npos) {
      std::string text = buffer_.substr(0, end);
      buffer_.erase(0, end + 1);
      return text;
    }
    if (!readMore()) return std::nullopt;
  }
}

std::vector<std::string> SpawnedProgram::rest() {
  std::vector<std::string> lines;
  while (auto text = line()) lines.push_back(std::move(*text));
  return lines;
}

std::optional<int> SpawnedProgram::stop(std::optional<int> signal) {
  const auto status = waitStatus(signal);
  if (!status || !WIFEXITED(*status)) return std::nullopt;
  return WEXITSTATUS(*status);
}

std::optional<int> SpawnedProgram::waitStatus(std::optional<int> signal) {
  if (pid_ <= 0) return std::nullopt;
  if (signal) ::kill(pid_, *signal);
  const auto deadline = Clock::now() + patience_;
  int status = 0;
  while (Clock::now() < deadline) {
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return status;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::nullopt;
}

}  // namespace platform::tools
