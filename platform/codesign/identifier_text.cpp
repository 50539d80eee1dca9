/*
 * Tests a string byte by byte against fixed ASCII ranges, independent of locale: "AB.c-1" passes,
 * while "a_b" fails at the underscore.
 */
#include "platform/codesign/identifier_text.hpp"

namespace platform::codesign {

bool isIdentifierText(std::string_view text) noexcept {
  if (text.empty()) return false;
  for (const char c : text) {
    const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                         (c >= '0' && c <= '9') || c == '-' || c == '.';
    if (!allowed) return false;
  }
  return true;
}

}  // namespace platform::codesign
