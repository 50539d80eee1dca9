#include "platform/xpc/testing/raw_peer.hpp"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace platform::xpc {

Bytes frameHeader(std::uint32_t length) {
  return Bytes{static_cast<std::uint8_t>(length >> 24), static_cast<std::uint8_t>(length >> 16),
               static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)};
}

RawPeer::RawPeer(const std::filesystem::path& path, std::chrono::milliseconds patience)
    : patience_(patience) {
  fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.native().size() >= sizeof address.sun_path) return;
  std::memcpy(address.sun_path, path.c_str(), path.native().size() + 1);
  connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

RawPeer::~RawPeer() { ::close(fd_); }

bool RawPeer::welcomed() { return reply() == Frame{}; }

std::optional<Frame> RawPeer::reply() {
  std::uint8_t head[kFrameHeaderSize];
  if (!readExactly(head, sizeof head)) return std::nullopt;
  Bytes body(frameBodyLength(head));
  if (!readExactly(body.data(), body.size())) return std::nullopt;
  return decodeFrameBody(body);
}

bool RawPeer::write(ByteView bytes) {
  return ::write(fd_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

bool RawPeer::closedByService() {
  std::uint8_t buffer[4096];
  while (readable(patience_)) {
    const auto got = ::read(fd_, buffer, sizeof buffer);
    if (got <= 0) return true;
  }
  return false;
}

bool RawPeer::readable(std::chrono::milliseconds wait) const {
  pollfd entry{fd_, POLLIN, 0};
  return ::poll(&entry, 1, static_cast<int>(wait.count())) == 1;
}

bool RawPeer::readExactly(std::uint8_t* into, std::size_t size) {
  for (std::size_t done = 0; done < size;) {
    if (!readable(patience_)) return false;
    const auto got = ::read(fd_, into + done, size - done);
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

bool refusesFrameOverCap(const std::filesystem::path& socket, FrameCap cap) {
  RawPeer peer(socket);
  return peer.connected() && peer.welcomed() &&
         peer.write(frameHeader(static_cast<std::uint32_t>(cap.maxBodySize + 1))) &&
         peer.closedByService();
}

}  // namespace platform::xpc
