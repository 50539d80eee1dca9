#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::net {

// The machine's network path as a path monitor reports it: the interfaces that can carry
// traffic, in order, and whether the path can be used.
struct NetworkPath {
  enum class Status : std::uint8_t {
    satisfied,           // some interface can carry traffic
    unsatisfied,         // none can
    requiresConnection,  // one could, once a connection is set up
  };

  std::vector<std::string> interfaces;
  Status status = Status::unsatisfied;

  friend bool operator==(const NetworkPath&, const NetworkPath&) = default;
};

// "satisfied", "unsatisfied", "requiresConnection".
std::string_view statusName(NetworkPath::Status status) noexcept;

}  // namespace platform::net
