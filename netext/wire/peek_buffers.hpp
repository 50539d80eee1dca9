#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <unordered_map>

#include "netext/wire/flow_id.hpp"
#include "platform/core/bytes.hpp"

namespace netext::wire {

// The outbound bytes of the flows whose start is being read, gathered piece by piece from
// offset 0 until the start can be judged. Bounded: at most maxFlows flows have a buffer, and
// the oldest buffer goes first. A plain value without a lock; its owner guards it.
class PeekBuffers {
 public:
  static constexpr std::size_t maxFlows = 2048;
  // How many bytes are asked for first, and the most ever read of one flow's start.
  static constexpr std::size_t firstPeekBytes = 2048;
  static constexpr std::size_t maxStartBytes = 20000;

  // How many bytes to ask for when `held` bytes do not yet hold the whole start: twice what is
  // held, at least firstPeekBytes, at most maxStartBytes. None once maxStartBytes are held: the
  // start is too big to judge and the flow is let go.
  static constexpr std::optional<std::size_t> nextPeekBytes(std::size_t held) noexcept {
    if (held >= maxStartBytes) return std::nullopt;
    const std::size_t doubled = held > maxStartBytes / 2 ? maxStartBytes : 2 * held;
    return doubled < firstPeekBytes ? firstPeekBytes : doubled;
  }

  // Adds a piece that starts at `offset` of the flow's outbound bytes and returns all bytes
  // held so far. A piece at offset 0 starts the buffer again; a piece below the end of what is
  // held replaces the bytes from its offset on. A piece past the end of what is held (a piece
  // is missing) drops the buffer and gives none.
  std::optional<platform::Bytes> add(platform::ByteView piece, std::size_t offset,
                                     const FlowID& id);
  // Drops the flow's buffer.
  void forget(const FlowID& id);

  std::size_t count() const noexcept { return buffers_.size(); }
  bool holds(const FlowID& id) const { return buffers_.contains(id); }
  // Flows in the order their buffers were made.
  const std::deque<FlowID>& order() const noexcept { return order_; }

 private:
  std::unordered_map<FlowID, platform::Bytes, FlowIDHash> buffers_;
  std::deque<FlowID> order_;
};

}  // namespace netext::wire
