#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/core/bytes.hpp"

namespace netext::wire {

// A read position over bytes that came from the network. Every read is bounded by the bytes
// present: a read that cannot be satisfied fails and leaves the position where it was, so a
// reader can never step past the buffer. The cursor only views the bytes; they must outlive it.
class ByteCursor {
 public:
  constexpr explicit ByteCursor(platform::ByteView bytes, std::size_t position = 0) noexcept
      : bytes_(bytes), position_(position <= bytes.size() ? position : bytes.size()) {}

  constexpr std::size_t position() const noexcept { return position_; }
  constexpr std::size_t remaining() const noexcept { return bytes_.size() - position_; }
  constexpr bool atEnd() const noexcept { return position_ == bytes_.size(); }
  constexpr platform::ByteView bytes() const noexcept { return bytes_; }

  // The next byte, advancing by 1; none at the end.
  constexpr std::optional<std::uint8_t> readUInt8() noexcept {
    if (remaining() < 1) return std::nullopt;
    return bytes_[position_++];
  }

  // The next two bytes as a big-endian number, advancing by 2; none when fewer remain.
  constexpr std::optional<std::uint16_t> readBigEndianUInt16() noexcept {
    if (remaining() < 2) return std::nullopt;
    const auto value = static_cast<std::uint16_t>((bytes_[position_] << 8) | bytes_[position_ + 1]);
    position_ += 2;
    return value;
  }

  // The next four bytes as a big-endian number, advancing by 4; none when fewer remain.
  constexpr std::optional<std::uint32_t> readBigEndianUInt32() noexcept {
    if (remaining() < 4) return std::nullopt;
    const std::uint32_t value =
        (std::uint32_t{bytes_[position_]} << 24) | (std::uint32_t{bytes_[position_ + 1]} << 16) |
        (std::uint32_t{bytes_[position_ + 2]} << 8) | std::uint32_t{bytes_[position_ + 3]};
    position_ += 4;
    return value;
  }

  // Advances by n when n is not negative and at least n bytes remain.
  constexpr bool skipBytes(std::int64_t n) noexcept {
    if (n < 0 || static_cast<std::uint64_t>(n) > remaining()) return false;
    position_ += static_cast<std::size_t>(n);
    return true;
  }

  // The next n bytes (a view into the buffer), advancing by n, under the same condition.
  constexpr std::optional<platform::ByteView> readBytes(std::int64_t n) noexcept {
    if (n < 0 || static_cast<std::uint64_t>(n) > remaining()) return std::nullopt;
    const platform::ByteView out = bytes_.subspan(position_, static_cast<std::size_t>(n));
    position_ += static_cast<std::size_t>(n);
    return out;
  }

  // Moves to an absolute position within the buffer; false (unmoved) beyond its end.
  constexpr bool seek(std::size_t position) noexcept {
    if (position > bytes_.size()) return false;
    position_ = position;
    return true;
  }

 private:
  platform::ByteView bytes_;
  std::size_t position_;
};

}  // namespace netext::wire
