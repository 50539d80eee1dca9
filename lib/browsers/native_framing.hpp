#pragma once

// The frames of native messaging, in both directions: a 4-byte
// little-endian length, then that many bytes of message. A reader keeps one
// buffer per stream, appends every chunk it reads and calls unframe after
// each append:
//
//   buffer.insert(buffer.end(), chunk.begin(), chunk.end());
//   for (auto& message : NativeFraming::unframe(buffer)) handle(message);
//
// The framing never looks inside a message.

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/core/bytes.hpp"

namespace MacBrowsers::NativeFraming {

// The longest message a reader accepts (65,536 itself is accepted).
// Writing is not limited by it.
inline constexpr std::int64_t maxMessage = 65536;

// A header declared more than maxMessage bytes. The stream cannot be
// followed after it: there is no way to find the next frame.
class FramingError : public std::runtime_error {
 public:
  enum class Kind { tooLong };

  FramingError(Kind kind, std::int64_t length);
  Kind kind() const noexcept { return kind_; }
  std::int64_t length() const noexcept { return length_; }

  bool operator==(const FramingError& other) const {
    return kind_ == other.kind_ && length_ == other.length_;
  }

 private:
  Kind kind_;
  std::int64_t length_;
};

// The message's length as 4 little-endian bytes, then the message. No
// maximum applies; a message must be shorter than 2^32 bytes.
platform::Bytes frame(platform::ByteView message);

// Takes every complete message off the front of the buffer, in stream order;
// an incomplete frame stays for more input. Throws FramingError(tooLong) as
// soon as a header's four bytes declare more than maxMessage: the buffer
// then starts at that header, and messages taken off before it in the same
// call are dropped with the call.
std::vector<platform::Bytes> unframe(platform::Bytes& buffer);

}  // namespace MacBrowsers::NativeFraming
