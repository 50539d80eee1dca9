/*
 * Reduces an app's property lists to two yes-or-no traits, and finds the bundle a path belongs to.
 * The scheme list that urlSchemes extracts from an Info.plist has the form read takes beside the
 * entitlements. Both rely on textArrayAt, which treats a missing key, a wrong type and a mixed
 * array alike, so malformed input yields a false trait or fewer schemes, not an error.
 */
#include "netext/verdict/app_traits.hpp"

#include <algorithm>

namespace netext::verdict {
namespace {

using platform::plist::Array;
using platform::plist::Dictionary;
using platform::plist::Value;

constexpr std::string_view kVPNAPI = "com.apple.developer.networking.vpn.api";
constexpr std::string_view kNetworkExtension = "com.apple.developer.networking.networkextension";

const Value* valueAt(const Dictionary& dictionary, std::string_view key) {
  const auto found = dictionary.find(key);
  return found == dictionary.end() ? nullptr : &found->second;
}

// The array under the key when every element is text; none otherwise.
std::optional<std::vector<std::string_view>> textArrayAt(const Dictionary& dictionary,
                                                         std::string_view key) {
  const Value* value = valueAt(dictionary, key);
  const Array* array = value ? value->array() : nullptr;
  if (!array) return std::nullopt;
  std::vector<std::string_view> texts;
  texts.reserve(array->size());
  for (const auto& element : *array) {
    const std::string* text = element.string();
    if (!text) return std::nullopt;
    // The views point into the dictionary's own strings, so the result is usable only while that
    // dictionary lives unchanged.
    texts.push_back(*text);
  }
  return texts;
}

bool isWebScheme(std::string_view scheme) {
  std::string lowered(scheme);
  for (char& c : lowered) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return lowered == "http" || lowered == "https";
}

}  // namespace

AppTraits AppTraits::read(const std::optional<Dictionary>& entitlements,
                          const std::vector<std::string>& urlSchemes) {
  AppTraits traits;
  traits.opensWebLinks = std::any_of(urlSchemes.begin(), urlSchemes.end(), isWebScheme);
  // Without entitlements the link trait found above still stands; only carriesVPN keeps its
  // default of false.
  if (!entitlements) return traits;
  const auto vpn = textArrayAt(*entitlements, kVPNAPI);
  const auto kinds = textArrayAt(*entitlements, kNetworkExtension);
  const auto isVPNKind = [](std::string_view kind) {
    return std::find(vpnExtensionKinds.begin(), vpnExtensionKinds.end(), kind) !=
           vpnExtensionKinds.end();
  };
  // A non-empty text array under the first key is enough, whatever it lists, while the second must
  // name one of vpnExtensionKinds exactly.
  traits.carriesVPN =
      (vpn && !vpn->empty()) || (kinds && std::any_of(kinds->begin(), kinds->end(), isVPNKind));
  return traits;
}

std::vector<std::string> AppTraits::urlSchemes(const std::optional<Dictionary>& infoPlist) {
  std::vector<std::string> schemes;
  if (!infoPlist) return schemes;
  const Value* types = valueAt(*infoPlist, "CFBundleURLTypes");
  const Array* array = types ? types->array() : nullptr;
  if (!array) return schemes;
  // One element that is not a dictionary voids the whole list, whereas a dictionary without a
  // usable scheme array is merely passed over below.
  const bool allMaps = std::all_of(array->begin(), array->end(), [](const Value& element) {
    return element.dictionary() != nullptr;
  });
  if (!allMaps) return schemes;
  for (const auto& type : *array) {
    if (const auto listed = textArrayAt(*type.dictionary(), "CFBundleURLSchemes")) {
      schemes.insert(schemes.end(), listed->begin(), listed->end());
    }
  }
  return schemes;
}

std::optional<std::string> AppTraits::outermostApp(std::string_view path) {
  constexpr std::string_view bundleEnd = ".app/";
  const std::size_t found = path.find(bundleEnd);
  // For "/Applications/A.app/Contents/B.app/x" the first match is the one after A, and taking one
  // character less drops the slash, leaving "/Applications/A.app".
  if (found != std::string_view::npos)
    return std::string(path.substr(0, found + bundleEnd.size() - 1));
  if (path.ends_with(".app")) return std::string(path);
  return std::nullopt;
}

}  // namespace netext::verdict
