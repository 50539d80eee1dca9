/*
 * Keeps answers in a map beside a queue of names in first-stored order, so the name to evict is
 * found without a search. Time is checked only on lookup.
 */
#include "netext/family/family_cache.hpp"

#include <cmath>

namespace netext::family {

std::optional<FamilyAnswer> FamilyCache::answer(std::string_view host, platform::Date now) const {
  const auto it = entries_.find(host);
  if (it == entries_.end() || !(it->second.until > now)) return std::nullopt;
  return it->second.answer;
}

void FamilyCache::store(FamilyAnswer answer, std::string_view host, double ttl,
                        platform::Date now) {
  // fmax/fmin also turn a TTL that is not a number into the minimum.
  const double lifetime = std::fmin(std::fmax(ttl, minTTL), maxTTL);
  const Entry entry{answer, now.adding(lifetime)};
  if (const auto it = entries_.find(host); it != entries_.end()) {
    it->second = entry;
    return;
  }
  // Only a name not yet in the map gets here, so no name is queued twice.
  if (order_.size() >= maxEntries) {
    entries_.erase(order_.front());
    order_.pop_front();
  }
  order_.emplace_back(host);
  entries_.emplace(order_.back(), entry);
}

}  // namespace netext::family
