#pragma once

// A client that speaks the service transport's wire form by hand, to send
// what the transport itself never would: a header announcing more than a
// service's cap, a frame cut short, bytes before the welcome.
//
//   RawPeer peer(servicesFolder / serviceName);
//   ASSERT_TRUE(peer.welcomed());
//   ASSERT_TRUE(peer.write(frameHeader(cap.maxBodySize + 1)));  // no body follows
//   EXPECT_TRUE(peer.closedByService());

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/core/bytes.hpp"
#include "platform/xpc/frame.hpp"

namespace platform::xpc {

// The four header bytes of a frame announcing a body of `length` bytes.
Bytes frameHeader(std::uint32_t length);

class RawPeer {
 public:
  // Connects to the socket at `path`; every wait below gives up after `patience`.
  explicit RawPeer(const std::filesystem::path& path,
                   std::chrono::milliseconds patience = std::chrono::seconds(10));
  ~RawPeer();
  RawPeer(const RawPeer&) = delete;
  RawPeer& operator=(const RawPeer&) = delete;

  int fd() const { return fd_; }
  bool connected() const { return connected_; }

  // Reads the service's welcome, which a client waits for before it speaks.
  bool welcomed();
  // The next frame the service sends; nothing when none comes whole.
  std::optional<Frame> reply();
  bool write(ByteView bytes);
  // Whether the service closed the connection within the patience; what it
  // sent before is read and dropped.
  bool closedByService();
  // Whether bytes (or the end) are waiting to be read within `wait`.
  bool readable(std::chrono::milliseconds wait) const;

 private:
  bool readExactly(std::uint8_t* into, std::size_t size);

  int fd_ = -1;
  bool connected_ = false;
  std::chrono::milliseconds patience_;
};

// Whether the service at `socket` welcomes a caller and then closes its
// connection as soon as a frame header announces one byte more than `cap`,
// with none of the body sent: the body is neither waited for nor read. The
// service's transport should wait for an unfinished frame far longer than
// the peer's patience (its frameTimeout set to kLongFrameTimeout), so that
// only a refusal at the header closes the connection in time.
bool refusesFrameOverCap(const std::filesystem::path& socket, FrameCap cap);

inline constexpr std::chrono::milliseconds kLongFrameTimeout = std::chrono::minutes(2);

}  // namespace platform::xpc
