#pragma once

// The leave flow: when the main application asks the guardian to leave, it
// is refused while the policy still protects something a removal would
// loosen; otherwise the guardian stops its checks, its keeping and its agent
// watch for good, removes the browsers' lock-in configuration and their
// system host manifests, and deletes its folder. Runs on the main queue.

#include <functional>
#include <optional>
#include <string>

#include "guardian/daemon/guardian_check.hpp"
#include "guardian/daemon/host_manifests.hpp"
#include "guardian/daemon/lock_in_profile.hpp"
#include "guardian/daemon/policy_copy.hpp"
#include "guardian/daemon/policy_reader.hpp"
#include "lib/ipc/guardian_key.hpp"
#include "platform/clock/clock.hpp"
#include "platform/log/logger.hpp"
#include "platform/paths/paths.hpp"

namespace guardian {

class Leaving {
 public:
  struct Dependencies {
    platform::Paths paths;
    const platform::Clock& clock;
    PolicyReader& reader;
    PolicyCopy& policyCopy;
    LockInProfile& lockIn;
    HostManifests& manifests;
    GuardianCheck& check;
    std::function<std::optional<std::string>()> teamID;
    // Ends the keeping and the agent watch at once.
    std::function<void()> stopKeeping;
    platform::Logger log;  // the "leave" log
  };

  explicit Leaving(Dependencies dependencies) : deps_(std::move(dependencies)) {}

  MacIPC::GuardianKey::LeaveReply leave();

 private:
  std::optional<bool> removeLockInProfile();

  Dependencies deps_;
};

}  // namespace guardian
