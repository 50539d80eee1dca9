/*
 * Picks a part by the address's hash and runs the caller's work there.
 */
#include "netext/service/host_map_parts.hpp"

#include <algorithm>

#include "netext/rules/host_set.hpp"

namespace netext::service {

HostMapParts::HostMapParts(std::size_t capacity) {
  // Division drops the remainder: 100 addresses give 6 per part, 96 in all.
  const std::size_t share = std::max<std::size_t>(capacity / kParts, 1);
  for (auto& part : parts_) part = std::make_unique<Part>(share);
}

void HostMapParts::with(std::string_view address,
                        const std::function<void(rules::HostMap&)>& work) {
  Part& part = *parts_[rules::TextHash{}(address) % kParts];
  std::lock_guard guard(part.lock);
  // Work must not call `with` again: std::mutex is not recursive.
  work(part.map);
}

}  // namespace netext::service
