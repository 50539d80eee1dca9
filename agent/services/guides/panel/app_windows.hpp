#pragma once

// What the guide panel asks of the running desktop about another application: whether it runs
// and is in front, where its main window is, which part of which screen is usable, and whether
// the agent itself is in front. Applications are named by their bundle identifiers, as the
// desktop layer identifies processes; windows come from the desktop's window list, screens from
// the window host (the panel's own points).
//
//   AppWindows desktop({.apps = apps, .identities = identities, .windows = x11Windows,
//                       .host = windowHost, .ownPid = ::getpid(), .bringForward = showMain});
//   if (auto frame = desktop.targetFrame("com.google.Chrome")) ...
//
// Main thread only. Identities are kept per process (pid and start time) between queries, so a
// query every few tenths of a second identifies only the processes that are new since the last.

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "agent/services/guides/panel/guide_placement.hpp"
#include "agent/ui/window_host.hpp"
#include "platform/desktop/app_identity.hpp"
#include "platform/desktop/apps.hpp"
#include "platform/desktop/windows.hpp"

namespace MarvaneGuides {

class AppWindows {
 public:
  struct Seams {
    platform::desktop::RunningApps& apps;
    platform::desktop::AppIdentities& identities;
    platform::desktop::Windows& windows;
    ui::WindowHost& host;
    // The agent's own process and what brings its main window to the front.
    pid_t ownPid;
    std::function<void()> bringForward;
  };

  explicit AppWindows(Seams parts) : parts_(std::move(parts)) {}

  bool isRunning(std::string_view bundleID);
  // The running processes (helpers included) the desktop layer names `bundleID`.
  std::vector<platform::desktop::RunningApp> processesOf(std::string_view bundleID);
  // Whether the window with the input belongs to the application.
  bool isFrontmost(std::string_view bundleID);
  // The application's main window (the front one on layer 0, visible and at least 300 × 200),
  // in the desktop's points; none when it runs no such window.
  std::optional<ui::Rect> targetFrame(std::string_view bundleID);
  // The usable area of the screen that shows most of `near`, else of the main screen.
  ui::Rect visibleFrame(const std::optional<ui::Rect>& near);
  // An on-screen window with a known owner as the placement reads it; none otherwise.
  static std::optional<GuidePlacement::Window> windowEntry(const platform::desktop::WindowInfo& w);
  void bringOwnWindowForward();
  // Whether the window with the input is one of the agent's own.
  bool isOwnAppActive();

 private:
  std::set<std::int32_t> pidsOf(std::string_view bundleID);
  std::optional<std::int32_t> activeOwner();

  Seams parts_;
  std::map<std::pair<pid_t, std::uint64_t>, std::string> identified_;
};

}  // namespace MarvaneGuides
