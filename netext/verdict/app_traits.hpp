#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/plist/property_list.hpp"

namespace netext::verdict {

// Two facts an app's bundle declares, read once when its signing identity is resolved.
struct AppTraits {
  // The app declares the URL scheme http or https, so web links may open in it.
  bool opensWebLinks = false;
  // The app is entitled to provide a VPN or an app proxy.
  bool carriesVPN = false;

  // The network-extension kinds that make an app a VPN or proxy.
  static constexpr std::array<std::string_view, 4> vpnExtensionKinds{
      "packet-tunnel-provider", "packet-tunnel-provider-systemextension", "app-proxy-provider",
      "app-proxy-provider-systemextension"};

  // The traits from the app's entitlements (none when it has none) and its URL schemes. Values
  // of an unexpected type count as absent.
  static AppTraits read(const std::optional<platform::plist::Dictionary>& entitlements,
                        const std::vector<std::string>& urlSchemes);

  // The URL schemes an Info.plist declares under CFBundleURLTypes, in order.
  static std::vector<std::string> urlSchemes(
      const std::optional<platform::plist::Dictionary>& infoPlist);

  // The outermost app bundle that contains the path: up to the first ".app/" (so the executable
  // of an app nested in another belongs to the outer one), the path itself when it ends in
  // ".app", else none.
  static std::optional<std::string> outermostApp(std::string_view path);

  friend bool operator==(const AppTraits&, const AppTraits&) = default;
};

}  // namespace netext::verdict
