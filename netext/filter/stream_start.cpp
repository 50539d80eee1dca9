#include "netext/filter/stream_start.hpp"

namespace netext::filter {

std::optional<StreamStart::Ready> StreamStart::addSegment(std::uint32_t sequence,
                                                          platform::ByteView payload) {
  const std::uint64_t offset = static_cast<std::uint32_t>(sequence - firstSequence_);
  const std::uint64_t end = offset + payload.size();
  if (!payload.empty() && end > delivered_) {
    // A segment sent again at the same place keeps the longer of the two.
    auto& piece = pieces_[offset];
    if (piece.size() < payload.size()) piece.assign(payload.begin(), payload.end());
  }
  // Everything now in order from where the handing on stopped.
  Ready ready{.offset = delivered_, .bytes = {}};
  while (!pieces_.empty() && pieces_.begin()->first <= delivered_) {
    const auto first = pieces_.begin();
    const std::uint64_t pieceEnd = first->first + first->second.size();
    if (pieceEnd > delivered_) {
      const auto skip = static_cast<std::ptrdiff_t>(delivered_ - first->first);
      ready.bytes.insert(ready.bytes.end(), first->second.begin() + skip, first->second.end());
      delivered_ = pieceEnd;
    }
    pieces_.erase(first);
  }
  if (ready.bytes.empty()) return std::nullopt;
  return ready;
}

StreamStart::Ready StreamStart::addDatagram(platform::ByteView payload) {
  Ready ready{.offset = delivered_, .bytes = platform::Bytes(payload.begin(), payload.end())};
  delivered_ += payload.size();
  return ready;
}

std::size_t StreamStart::waitingBytes() const {
  std::size_t total = 0;
  for (const auto& [offset, piece] : pieces_) total += piece.size();
  return total;
}

}  // namespace netext::filter
