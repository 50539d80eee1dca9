#pragma once

// The keeper holds a verified copy of the installed application in a folder
// only root can enter, refreshes it whenever the installed build is trusted
// and newer, and puts it back when the application disappears while the
// Uninstall lock holds. It also keeps the agent running for the person at
// the console while the lock holds. Every step runs on the main queue; its
// follow-ups (10, 30, 2, 3 and 1 second later) are timers there.
//
//   Keeper keeper(dependencies, app);
//   keeper.start(policyCopy.read());
//   keeper.pass(policy, clock);   // at the end of every check
//   keeper.stop();                // after a leave

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "guardian/daemon/agent_control.hpp"
#include "guardian/daemon/machine_probe.hpp"
#include "guardian/daemon/outbox.hpp"
#include "lib/health/app_keeping.hpp"
#include "lib/health/clock_reading.hpp"
#include "lib/health/relaunch_budget.hpp"
#include "lib/policy/policy_document.hpp"
#include "platform/clock/clock.hpp"
#include "platform/log/logger.hpp"
#include "platform/paths/paths.hpp"
#include "platform/queue/executor.hpp"

namespace guardian {

class Keeper {
 public:
  static constexpr std::string_view appIdentifier = "in.corvella.marvane.mac";
  static constexpr double kRecheckSeconds = 10;
  static constexpr double kMarkerWaitSeconds = 30;

  // Whether a bundle's seal verifies, naming the application and this team.
  using SealCheck =
      std::function<bool(const std::filesystem::path& bundle, const std::string& team)>;

  struct Dependencies {
    platform::Paths paths;
    platform::Executor& main;
    const platform::Clock& clock;
    MachineProbe& probe;
    AgentControl& agents;
    Outbox& outbox;
    SealCheck sealValid;
    std::function<std::optional<std::string>()> teamID;
    platform::Logger log;  // the "keep" log
  };

  Keeper(Dependencies dependencies, std::optional<std::filesystem::path> app);
  ~Keeper();
  Keeper(const Keeper&) = delete;
  Keeper& operator=(const Keeper&) = delete;

  // The first judgement of the lock, from the root-owned policy copy at
  // provisional time.
  void start(const std::optional<MacPolicy::PolicyDocument>& copy);
  void pass(const std::optional<MacPolicy::PolicyDocument>& policy,
            const std::optional<MacHealth::ClockReading>& clock);
  // Ends the keeping and the agent watch for good.
  void stop();

  const std::filesystem::path& app() const { return app_; }
  std::filesystem::path keptCopy() const;
  bool lockHolds() const { return lockHolds_; }

 private:
  void keepApp();
  void keepCopy(std::int64_t build);
  void recheckMissingApp();
  void restoreIfPossible();
  void restore();
  void sayNoGoodCopy();
  bool isTrusted(const std::filesystem::path& bundle, bool force);
  bool signatureValid(const std::filesystem::path& bundle);
  void later(double seconds, std::function<void()> task);

  void keepAgentRunning(bool exited);
  void watchAgent(pid_t pid);
  void lookForAStop(pid_t pid);
  std::filesystem::path agentExecutable() const;
  std::filesystem::path appExecutable() const;

  Dependencies deps_;
  std::filesystem::path app_;
  bool lockHolds_ = false;
  bool cantRestoreSaid_ = false;
  bool restorePending_ = false;
  bool stopped_ = false;
  std::optional<std::int64_t> lastSaidAbout_;
  std::map<std::string, std::int64_t> signedChecked_;
  MacHealth::RelaunchBudget budget_;
  pid_t watchedAgent_ = 0;
  // The watched agent's looks in a row that found it stopped.
  static constexpr int kStoppedLooks = 3;
  int stoppedLooks_ = 0;
  platform::TimerHandle agentWatch_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace guardian
