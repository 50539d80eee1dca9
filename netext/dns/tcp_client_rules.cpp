#include "netext/dns/tcp_client_rules.hpp"

#include <algorithm>

namespace netext {
namespace {

std::chrono::steady_clock::duration toDuration(double seconds) {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(std::max(seconds, 0.0)));
}

}  // namespace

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
    return activity.lastWriteProgress + toDuration(settings.tcpWriteTimeoutSeconds);
  }
  if (activity.awaiting > 0) return std::nullopt;
  return activity.lastActivity + toDuration(settings.tcpIdleTimeoutSeconds);
}

}  // namespace netext
