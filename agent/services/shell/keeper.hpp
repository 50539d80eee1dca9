#pragma once

// Keeps the main application open, hidden in the menu bar, while the Uninstall lock holds: it
// watches the main application's process and opens it again when it ends, within the budget of
// the keeper's rules, and stands aside while the session ends and while an update installs.
//
//   MarvaneKeeper keeper({.mainApp = mainApp, .apps = apps, .main = loop, .clock = clock,
//                         .paths = paths, .log = menubarLog}, [&] { return lockTest(); });
//   keeper.start();
//   session.onPrepareForShutdown([&] { keeper.poweringOff(); });
//
// Everything runs on the main loop; the exit watch must call back there.

#include <functional>
#include <memory>
#include <optional>

#include "agent/services/shell/keeper_rules.hpp"
#include "agent/services/shell/main_app.hpp"
#include "platform/clock/clock.hpp"
#include "platform/desktop/apps.hpp"
#include "platform/log/logger.hpp"
#include "platform/paths/paths.hpp"
#include "platform/queue/executor.hpp"

namespace MarvaneShell {

class MarvaneKeeper {
 public:
  struct Seams {
    MainApp& mainApp;
    platform::desktop::RunningApps& apps;
    platform::Executor& main;
    const platform::Clock& clock;
    platform::Paths paths;
    platform::Logger log;  // category "menubar"
  };

  MarvaneKeeper(Seams environment, std::function<bool()> lockHolds);
  MarvaneKeeper(const MarvaneKeeper&) = delete;
  MarvaneKeeper& operator=(const MarvaneKeeper&) = delete;
  ~MarvaneKeeper();

  // The 60-second timer (a watch, then a check) and the first watch 10 seconds from now.
  void start();

  // Watches the first running main application for its exit; an exit asks for a check 3
  // seconds later.
  void watchMainApp();

  // The keeping check, now.
  void reopenIfNeeded();

  // The main application was seen ending by other means: a check 3 seconds later (coalesced
  // with the exit watch's).
  void mainAppEnded();

  // The session is about to end (a shutdown, restart or logout was announced).
  void poweringOff();

  // The guardian's "updating" marker dated within 120 seconds of now, either side.
  bool updateMarkerFresh() const;

  const KeeperRules& rules() const { return rules_; }

 private:
  void checkLater();

  Seams env_;
  std::function<bool()> lockHolds_;
  KeeperRules rules_;
  platform::TimerHandle timer_;
  platform::desktop::ExitWatch exitWatch_;
  std::optional<platform::desktop::RunningApp> watched_;
  std::shared_ptr<MarvaneKeeper*> self_;
};

}  // namespace MarvaneShell
