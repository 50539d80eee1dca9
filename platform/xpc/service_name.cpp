#include "platform/xpc/service_name.hpp"

namespace platform::xpc {

bool isValidServiceName(std::string_view name) {
  if (name.empty() || name.size() > kMaxServiceNameLength) return false;
  if (name == "." || name == "..") return false;
  for (const char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '.' || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace platform::xpc
