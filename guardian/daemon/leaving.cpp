#include "guardian/daemon/leaving.hpp"

#include <filesystem>

#include "lib/ipc/root_owned_file.hpp"
#include "lib/policy/removal.hpp"
#include "platform/core/raw_values.hpp"
#include "platform/log/log_argument.hpp"

namespace guardian {

using MacIPC::GuardianKey::LeaveReply;
using platform::logPublic;

std::optional<bool> Leaving::removeLockInProfile() {
  if (deps_.lockIn.installed() != true) return std::nullopt;
  const auto said = deps_.lockIn.remove();
  if (deps_.lockIn.installed() == true) {
    deps_.log.error("leave: profiles remove didn't take: %{public}s",
                    {logPublic(said.value_or("(didn't run)"))});
    return false;
  }
  return true;
}

LeaveReply Leaving::leave() {
  const auto reading =
      deps_.teamID() ? deps_.reader.read(PolicyReader::kTimeoutSeconds) : std::optional<Reading>();
  const auto live = reading ? std::optional(reading->policy) : std::nullopt;
  const auto copy = live ? std::nullopt : deps_.policyCopy.read();
  const auto now = reading && reading->clock && reading->clock->trusted
                       ? MacPolicy::TrustedNow::trusted(reading->clock->now)
                       : MacPolicy::TrustedNow::provisional(deps_.clock.now());

  if (const auto refusal = MacPolicy::Removal::guardianRefusal(live, copy, now)) {
    const std::string reason(platform::rawValue(*refusal));
    deps_.log.notice("leave refused: %{public}s", {logPublic(reason)});
    return LeaveReply{.outcome = LeaveReply::Outcome::refused, .reason = reason};
  }

  deps_.check.stopForGood();
  if (deps_.stopKeeping) deps_.stopKeeping();
  const auto profileRemoved = removeLockInProfile();
  deps_.manifests.remove(deps_.log);
  std::error_code error;
  std::filesystem::remove_all(MacIPC::RootOwnedFile::guardianFolder(deps_.paths), error);
  if (error) deps_.log.error("leave: folder: %{public}s", {logPublic(error.message())});
  const char* word = !profileRemoved ? "none" : *profileRemoved ? "removed" : "still there";
  deps_.log.notice("left for a removal; the browsers' profile: %{public}s", {logPublic(word)});
  return LeaveReply{.outcome = LeaveReply::Outcome::left, .profileRemoved = profileRemoved};
}

}  // namespace guardian
