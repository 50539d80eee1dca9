/*
 * Turns desktop entries into application records by loading each entry's file through GIO. The
 * records keep the order of the entries, and the helpers only borrow the loaded info, which is
 * released at the end of each round.
 */
#include "agent/services/rest/app_bundles.hpp"

#include <gio/gdesktopappinfo.h>

#include <memory>
#include <string_view>

namespace MarvaneRest {

namespace {

// Lets unique_ptr drop the GObject reference that the loading call hands to its caller.
struct Unref {
  void operator()(GDesktopAppInfo* info) const { g_object_unref(info); }
};

bool opensWebLinks(GDesktopAppInfo* info) {
  const char* const* types = g_app_info_get_supported_types(G_APP_INFO(info));
  // The list ends with a null pointer and is itself null when the entry declares no types.
  for (; types && *types; ++types) {
    const std::string_view type(*types);
    if (type == "x-scheme-handler/http" || type == "x-scheme-handler/https") return true;
  }
  return false;
}

// The first category that is not one of the desktop menu's grouping words.
std::optional<std::string> mainCategory(GDesktopAppInfo* info) {
  const char* categories = g_desktop_app_info_get_categories(info);
  if (!categories) return std::nullopt;
  const std::string_view all(categories);
  const auto end = all.find(';');
  const auto first = all.substr(0, end);
  if (first.empty()) return std::nullopt;
  return std::string(first);
}

}  // namespace

std::vector<AppBundleInfo> installedApps(const platform::desktop::DesktopEntryList& entries,
                                         const platform::settings::AppIdSettings& ids) {
  std::vector<AppBundleInfo> bundles;
  for (const auto& entry : entries) {
    const std::unique_ptr<GDesktopAppInfo, Unref> info(
        g_desktop_app_info_new_from_filename(entry.file.c_str()));
    // GIO returns null for a file it cannot load, so the result can be shorter than the list of
    // entries.
    if (!info) continue;
    AppBundleInfo bundle;
    bundle.bundleID = platform::desktop::identifierOf(entry, ids);
    const char* name = g_app_info_get_name(G_APP_INFO(info.get()));
    // The name belongs to info, so it is copied here before info goes.
    bundle.name = name ? name : bundle.bundleID;
    bundle.path = entry.file.string();
    bundle.category = mainCategory(info.get());
    bundle.backgroundOnly = !g_app_info_should_show(G_APP_INFO(info.get()));
    bundle.opensWebLinks = opensWebLinks(info.get());
    bundles.push_back(std::move(bundle));
  }
  return bundles;
}

}  // namespace MarvaneRest
