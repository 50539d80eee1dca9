#pragma once

// The covers' seams made from the agent's real parts: the block window over a resting app or a
// shut browser door, and the settings cover over a guarded page. Each takes the parts by
// reference and names every seam of the cover, so a cover cannot be made with a part left out.
//
//   BlockWindowController block(blockWindowSeams({.host = host, .apps = apps, .words = words,
//                                                 .policy = ..., .locate = ..., ...}));

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "agent/core/app_language.hpp"
#include "agent/services/rest/block_window.hpp"
#include "agent/services/rest/settings_cover.hpp"
#include "agent/services/shield/shield_covers.hpp"
#include "agent/ui/window_host.hpp"
#include "lib/policy/policy_document.hpp"
#include "platform/desktop/app_identity_entries.hpp"
#include "platform/desktop/apps.hpp"
#include "platform/log/logger.hpp"
#include "platform/text/formatters.hpp"

namespace MarvaneShell {

// The in-app language and the one cache of the locale's formatters, as the root holds them for
// every window it makes.
struct CoverWords {
  const MarvaneCore::AppLanguage& language;
  const platform::text::Formatters& formatters;
  // The time zone a time of day is written in, read at each use.
  std::function<std::string()> timeZone;

  // A moment as the language's locale writes a short time of day.
  std::string shortTime(platform::Date date) const;
  // Names joined as the language's locale joins a list.
  std::string list(const std::vector<std::string>& names) const;
};

struct BlockWindowParts {
  ui::WindowHost& host;
  platform::desktop::RunningApps& apps;
  CoverWords words;
  // The policy the rest follows now: Sleep mode's allowed apps come from it.
  std::function<MacPolicy::PolicyDocument()> policy;
  // An installed app by its identifier, as the file manager names it.
  std::function<std::optional<MarvaneRest::InstalledApp>(std::string_view bundleID)> locate;
  std::function<void()> openHelp;
  platform::Logger log;
};

MarvaneRest::BlockWindowController::Seams blockWindowSeams(const BlockWindowParts& parts);

// The installed app of an identifier among the desktop's entries, read anew at each call.
std::optional<MarvaneRest::InstalledApp> installedApp(platform::desktop::DesktopEntries& entries,
                                                      std::string_view bundleID);

// The guide views' door cover, in the language and the locale of the words.
MarvaneRest::DoorCoverView guideDoorCover(CoverWords words);

struct SettingsCoverParts {
  ui::WindowHost& host;
  const MarvaneCore::AppLanguage& language;
  std::function<void()> openHelp;
};

MarvaneRest::SettingsCover::Seams settingsCoverSeams(const SettingsCoverParts& parts);

// The wide kit's cover of the AI shield, in the language shown when it is made.
std::function<ui::View(const MacAIShield::ShieldCoverContent&)> shieldCoverView(
    const MarvaneCore::AppLanguage& language);

}  // namespace MarvaneShell
