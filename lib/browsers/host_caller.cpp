#include "lib/browsers/host_caller.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

#include "platform/text/unicode.hpp"

namespace MacBrowsers {

namespace {

constexpr std::string_view kChromeOrigin = "chrome-extension://";
constexpr std::size_t kChromeIDLength = 32;
constexpr std::size_t kLongestAddonID = 80;

// The first code point of a character decides whether it is a letter or a
// number, as its combining marks follow it.
bool isLetterOrNumber(std::string_view character) {
  UChar32 codePoint = 0;
  std::int32_t offset = 0;
  U8_NEXT(reinterpret_cast<const std::uint8_t*>(character.data()), offset,
          static_cast<std::int32_t>(character.size()), codePoint);
  if (codePoint < 0) return false;
  const auto mask = U_GET_GC_MASK(codePoint);
  return (mask & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
}

bool isAddonCharacter(const std::string& character) {
  if (character.size() == 1 && std::string_view("@.-_{}").find(character[0]) != std::string::npos) {
    return true;
  }
  return isLetterOrNumber(character);
}

}  // namespace

bool HostCaller::isMarvane(const MarvaneExtension& extension) const {
  return extensionID && extension.knownIDs().contains(*extensionID);
}

HostCaller HostCaller::identify(const std::vector<std::string>& arguments,
                                const std::optional<std::string>& parentBundleID) {
  HostCaller caller;
  const auto origin = std::find_if(arguments.begin(), arguments.end(), [](const std::string& a) {
    return a.starts_with(kChromeOrigin);
  });
  if (origin != arguments.end()) {
    caller.extensionID = chromeExtensionID(*origin);
  } else if (arguments.size() >= 2 && arguments[0].ends_with(".json") &&
             isFirefoxAddonID(arguments[1])) {
    caller.browser = LockedBrowser::firefox;
    caller.extensionID = arguments[1];
  }
  if (parentBundleID) {
    if (const auto parent = browserForBundleID(*parentBundleID)) caller.browser = parent;
  }
  return caller;
}

std::optional<std::string> HostCaller::outermostApp(std::string_view path) {
  std::size_t start = 0;
  while (true) {
    const auto slash = path.find('/', start);
    const auto end = slash == std::string_view::npos ? path.size() : slash;
    if (path.substr(start, end - start).ends_with(".app")) return std::string(path.substr(0, end));
    if (slash == std::string_view::npos) return std::nullopt;
    start = slash + 1;
  }
}

std::optional<std::string> HostCaller::chromeExtensionID(std::string_view origin) {
  if (!origin.starts_with(kChromeOrigin)) return std::nullopt;
  origin.remove_prefix(kChromeOrigin.size());
  const std::string_view id = origin.substr(0, origin.find('/'));
  if (id.size() != kChromeIDLength) return std::nullopt;
  if (!std::all_of(id.begin(), id.end(), [](char c) { return c >= 'a' && c <= 'p'; })) {
    return std::nullopt;
  }
  return std::string(id);
}

bool HostCaller::isFirefoxAddonID(std::string_view text) {
  const auto characters = platform::text::characters(text);
  if (characters.empty() || characters.size() > kLongestAddonID) return false;
  if (!std::all_of(characters.begin(), characters.end(), isAddonCharacter)) return false;
  const bool braced = characters.front() == "{" && characters.back() == "}";
  return text.find('@') != std::string_view::npos || braced;
}

}  // namespace MacBrowsers
