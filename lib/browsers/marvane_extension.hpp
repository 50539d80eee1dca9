#pragma once

// The identities of the product's own browser extension. The store and
// development identifiers are deployment settings: the defaults are the
// shipped values, and a program or test may hand in others.
//
//   MarvaneExtension ids;                                  // shipped values
//   ids.chromiumIDs(MarvaneExtension::Development::excluded);   // Chrome, then Edge
//   ids.knownIDs().contains(callerID);

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace MacBrowsers {

struct MarvaneExtension {
  // The native-messaging host's name; its manifest file is this name + ".json".
  static constexpr std::string_view nativeHostName = "in.corvella.marvane";
  // The first extension version that can talk to the host.
  static constexpr std::string_view firstConnectingVersion = "1.2.0";

  enum class Development : bool { excluded, included };

  // Chromium extension ids: 32 letters from "a" to "p".
  std::string chromeID = "gbkmhcaopinlfedjpmckoamgbdlhnfje";
  std::optional<std::string> edgeID = "lpehkdnaobjgfmccpihkbgeanmdjolfc";
  std::string developmentID = "ijfaohpkclmegnbddoakfhpjmignbelc";
  // The Firefox add-on id, in the e-mail-like form Firefox uses.
  std::string firefoxID = "extension@marvane.corvella.in";

  // The Chromium ids that may start the host: Chrome's, then Edge's when one
  // is configured, then the development id when asked for.
  std::vector<std::string> chromiumIDs(Development development) const;
  // Every id of the extension: the Chromium ids with development, and Firefox's.
  std::set<std::string> knownIDs() const;

  bool operator==(const MarvaneExtension&) const = default;
};

}  // namespace MacBrowsers
