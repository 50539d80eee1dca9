/*
 * Changes the kernel's state of one connection at a time over two netlink sockets, conntrack for
 * its mark and socket diagnostics for closing its local socket. Both operations build a request
 * from a FlowKey, send it and wait for the answer under one mutex, so that requests from different
 * threads do not mix on a socket. A connection or socket that is not found comes back as false.
 */
#include "netext/filter/kernel_cuts.hpp"

#include <arpa/inet.h>
#include <libnetfilter_conntrack/libnetfilter_conntrack.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>

#include "platform/fs/owned_fd.hpp"

namespace netext::filter {
namespace {

using Conntrack = std::unique_ptr<nf_conntrack, decltype(&nfct_destroy)>;

// Gives an empty pointer when the library cannot allocate, which the caller must check. The key's
// address bytes go in as they lie, in network order, while its ports are in host order and need
// htons: port 443 (0x01BB) is stored as the bytes 01 BB.
Conntrack tupleOf(const FlowKey& key) {
  Conntrack ct(nfct_new(), &nfct_destroy);
  if (!ct) return ct;
  nfct_set_attr_u8(ct.get(), ATTR_L3PROTO, key.v6 ? AF_INET6 : AF_INET);
  if (key.v6) {
    nfct_set_attr(ct.get(), ATTR_IPV6_SRC, key.source.data());
    nfct_set_attr(ct.get(), ATTR_IPV6_DST, key.destination.data());
  } else {
    std::uint32_t source = 0;
    std::uint32_t destination = 0;
    std::memcpy(&source, key.source.data(), 4);
    std::memcpy(&destination, key.destination.data(), 4);
    nfct_set_attr_u32(ct.get(), ATTR_IPV4_SRC, source);
    nfct_set_attr_u32(ct.get(), ATTR_IPV4_DST, destination);
  }
  nfct_set_attr_u8(ct.get(), ATTR_L4PROTO, key.protocol);
  nfct_set_attr_u16(ct.get(), ATTR_PORT_SRC, htons(key.sourcePort));
  nfct_set_attr_u16(ct.get(), ATTR_PORT_DST, htons(key.destinationPort));
  return ct;
}

// `found` tells an entry whose mark is zero from no entry at all.
struct MarkRead {
  std::uint32_t mark = 0;
  bool found = false;
};

int onConntrack(nf_conntrack_msg_type, nf_conntrack* ct, void* data) {
  auto* read = static_cast<MarkRead*>(data);
  read->mark = nfct_get_attr_u32(ct, ATTR_MARK);
  read->found = true;
  return NFCT_CB_STOP;
}

}  // namespace

KernelCuts::KernelCuts() {
  handle_ = nfct_open(CONNTRACK, 0);
  if (handle_ == nullptr) throw std::system_error(errno, std::generic_category(), "conntrack");
  diagnostics_ =
      platform::fs::OwnedFd(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG));
  // destroySocket waits for its answer with the mutex held, so this second bounds how long a
  // silent kernel can block it and the threads queued behind it.
  timeval wait{1, 0};
  ::setsockopt(diagnostics_.get(), SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
}

KernelCuts::~KernelCuts() { nfct_close(handle_); }

bool KernelCuts::mark(const FlowKey& key, std::uint32_t mark, std::uint32_t mask) {
  const auto ct = tupleOf(key);
  if (!ct) return false;
  const std::lock_guard guard(mutex_);
  // The other bits of the mark belong to others: read them first, keep them.
  MarkRead read;
  // The callback writes to `read` on this stack frame, so it is taken off again before the
  // function can return.
  nfct_callback_register(handle_, NFCT_T_ALL, onConntrack, &read);
  const bool got = nfct_query(handle_, NFCT_Q_GET, ct.get()) == 0 && read.found;
  nfct_callback_unregister(handle_);
  if (!got) return false;
  // With a mark of 0x12 read, a mask of 0x0F and a new value of 0x04, 0x10 is kept and 0x14 is
  // written.
  nfct_set_attr_u32(ct.get(), ATTR_MARK, (read.mark & ~mask) | (mark & mask));
  return nfct_query(handle_, NFCT_Q_UPDATE, ct.get()) == 0;
}

bool KernelCuts::destroySocket(const FlowKey& key) {
  if (key.protocol != IPPROTO_TCP || !diagnostics_.valid()) return false;
  const std::lock_guard guard(mutex_);
  const int fd = diagnostics_.get();
  struct {
    nlmsghdr header;
    inet_diag_req_v2 request;
  } message{};
  message.header.nlmsg_len = sizeof message;
  message.header.nlmsg_type = SOCK_DESTROY;
  message.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_ACK;
  message.request.sdiag_family = key.v6 ? AF_INET6 : AF_INET;
  message.request.sdiag_protocol = IPPROTO_TCP;
  message.request.idiag_states = ~0U;
  message.request.id.idiag_sport = htons(key.sourcePort);
  message.request.id.idiag_dport = htons(key.destinationPort);
  std::memcpy(message.request.id.idiag_src, key.source.data(), key.v6 ? 16 : 4);
  std::memcpy(message.request.id.idiag_dst, key.destination.data(), key.v6 ? 16 : 4);
  // The socket's cookie is not known here; this value tells the kernel to skip that check and go
  // by the addresses and ports.
  message.request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
  message.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
  sockaddr_nl kernel{};
  kernel.nl_family = AF_NETLINK;
  if (::sendto(fd, &message, sizeof message, 0, reinterpret_cast<sockaddr*>(&kernel),
               sizeof kernel) < 0) {
    return false;
  }
  struct {
    nlmsghdr header;
    nlmsgerr error;
  } answer{};
  if (::recv(fd, &answer, sizeof answer, 0) < static_cast<ssize_t>(sizeof(nlmsghdr))) {
    return false;
  }
  // Netlink acknowledges with the message type it also uses for errors: code 0 means done, a
  // negative one such as -ENOENT that it failed.
  return answer.header.nlmsg_type == NLMSG_ERROR && answer.error.error == 0;
}

}  // namespace netext::filter
