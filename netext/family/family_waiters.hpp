#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "netext/rules/host_set.hpp"

namespace netext::family {

// Everybody waiting for the family answer about a host name, so that one check serves them
// all. A name with a list has a check running.
template <typename Waiter>
class FamilyWaiters {
 public:
  // Adds the waiter to the name's list; true when it is the first, so the caller starts the
  // check, false when it joined one that is running.
  bool add(Waiter waiter, std::string_view host) {
    auto it = waiting_.find(host);
    const bool first = it == waiting_.end();
    if (first) it = waiting_.emplace(std::string(host), std::vector<Waiter>{}).first;
    it->second.push_back(std::move(waiter));
    return first;
  }

  // Takes the name's waiters, in the order they were added; none when no check is running.
  // Each waiter is handed out once.
  std::vector<Waiter> finish(std::string_view host) {
    const auto it = waiting_.find(host);
    if (it == waiting_.end()) return {};
    std::vector<Waiter> waiters = std::move(it->second);
    waiting_.erase(it);
    return waiters;
  }

  // Whether a check for the name is running.
  bool isWaiting(std::string_view host) const { return waiting_.find(host) != waiting_.end(); }

 private:
  rules::HostMapOf<std::vector<Waiter>> waiting_;
};

}  // namespace netext::family
