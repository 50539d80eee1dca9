/*
 * Appends frames to one buffer while open; messages() unframes a copy, so the recorded bytes stay
 * whole for later calls.
 */
#include "nmh/testing/memory_output.hpp"

namespace nmh::testing {

bool MemoryOutput::write(platform::ByteView frame) {
  if (closed_) return false;
  ++writes_;
  bytes_.insert(bytes_.end(), frame.begin(), frame.end());
  return true;
}

std::vector<platform::Bytes> MemoryOutput::messages() const {
  platform::Bytes copy = bytes_;
  return MacBrowsers::NativeFraming::unframe(copy);
}

}  // namespace nmh::testing
