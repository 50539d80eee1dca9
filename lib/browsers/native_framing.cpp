#include "lib/browsers/native_framing.hpp"

#include <cstddef>
#include <string>

namespace MacBrowsers::NativeFraming {

namespace {

constexpr std::size_t kHeaderSize = 4;

std::uint32_t lengthAt(const platform::Bytes& buffer, std::size_t offset) {
  return static_cast<std::uint32_t>(buffer[offset]) |
         static_cast<std::uint32_t>(buffer[offset + 1]) << 8 |
         static_cast<std::uint32_t>(buffer[offset + 2]) << 16 |
         static_cast<std::uint32_t>(buffer[offset + 3]) << 24;
}

}  // namespace

FramingError::FramingError(Kind kind, std::int64_t length)
    : std::runtime_error("native message of " + std::to_string(length) +
                         " bytes is longer than the limit"),
      kind_(kind),
      length_(length) {}

platform::Bytes frame(platform::ByteView message) {
  const auto length = static_cast<std::uint32_t>(message.size());
  platform::Bytes out;
  out.reserve(kHeaderSize + message.size());
  for (int shift = 0; shift < 32; shift += 8) {
    out.push_back(static_cast<std::uint8_t>(length >> shift));
  }
  out.insert(out.end(), message.begin(), message.end());
  return out;
}

std::vector<platform::Bytes> unframe(platform::Bytes& buffer) {
  std::vector<platform::Bytes> messages;
  std::size_t offset = 0;
  // The buffer is shortened once at the end, so many small frames in one
  // chunk cost one move of the rest.
  const auto consume = [&] {
    buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(offset));
  };
  while (buffer.size() - offset >= kHeaderSize) {
    const std::uint32_t length = lengthAt(buffer, offset);
    if (length > maxMessage) {
      consume();
      throw FramingError(FramingError::Kind::tooLong, length);
    }
    if (buffer.size() - offset - kHeaderSize < length) break;
    const auto start = buffer.begin() + static_cast<std::ptrdiff_t>(offset + kHeaderSize);
    messages.emplace_back(start, start + length);
    offset += kHeaderSize + length;
  }
  consume();
  return messages;
}

}  // namespace MacBrowsers::NativeFraming
