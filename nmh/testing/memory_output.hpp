#pragma once

// A FrameOutput for tests: keeps every frame written, and can be closed to
// act as a browser that went away.

#include <vector>

#include "lib/browsers/native_framing.hpp"
#include "nmh/frame_output.hpp"

namespace nmh::testing {

class MemoryOutput final : public FrameOutput {
 public:
  bool write(platform::ByteView frame) override;

  // The messages written, unframed, in order.
  std::vector<platform::Bytes> messages() const;
  // From now on every write fails, as on a closed pipe.
  void close() { closed_ = true; }
  std::size_t writes() const { return writes_; }

 private:
  platform::Bytes bytes_;
  bool closed_ = false;
  std::size_t writes_ = 0;
};

}  // namespace nmh::testing
