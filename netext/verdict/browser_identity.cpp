#include "netext/verdict/browser_identity.hpp"

#include <algorithm>
#include <string>

#include "netext/verdict/identifier_set.hpp"
#include "platform/text/unicode.hpp"

namespace netext::verdict {
namespace {

char lowerASCII(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Every flow asks about its app, so the lists are looked up by hash rather than scanned; the
// sets are made on first use and never change.
const IdentifierSet& otherBrowsers() {
  static const IdentifierSet set(BrowserIdentity::others, IdentifierSet::LetterCase::any);
  return set;
}

const IdentifierSet& supportedBrowsers() {
  static const IdentifierSet set(BrowserIdentity::supported, IdentifierSet::LetterCase::exact);
  return set;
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
  return signingID && otherBrowsers().matches(*signingID);
}

bool BrowserIdentity::isSupported(std::optional<std::string_view> signingID) {
  if (!signingID || isOther(signingID)) return false;
  return isSupportedEntry(*signingID);
}

bool BrowserIdentity::isBrowser(std::optional<std::string_view> signingID) {
  // Supported or other, with the other browsers' list read once.
  if (!signingID) return false;
  return isOther(signingID) || isSupportedEntry(*signingID);
}

bool BrowserIdentity::isSupportedEntry(std::string_view signingID) {
  return supportedBrowsers().matches(signingID);
}

}  // namespace netext::verdict
