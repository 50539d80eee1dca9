#include "guardian/key/account_facts.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "guardian/key/text_lines.hpp"

namespace MacKey {

using TextLines::contains;
using TextLines::lowered;

std::optional<KeySplit> AccountFacts::split(std::string_view keyAccount) const {
  if (!admins || !accounts) return std::nullopt;
  return KeySplitReading::read(*admins, *accounts, me, keyAccount);
}

namespace AccountFactsParsing {
namespace {

constexpr std::string_view kAuthority = "AuthenticationAuthority:";

// The whole text read as a C floating-point number; nothing for an empty
// text, leading white space, characters left over, or a value that is not
// finite.
std::optional<double> wholeNumber(const std::string& text) {
  if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<bool> hasSecureTokenFromAuthenticationAuthority(std::string_view text) {
  if (!contains(text, kAuthority)) return std::nullopt;
  return contains(text, ";SecureToken;");
}

bool canSignInFromAuthenticationAuthority(std::string_view text) {
  if (!contains(text, kAuthority)) return false;
  if (contains(text, ";DisabledUser;")) return false;
  if (contains(text, ";ShadowHash;")) return true;
  return contains(text, ";LocalCachedUser;");
}

std::optional<bool> hasSecureTokenFromSysadminctl(std::string_view text) {
  const auto lower = lowered(text);
  if (contains(lower, "secure token is enabled")) return true;
  if (contains(lower, "secure token is disabled")) return false;
  return std::nullopt;
}

std::optional<bool> fileVaultOnFromFdesetup(std::string_view text) {
  const auto lower = lowered(text);
  if (contains(lower, "filevault is on") || contains(lower, "encryption in progress")) return true;
  if (contains(lower, "filevault is off")) return false;
  return std::nullopt;
}

std::optional<platform::Date> passwordLastSetFromAccountPolicyData(std::string_view text) {
  constexpr std::string_view key = "<key>passwordLastSetTime</key>";
  const auto at = text.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  // The key's own value is the element that follows it, past white space
  // only; a tag further on belongs to another key.
  auto tail = text.substr(at + key.size());
  tail.remove_prefix(std::min(tail.size(), tail.find_first_not_of(" \t\r\n")));
  for (auto [open, close] :
       {std::pair{std::string_view("<real>"), std::string_view("</real>")},
        std::pair{std::string_view("<integer>"), std::string_view("</integer>")}}) {
    if (!tail.starts_with(open)) continue;
    const auto end = tail.find(close);
    if (end == std::string_view::npos) return std::nullopt;
    const auto value = TextLines::trimBlanks(tail.substr(open.size(), end - open.size()));
    const auto seconds = wholeNumber(std::string(value));
    if (!seconds) return std::nullopt;
    return platform::Date(*seconds);
  }
  return std::nullopt;
}

std::optional<bool> hasHintFromDSCL(std::string_view text) {
  constexpr std::string_view marker = "AuthenticationHint:";
  if (contains(text, "No such key")) return false;
  const auto at = text.find(marker);
  if (at == std::string_view::npos) return std::nullopt;
  return !TextLines::trimSpace(text.substr(at + marker.size())).empty();
}

std::optional<bool> rootEnabledFromAuthenticationAuthority(std::string_view text) {
  if (contains(text, "No such key")) return false;
  if (!contains(text, kAuthority)) return std::nullopt;
  return contains(text, ";ShadowHash;");
}

}  // namespace AccountFactsParsing
}  // namespace MacKey
