#pragma once

// Keeps the settings program's pages that could switch protection off out of reach while the
// Uninstall lock holds. While the program is in front it reads its window through the
// accessible tree, asks the page rules whether a guarded page shows, and lays the cover exactly
// over that page; the rest of the program stays usable. It tells its owner when the accessible
// trees stop being readable under the lock, and when the program lacks a panel it expects.
//
// The accessible tree has no change events of its own here, so the guard looks when the
// desktop's front window changes, moves or is retitled, and every half second while the
// program is in front; a cover follows its window within a quarter of a second. A look reads
// the whole tree, so the window events are spaced: the look they ask for comes at least a
// quarter second after the last one began and never sooner than 0.12 s, and a burst of them
// gives one look. A cover goes at once when another program's window comes in front. Main
// thread only.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "agent/services/rest/front_app.hpp"
#include "agent/services/rest/settings_cover.hpp"
#include "agent/services/rest/settings_page_guard.hpp"
#include "agent/services/rest/settings_reader.hpp"
#include "platform/a11y/accessible_desktop.hpp"
#include "platform/clock/clock.hpp"
#include "platform/desktop/windows.hpp"
#include "platform/log/logger.hpp"
#include "platform/queue/executor.hpp"

namespace MarvaneRest {

class SettingsGuard {
 public:
  static constexpr double firstCheck = 5;
  static constexpr double watchPeriod = 0.25;
  static constexpr double pollPeriod = 0.5;
  // How far apart the looks window events ask for are: from the last look's start, and at
  // the least from the event.
  static constexpr double lookSpacing = 0.25;
  static constexpr double soonestLook = 0.12;
  // A window that comes to the front can be known as the settings only a moment later (its
  // program names its windows after mapping them): one more look this long after each change.
  static constexpr double settleLook = 1;

  // Every seam is named by the root.
  struct Seams {
    platform::Executor& main;
    const platform::Clock& clock;
    platform::a11y::AccessibleDesktop& desktop;
    FrontApps& front;
    // Whether an app runs the settings program's own executable (its entry's program, the file
    // or a copy of it), whatever its windows and unit call it: a program started with another
    // window class is still the settings.
    std::function<bool(const FrontApp& app)> runsSettings;
    SettingsCover& cover;
    std::function<bool()> lockHolds;
    // One guard event: "accessibility_off", or "guard_unknown_page" with the missing panels.
    std::function<void(const std::string& kind, const std::optional<std::string>& detail)> report;
    // Whether the browser lock-in profile is in force (installed, outdated or the other choice).
    std::function<bool()> profileInForce;
    // The words the settings program shows, and its panels (their own defaults are this
    // desktop's).
    SettingsPageGuard::Names names;
    SettingsPageGuard::Panels panels;
    // Category "page-guard" of "in.corvella.marvane.agent".
    platform::Logger log;
  };

  explicit SettingsGuard(Seams seams);
  ~SettingsGuard();
  SettingsGuard(const SettingsGuard&) = delete;
  SettingsGuard& operator=(const SettingsGuard&) = delete;

  // Schedules the first check five seconds on.
  void start();
  // Re-evaluates the lock and the accessible trees and looks; on every policy change.
  void refresh();
  // A desktop window event: the front window changed, moved or was retitled; the look it
  // asks for is spaced as above.
  void onWindowEvent(const platform::desktop::WindowEvent& event);
  void screensChanged();

  void look();
  const std::optional<SettingsPageGuard::Page>& covering() const { return covering_; }
  const std::optional<std::string>& declined() const { return declined_; }

 private:
  bool usable();
  void notCovering(const std::string& reason);
  void uncover();
  void reportOff();
  void scheduleLook();
  void watch();
  void tick();
  void logLine(platform::LogLevel level, std::string_view message,
               std::initializer_list<platform::LogArgument> args = {});

  Seams seams_;
  bool started_ = false;
  std::optional<bool> trusted_;
  bool reportedOff_ = false;
  std::set<std::string> reportedMissing_;
  std::optional<SettingsPageGuard::Page> covering_;
  std::optional<std::string> declined_;
  std::optional<std::string> lastPane_;
  platform::a11y::Element coveredWindow_;
  pid_t coveredPid_ = 0;
  std::optional<ui::Rect> coveredWindowFrame_;
  // When the last look began, on the continuous clock; none before the first.
  std::optional<double> lastLook_;
  platform::TimerHandle pendingLook_;
  platform::TimerHandle settle_;
  platform::TimerHandle watch_;
  platform::TimerHandle poll_;
  platform::TimerHandle first_;
  std::shared_ptr<SettingsGuard*> self_;
};

}  // namespace MarvaneRest
