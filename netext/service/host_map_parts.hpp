#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>

#include "netext/rules/host_map.hpp"

namespace netext::service {

// The address map kept in parts by address, each part a HostMap of its own under a lock of its
// own: every DNS listener thread teaches the map for every answer, and with one lock they would
// queue on it. An address always falls in the same part, so a lookup finds what was learned;
// each part holds an equal share of the capacity and evicts its own oldest first, so the map as
// a whole forgets roughly (not strictly) in the order it learned.
class HostMapParts {
 public:
  static constexpr std::size_t kParts = 16;

  // Room for `capacity` addresses over all parts (at least one per part).
  explicit HostMapParts(std::size_t capacity);

  // Runs `work` with the part that holds `address` (a HostMap::key), under that part's lock.
  void with(std::string_view address, const std::function<void(rules::HostMap&)>& work);

 private:
  struct Part {
    explicit Part(std::size_t capacity) : map(capacity) {}
    std::mutex lock;
    rules::HostMap map;
  };

  std::array<std::unique_ptr<Part>, kParts> parts_;
};

}  // namespace netext::service
