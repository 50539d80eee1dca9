#pragma once

// ASCII letter case and white space, for protocol text whose case rules are ASCII only.

#include <string>
#include <string_view>

namespace MarvaneBlockPage::internal {

inline std::string asciiLowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace MarvaneBlockPage::internal
