#include "netext/filter/conntrack_events.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <libnetfilter_conntrack/libnetfilter_conntrack.h>
#include <libnetfilter_conntrack/libnetfilter_conntrack_tcp.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace netext::filter {
namespace {

constexpr int kEventBufferBytes = 4 * 1024 * 1024;

struct Drained {
  std::vector<FlowKey>* ended;
  bool closingsOnly = false;
};

// A closing TCP connection's update: the kernel's filter passes updates that carry no state
// (a change of mark), so the state is looked at here as well.
bool closing(const nf_conntrack* ct) {
  if (!nfct_attr_is_set(ct, ATTR_TCP_STATE)) return false;
  const auto state = nfct_get_attr_u8(ct, ATTR_TCP_STATE);
  return state == TCP_CONNTRACK_TIME_WAIT || state == TCP_CONNTRACK_CLOSE;
}

int onEvent(nf_conntrack_msg_type, nf_conntrack* ct, void* data) {
  auto& drained = *static_cast<Drained*>(data);
  if (drained.closingsOnly && !closing(ct)) return NFCT_CB_CONTINUE;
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
  drained.ended->push_back(key);
  return NFCT_CB_CONTINUE;
}

void readyForEvents(nfct_handle* handle) {
  const int descriptor = nfct_fd(handle);
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) | O_NONBLOCK);
  int size = kEventBufferBytes;
  ::setsockopt(descriptor, SOL_SOCKET, SO_RCVBUFFORCE, &size, sizeof size);
}

// Updates of TCP connections that reached TIME_WAIT or CLOSE, picked out by the kernel (with
// those that carry no state, see closing()); none when it cannot be had.
nfct_handle* openClosings() {
  nfct_handle* handle = nfct_open(CONNTRACK, NF_NETLINK_CONNTRACK_UPDATE);
  if (handle == nullptr) return nullptr;
  nfct_filter* filter = nfct_filter_create();
  bool attached = false;
  if (filter != nullptr) {
    nfct_filter_add_attr_u32(filter, NFCT_FILTER_L4PROTO, IPPROTO_TCP);
    for (const std::uint16_t state : {TCP_CONNTRACK_TIME_WAIT, TCP_CONNTRACK_CLOSE}) {
      const nfct_filter_proto closing{.proto = IPPROTO_TCP, .state = state};
      nfct_filter_add_attr(filter, NFCT_FILTER_L4PROTO_STATE, &closing);
    }
    attached = nfct_filter_attach(nfct_fd(handle), filter) == 0;
    nfct_filter_destroy(filter);
  }
  // Unfiltered, every change of every connection would wake the reader.
  if (!attached) {
    nfct_close(handle);
    return nullptr;
  }
  readyForEvents(handle);
  return handle;
}

void drainInto(nfct_handle* handle, nf_conntrack_msg_type type, std::vector<FlowKey>& ended) {
  Drained drained{&ended, type == NFCT_T_UPDATE};
  nfct_callback_register(handle, type, onEvent, &drained);
  // Returns once the non-blocking socket has nothing more (or lost events to a full buffer).
  nfct_catch(handle);
  nfct_callback_unregister(handle);
}

}  // namespace

ConntrackEvents::ConntrackEvents() {
  handle_ = nfct_open(CONNTRACK, NF_NETLINK_CONNTRACK_DESTROY);
  if (handle_ == nullptr) {
    throw std::system_error(errno, std::generic_category(), "conntrack events");
  }
  readyForEvents(handle_);
  closing_ = openClosings();
}

ConntrackEvents::~ConntrackEvents() {
  if (closing_ != nullptr) nfct_close(closing_);
  nfct_close(handle_);
}

int ConntrackEvents::fd() const { return nfct_fd(handle_); }

int ConntrackEvents::closingFd() const { return closing_ != nullptr ? nfct_fd(closing_) : -1; }

std::vector<FlowKey> ConntrackEvents::drain() {
  std::vector<FlowKey> ended;
  if (closing_ != nullptr) drainInto(closing_, NFCT_T_UPDATE, ended);
  drainInto(handle_, NFCT_T_DESTROY, ended);
  return ended;
}

}  // namespace netext::filter
