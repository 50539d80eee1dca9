/*
 * Turns a suggested name, which may be a whole path, into a single file name.
 */
#include "platform/save_panel/save_panel.hpp"

namespace platform::save_panel {

std::string suggestedFileName(std::string_view name, std::string_view fallback) {
  const auto slash = name.find_last_of('/');
  const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
  std::string kept;
  for (const char c : last) {
    // As a signed char, a UTF-8 byte such as 0xE2 would be negative and dropped.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      kept.push_back(c);
    }
  }
  // Checked after the filter: ".\n." has become ".." by now.
  if (kept.empty() || kept == "." || kept == "..") {
    return std::string(fallback);
  }
  return kept;
}

}  // namespace platform::save_panel
