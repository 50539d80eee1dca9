#pragma once

// Test doubles for the guardian's seams: a scripted machine, a scripted
// extension and a list of installed applications.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "guardian/daemon/agent_control.hpp"
#include "guardian/daemon/app_registry.hpp"
#include "guardian/daemon/lock_in_profile.hpp"
#include "guardian/daemon/machine_probe.hpp"
#include "guardian/daemon/policy_reader.hpp"

namespace guardian {

class FakeMachineProbe final : public MachineProbe {
 public:
  MachineReadings read() override { return readings; }
  std::optional<ConsoleUser> consoleUser() override { return console; }

  MachineReadings readings;
  std::optional<ConsoleUser> console;
};

class FakePolicyReader final : public PolicyReader {
 public:
  std::optional<Reading> read(double timeoutSeconds) override;
  std::optional<std::size_t> report(const std::vector<MacHealth::Heartbeat::Event>& events,
                                    double timeoutSeconds) override;

  // What the next reads answer.
  std::optional<Reading> reading;
  // Whether reports are answered, and how many events each takes at most.
  bool answersReports = true;
  std::size_t takesAtMost = SIZE_MAX;

  int reads = 0;
  std::vector<std::vector<MacHealth::Heartbeat::Event>> reports;
};

class FakeAppRegistry final : public AppRegistry {
 public:
  bool installed(std::string_view bundleIdentifier) override {
    return apps.contains(std::string(bundleIdentifier));
  }
  std::set<std::string> apps;
};

class FakeLockInProfile final : public LockInProfile {
 public:
  std::optional<bool> installed() override { return state; }
  std::optional<std::string> remove() override {
    ++removals;
    if (removalTakes) state = false;
    return "removed";
  }
  std::optional<bool> state;
  bool removalTakes = true;
  int removals = 0;
};

// Processes as a list the test edits; opening starts one when `opens`.
class FakeAgentControl final : public AgentControl {
 public:
  struct Running {
    pid_t pid;
    std::uint32_t uid;
    std::filesystem::path executable;
  };

  std::optional<pid_t> find(std::uint32_t uid, const std::filesystem::path& executable) override;
  bool alive(pid_t pid) override;
  bool stopped(pid_t pid) override;
  void resume(pid_t pid) override;
  bool open(const ConsoleUser& user, const std::filesystem::path& executable) override;
  int kickstart(const ConsoleUser& user) override;
  void end(const std::filesystem::path& executable) override;

  void kill(pid_t pid);

  // Processes stopped now; `resumes` says whether a resume lets them go on (a tracer's stop
  // does not end with one).
  std::vector<pid_t> stoppedPids;
  bool resumes = true;
  std::vector<pid_t> resumed;
  std::vector<Running> running;
  bool opens = true;
  pid_t nextPid = 500;
  std::vector<std::filesystem::path> opened;
  std::vector<std::filesystem::path> ended;
  int kickstarts = 0;
};

}  // namespace guardian
