#pragma once

// Finds out, check after check, whether the agent really holds its two desktop permissions,
// and writes the answer to "agent.permissions.json" in the shared folder for the main
// application. Each check asks two fresh probe copies of the agent (a running process is a poor
// witness of its own grant) on a queue of their own, while the agent's main loop goes on; when
// a copy may use Accessibility but this process cannot, the agent ends itself with the restart
// status so that a fresh process takes its place.
//
//   AccessibilityReporter reporter(environment);
//   reporter.start();                        // the first check
//   nudges: check -> reporter.check(), ask -> reporter.askAccessibility(), ...
//
// Everything but the probes runs on the main loop.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "agent/services/shell/permission_rules.hpp"
#include "agent/services/shell/probe_mode.hpp"
#include "lib/health/mac_permission.hpp"
#include "platform/clock/clock.hpp"
#include "platform/log/logger.hpp"
#include "platform/queue/executor.hpp"

namespace MarvaneShell {

class AccessibilityReporter {
 public:
  struct Seams {
    platform::Executor& main;
    // Where the probe copies are awaited (they block it for up to 3 seconds each).
    platform::Executor& probes;
    const platform::Clock& clock;
    platform::Logger log;  // category "permissions"
    std::filesystem::path note;
    // Runs one probe copy and gives its answer (runProbe with the agent's executable).
    std::function<std::optional<bool>(MacHealth::MacPermission)> probe;
    // This process's own readings.
    PermissionReadings& own;
    // The moments of the earlier self-restarts ("accessibility.restarts"), and storing them.
    std::function<std::vector<platform::Date>()> readRestarts;
    std::function<void(const std::vector<platform::Date>&)> storeRestarts;
    // Ends the process to be started afresh (exit with kRestartExitStatus).
    std::function<void()> restart;
    // Shows the desktop's own prompt for a permission, where it has one.
    std::function<void(MacHealth::MacPermission)> prompt;
    // Announces a new note (AgentPermissionsNudge::changed).
    std::function<void()> changed;
    // What the note says of the writer.
    std::int32_t pid = 0;
    std::optional<platform::Date> launchedAt = std::nullopt;
    std::string build = {};
  };

  explicit AccessibilityReporter(Seams environment);
  AccessibilityReporter(const AccessibilityReporter&) = delete;
  AccessibilityReporter& operator=(const AccessibilityReporter&) = delete;

  void start() { check(); }
  void check();
  void askAccessibility();
  void askScreenRecording();
  void noteGuardRefusal();

 private:
  struct Answers {
    std::optional<bool> accessibility;
    std::optional<bool> screen;
  };
  void startProbes();
  void finish(const Answers& answers);
  bool noteIsCurrent(MacHealth::PermissionState accessibility,
                     MacHealth::PermissionState screen) const;
  void writeNote(MacHealth::PermissionState accessibility, MacHealth::PermissionState screen,
                 std::optional<bool> answer);

  Seams env_;
  CheckFlight flight_;
  std::optional<MacHealth::PermissionState> written_;
  std::optional<MacHealth::PermissionState> writtenScreen_;
  platform::Date lastPrompt_ = platform::Date::distantPast();
  platform::Date lastScreenPrompt_ = platform::Date::distantPast();
  bool promptWanted_ = false;
  bool screenPromptWanted_ = false;
  bool guardRefused_ = false;
  std::shared_ptr<AccessibilityReporter*> self_;
};

}  // namespace MarvaneShell
