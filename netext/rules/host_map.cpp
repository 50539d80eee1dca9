#include "netext/rules/host_map.hpp"

#include <algorithm>

#include "netext/wire/ip_address.hpp"

namespace netext::rules {

// A capacity of zero would let every insertion pass over its own address while evicting, so
// the map would grow without bound; one entry is the least a map holds.
HostMap::HostMap(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

void HostMap::learn(std::string_view address, std::string_view host, std::uint32_t ttl,
                    platform::Date now) {
  const double lifetime = std::clamp(static_cast<double>(ttl), minTTL, maxTTL);
  // One walk of the table finds the address or puts it in; a new one then takes its place in
  // line, and the oldest goes when the map has grown past its capacity.
  const auto [at, added] = entries_.try_emplace(std::string(address));
  at->second = Entry{std::string(host), now.adding(lifetime)};
  if (!added) return;  // a refresh keeps its place in line; nothing was added, nothing to compact
  order_.emplace_back(address);
  if (entries_.size() > capacity_) evictOne();
  if (head_ > compactionThreshold && order_.size() < 2 * head_) {
    order_.erase(order_.begin(), order_.begin() + static_cast<std::ptrdiff_t>(head_));
    head_ = 0;
  }
}

void HostMap::evictOne() {
  while (head_ < order_.size()) {
    if (entries_.erase(order_[head_++]) > 0) return;
  }
}

std::optional<std::string> HostMap::host(std::string_view address, platform::Date now) const {
  const auto found = entries_.find(address);
  if (found == entries_.end() || !(found->second.expires > now)) return std::nullopt;
  return found->second.host;
}

std::optional<std::string> HostMap::key(std::span<const std::uint8_t> address) {
  if (address.size() == 4) return wire::IPAddress::raw(address)->description();
  if (address.size() == 16) return wire::IPAddress::raw(address)->hexGroups();
  return std::nullopt;
}

}  // namespace netext::rules
