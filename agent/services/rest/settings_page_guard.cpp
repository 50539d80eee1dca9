#include "agent/services/rest/settings_page_guard.hpp"

#include <algorithm>

namespace MarvaneRest::SettingsPageGuard {

namespace {

bool anyStartsWith(const std::set<std::string>& ids, const std::string& prefix) {
  return std::any_of(ids.begin(), ids.end(),
                     [&](const std::string& id) { return id.starts_with(prefix); });
}

bool hasToggle(const std::set<std::string>& ids, const Names& names) {
  return ids.contains(names.agent + "_Toggle") || ids.contains(names.app + "_Toggle");
}

}  // namespace

// An anchor joins an identifier and a place on its page with "&" ("user-accounts&add"); a label
// such as "Date & Time" holds a free-standing "&" and no anchor.
std::size_t anchorAt(std::string_view text) {
  for (auto at = text.find('&'); at != std::string_view::npos; at = text.find('&', at + 1))
    if (at > 0 && at + 1 < text.size() && text[at - 1] != ' ' && text[at + 1] != ' ') return at;
  return std::string_view::npos;
}

std::string basePane(std::string_view pane) { return std::string(pane.substr(0, anchorAt(pane))); }

bool hasAnchor(std::string_view identifier) {
  return anchorAt(identifier) != std::string_view::npos;
}

std::optional<Page> page(const Reading& reading, const Names& names, const Panels& panels) {
  if (anyStartsWith(reading.ids, "background-switch-" + names.app) ||
      anyStartsWith(reading.ids, "background-detail-for-" + names.app))
    return Page::loginItems;
  if (hasToggle(reading.ids, names)) return Page::privacyList;
  if (reading.texts.contains(names.profile)) return Page::deviceManagement;
  if (!reading.pane) return std::nullopt;
  const auto base = basePane(*reading.pane);
  for (const auto& panel : panels.panels) {
    if (std::find(panel.rows.begin(), panel.rows.end(), base) == panel.rows.end()) continue;
    if (panel.needsText && !reading.texts.contains(*panel.needsText)) return std::nullopt;
    return platform::fromRawValue<Page>(panel.page);
  }
  return std::nullopt;
}

std::optional<Page> guardedPage(const Reading& reading, bool lockHolds, bool profileInForce,
                                const Names& names, const Panels& panels) {
  if (!lockHolds) return std::nullopt;
  const auto shown = page(reading, names, panels);
  if (!shown) return std::nullopt;
  switch (*shown) {
    case Page::loginItems:
      if (anyStartsWith(reading.off, "background-switch-" + names.app)) return std::nullopt;
      return shown;
    case Page::deviceManagement:
      return profileInForce ? shown : std::nullopt;
    case Page::privacyList:
      return hasToggle(reading.off, names) ? std::nullopt : shown;
    default:
      return shown;
  }
}

std::set<std::string> missingPanes(const std::set<std::string>& sidebar, bool searching,
                                   const Panels& panels) {
  if (searching || sidebar.empty()) return {};
  if (std::any_of(sidebar.begin(), sidebar.end(), [](const auto& id) { return hasAnchor(id); }))
    return {};
  std::set<std::string> missing;
  for (const auto& panel : panels.panels) {
    if (panel.rows.empty()) continue;
    const bool shown = std::any_of(panel.rows.begin(), panel.rows.end(),
                                   [&](const std::string& row) { return sidebar.contains(row); });
    if (!shown) missing.insert(panel.rows.front());
  }
  return missing;
}

}  // namespace MarvaneRest::SettingsPageGuard
