/*
 * Turns a list of application bundles into the entries a picker offers, at most one per
 * identifier. The list is first rid of unwanted bundles, then duplicates are settled by where each
 * copy lies, and only the winners are built into entries and sorted. Whether an entry counts as
 * Apple's is asked of AppGuard unless the maker is told. The hash lets entries be keys in
 * unordered containers.
 */
#include "agent/services/rest/app_catalog.hpp"

#include <algorithm>
#include <map>

#include "agent/services/rest/app_guard.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneRest {

PickableApp PickableApp::make(std::string bundleID, std::string name, std::string path,
                              std::optional<std::string> teamID,
                              std::optional<std::string> category, bool isBrowser,
                              std::optional<bool> isApple) {
  // Worked out before the list below moves bundleID away: braces are evaluated left to right, so a
  // look made there would read a moved-from string.
  const bool apple = isApple.value_or(AppGuard::isApple(bundleID));
  return {std::move(bundleID),
          std::move(name),
          std::move(path),
          std::move(teamID),
          std::move(category),
          isBrowser,
          apple};
}

// The closing slashes matter: /ApplicationsOld/Notes.app ranks 3, not 0.
int AppCatalog::locationRank(std::string_view path) {
  if (path.starts_with("/Applications/")) return 0;
  if (path.starts_with("/System/Applications/")) return 1;
  if (path.starts_with("/Users/") && path.find("/Applications/") != std::string_view::npos)
    return 2;
  return 3;
}

std::vector<PickableApp> AppCatalog::pickable(const std::vector<AppBundleInfo>& bundles,
                                              const platform::text::Formatters& formats,
                                              std::string_view locale) {
  // Keyed by the identifier in lower case. The pointers lead into bundles, which outlives the
  // call.
  std::map<std::string, const AppBundleInfo*> chosen;
  for (const auto& bundle : bundles) {
    if (bundle.backgroundOnly || bundle.bundleID.empty() || AppGuard::isAlwaysOpen(bundle.bundleID))
      continue;
    auto [entry, inserted] =
        chosen.try_emplace(platform::text::lowercased(bundle.bundleID), &bundle);
    if (inserted) continue;
    // Equal ranks go to the shorter path: /Applications/Notes.app, 23 characters, replaces
    // /Applications/Old/Notes.app with 27. On a full tie the first one found stays.
    const int kept = locationRank(entry->second->path), found = locationRank(bundle.path);
    if (found < kept || (found == kept && platform::text::characterCount(bundle.path) <
                                              platform::text::characterCount(entry->second->path)))
      entry->second = &bundle;
  }
  std::vector<PickableApp> apps;
  apps.reserve(chosen.size());
  for (const auto& [key, bundle] : chosen)
    apps.push_back(PickableApp::make(bundle->bundleID, bundle->name, bundle->path, bundle->teamID,
                                     bundle->category, bundle->opensWebLinks));
  // Stable, so apps with equal names keep the map's order by identifier, whatever order the
  // bundles came in.
  std::stable_sort(apps.begin(), apps.end(), [&](const PickableApp& a, const PickableApp& b) {
    return formats.standardCompare(a.name, b.name, locale) < 0;
  });
  return apps;
}

}  // namespace MarvaneRest

std::size_t std::hash<MarvaneRest::PickableApp>::operator()(
    const MarvaneRest::PickableApp& app) const noexcept {
  std::size_t seed = 0;
  const auto mix = [&](std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
  };
  const std::hash<std::string> text;
  mix(text(app.bundleID));
  mix(text(app.name));
  mix(text(app.path));
  // Presence is mixed in too, so a missing field and an empty one feed different values.
  for (const auto* field : {&app.teamID, &app.category}) {
    mix(field->has_value() ? 1 : 0);
    if (*field) mix(text(**field));
  }
  mix(app.isBrowser ? 1 : 0);
  mix(app.isApple ? 1 : 0);
  return seed;
}
