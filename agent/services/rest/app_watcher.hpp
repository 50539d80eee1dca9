#pragma once

// The heart of rest enforcement: follows the application in front, counts the time spent in it
// into the usage ledger, and at every look applies the resting rules. A resting app is hidden
// and covered by the block window; a browser whose door is shut gets the door cover; a cover
// that no longer applies comes down. It raises the heads-up ten minutes before a daily limit,
// keeps the notice quiet facts current, and drives the door watch and the site totals from the
// same events.
//
// Looks come from the front window changing, the window list changing (an app started or
// ended), a 30-second tick, the session (sleep, wake, switching users), a policy change and the
// browsers' files. Everything runs on the executor it is given, which is the main thread.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "agent/core/string_table.hpp"
#include "agent/services/rest/agent_quiet.hpp"
#include "agent/services/rest/app_guard.hpp"
#include "agent/services/rest/block_window.hpp"
#include "agent/services/rest/door_cover.hpp"
#include "agent/services/rest/front_app.hpp"
#include "agent/services/rest/usage_ledger.hpp"
#include "agent/services/rest/usage_ledger_file.hpp"
#include "agent/services/rest/warned_record.hpp"
#include "lib/policy/policy_document.hpp"
#include "platform/clock/clock.hpp"
#include "platform/desktop/idle.hpp"
#include "platform/log/logger.hpp"
#include "platform/notices/notice_center.hpp"
#include "platform/queue/executor.hpp"
#include "platform/session/session.hpp"
#include "platform/text/calendar.hpp"

namespace MarvaneRest {

// What the app watch asks of the door watch at each look.
class DoorLooks {
 public:
  virtual ~DoorLooks() = default;
  virtual void look(const MacPolicy::PolicyDocument& policy, const std::optional<FrontApp>& front,
                    platform::Date now) = 0;
  virtual std::optional<DoorCoverState> coverState(const FrontApp& app, platform::Date now) = 0;
  virtual void perform(DoorCoverAction action, MacBrowsers::LockedBrowser browser,
                       platform::Date now) = 0;
  virtual void handleRequests() = 0;
  virtual void woke(platform::Date at) = 0;
  // Called by the door watch when it wants the front application looked at again.
  std::function<void()> recheck = [] {};
};

// What the app watch asks of the site totals.
class SiteLooks {
 public:
  virtual ~SiteLooks() = default;
  // Folds the browsers' usage records into the ledger and removes them, but only once `save`
  // has kept a ledger holding them: a kill in between would lose their time. When the save
  // fails, the ledger stays as it was and the records wait for the next fold. Whether the
  // ledger changed.
  virtual bool foldUsage(UsageLedger& usage, const MacPolicy::PolicyDocument& policy,
                         platform::Date now,
                         const std::function<bool(const UsageLedger&)>& save) = 0;
  // `ledger`: whether the ledger's file keeps what it is given.
  virtual void update(const MacPolicy::PolicyDocument& policy, const UsageLedger& usage,
                      LedgerState ledger, platform::Date now) = 0;
};

class AppWatcher {
 public:
  static constexpr double tickSeconds = 30;
  // Input older than this makes the user idle, and one count books at most this much.
  static constexpr double idleLimit = 300;
  static constexpr std::string_view mainAppID = "in.corvella.marvane.mac";

  // Every seam is named by the root; the three that may be absent say so.
  struct Seams {
    platform::Executor& main;
    const platform::Clock& clock;
    std::function<platform::Calendar()> calendar;
    platform::desktop::Windows& windows;
    FrontApps& front;
    platform::desktop::Idle& idle;
    platform::session::Session* session;  // may be absent
    platform::notices::NoticeCenter& notices;
    BlockWindowController& block;
    DoorLooks* doors;  // may be absent
    SiteLooks* sites;  // may be absent
    // The shared folder: "usage.json" and "warned.json".
    std::filesystem::path folder;
    // Category "usage" of "in.corvella.marvane.agent": the ledger's file when it is damaged or
    // cannot be saved.
    platform::Logger log;
    // The policy in force, and a refresh of it that calls back on the main thread when done.
    std::function<MacPolicy::PolicyDocument()> policy;
    std::function<void(std::function<void()> done)> refreshPolicy;
    // The in-app language's table for the heads-up.
    std::function<std::shared_ptr<const MarvaneCore::StringTable>()> bundle;
    // Opens the main application on its Urge SOS command.
    std::function<void()> openSOS;
    // The agent's own process, never rested or covered.
    pid_t self;
  };

  explicit AppWatcher(Seams seams);
  ~AppWatcher();
  AppWatcher(const AppWatcher&) = delete;
  AppWatcher& operator=(const AppWatcher&) = delete;

  // Registers the events and the tick and takes the first look.
  void start();
  // Ends the events and the tick; idempotent.
  void stop();

  // A policy change was announced.
  void policyChanged();
  // The browsers' request or usage files changed.
  void requestsChanged();
  void usageChanged();

  const AgentQuiet& quiet() const { return quiet_; }
  const UsageLedger& usage() const { return usage_; }
  const std::optional<std::pair<std::string, platform::Date>>& counting() const { return front_; }

  // A desktop window event, for owners that watch the windows themselves.
  void onWindowEvent(const platform::desktop::WindowEvent& event);
  void onSessionChange(platform::session::SessionChange change);

  // The steps, offered to the owner's events and to tests.
  void tick();
  void frontChanged(const std::optional<FrontApp>& app);
  void pause();
  void resume();
  void enforce(const FrontApp& app, platform::Date now);
  // Hides a resting app and covers it with its reason; false when it does not rest.
  bool restIfResting(const FrontApp& app, platform::Date now);
  void doorAction(DoorCoverAction action, const CoveredApp& app);

 private:
  void countFront(platform::Date now);
  void recheckBlock(platform::Date now);
  void warnIfDue(const std::string& bundleID, platform::Date now);
  void updateQuiet(const std::optional<FrontApp>& app);
  void refreshSites();
  void refreshAndEnforce();
  void enforceFront();
  void saveUsage();
  static AppSubject subjectOf(const FrontApp& app);

  Seams seams_;
  UsageLedgerFile usageFile_;
  UsageLedger usage_;
  std::optional<std::pair<std::string, platform::Date>> front_;
  platform::TimerHandle timer_;
  AgentQuiet quiet_;
  std::optional<AppSubject> blockedSubject_;
  platform::desktop::ExitWatch blockedExit_;
  bool started_ = false;
  std::shared_ptr<AppWatcher*> self_;
};

}  // namespace MarvaneRest
