#pragma once

// The seams through which the agent's start-up reaches the services other rooms build: the
// application watcher (rest enforcement, which owns the policy view), the block page with its
// browser watcher and block-notice listener, the System Settings guard and the AI shield. The
// parts room gives the real ones (agent/services/shell/parts); tests give their own.

#include <functional>
#include <optional>
#include <string>

#include "agent/services/shell/agent_policy.hpp"
#include "agent/services/shell/agent_store.hpp"
#include "agent/services/shell/page_request.hpp"
#include "platform/core/date.hpp"

namespace MarvaneShell {

// The application watcher: app limits, doors and usage; it owns the agent's AgentPolicy and
// refreshes it at its start, every 30 seconds and on each policy change.
class AppWatcherService {
 public:
  virtual ~AppWatcherService() = default;
  virtual void start() = 0;
  virtual AgentPolicy& policy() = 0;
  // Whether notices are to stay quiet now (the watcher's AgentQuiet).
  virtual bool isQuiet(platform::Date now) = 0;
};

// The block page server and redirector, the browser watcher and the block-notice listener,
// made and started in their order. `openMainApp` is what the page's buttons and a notice call.
class BlockPageService {
 public:
  virtual ~BlockPageService() = default;
  // The notice category "in.corvella.marvane.block" with its actions "ok" and "help".
  virtual void registerNoticeCategory() = 0;
  virtual void start(
      bool serverOn, std::function<bool(platform::Date)> isQuiet,
      std::function<void(const std::optional<MarvaneCore::PageRequest>&)> openMainApp) = 0;
};

// The System Settings guard. `report` sends an agent event; `policyChanged` is called on each
// policy-changed notification.
class SettingsGuardService {
 public:
  virtual ~SettingsGuardService() = default;
  virtual void start(
      std::function<bool()> lockHolds,
      std::function<void(const std::string& kind, const std::optional<std::string>& detail)>
          report) = 0;
  virtual void policyChanged() = 0;
};

// The AI shield, with its 1-second beat.
class ShieldService {
 public:
  virtual ~ShieldService() = default;
  virtual void start(std::function<bool()> isOn) = 0;
};

}  // namespace MarvaneShell
