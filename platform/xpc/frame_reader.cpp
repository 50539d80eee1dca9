#include "platform/xpc/frame_reader.hpp"

#include <algorithm>

#include "platform/xpc/frame.hpp"

namespace platform::xpc {
namespace {

constexpr std::size_t kKeptRoom = 64 * 1024;

}  // namespace

std::optional<std::size_t> FrameReader::frameLength() const {
  if (pending_.size() < kFrameHeaderSize) return std::nullopt;
  const std::uint8_t header[kFrameHeaderSize] = {pending_[0], pending_[1], pending_[2],
                                                 pending_[3]};
  return kFrameHeaderSize + std::size_t{frameBodyLength(header)};
}

void FrameReader::append(ByteView bytes, std::size_t frameLength) {
  const std::size_t needed = pending_.size() + bytes.size();
  if (needed > pending_.capacity()) {
    // Grows with what arrives, at most to the announced length.
    pending_.reserve(std::min(std::max(needed, 2 * pending_.capacity()), frameLength));
  }
  pending_.insert(pending_.end(), bytes.begin(), bytes.end());
}

std::optional<FrameFault> FrameReader::take(ByteView bytes, const SenderCredentials& sender,
                                            std::vector<ReceivedFrame>& complete) {
  while (!bytes.empty()) {
    if (pending_.empty()) {
      sender_ = sender;
    } else if (sender_ != sender) {
      return FrameFault::mixedSenders;
    }
    // The header first, then as much of the body as this frame still needs.
    const auto length = frameLength();
    const std::size_t wanted = length ? *length : kFrameHeaderSize;
    const std::size_t part = std::min(bytes.size(), wanted - pending_.size());
    append(bytes.first(part), length.value_or(kFrameHeaderSize));
    bytes = bytes.subspan(part);
    if (!length) {
      const auto announced = frameLength();
      if (!announced) continue;
      if (*announced - kFrameHeaderSize > maxBodySize_) return FrameFault::oversized;
      if (*announced > pending_.size()) continue;
    } else if (pending_.size() < *length) {
      continue;
    }
    complete.push_back(
        ReceivedFrame{Bytes(pending_.begin() + kFrameHeaderSize, pending_.end()), sender_});
    pending_.clear();
    // A large frame's room is given back; a small one's is kept for the next.
    if (pending_.capacity() > kKeptRoom) pending_.shrink_to_fit();
  }
  return std::nullopt;
}

}  // namespace platform::xpc
