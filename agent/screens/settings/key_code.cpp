/*
 * Puts a code's text into shared secret memory, and splits text into UTF-8 characters.
 */
#include "agent/screens/settings/key_code.hpp"

#include <vector>

namespace MarvaneSettings {

std::vector<std::string> keyCharacters(std::string_view text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = 1;
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length: 0xC3 starts 2 bytes, 0xE2 starts 3, and an ASCII digit
    // stands alone.
    if (lead >= 0xF0)
      n = 4;
    else if (lead >= 0xE0)
      n = 3;
    else if (lead >= 0xC0)
      n = 2;
    // A sequence cut off by the end of the text yields just the bytes that are left.
    n = std::min(n, text.size() - i);
    out.emplace_back(text.substr(i, n));
    i += n;
  }
  return out;
}

MVKeyCode makeKeyCode(std::string_view code) {
  return std::make_shared<const platform::crypto::SecretBytes>(
      platform::crypto::SecretBytes::fromText(code));
}

}  // namespace MarvaneSettings
