#pragma once

#include <vector>

#include "netext/filter/packet_view.hpp"

struct nfct_handle;

namespace netext::filter {

// The connections the kernel stops tracking (closed, timed out, cut), as their original
// direction's keys: how the source learns that a flow it let through has closed. Draining is
// for one thread.
class ConntrackEvents {
 public:
  // Throws std::system_error when connection tracking events cannot be subscribed to.
  ConntrackEvents();
  ~ConntrackEvents();
  ConntrackEvents(const ConntrackEvents&) = delete;
  ConntrackEvents& operator=(const ConntrackEvents&) = delete;

  int fd() const;
  // The connections ended since the last drain, without blocking. Events lost to a full
  // buffer are lost: the flows they named stay remembered until pushed out.
  std::vector<FlowKey> drain();

 private:
  nfct_handle* handle_ = nullptr;
};

}  // namespace netext::filter
