#include "netext/core/browser_identity.hpp"

#include <algorithm>
#include <string>

#include "platform/text/unicode.hpp"

namespace MacFilterCore {
namespace {

char lowerASCII(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// matchesEntry for an identifier already lower-cased and an ASCII entry of any case.
bool matchesLoweredEntry(std::string_view identifier, std::string_view entry) noexcept {
  if (identifier.size() < entry.size()) return false;
  if (!std::equal(entry.begin(), entry.end(), identifier.begin(),
                  [](char e, char i) { return lowerASCII(e) == i; })) {
    return false;
  }
  return entry.back() == '.' || identifier.size() == entry.size() ||
         identifier[entry.size()] == '.';
}

}  // namespace

bool BrowserIdentity::isASCII(std::string_view text) noexcept {
  return std::none_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
}

std::string BrowserIdentity::lowered(std::string_view identifier) {
  if (!isASCII(identifier)) return platform::text::lowercased(identifier);
  std::string out(identifier);
  for (char& c : out) c = lowerASCII(c);
  return out;
}

bool BrowserIdentity::matchesEntry(std::string_view identifier, std::string_view entry) noexcept {
  if (!entry.empty() && entry.back() == '.') return identifier.starts_with(entry);
  if (!identifier.starts_with(entry)) return false;
  return identifier.size() == entry.size() || identifier[entry.size()] == '.';
}

bool BrowserIdentity::isOther(std::optional<std::string_view> signingID) {
  if (!signingID) return false;
  return withLowered(*signingID, [](std::string_view identifier) {
    return std::any_of(others.begin(), others.end(), [&](std::string_view entry) {
      return matchesLoweredEntry(identifier, entry);
    });
  });
}

bool BrowserIdentity::isSupported(std::optional<std::string_view> signingID) {
  if (!signingID || isOther(signingID)) return false;
  return std::any_of(supported.begin(), supported.end(),
                     [&](std::string_view entry) { return matchesEntry(*signingID, entry); });
}

bool BrowserIdentity::isBrowser(std::optional<std::string_view> signingID) {
  return isSupported(signingID) || isOther(signingID);
}

}  // namespace MacFilterCore
