// Writing frames to a pipe: a frame larger than the pipe holds arrives whole and in order on a
// non-blocking pipe, and a pipe whose reader went away gives false instead of a signal.
#include "nmh/frame_output.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <stdexcept>
#include <thread>

namespace nmh {
namespace {

class PipeEnds {
 public:
  PipeEnds() {
    if (::pipe2(fds_, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  }
  ~PipeEnds() {
    closeReader();
    if (fds_[1] >= 0) ::close(fds_[1]);
  }
  int reader() const { return fds_[0]; }
  int writer() const { return fds_[1]; }
  void closeReader() {
    if (fds_[0] >= 0) ::close(fds_[0]);
    fds_[0] = -1;
  }

 private:
  int fds_[2]{-1, -1};
};

TEST(FdOutput, AFrameLargerThanThePipeArrivesWholeOnANonBlockingPipe) {
  PipeEnds pipe;
  ASSERT_EQ(::fcntl(pipe.writer(), F_SETFL, O_NONBLOCK), 0);
  platform::Bytes frame(300'000);
  for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<std::uint8_t>(i * 7);
  platform::Bytes received;
  std::thread reader([&] {
    std::uint8_t chunk[1000];
    while (received.size() < frame.size()) {
      const ssize_t n = ::read(pipe.reader(), chunk, sizeof chunk);
      if (n <= 0) break;
      received.insert(received.end(), chunk, chunk + n);
      // A slow reader, so the writer meets a full pipe and short writes.
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
  });
  FdOutput output(pipe.writer());
  EXPECT_TRUE(output.write(frame));
  reader.join();
  EXPECT_EQ(received, frame);
}

TEST(FdOutput, APipeWithoutReaderGivesFalse) {
  // The host program ignores the signal for the whole process; so does this test.
  const auto previous = std::signal(SIGPIPE, SIG_IGN);
  PipeEnds pipe;
  pipe.closeReader();
  FdOutput output(pipe.writer());
  EXPECT_FALSE(output.write(platform::Bytes{1, 2, 3}));
  std::signal(SIGPIPE, previous);
}

}  // namespace
}  // namespace nmh
