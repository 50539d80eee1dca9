#pragma once

#include <cstddef>
#include <string>

namespace platform::settings {

// The backend web service: where it lives and what its calls may carry. The defaults are the
// values the product ships with; the program and tests may replace any of them.
struct BackendSettings {
  // The base address every backend path is put under ("api/time", "api/device/heartbeat").
  // Only an "https" address is ever called; it ends with a slash.
  std::string baseURL = "https://api.marvane.corvella.in/";

  // The text heartbeat tokens begin with, and the longest token taken. A token is a plain
  // printable text: no white space, no control characters.
  std::string heartbeatTokenPrefix = "hbt_";
  std::size_t maxHeartbeatTokenLength = 512;

  // The address of a path under the base address, with exactly one slash between them.
  std::string url(const std::string& path) const {
    std::string base = baseURL;
    if (base.empty() || base.back() != '/') base += '/';
    std::size_t start = 0;
    while (start < path.size() && path[start] == '/') ++start;
    return base + path.substr(start);
  }
};

}  // namespace platform::settings
