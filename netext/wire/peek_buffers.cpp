#include "netext/wire/peek_buffers.hpp"

#include <algorithm>

namespace netext::wire {

std::optional<platform::Bytes> PeekBuffers::add(platform::ByteView piece, std::size_t offset,
                                                const FlowID& id) {
  auto held = buffers_.find(id);
  if (offset > 0 && (held == buffers_.end() || held->second.size() < offset)) {
    forget(id);
    return std::nullopt;
  }
  if (held == buffers_.end()) {
    order_.push_back(id);
    if (order_.size() > maxFlows) {
      buffers_.erase(order_.front());
      order_.pop_front();
    }
    held = buffers_.emplace(id, platform::Bytes{}).first;
  }
  platform::Bytes& bytes = held->second;
  bytes.resize(offset);
  bytes.insert(bytes.end(), piece.begin(), piece.end());
  return bytes;
}

void PeekBuffers::forget(const FlowID& id) {
  if (buffers_.erase(id) > 0) std::erase(order_, id);
}

}  // namespace netext::wire
