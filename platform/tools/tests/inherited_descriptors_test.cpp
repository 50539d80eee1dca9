// What a started program inherits from us: standard input, output and error and nothing else,
// even where this process holds a socket and a pipe made without close-on-exec (as Asio makes
// its sockets).

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/fs/testing/open_descriptors.hpp"
#include "platform/tools/detached_start.hpp"
#include "platform/tools/terminal_runner.hpp"
#include "platform/tools/tool_runner.hpp"

namespace platform::tools {
namespace {

// A listening socket and a pipe that exec would pass on, closed at the end of the test.
class InheritableDescriptors : public ::testing::Test {
 protected:
  void SetUp() override {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener_, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener_, 1), 0);
    ASSERT_EQ(::pipe(pipe_), 0);
  }
  void TearDown() override {
    for (const int fd : {listener_, pipe_[0], pipe_[1]}) {
      if (fd >= 0) ::close(fd);
    }
  }

  // A shell that prints the numbers of its own descriptors, one a line. Given its words with
  // -c it opens no file to read them from, and the descriptor its glob reads the listing
  // through is closed again before the loop looks at each name.
  static ToolCall listOwnDescriptors() {
    return {"/bin/sh",
            {"-c", R"(for f in /proc/$$/fd/*; do [ -e "$f" ] && echo "${f##*/}"; done; true)"}};
  }

  int listener_ = -1;
  int pipe_[2] = {-1, -1};
};

std::vector<int> numbersOf(const std::vector<fs::testing::OpenDescriptor>& open) {
  std::vector<int> numbers;
  for (const auto& descriptor : open) numbers.push_back(descriptor.fd);
  return numbers;
}

TEST_F(InheritableDescriptors, ADetachedProgramHoldsOnlyItsStandardStreams) {
  const auto started = startDetached({"/bin/sleep", {"60"}});
  ASSERT_TRUE(started.ok());
  const pid_t pid = *started;
  // posix_spawn returns once the program runs, so what it inherited is there from the start;
  // the program may open a file of its own for a moment as it starts (its locale), which the
  // listing waits out.
  std::vector<fs::testing::OpenDescriptor> open;
  for (int look = 0; look < 100; ++look) {
    open = fs::testing::openDescriptors(std::to_string(pid));
    for (const auto& descriptor : open) {
      EXPECT_EQ(descriptor.target.rfind("socket:", 0), std::string::npos) << descriptor.fd;
      EXPECT_EQ(descriptor.target.rfind("pipe:", 0), std::string::npos) << descriptor.fd;
    }
    if (numbersOf(open) == std::vector<int>{0, 1, 2}) break;
    ::usleep(10'000);
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  EXPECT_EQ(numbersOf(open), (std::vector<int>{0, 1, 2}));
}

TEST_F(InheritableDescriptors, AToolHoldsOnlyItsStandardStreams) {
  SpawnToolRunner runner;
  const auto result = runner.run(listOwnDescriptors(), {.timeoutSeconds = 10});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output, "0\n1\n2\n");
}

TEST_F(InheritableDescriptors, AToolOnATerminalHoldsOnlyItsStandardStreams) {
  std::string printed;
  PtyTerminalRunner runner;
  const int status = runner.run(listOwnDescriptors(),
                                [&](std::string_view text) {
                                  printed = text;
                                  return TerminalAnswer::keepReading();
                                },
                                {.timeoutSeconds = 10});
  EXPECT_EQ(status, 0);
  EXPECT_EQ(printed, "0\r\n1\r\n2\r\n");
}

}  // namespace
}  // namespace platform::tools
