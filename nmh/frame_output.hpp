#pragma once

// Where the host writes its framed messages to the extension: standard
// output, or a buffer in tests.
//
//   FdOutput output(STDOUT_FILENO);
//   if (!output.write(NativeFraming::frame(message))) hostEnds();   // the browser went away

#include "platform/core/bytes.hpp"

namespace nmh {

class FrameOutput {
 public:
  virtual ~FrameOutput() = default;
  // Writes the frame whole. False when the output is closed or failed: the
  // other end will never read anything again.
  virtual bool write(platform::ByteView frame) = 0;
};

// A file descriptor the host does not own. A frame goes out in one write
// call when the pipe takes it; a short write is continued until the frame
// is complete, so the reader never sees a frame cut short. A full
// non-blocking pipe is waited on. A closed pipe gives false (with SIGPIPE
// ignored by the program, the write fails with EPIPE instead of killing it).
class FdOutput final : public FrameOutput {
 public:
  explicit FdOutput(int fd) : fd_(fd) {}
  bool write(platform::ByteView frame) override;

 private:
  int fd_;
};

}  // namespace nmh
