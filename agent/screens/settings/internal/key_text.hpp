#pragma once

// A passcode's characters as the key views show and speak them.

#include <string>
#include <string_view>
#include <vector>

#include "agent/screens/settings/key_code.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneSettings::internal {

inline std::vector<std::string> characters(const MVKeyCode& code) {
  if (!code) return {};
  return keyCharacters(code->textView());
}

inline std::string joined(const std::vector<std::string>& parts, std::string_view between) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += between;
    out += parts[i];
  }
  return out;
}

}  // namespace MarvaneSettings::internal
