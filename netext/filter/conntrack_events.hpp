#pragma once

#include <vector>

#include "netext/filter/packet_view.hpp"

struct nfct_handle;

namespace netext::filter {

// The connections that closed or that the kernel stops tracking (timed out, cut), as their
// original direction's keys: how the source learns that a flow it let through has closed. A TCP
// connection is told as it closes (its tracking reaches TIME_WAIT or CLOSE), not only minutes
// later when the tracking of TIME_WAIT ends, so what is remembered of a closed flow is let go
// at once. The kernel picks those updates out itself, so no other change of state reaches the
// reader. A connection may be told twice; the second time names nothing remembered. Draining
// is for one thread.
class ConntrackEvents {
 public:
  // Throws std::system_error when connection tracking events cannot be subscribed to.
  ConntrackEvents();
  ~ConntrackEvents();
  ConntrackEvents(const ConntrackEvents&) = delete;
  ConntrackEvents& operator=(const ConntrackEvents&) = delete;

  // The descriptors to wait on: the ends of tracking, and the closings (-1 when the kernel
  // gives no closing updates; closings are then told at the end of their tracking).
  int fd() const;
  int closingFd() const;
  // The connections ended since the last drain, without blocking. Events lost to a full
  // buffer are lost: the flows they named stay remembered until pushed out.
  std::vector<FlowKey> drain();

 private:
  nfct_handle* handle_ = nullptr;
  nfct_handle* closing_ = nullptr;
};

}  // namespace netext::filter
