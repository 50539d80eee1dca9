#pragma once

#include <cstddef>
#include <string_view>

namespace platform::xpc {

// Longest service name taken. The name becomes the socket's file name, and
// the socket address must fit 108 bytes with the folder's descriptor path
// ("/proc/self/fd/N/") before it.
inline constexpr std::size_t kMaxServiceNameLength = 82;

// A service name is 1 to kMaxServiceNameLength ASCII letters, digits, dots
// and dashes, and not "." or ".." (it becomes a file name in the services
// folder, so it can never name another folder).
bool isValidServiceName(std::string_view name);

}  // namespace platform::xpc
