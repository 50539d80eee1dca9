#include "netext/filter/conntrack_events.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <libnetfilter_conntrack/libnetfilter_conntrack.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace netext::filter {
namespace {

constexpr int kEventBufferBytes = 4 * 1024 * 1024;

int onEvent(nf_conntrack_msg_type, nf_conntrack* ct, void* data) {
  FlowKey key;
  key.protocol = nfct_get_attr_u8(ct, ATTR_ORIG_L4PROTO);
  key.v6 = nfct_get_attr_u8(ct, ATTR_ORIG_L3PROTO) == AF_INET6;
  if (key.v6) {
    std::memcpy(key.source.data(), nfct_get_attr(ct, ATTR_ORIG_IPV6_SRC), 16);
    std::memcpy(key.destination.data(), nfct_get_attr(ct, ATTR_ORIG_IPV6_DST), 16);
  } else {
    const std::uint32_t source = nfct_get_attr_u32(ct, ATTR_ORIG_IPV4_SRC);
    const std::uint32_t destination = nfct_get_attr_u32(ct, ATTR_ORIG_IPV4_DST);
    std::memcpy(key.source.data(), &source, 4);
    std::memcpy(key.destination.data(), &destination, 4);
  }
  key.sourcePort = ntohs(nfct_get_attr_u16(ct, ATTR_ORIG_PORT_SRC));
  key.destinationPort = ntohs(nfct_get_attr_u16(ct, ATTR_ORIG_PORT_DST));
  static_cast<std::vector<FlowKey>*>(data)->push_back(key);
  return NFCT_CB_CONTINUE;
}

}  // namespace

ConntrackEvents::ConntrackEvents() {
  handle_ = nfct_open(CONNTRACK, NF_NETLINK_CONNTRACK_DESTROY);
  if (handle_ == nullptr) {
    throw std::system_error(errno, std::generic_category(), "conntrack events");
  }
  const int descriptor = fd();
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) | O_NONBLOCK);
  int size = kEventBufferBytes;
  ::setsockopt(descriptor, SOL_SOCKET, SO_RCVBUFFORCE, &size, sizeof size);
}

ConntrackEvents::~ConntrackEvents() { nfct_close(handle_); }

int ConntrackEvents::fd() const { return nfct_fd(handle_); }

std::vector<FlowKey> ConntrackEvents::drain() {
  std::vector<FlowKey> ended;
  nfct_callback_register(handle_, NFCT_T_DESTROY, onEvent, &ended);
  // Returns once the non-blocking socket has nothing more (or lost events to a full buffer).
  nfct_catch(handle_);
  nfct_callback_unregister(handle_);
  return ended;
}

}  // namespace netext::filter
