/*
 * Sorts the application in front into one of two kinds, so that the shield's cadence can depend on
 * what a person is looking at. The decision is a plain lookup: kind() takes the identifier, if
 * there is one, and asks whether the fixed set behind watch() holds it. Nothing changes after the
 * set is built, so the answer depends on the identifier alone.
 */
#include "agent/services/shield/front_apps.hpp"

namespace MacAIShield {

// The set is built on the first call and lives until the program ends, so the returned reference
// stays good and later calls cost no rebuilding.
const std::set<std::string>& FrontApps::watch() {
  static const std::set<std::string> apps = {
      // Browsers.
      "com.apple.Safari",
      "com.apple.SafariTechnologyPreview",
      "com.google.Chrome",
      "com.google.Chrome.canary",
      "com.google.Chrome.beta",
      "com.google.Chrome.dev",
      "org.mozilla.firefox",
      "org.mozilla.firefoxdeveloperedition",
      "org.mozilla.nightly",
      "com.microsoft.edgemac",
      "com.microsoft.edgemac.Beta",
      "com.microsoft.edgemac.Dev",
      "com.brave.Browser",
      "com.brave.Browser.beta",
      "com.operasoftware.Opera",
      "com.operasoftware.OperaGX",
      "company.thebrowser.Browser",
      "company.thebrowser.dia",
      "com.vivaldi.Vivaldi",
      "org.chromium.Chromium",
      "com.kagi.kagimacOS",
      "com.duckduckgo.macos.browser",
      "app.zen-browser.zen",
      "org.torproject.torbrowser",
      "net.waterfox.waterfox",
      "org.mozilla.librewolf",
      "com.naver.Whale",
      "ru.yandex.desktop.yandex-browser",
      // Picture and video viewers, players and editors.
      "com.apple.Photos",
      "com.apple.Preview",
      "com.apple.QuickTimePlayerX",
      "com.apple.TV",
      "com.apple.finder",
      "com.apple.quicklook.QuickLookUIService",
      "org.videolan.vlc",
      "com.colliderli.iina",
      "com.firecore.infuse",
      "io.mpv",
      "com.apple.FinalCut",
      "com.apple.iMovieApp",
      "com.adobe.Photoshop",
      "com.pixelmatorteam.pixelmator.x",
      // Messaging and social applications.
      "ru.keepcoder.Telegram",
      "org.telegram.desktop",
      "net.whatsapp.WhatsApp",
      "com.hnc.Discord",
      "com.apple.MobileSMS",
      "org.whispersystems.signal-desktop",
      "com.burbn.instagram",
      "com.atebits.Tweetie2",
      "com.tinyspeck.slackmacgap",
      "com.facebook.archon",
      "com.snapchat.snapchat",
      "com.reddit.Reddit",
  };
  return apps;
}

// The test for a value comes first, so a missing identifier gives other and is not dereferenced.
// The match is exact, letter case included: "com.apple.Safari" gives watch, "com.apple.safari"
// gives other.
ShieldCadence::FrontKind FrontApps::kind(const std::optional<std::string>& identifier) {
  return identifier && watch().contains(*identifier) ? ShieldCadence::FrontKind::watch
                                                     : ShieldCadence::FrontKind::other;
}

}  // namespace MacAIShield
