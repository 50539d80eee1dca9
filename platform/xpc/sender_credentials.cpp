#include "platform/xpc/sender_credentials.hpp"

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

namespace platform::xpc {

bool passSenderCredentials(int socket) {
  const int on = 1;
  return ::setsockopt(socket, SOL_SOCKET, SO_PASSCRED, &on, sizeof on) == 0;
}

ReceiveOutcome receiveWithSender(int socket, std::span<std::uint8_t> buffer) {
  iovec vector{buffer.data(), buffer.size()};
  // Room for the credentials only: descriptors a peer passes do not fit, so
  // the kernel installs none of them and flags the message as cut.
  alignas(cmsghdr) std::uint8_t control[CMSG_SPACE(sizeof(ucred))];
  msghdr message{};
  message.msg_iov = &vector;
  message.msg_iovlen = 1;
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  ssize_t got = 0;
  do {
    got = ::recvmsg(socket, &message, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
  } while (got < 0 && errno == EINTR);
  if (got < 0) {
    return (errno == EAGAIN || errno == EWOULDBLOCK) ? ReceiveEnd::wouldBlock : ReceiveEnd::failed;
  }
  if (got == 0) return ReceiveEnd::closed;
  if ((message.msg_flags & MSG_CTRUNC) != 0) return ReceiveEnd::failed;
  Received received{static_cast<std::size_t>(got), {}};
  for (cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr;
       header = CMSG_NXTHDR(&message, header)) {
    if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_CREDENTIALS &&
        header->cmsg_len == CMSG_LEN(sizeof(ucred))) {
      ucred credentials{};
      std::memcpy(&credentials, CMSG_DATA(header), sizeof credentials);
      received.sender = {credentials.pid, credentials.uid, credentials.gid};
    }
  }
  return received;
}

std::optional<std::size_t> queuedBytes(int socket) {
  int count = 0;
  if (::ioctl(socket, SIOCINQ, &count) != 0 || count < 0) return std::nullopt;
  return static_cast<std::size_t>(count);
}

}  // namespace platform::xpc
