/*
 * Answers questions about another application by joining two lists: running processes, matched to
 * a bundle identifier, and desktop windows, matched to those processes by pid. Process queries go
 * through processesOf, which also refreshes the cache of identifiers. Frame queries turn windows
 * and screens into plain entries and leave the choice to GuidePlacement.
 */
#include "agent/services/guides/panel/app_windows.hpp"

namespace MarvaneGuides {

namespace desktop = platform::desktop;

// Builds a fresh cache during each pass and swaps it in at the end, so processes that have exited
// drop out. The start time is part of the key because a pid can be reused: pid 500 started later
// is a new entry and is identified again.
std::vector<desktop::RunningApp> AppWindows::processesOf(std::string_view bundleID) {
  std::vector<desktop::RunningApp> out;
  std::map<std::pair<pid_t, std::uint64_t>, std::string> seen;
  for (const desktop::RunningApp& app : parts_.apps.list()) {
    const auto key = std::make_pair(app.pid, app.startTicks);
    auto it = identified_.find(key);
    std::string identifier;
    if (it != identified_.end()) {
      identifier = it->second;
    } else if (const auto identity = parts_.identities.identify(app)) {
      identifier = identity->identifier;
    }
    if (identifier == bundleID) out.push_back(app);
    // A process that could not be identified is kept with an empty identifier, so it is not looked
    // up again while it runs.
    seen.emplace(key, std::move(identifier));
  }
  identified_ = std::move(seen);
  return out;
}

std::set<std::int32_t> AppWindows::pidsOf(std::string_view bundleID) {
  std::set<std::int32_t> pids;
  for (const auto& app : processesOf(bundleID)) pids.insert(app.pid);
  return pids;
}

bool AppWindows::isRunning(std::string_view bundleID) { return !pidsOf(bundleID).empty(); }

std::optional<std::int32_t> AppWindows::activeOwner() {
  const auto active = parts_.windows.activeWindow();
  if (!active) return std::nullopt;
  const auto window = parts_.windows.window(*active);
  // The window may close between the two queries, and a window can lack an owner; both count as no
  // active owner.
  if (!window || !window->owner) return std::nullopt;
  return window->owner->pid;
}

bool AppWindows::isFrontmost(std::string_view bundleID) {
  const auto owner = activeOwner();
  return owner && pidsOf(bundleID).count(*owner) > 0;
}

bool AppWindows::isOwnAppActive() {
  const auto owner = activeOwner();
  return owner && *owner == parts_.ownPid;
}

std::optional<GuidePlacement::Window> AppWindows::windowEntry(const desktop::WindowInfo& w) {
  if (!w.owner || !w.onScreen || w.layer == desktop::WindowLayer::desktop) return std::nullopt;
  // Turns the desktop's layers into the numbers the placement reads: normal is 0, above is 3 and
  // the rest 20. Desktop windows were already dropped.
  const int layer = w.layer == desktop::WindowLayer::normal  ? 0
                    : w.layer == desktop::WindowLayer::above ? 3
                                                             : 20;
  return GuidePlacement::Window{
      w.owner->pid,
      layer,
      {double(w.frame.x), double(w.frame.y), double(w.frame.width), double(w.frame.height)},
      w.alpha};
}

std::optional<ui::Rect> AppWindows::targetFrame(std::string_view bundleID) {
  const auto pids = pidsOf(bundleID);
  // Skips reading the window list when the application has no process.
  if (pids.empty()) return std::nullopt;
  std::vector<GuidePlacement::Window> entries;
  // Keeps the order of the window list, since the placement looks for the front window.
  for (const desktop::WindowInfo& w : parts_.windows.windows())
    if (auto entry = windowEntry(w)) entries.push_back(*entry);
  return GuidePlacement::target(entries, pids);
}

ui::Rect AppWindows::visibleFrame(const std::optional<ui::Rect>& near) {
  std::vector<GuidePlacement::ScreenArea> areas;
  for (const ui::Screen& s : parts_.host.screens()) areas.push_back({s.frame, s.visibleFrame});
  return GuidePlacement::visibleFrame(areas, near);
}

void AppWindows::bringOwnWindowForward() {
  if (parts_.bringForward) parts_.bringForward();
}

}  // namespace MarvaneGuides
