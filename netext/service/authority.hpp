#pragma once

// The network extension's one owner of the enforced state. It holds the policy, the rule
// bundle, the trusted clock, the health ledger and everything else the extension enforces in
// one AuthorityState behind one mutex; hands the DNS proxy and the content filter a snapshot
// per query or flow and takes their blocks; answers the other programs through its service
// (net_service.hpp); gives the heartbeat sender its facts and takes verified time from the
// time keeper.
//
// Locks: the state mutex, the block subscribers' own lock and the block summary's lock are
// never held together. Inside the state lock only the leaf locks of the layer probes and of
// the heartbeat link are taken, each for one read or one hand-over. Nothing waits on another
// process, and replies and block notices are sent, with no lock held.
//
// The program's entry makes one from its dependencies; tests make their own.

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "lib/health/heartbeat.hpp"
#include "netext/provider/provider_authority.hpp"
#include "netext/rules/host_hashes.hpp"
#include "netext/service/authority_heartbeat.hpp"
#include "netext/service/authority_state.hpp"
#include "netext/service/block_events.hpp"
#include "netext/service/block_summary.hpp"
#include "netext/service/enforced_files.hpp"
#include "netext/service/heartbeat_facts.hpp"
#include "netext/service/host_map_parts.hpp"
#include "netext/service/kept_usage.hpp"
#include "netext/service/layer_health.hpp"
#include "netext/service/rule_adoption.hpp"
#include "platform/clock/clock.hpp"
#include "platform/core/bytes.hpp"
#include "platform/log/logger.hpp"
#include "platform/notify/notifier.hpp"
#include "platform/paths/paths.hpp"
#include "platform/text/calendar.hpp"
#include "platform/xpc/connection.hpp"

namespace netext::service {

class Authority final : public provider::ProviderAuthority,
                        public HeartbeatFactsSource,
                        public TrustedTimeSink {
 public:
  // Files of the extension folder besides the enforced files.
  static constexpr std::string_view startsFile = "starts.json";
  static constexpr std::string_view runningMarker = "running";
  static constexpr std::string_view keptUsageFile = "usage-kept.json";
  // The bundle identifier when the bundle has none.
  static constexpr std::string_view defaultBundleIdentifier = "in.corvella.marvane.mac.net";
  // The prefix of the signing identifiers of the system's own programs.
  static constexpr std::string_view ownSigningPrefix = "in.corvella.marvane";

  struct Settings {
    std::string bundleIdentifier = std::string(defaultBundleIdentifier);
    // "CFBundleVersion" of the extension's bundle; the hello answer's build.
    std::optional<std::string> bundleVersion;
    // The extension's own signing team; none when it cannot be read.
    std::optional<std::string> teamID;
    // Keys a rule bundle must be signed with, and the built-in bundle's bytes.
    std::vector<platform::Bytes> ruleKeys;
    std::optional<platform::Bytes> baseline;
    // The backend's keys for signed unlocks.
    std::vector<platform::Bytes> signingKeys;
    // The calendar of local minutes and midnights.
    platform::Calendar calendar = platform::Calendar::current();
  };

  // Everything given must outlive the Authority.
  struct Dependencies {
    const EnforcedFiles& files;
    std::shared_ptr<const platform::Clock> clock;
    platform::Logger authorityLog;  // category "authority"
    BlockSummary& summary;
    platform::notify::Notifier& notifier;  // the machine-wide notifier
    LayerProbes probes;
  };

  // Builds the state in the order start-up needs: creates the extension folder, loads the
  // enforced state, restores the time anchor, counts this start for the crash-loop guard and
  // logs the start-up summary.
  Authority(Dependencies dependencies, Settings settings);
  ~Authority() override;
  Authority(const Authority&) = delete;
  Authority& operator=(const Authority&) = delete;

  // Links the heartbeat sender and the re-judging of open connections, both made after the
  // Authority. Heartbeat events noted before are handed over now. Once, before the service
  // starts.
  void attach(AuthorityHeartbeat& heartbeat, std::function<void(std::string after)> recheck);

  // What a provider judges by: the stored snapshot with this minute, resting sites, doors and
  // safe mode filled in.
  provider::ProviderSnapshot providerSnapshot() override;
  // Kept for at most keptSeconds, and less when safe mode or a rest ends sooner.
  std::shared_ptr<const provider::ProviderSnapshot> keptSnapshot(
      provider::SnapshotKeep& keep) override;
  static constexpr double keptSeconds = 1.0;
  void recordBlock(rules::BlockReason reason, bool fromBrowser,
                   std::optional<std::string_view> host) override;
  void withHostMap(std::string_view address,
                   const std::function<void(rules::HostMap&)>& work) override;
  void dnsProxyStarted() override;
  void dnsProxyStopped(long reason) override;
  void filterStarted() override;
  void filterStopped(long reason) override;
  void countInSummary(std::string_view name) override;

  // The process ends as it was asked to (a stop signal) with its providers stopped: the running
  // marker goes, so the next start is not counted as one after a crash. The filter's stop
  // removes it too; a kill or a crash leaves it.
  void endedCleanly();

  // The snapshot built from a policy: rules from the indexed bundle (null for none) and the
  // policy's switches, lists, schedules and limits; apps from its app rules. Pure.
  static provider::ProviderSnapshot makeSnapshot(
      const MacPolicy::PolicyDocument& policy, std::shared_ptr<const rules::BundleHostIndex> bundle,
      bool peek, const std::optional<std::string>& ownTeamID);

  // The heartbeat sender's reads.
  HeartbeatFacts heartbeatFacts() override;
  bool filterRunning() override;

  // The time keeper's hand-overs.
  void adoptServerTime(platform::Date serverTime, std::optional<std::string> kid,
                       double roundTrip) override;
  void setTimeProblem(MacPolicy::TimeProblem problem) override;
  void checkClockJump(std::string_view occasion) override;

  // The layer states at the wall clock's now, for the health answer and tests.
  MacHealth::LayerState filterLayerState();
  MacHealth::LayerState dnsLayerState();

  // The bodies of the service's methods. The caller (net_service.hpp) has already checked that
  // the peer may call them; each returns its reply.
  platform::Bytes hello() const;
  platform::Bytes policyForClients();
  platform::Bytes propose(platform::ByteView proposal);
  platform::Bytes health();
  std::int64_t adoptRules(platform::Bytes bundle);
  // Adds the connection to the block subscribers; false without one.
  bool subscribe(const std::shared_ptr<platform::xpc::Connection>& connection);
  platform::Bytes setHeartbeat(platform::ByteView credentials);
  platform::Bytes report(platform::ByteView events);
  // `uid`: the calling connection's effective user, none without a connection.
  platform::Bytes setDoors(std::optional<std::uint32_t> uid, platform::ByteView doors);
  // Takes the sites' rests and, from a caller with a user, keeps the larger of the day's totals
  // the rest carries; the answer carries the totals kept for that day.
  platform::Bytes setResting(std::optional<std::uint32_t> uid, platform::ByteView rest);

  // "CFBundleVersion" as the hello answer's build: an optional sign and decimal digits, else 0.
  static std::int64_t buildNumber(const std::optional<std::string>& version);

  // The main application's identifier: the bundle identifier without a trailing ".net".
  std::string applicationIdentifier() const;
  const Settings& settings() const { return settings_; }
  const BlockSubscribers& subscribers() const { return subscribers_; }
  const platform::Logger& log() const { return log_; }

  // Runs work on the state with the state lock held. The work must be short, must not call
  // back into the Authority and must not wait.
  void withState(const std::function<void(AuthorityState&)>& work);

  // The service's listener, once started (net_service.hpp); kept for the Authority's life.
  void keepListener(std::shared_ptr<platform::xpc::Listener> listener);

 private:
  class Events;

  void startCrashLoopGuard(platform::Date now);
  // The snapshot maker handed to the state rules; runs under the state lock.
  provider::ProviderSnapshot buildSnapshot(const MacPolicy::PolicyDocument& policy,
                                           const rules::RuleBundle* bundle, bool peek);
  SnapshotMaker snapshotMaker();
  // The snapshot at `now` and `minute`; with `keep`, also the count of changes it was taken at
  // and the time until which it holds.
  provider::ProviderSnapshot takeSnapshot(platform::Date now, int minute,
                                          provider::SnapshotKeep* keep);
  static platform::Date keptUntil(const AuthorityState& state, platform::Date now);
  std::function<platform::Date()> wallClock() const;
  void recheck(const std::string& after);
  AuthorityHeartbeat* heartbeatLink() const;
  void afterPolicyChange();
  // Hands a heartbeat event to the sender, or keeps it until the sender is linked.
  void noteEvent(const MacHealth::Heartbeat::Event& event);
  // Keeps the larger of a user's told totals in memory and in the folder; the day's kept totals.
  std::optional<MacIPC::IPCMessage::DayUsage> keepUsage(std::uint32_t uid,
                                                        const MacIPC::IPCMessage::SiteRest& rest);

  const EnforcedFiles& files_;
  const std::shared_ptr<const platform::Clock> clock_;
  const platform::Logger log_;
  BlockSummary& summary_;
  platform::notify::Notifier& notifier_;
  const LayerProbes probes_;
  const Settings settings_;

  mutable std::mutex stateLock_;
  AuthorityState state_;
  // How many times the state was handed out for change (withState) or a block listener came:
  // counted under the state lock before the change, read without it by keptSnapshot.
  std::atomic<std::uint64_t> changes_{0};
  // The address map, apart from the state and in parts of their own locks: touched only through
  // withHostMap.
  HostMapParts hostMap_{AuthorityState::hostMapCapacity};
  // The bundle in force, indexed once per bundle; under the state lock.
  std::shared_ptr<const rules::BundleHostIndex> index_;

  BlockSubscribers subscribers_;
  RuleAdoption adoption_;

  std::unique_ptr<Events> events_;
  mutable std::mutex linkLock_;
  AuthorityHeartbeat* heartbeat_ = nullptr;
  std::function<void(std::string)> recheck_;

  std::mutex listenerLock_;
  std::shared_ptr<platform::xpc::Listener> listener_;

  // Apart from the state lock, so a write of the kept totals never holds up a lookup; the file is
  // written under it, so writes land in the order of the takes.
  std::mutex usageLock_;
  KeptUsage usage_;
  // The users and days whose reset is told already: once a day each.
  std::set<std::pair<std::uint32_t, std::string>> usageResetsTold_;
};

}  // namespace netext::service
