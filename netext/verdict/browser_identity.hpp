#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace netext::verdict {

// Which apps are web browsers, told by their code-signing identifier: the supported browsers,
// with which the system's browser extension works, and the other browsers. An entry ending in
// "." stands for every identifier that begins with it; any other entry for the identifier
// itself and its dotted descendants.
struct BrowserIdentity {
  // Matched with letter case as it is.
  static constexpr std::array<std::string_view, 6> supported{
      "com.apple.Safari",      "com.apple.WebKit",  "com.google.Chrome",
      "com.microsoft.edgemac", "com.brave.Browser", "org.mozilla.firefox",
  };

  // Matched in any letter case. Beta, developer and nightly builds of the supported browsers
  // are other browsers.
  static constexpr std::array<std::string_view, 32> others{
      "com.google.Chrome.beta",
      "com.google.Chrome.dev",
      "com.google.Chrome.canary",
      "org.chromium.Chromium",
      "org.mozilla.nightly",
      "org.mozilla.firefoxdeveloperedition",
      "com.operasoftware.",
      "com.vivaldi.Vivaldi",
      "company.thebrowser.",
      "com.kagi.kagimacOS",
      "com.duckduckgo.macos.browser",
      "ru.yandex.desktop.yandex-browser",
      "com.hiddenreflex.Epic",
      "com.alohabrowser.",
      "net.waterfox.",
      "io.gitlab.librewolf-community",
      "app.zen-browser.",
      "one.ablaze.floorp",
      "com.sigmaos.sigmaos",
      "com.electron.min",
      "com.brave.Browser.beta",
      "com.brave.Browser.nightly",
      "com.brave.Browser.dev",
      "com.microsoft.edgemac.Beta",
      "com.microsoft.edgemac.Dev",
      "com.microsoft.edgemac.Canary",
      "ai.perplexity.comet",
      "com.openai.atlas",
      "net.mullvad.mullvadbrowser",
      "org.chromium.Thorium",
      "net.imput.helium",
      "com.apple.SafariTechnologyPreview",
  };

  // A browser outside the supported set (case-insensitive).
  static bool isOther(std::optional<std::string_view> signingID);
  // A supported browser (case-sensitive), and not another one.
  static bool isSupported(std::optional<std::string_view> signingID);
  // Either.
  static bool isBrowser(std::optional<std::string_view> signingID);
  // Whether the identifier matches an entry of `supported` (case-sensitive), whether or not it
  // is also another browser.
  static bool isSupportedEntry(std::string_view signingID);

  // Whether an identifier matches a list entry: a family entry (ending in ".") by prefix, any
  // other entry exactly or as the parent of dotted descendants. Letter case counts.
  static bool matchesEntry(std::string_view identifier, std::string_view entry) noexcept;

  // An identifier in lower case, as the case-insensitive lists compare it (full Unicode case
  // mapping; ASCII identifiers take a short path).
  static std::string lowered(std::string_view identifier);

  // Calls `use` with the identifier in lower case, as `lowered` makes it, and returns what it
  // returns. An ASCII identifier (all there are in practice) is lowered into a buffer on the
  // stack: judging a flow allocates nothing for it.
  template <class Use>
  static auto withLowered(std::string_view identifier, Use&& use) {
    constexpr std::size_t kShort = 256;
    if (identifier.size() <= kShort && isASCII(identifier)) {
      std::array<char, kShort> buffer;
      for (std::size_t i = 0; i < identifier.size(); ++i) buffer[i] = asciiLower(identifier[i]);
      return use(std::string_view(buffer.data(), identifier.size()));
    }
    const std::string text = lowered(identifier);
    return use(std::string_view(text));
  }

 private:
  static bool isASCII(std::string_view text) noexcept;
  static constexpr char asciiLower(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
};

}  // namespace netext::verdict
