/*
 * Describes a destination inside the protect place as a plain value: a kind, plus a pick or a
 * workaround for the two kinds that carry one. The factories build such values, the word tables
 * give each enumerator its JSON name, and the to_json and from_json pairs use those tables in both
 * directions. The words are therefore part of the stored form: renaming one makes JSON written
 * earlier unreadable. The window sizes at the end stand apart from the pages.
 */
#pragma once

// The protect place's own pages, what the apps page may open on and the two kinds of
// workaround, with their single-key JSON form; and the main window's size constants.
//
//   MacProtectPage::apps()                                  // {"apps":{}}
//   MacProtectPage::apps(MacAppsPick::site("reddit.com"))   // {"apps":{"_0":{"site":{"_0":…}}}}
//   MacProtectPage::workaround(MacWorkaround::vpnApps)      // {"workaround":{"_0":"vpnApps"}}

#include <optional>
#include <string>

#include "platform/core/raw_values.hpp"
#include "platform/json/json_fwd.hpp"

namespace MarvaneCore {

enum class MacWorkaround { otherBrowsers, vpnApps };
inline constexpr platform::RawValueTable<MacWorkaround, 2> kWorkaroundWords{{
    {MacWorkaround::otherBrowsers, "otherBrowsers"},
    {MacWorkaround::vpnApps, "vpnApps"},
}};
// The argument only selects the overload by its type; its value is not used.
constexpr const auto& rawValueTable(MacWorkaround) { return kWorkaroundWords; }

// An app or a site, named by its text.
struct MacAppsPick {
  enum class Kind { app, site };
  Kind kind = Kind::app;
  std::string text;

  static MacAppsPick app(std::string text) { return {Kind::app, std::move(text)}; }
  static MacAppsPick site(std::string text) { return {Kind::site, std::move(text)}; }
  bool operator==(const MacAppsPick&) const = default;
};
// The nested kinds have no rawValueTable overload, so the JSON code passes this table by name to
// rawValueIn and singleKey.
inline constexpr platform::RawValueTable<MacAppsPick::Kind, 2> kPickWords{{
    {MacAppsPick::Kind::app, "app"},
    {MacAppsPick::Kind::site, "site"},
}};

// Build values with the factories: they leave the fields a kind does not use at their defaults.
// Equality compares those fields too, although the JSON leaves them out.
struct MacProtectPage {
  enum class Kind {
    adultBlocker,
    safeDNS,
    uninstallLock,
    emberKey,
    apps,
    sleepMode,
    blockNewApps,
    sitesKeywords,
    autoPanic,
    aiShield,
    workaround,
    remove,
    reels,
    youtubeChannels,
  };
  Kind kind = Kind::adultBlocker;
  std::optional<MacAppsPick> pick = std::nullopt;               // apps only
  MacWorkaround workaroundKind = MacWorkaround::otherBrowsers;  // workaround only

  // For the kinds without a value; for apps it means no pick, and for workaround it means
  // otherBrowsers.
  static MacProtectPage of(Kind kind) { return {kind}; }
  static MacProtectPage apps(std::optional<MacAppsPick> pick = std::nullopt) {
    return {Kind::apps, std::move(pick)};
  }
  static MacProtectPage workaround(MacWorkaround kind) {
    return {Kind::workaround, std::nullopt, kind};
  }
  bool operator==(const MacProtectPage&) const = default;
};
// The count is part of the table's type, so a new kind needs both a row here and a higher count.
inline constexpr platform::RawValueTable<MacProtectPage::Kind, 14> kProtectPageWords{{
    {MacProtectPage::Kind::adultBlocker, "adultBlocker"},
    {MacProtectPage::Kind::safeDNS, "safeDNS"},
    {MacProtectPage::Kind::uninstallLock, "uninstallLock"},
    {MacProtectPage::Kind::emberKey, "emberKey"},
    {MacProtectPage::Kind::apps, "apps"},
    {MacProtectPage::Kind::sleepMode, "sleepMode"},
    {MacProtectPage::Kind::blockNewApps, "blockNewApps"},
    {MacProtectPage::Kind::sitesKeywords, "sitesKeywords"},
    {MacProtectPage::Kind::autoPanic, "autoPanic"},
    {MacProtectPage::Kind::aiShield, "aiShield"},
    {MacProtectPage::Kind::workaround, "workaround"},
    {MacProtectPage::Kind::remove, "remove"},
    {MacProtectPage::Kind::reels, "reels"},
    {MacProtectPage::Kind::youtubeChannels, "youtubeChannels"},
}};

void to_json(platform::json::Json& out, const MacAppsPick& pick);
void from_json(const platform::json::Json& in, MacAppsPick& pick);
void to_json(platform::json::Json& out, const MacProtectPage& page);
void from_json(const platform::json::Json& in, MacProtectPage& page);

// The main window's sizes, in points.
namespace MacWindowMetrics {
inline constexpr double minimumWidth = 760;
inline constexpr double minimumHeight = 520;
inline constexpr double defaultWidth = 1100;
inline constexpr double defaultHeight = 720;
// With the window at its minimum width and the sidebar at its maximum, 760 - 280 = 480 points
// remain.
inline constexpr double sidebarMinimum = 180;
inline constexpr double sidebarIdeal = 220;
inline constexpr double sidebarMaximum = 280;
}  // namespace MacWindowMetrics

}  // namespace MarvaneCore
