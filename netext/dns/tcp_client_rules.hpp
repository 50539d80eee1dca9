#pragma once

#include <chrono>
#include <cstddef>
#include <optional>

#include "netext/dns/dns_connection_settings.hpp"

namespace netext::dns {

// The cap on TCP connections open at once under the process's descriptor limit: the setting's,
// lowered so that the settings' reserve of descriptors stays free for everything else (the UDP
// side above all). Without a known limit, the setting's. Can be 0: then no TCP client is taken.
std::size_t tcpConnectionCap(const DNSConnectionSettings& settings,
                             std::optional<std::size_t> descriptorLimit);

// What a TCP client is doing, as its time-outs see it.
struct StreamActivity {
  using TimePoint = std::chrono::steady_clock::time_point;
  // Queries taken whose reply is not yet written or given up.
  long awaiting = 0;
  // Reply bytes the kernel has not taken yet.
  std::size_t pendingOutput = 0;
  // When the connection opened, a whole query came or a reply was handed over, last.
  TimePoint lastActivity;
  // When the kernel last took some of the waiting reply bytes, or they began to wait.
  TimePoint lastWriteProgress;
};

// When the client is to be closed if nothing changes: replies waiting that the kernel takes
// nothing of for the write time-out, or nothing asked and nothing waiting for the idle time-out.
// None while it only waits on the upstream for replies (their own time-out bounds that).
std::optional<StreamActivity::TimePoint> closingTime(const StreamActivity& activity,
                                                     const DNSConnectionSettings& settings);

}  // namespace netext::dns
