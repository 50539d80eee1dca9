/*
 * Gives each path status a fixed name as a view of a string literal, which stays valid for the
 * whole run.
 */
#include "platform/net/network_path.hpp"

namespace platform::net {

std::string_view statusName(NetworkPath::Status status) noexcept {
  switch (status) {
    case NetworkPath::Status::satisfied:
      return "satisfied";
    case NetworkPath::Status::unsatisfied:
      return "unsatisfied";
    case NetworkPath::Status::requiresConnection:
      return "requiresConnection";
  }
  // Reached only by a value outside the enumerators.
  return "unsatisfied";
}

}  // namespace platform::net
