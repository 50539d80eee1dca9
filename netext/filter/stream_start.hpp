#pragma once

// The first bytes of an outbound stream, put back in order for the filter to read: TCP
// segments may come out of order, overlap, or be sent again, and the filter must see each byte
// once, in stream order, from the first after the opening. Datagrams are taken whole, one after
// another. A plain value; the flow source bounds what a flow may hold.
//
//   StreamStart stream(syn.sequence + 1);
//   if (auto ready = stream.addSegment(view.sequence, view.payload)) hand(ready->offset,
//   ready->bytes);

#include <cstdint>
#include <map>
#include <optional>

#include "platform/core/bytes.hpp"

namespace netext::filter {

class StreamStart {
 public:
  // Bytes now in order past what was handed on before, starting at `offset` in the stream.
  struct Ready {
    std::uint64_t offset = 0;
    platform::Bytes bytes;
    friend bool operator==(const Ready&, const Ready&) = default;
  };

  // `firstSequence`: the TCP sequence number of the stream's first byte (the opening's + 1).
  explicit StreamStart(std::uint32_t firstSequence = 0) : firstSequence_(firstSequence) {}

  // Takes a TCP segment. Returns the bytes that became contiguous with what was handed on, or
  // nothing when the segment leaves a gap before it or brings only bytes already handed on.
  // Offsets count from the first byte modulo 2^32: a stream start is read within its first
  // tens of kilobytes, far below where the sequence space wraps.
  std::optional<Ready> addSegment(std::uint32_t sequence, platform::ByteView payload);

  // Takes a datagram whole, after those before it.
  Ready addDatagram(platform::ByteView payload);

  // The TCP sequence number of the stream's first byte.
  std::uint32_t firstSequence() const { return firstSequence_; }
  // How many bytes were handed on.
  std::uint64_t delivered() const { return delivered_; }
  // Bytes kept past a gap, waiting for it to fill.
  std::size_t waitingBytes() const;

 private:
  std::uint32_t firstSequence_;
  std::uint64_t delivered_ = 0;
  std::map<std::uint64_t, platform::Bytes> pieces_;
};

}  // namespace netext::filter
