#pragma once

// A program a test runs as a child process: its standard output piped back and read as it comes,
// its standard input piped from the test or read from /dev/null, its standard error appended to
// a file when one is given. Every wait is bounded by the patience, so a broken run fails the test
// instead of hanging it; a program still running at the end is killed.
//
//   SpawnedProgram program(path, {"--root", root}, {.pipeInput = true});
//   program.write(request);
//   EXPECT_EQ(program.line(), "ready");
//   EXPECT_EQ(program.stop(SIGTERM), 0);

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::tools {

class SpawnedProgram {
 public:
  struct Options {
    bool pipeInput = false;                            // otherwise /dev/null
    std::optional<std::filesystem::path> errors = {};  // standard error appended here
    std::chrono::milliseconds patience = std::chrono::seconds(30);
  };

  // Throws std::runtime_error when the program cannot be started.
  SpawnedProgram(const std::filesystem::path& executable, const std::vector<std::string>& arguments,
                 Options options);
  SpawnedProgram(const std::filesystem::path& executable, const std::vector<std::string>& arguments)
      : SpawnedProgram(executable, arguments, Options{}) {}
  ~SpawnedProgram();
  SpawnedProgram(const SpawnedProgram&) = delete;
  SpawnedProgram& operator=(const SpawnedProgram&) = delete;

  pid_t pid() const { return pid_; }

  // Writes all of `text` to the program's input (piped input only); throws when it cannot.
  void write(const std::string& text);
  void closeInput();

  // The next whole line of output; none at its end or after the patience.
  std::optional<std::string> line();
  // Every line to the end of the output.
  std::vector<std::string> rest();

  // Output read but not yet taken, for callers that read their own framing: take what they
  // use from the front, and call readMore() when it holds too little. readMore() is false at
  // the end of the output or after the patience.
  std::string& pending() { return buffer_; }
  bool readMore();

  // Sends the signal (none: only waits) and waits for the end within the patience; the exit
  // status, or none when it ended by a signal or not in time.
  std::optional<int> stop(std::optional<int> signal = std::nullopt);
  // The same with the whole wait status (which tells a signal's end too); none when it did not
  // end in time.
  std::optional<int> waitStatus(std::optional<int> signal = std::nullopt);

 private:
  std::chrono::milliseconds patience_;
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  std::string buffer_;
  bool ended_ = false;
};

}  // namespace platform::tools
