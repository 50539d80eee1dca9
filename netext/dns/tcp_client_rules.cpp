#include "netext/dns/tcp_client_rules.hpp"

#include <algorithm>

#include "platform/clock/seconds.hpp"

namespace netext::dns {
std::size_t tcpConnectionCap(const DNSConnectionSettings& settings,
                             std::optional<std::size_t> descriptorLimit) {
  if (!descriptorLimit) return settings.maxTCPConnections;
  const std::size_t free = *descriptorLimit > settings.descriptorReserve
                               ? *descriptorLimit - settings.descriptorReserve
                               : 0;
  return std::min(settings.maxTCPConnections, free);
}

std::optional<StreamActivity::TimePoint> closingTime(const StreamActivity& activity,
                                                     const DNSConnectionSettings& settings) {
  if (activity.pendingOutput > 0) {
    return activity.lastWriteProgress + platform::steadyDuration(settings.tcpWriteTimeoutSeconds);
  }
  if (activity.awaiting > 0) return std::nullopt;
  return activity.lastActivity + platform::steadyDuration(settings.tcpIdleTimeoutSeconds);
}

}  // namespace netext::dns
