#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace netext::verdict {

// The signing identifiers of known VPN and proxy apps, matched in any letter case. An entry
// ending in "." names a family (every identifier that starts with it); any other entry names
// one identifier and its dotted descendants.
struct VPNIdentity {
  static constexpr std::array<std::string_view, 26> known{
      "com.west2online.",
      "io.github.clash-verge-rev.",
      "com.qiuyuzhou.shadowsocksx-ng",
      "net.yanue.v2rayu",
      "ca.psiphon.",
      "org.getlantern.",
      "org.outline.",
      "app.hiddify.",
      "io.nekohasekai.",
      "net.tunnelblick.",
      "org.openvpn.",
      "net.mullvad.",
      "mullvad-daemon",
      "com.privateinternetaccess.",
      "pia-daemon",
      "com.wireguard.",
      "com.nordvpn.",
      "com.expressvpn.",
      "ch.protonvpn.",
      "com.surfshark.",
      "com.windscribe.",
      "com.tunnelbear.",
      "com.cloudflare.1dot1dot1dot1.",
      "com.ipvanish.",
      "com.goldenfrog.",
      "com.astrill.",
  };

  static bool isKnown(std::optional<std::string_view> signingID);
};

}  // namespace netext::verdict
