#include "agent/ui/workspace.hpp"

#include <cctype>

namespace ui {

bool hasScheme(const std::string& url) {
  const auto colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
  for (std::size_t i = 1; i < colon; ++i) {
    const auto c = static_cast<unsigned char>(url[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

// The desktop has no in-application presentation to prefer: every address goes to the
// application the desktop chose for it.
bool XdgWorkspace::open(const std::string& url, OpenURLOptions) {
  if (!hasScheme(url)) return false;
  const auto result =
      tools_.run({opener_, {url}}, {.timeoutSeconds = kTimeoutSeconds, .captureOutput = false});
  return !result.timedOut && result.status == 0;
}

}  // namespace ui
