#pragma once

// The guardian's one pass over the machine: collect the facts, compare them
// with the last pass's, queue what turned bad as tamper events, refuse to go
// on from a bundle others could change, keep the policy copy and the facts
// file, repair the host manifests, run the keeping pass and hand the events
// to the extension. Runs on the main queue only, so passes never overlap.
//
//   GuardianCheck check(dependencies, appBundle, keeping);
//   if (check.run() == GuardianCheck::Outcome::untrustedBundle) stop(1);

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "guardian/daemon/host_manifests.hpp"
#include "guardian/daemon/machine_probe.hpp"
#include "guardian/daemon/outbox.hpp"
#include "guardian/daemon/policy_copy.hpp"
#include "guardian/daemon/policy_reader.hpp"
#include "lib/health/clock_reading.hpp"
#include "lib/health/mac_facts.hpp"
#include "lib/policy/policy_document.hpp"
#include "platform/log/logger.hpp"
#include "platform/paths/paths.hpp"

namespace guardian {

class GuardianCheck {
 public:
  // A trusted clock offset larger than this, in either direction, is a jump.
  static constexpr double kClockJumpSeconds = 120;

  enum class Outcome {
    skipped,          // the guardian left the machine: nothing ran
    done,             // the whole pass ran
    untrustedBundle,  // the bundle is not root's alone: the daemon must stop
  };

  // The keeping pass, with the policy and clock reading this pass got.
  using KeepingPass = std::function<void(const std::optional<MacPolicy::PolicyDocument>&,
                                         const std::optional<MacHealth::ClockReading>&)>;

  struct Dependencies {
    platform::Paths paths;
    MachineProbe& probe;
    HostManifests& manifests;
    PolicyReader& reader;
    Outbox& outbox;
    PolicyCopy& policyCopy;
    // The program's own signing team, read anew at each call.
    std::function<std::optional<std::string>()> teamID;
    platform::Logger log;  // the "check" log
  };

  // `appBundle`: the application bundle around the daemon's executable.
  GuardianCheck(Dependencies dependencies, std::optional<std::filesystem::path> appBundle,
                KeepingPass keeping);

  Outcome run();

  // After a successful leave: every later pass returns at once.
  void stopForGood() { leaving_ = true; }
  bool leaving() const { return leaving_; }

  // The facts of the machine, apart from the filter and the clock.
  MacHealth::MacFacts collectFacts();

  std::filesystem::path factsFile() const;

 private:
  std::optional<MacHealth::MacFacts> previousFacts() const;
  void writeFacts(const MacHealth::MacFacts& facts) const;
  std::optional<bool> bundleTrusted() const;

  Dependencies deps_;
  std::optional<std::filesystem::path> appBundle_;
  KeepingPass keeping_;
  bool leaving_ = false;
};

}  // namespace guardian
