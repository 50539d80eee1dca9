#pragma once

// The installed applications as the app catalogue takes them, from the desktop's entries: each
// entry's identifier (as the desktop layer names it), its shown name, its main category, whether
// it shows in the desktop's menus at all, and whether it opens web links.

#include <vector>

#include "agent/services/rest/app_catalog.hpp"
#include "platform/desktop/app_identity_entries.hpp"
#include "platform/settings/app_id_settings.hpp"

namespace MarvaneRest {

// One bundle per entry GIO reads as an application; an entry that shows in no menu
// (NoDisplay, or only in other desktops) is a background one.
std::vector<AppBundleInfo> installedApps(const platform::desktop::DesktopEntryList& entries,
                                         const platform::settings::AppIdSettings& ids = {});

}  // namespace MarvaneRest
