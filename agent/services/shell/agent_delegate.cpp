#include "agent/services/shell/agent_delegate.hpp"

#include "agent/services/shell/agent_event.hpp"

namespace MarvaneShell {

AgentDelegate::AgentDelegate(Seams seams) : env_(std::move(seams)) {}

bool AgentDelegate::launch() {
  InstanceLock::Result taken{};
  lock_ = InstanceLock::take(env_.sharedFolder / InstanceLock::kName, &taken);
  if (taken == InstanceLock::Result::heldElsewhere) return false;
  if (taken == InstanceLock::Result::unavailable)
    env_.log.error("cannot take the one-agent lock: running without it");
  if (taken == InstanceLock::Result::heldByStranger)
    env_.log.error("the one-agent lock is held by a process that is no agent: running without it");

  if (env_.registerFonts) env_.registerFonts();
  env_.followNotificationsAsk();
  env_.answerNotices([this](const platform::notices::NoticeResponse& r) { didReceive(r); });
  env_.blockPage.registerNoticeCategory();
  env_.mainApp.openMainAppInMenuBar();

  env_.watcher.start();
  watcherStarted_ = true;
  madeStep("app watch");
  keeper_ = env_.makeKeeper([this] { return lockHolds(); });
  keeper_->start();
  madeStep("keeper");

  env_.blockPage.start(
      env_.blockPageOn, [this](platform::Date now) { return env_.watcher.isQuiet(now); },
      [this](const std::optional<MarvaneCore::PageRequest>& request) {
        env_.mainApp.openMainApp(request);
      });
  madeStep("block page");

  reporter_ = env_.makeReporter();
  if (reporter_) reporter_->start();
  madeStep("permission reporter");

  env_.settingsGuard.start(
      [this] { return lockHolds(); },
      [this](const std::string& kind, const std::optional<std::string>& detail) {
        reportEvent(kind, detail);
        if (kind == "accessibility_off" && reporter_) reporter_->noteGuardRefusal();
      });
  env_.observePolicyChanges([this] { env_.settingsGuard.policyChanged(); });
  madeStep("settings guard");

  env_.shield.start([this] { return shieldOn(); });
  madeStep("AI shield");
  return true;
}

void AgentDelegate::madeStep(std::string_view step) {
  if (env_.made) env_.made(step);
}

bool AgentDelegate::lockHolds() {
  if (!watcherStarted_) return false;
  return uninstallLockHolds(env_.watcher.policy().current(), env_.clock.now());
}

bool AgentDelegate::shieldOn() {
  return watcherStarted_ && env_.watcher.policy().current().aiShield.on;
}

QuitAnswer AgentDelegate::shouldTerminate(QuitReason reason) {
  const auto answer =
      decideQuit(reason, watcherStarted_ ? std::optional(lockHolds()) : std::nullopt);
  if (answer == QuitAnswer::terminateCancel)
    env_.log.notice("quit refused: the Uninstall lock holds");
  return answer;
}

void AgentDelegate::didReceive(const platform::notices::NoticeResponse& response) {
  if (auto open = respond(response, env_.clock.now())) env_.mainApp.openMainApp(open->request);
}

void AgentDelegate::reportEvent(const std::string& kind, const std::optional<std::string>& detail) {
  env_.report(AgentEvent::encoded(kind, detail, env_.clock.now()));
}

}  // namespace MarvaneShell
