#pragma once

// The test host as a child process on pipes, the way a browser runs a
// native-messaging host: frames written to its standard input, replies read
// from its standard output, every wait bounded.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "lib/browsers/native_framing.hpp"
#include "platform/core/bytes.hpp"

extern char** environ;

namespace nmh::testing {

class HostProcess {
 public:
  struct Options {
    std::filesystem::path root;
    std::vector<std::string> arguments{};  // what the browser passes
    std::optional<std::string> developmentID{};
    // A copy of a shell inside a laid-out application bundle that starts the
    // host as its child, so the host's parent lies in that bundle.
    std::optional<std::filesystem::path> launcher{};
  };

  explicit HostProcess(const Options& options) {
    int in[2];
    int out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
      throw std::runtime_error("pipe");
    }
    std::vector<std::string> words;
    if (options.launcher) {
      words = {options.launcher->string(), "-c", "\"$0\" \"$@\"; exit $?"};
    }
    words.push_back(MARVANE_NMH_TEST_HOST);
    words.insert(words.end(), {"--root", options.root.string()});
    if (options.developmentID)
      words.insert(words.end(), {"--development-id", *options.developmentID});
    words.push_back("--");
    words.insert(words.end(), options.arguments.begin(), options.arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    const int failed = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    input_ = in[1];
    output_ = out[0];
    if (failed != 0) throw std::runtime_error("cannot start the test host");
  }

  ~HostProcess() {
    closeInput();
    closeOutput();
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  HostProcess(const HostProcess&) = delete;
  HostProcess& operator=(const HostProcess&) = delete;

  void write(platform::ByteView bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(input_, bytes.data() + done, bytes.size() - done);
      if (n <= 0) throw std::runtime_error("write to the host failed");
      done += static_cast<std::size_t>(n);
    }
  }
  void send(std::string_view json) {
    write(MacBrowsers::NativeFraming::frame(platform::toBytes(json)));
  }

  void closeInput() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
  }
  void closeOutput() {
    if (output_ >= 0) ::close(output_);
    output_ = -1;
  }

  // The next message the host wrote; none when none came in time or the
  // output ended.
  std::optional<platform::Bytes> next(std::chrono::milliseconds within = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (true) {
      if (pending_.empty()) {
        auto messages = MacBrowsers::NativeFraming::unframe(buffer_);
        pending_.insert(pending_.end(), messages.begin(), messages.end());
      }
      if (!pending_.empty()) {
        auto message = std::move(pending_.front());
        pending_.erase(pending_.begin());
        return message;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd entry{.fd = output_, .events = POLLIN, .revents = 0};
      if (::poll(&entry, 1, static_cast<int>(left.count())) <= 0) continue;
      std::uint8_t chunk[4096];
      const ssize_t n = ::read(output_, chunk, sizeof chunk);
      if (n <= 0) return std::nullopt;
      buffer_.insert(buffer_.end(), chunk, chunk + n);
    }
  }

  // The messages that arrive: the first within `first`, each later one
  // within `quiet` of the one before.
  std::vector<platform::Bytes> drain(
      std::chrono::milliseconds first = std::chrono::seconds(10),
      std::chrono::milliseconds quiet = std::chrono::milliseconds(300)) {
    std::vector<platform::Bytes> out;
    for (auto wait = first; auto message = next(wait); wait = quiet)
      out.push_back(std::move(*message));
    return out;
  }

  // The exit status, or none when the host still runs after the time given.
  std::optional<int> wait(std::chrono::milliseconds within = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      const pid_t done = ::waitpid(pid_, &status, WNOHANG);
      if (done == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
  }

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  platform::Bytes buffer_;
  std::vector<platform::Bytes> pending_;
};

}  // namespace nmh::testing
