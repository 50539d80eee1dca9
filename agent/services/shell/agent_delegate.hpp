#pragma once

// The agent's start-up and lifecycle: the one-agent lock, the order in which its services are
// made and started, the quit decision, the answers to its notices and its event reports.
//
//   AgentDelegate agent(environment, services);
//   if (!agent.launch()) return EXIT_SUCCESS;     // an older agent of this user runs
//   loop.run();                                   // until a permitted quit
//   on SIGTERM: if (agent.shouldTerminate(reason) == QuitAnswer::terminateNow) loop.stop();
//
// Runs on the main loop.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "agent/services/shell/agent_services.hpp"
#include "agent/services/shell/instance_lock.hpp"
#include "agent/services/shell/keeper.hpp"
#include "agent/services/shell/main_app.hpp"
#include "agent/services/shell/notice_response.hpp"
#include "agent/services/shell/permission_reporter.hpp"
#include "agent/services/shell/quit_rule.hpp"
#include "platform/clock/clock.hpp"
#include "platform/log/logger.hpp"

namespace MarvaneShell {

class AgentDelegate {
 public:
  // Every seam is named by the root: the services it starts in order, and the desktop's parts.
  struct Seams {
    AppWatcherService& watcher;
    BlockPageService& blockPage;
    SettingsGuardService& settingsGuard;
    ShieldService& shield;
    const platform::Clock& clock;
    std::filesystem::path sharedFolder;
    MainApp& mainApp;
    // Registers the kit's fonts for the process (the first step after the one-agent lock).
    std::function<void()> registerFonts;
    // Told each service start-up has made, by name ("app watch", "keeper", "block page",
    // "permission reporter", "settings guard", "AI shield"), in its order.
    std::function<void(std::string_view step)> made;
    // Made when start-up reaches them, with the lock test.
    std::function<std::unique_ptr<MarvaneKeeper>(std::function<bool()> lockHolds)> makeKeeper;
    // Nothing: no permission reports (a desktop without the probes' program).
    std::function<std::unique_ptr<AccessibilityReporter>()> makeReporter;
    // The start-up steps of the desktop that have no service of their own: following the
    // notification permission request, answering notices (calling `answered`).
    std::function<void()> followNotificationsAsk;
    std::function<void(std::function<void(const platform::notices::NoticeResponse&)> answered)>
        answerNotices;
    // Sends one encoded event to the network extension (report, 5-second time-out).
    std::function<void(platform::Bytes)> report;
    // Calls back on each policy-changed notification.
    std::function<void(std::function<void()>)> observePolicyChanges;
    // The user default "blockPage.on" at launch.
    bool blockPageOn = false;
    platform::Logger log;  // category "quit"
  };

  explicit AgentDelegate(Seams seams);

  // Start-up, strictly in order. False when an older agent of this user runs: nothing was
  // made, and the caller exits with status 0.
  bool launch();

  // The quit decision.
  QuitAnswer shouldTerminate(QuitReason reason);

  // The user answered a notice.
  void didReceive(const platform::notices::NoticeResponse& response);

  void reportEvent(const std::string& kind, const std::optional<std::string>& detail);

  // The uninstall-lock test of every keeping rule: false before the watcher exists.
  bool lockHolds();
  bool shieldOn();

  MarvaneKeeper* keeper() { return keeper_.get(); }
  AccessibilityReporter* reporter() { return reporter_.get(); }

 private:
  void madeStep(std::string_view step);

  Seams env_;
  std::optional<InstanceLock> lock_;
  bool watcherStarted_ = false;
  std::unique_ptr<MarvaneKeeper> keeper_;
  std::unique_ptr<AccessibilityReporter> reporter_;
};

}  // namespace MarvaneShell
