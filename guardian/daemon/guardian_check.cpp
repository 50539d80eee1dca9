#include "guardian/daemon/guardian_check.hpp"

#include <cmath>
#include <utility>

#include "lib/health/tamper_check.hpp"
#include "lib/ipc/bundle_trust.hpp"
#include "platform/core/raw_values.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/log/log_argument.hpp"

namespace guardian {

using MacHealth::MacFacts;
using MacHealth::TamperEvent;
using platform::logPublic;

namespace {

constexpr std::size_t kMaxFactsFile = 1024 * 1024;

}  // namespace

GuardianCheck::GuardianCheck(Dependencies dependencies,
                             std::optional<std::filesystem::path> appBundle, KeepingPass keeping)
    : deps_(std::move(dependencies)),
      appBundle_(std::move(appBundle)),
      keeping_(std::move(keeping)) {}

std::filesystem::path GuardianCheck::factsFile() const {
  return deps_.paths.guardianFolder() / std::string(MacFacts::fileName);
}

std::optional<MacFacts> GuardianCheck::previousFacts() const {
  // Only the guardian's own file counts: one anybody else could write reads
  // as no previous facts.
  const auto bytes = platform::fs::readFileIfPresent(
      factsFile(), {.owner = 0, .forbiddenModeBits = 0022, .maxSize = kMaxFactsFile});
  if (!bytes || !*bytes) return std::nullopt;
  return MacFacts::decode(**bytes);
}

void GuardianCheck::writeFacts(const MacFacts& facts) const {
  const auto bytes = facts.encoded();
  if (bytes.empty()) return;
  try {
    platform::fs::writeFileAtomically(factsFile(), bytes, {.mode = 0644, .owner = 0, .group = 0});
  } catch (const platform::fs::FsError&) {
    // The next pass compares with the older facts.
  }
}

std::optional<bool> GuardianCheck::bundleTrusted() const {
  if (!appBundle_) return std::nullopt;
  const auto verdict = MacIPC::BundleTrust::read(*appBundle_);
  if (verdict.isTrusted()) return true;
  const auto* untrusted = std::get_if<MacIPC::BundleTrust::Verdict::Untrusted>(&verdict.value);
  if (!untrusted) return std::nullopt;
  deps_.log.fault(
      "Marvane's bundle isn't root's alone: %{public}s at %{public}s (%{public}ld paths)",
      {logPublic(MacIPC::BundleTrust::rawValue(untrusted->reason)), logPublic(untrusted->path),
       logPublic(untrusted->count)});
  return false;
}

MacFacts GuardianCheck::collectFacts() {
  const auto readings = deps_.probe.read();
  MacFacts facts;
  facts.bootSession = readings.bootSession.value_or("unknown");
  facts.safeBoot = readings.safeBoot;
  facts.sipEnabled = readings.sipEnabled;
  facts.guestEnabled = readings.guestEnabled;
  if (const auto console = deps_.probe.consoleUser(); console && readings.administrators) {
    facts.everydayIsAdmin = readings.administrators->contains(console->name);
  }
  if (readings.accounts) {
    facts.accounts.emplace();
    for (const auto& [name, home] : *readings.accounts) facts.accounts->insert(name);
  }
  facts.lockInProfileInstalled = readings.lockInProfileInstalled;
  facts.nativeHostShadowed = deps_.manifests.shadowed(readings.accounts);
  facts.bundleTrusted = bundleTrusted();
  return facts;
}

GuardianCheck::Outcome GuardianCheck::run() {
  if (leaving_) return Outcome::skipped;
  const auto previous = previousFacts();
  auto facts = collectFacts();

  const bool ownTeam = deps_.teamID().has_value();
  const auto reading =
      ownTeam ? deps_.reader.read(PolicyReader::kTimeoutSeconds) : std::optional<Reading>();
  if (ownTeam) facts.filterEnabled = reading ? reading->filterOn : std::optional(false);
  if (reading && reading->clock && reading->clock->trusted && reading->clock->wallOffset &&
      std::fabs(*reading->clock->wallOffset) > kClockJumpSeconds) {
    facts.clockJump = reading->clock->wallOffset;
  }
  const bool keyHeld = reading && reading->policy.key.isHeld();
  const bool lockedIn = reading && reading->policy.browsers.lockIn;

  for (const auto event : MacHealth::TamperCheck::events(previous, facts, keyHeld, lockedIn)) {
    deps_.log.notice("tamper: %{public}s", {logPublic(platform::rawValue(event))});
    // The extension sees its own filter's state; telling it would say nothing new.
    if (event != TamperEvent::filterOff) deps_.outbox.add(event);
  }

  if (facts.bundleTrusted == false) {
    writeFacts(facts);
    deps_.log.fault(
        "refusing to run from a bundle that isn't root's: install Marvane with its package");
    // The events of this pass go out before the daemon stops; they stay
    // stored for the next start when the extension does not take them.
    deps_.outbox.flush(deps_.reader, PolicyReader::kTimeoutSeconds);
    return Outcome::untrustedBundle;
  }

  if (reading) deps_.policyCopy.keep(reading->policy);
  writeFacts(facts);
  deps_.manifests.write();
  if (keeping_) {
    keeping_(reading ? std::optional(reading->policy) : std::nullopt,
             reading ? reading->clock : std::nullopt);
  }
  deps_.outbox.flush(deps_.reader, PolicyReader::kTimeoutSeconds);
  return Outcome::done;
}

}  // namespace guardian
