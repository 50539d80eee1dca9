#pragma once

// Cuts the frames out of what arrives on a connection, each with the one
// process that wrote it. Bytes are held only as they arrive, never for the
// length a header announces, and never more than one frame's worth: a
// header that announces more than the cap is refused at once.
//
//   FrameReader reader(cap.maxBodySize);  // the service's FrameCap
//   std::vector<ReceivedFrame> frames;
//   if (auto fault = reader.take(bytes, sender, frames)) close the connection;
//   for (auto& frame : frames) handle frame.body, written by frame.sender;

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/core/bytes.hpp"
#include "platform/xpc/sender_credentials.hpp"

namespace platform::xpc {

struct ReceivedFrame {
  Bytes body;
  SenderCredentials sender;

  bool operator==(const ReceivedFrame&) const = default;
};

enum class FrameFault {
  // A header announced a body longer than the cap.
  oversized,
  // The bytes of one frame came from more than one writer.
  mixedSenders,
};

class FrameReader {
 public:
  explicit FrameReader(std::size_t maxBodySize) : maxBodySize_(maxBodySize) {}

  // Takes the bytes of one receive, all written by `sender`, and appends
  // the frames they complete to `complete`. After a fault the reader must
  // not be used again.
  std::optional<FrameFault> take(ByteView bytes, const SenderCredentials& sender,
                                 std::vector<ReceivedFrame>& complete);

  // Whether part of a frame is held, so the peer still owes the rest.
  bool midFrame() const { return !pending_.empty(); }
  // The bytes held of the unfinished frame, its header included.
  std::size_t held() const { return pending_.size(); }

 private:
  // The whole frame's length once its header is in; nothing before.
  std::optional<std::size_t> frameLength() const;
  void append(ByteView bytes, std::size_t frameLength);

  const std::size_t maxBodySize_;
  Bytes pending_;
  SenderCredentials sender_;
};

}  // namespace platform::xpc
