#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "netext/filter/filter_heartbeat.hpp"
#include "netext/filter/flow_handle.hpp"
#include "netext/filter/flow_source.hpp"
#include "netext/filter/open_connections.hpp"
#include "netext/filter/signing_identity.hpp"
#include "netext/provider/family_service.hpp"
#include "netext/provider/provider_authority.hpp"
#include "netext/rules/filter_rules.hpp"
#include "netext/verdict/flow_facts.hpp"
#include "netext/verdict/flow_verdict.hpp"
#include "netext/wire/client_hello.hpp"
#include "netext/wire/dns_message.hpp"
#include "netext/wire/peek_buffers.hpp"
#include "platform/clock/clock.hpp"
#include "platform/log/logger.hpp"
#include "platform/queue/executor.hpp"

namespace netext::filter {

// The content filter: gives every new flow of the machine a verdict. It gathers the flow's
// facts (the app behind it, host, address, port, transport), judges them by the snapshot of the
// enforced state, and where a name must be learned or checked reads the first outbound bytes
// (TLS server name, HTTP Host, a DNS question on port 53). A name the rules leave open may be
// put to the family resolvers while the flow is held; the answer resumes it. Every flow let
// through is registered with the open connections, so it can be cut when the rules tighten,
// and every block is recorded with the owner of the enforced state.
//
// It never reads inbound bytes and never changes bytes: its only effects are verdicts, block
// records, the open-connection table and log lines.
//
// The source calls it from its own threads, several at once. It keeps no unguarded state: the
// peek buffers have their own lock, and it never holds that lock while calling out. Family
// answers arrive on the family service's queue and reach the provider only through a weak
// reference; a provider gone by then resumes and registers nothing.
class FilterDataProvider final : public FlowHandler,
                                 public FlowCutter,
                                 public std::enable_shared_from_this<FilterDataProvider> {
 public:
  // What the provider works with; all borrowed. The owner of the enforced state and the family
  // service must outlive every family check the provider starts.
  struct Dependencies {
    provider::ProviderAuthority& authority;
    provider::FamilyService& family;
    OpenConnections& connections;
    FlowSource& source;
    SigningIdentity& identities;
    FilterHeartbeat& heartbeat;
    const platform::Clock& clock;
    // Runs the deadline of a stop.
    platform::Executor& timers;
    // Its sink and subsystem are used with the category "filter".
    platform::Logger logger;
    std::shared_ptr<const verdict::FlowVerdict> verdict;
  };

  // The bytes asked for first of a stream's start, and of a datagram.
  static constexpr std::size_t streamPeekBytes = wire::PeekBuffers::firstPeekBytes;
  static constexpr std::size_t datagramPeekBytes = 1500;
  // How long a stop waits for the heartbeat sender before it completes anyway.
  static constexpr double stopDeadlineSeconds = 6;

  static std::shared_ptr<FilterDataProvider> make(Dependencies parts);

  void startFilter(Started done) override;
  void stopFilter(long reason, std::function<void()> done) override;
  NewFlowVerdict handleNewFlow(const FilterFlow& flow) override;
  DataVerdict handleOutboundData(const FilterFlow& flow, std::size_t offset,
                                 platform::ByteView bytes) override;
  DataVerdict handleOutboundDataComplete(const FilterFlow& flow) override;
  DataVerdict handleInboundData(const FilterFlow& flow, std::size_t offset,
                                platform::ByteView bytes) override;
  DataVerdict handleInboundDataComplete(const FilterFlow& flow) override;
  void handleReport(const FlowReport& report) override;

  // Drops an open flow through the source (the open connections cut it).
  void drop(const FlowHandle& flow) override;

  // The facts of a socket flow.
  verdict::FlowFacts flowFacts(const FilterFlow& flow);

  // How many flows have a peek buffer.
  std::size_t peekBuffers() const;

 private:
  struct PausedNewFlow;
  struct PausedDataFlow;
  struct Judging;

  explicit FilterDataProvider(Dependencies parts);

  void settingsApplied(const std::optional<std::string>& error, const Started& done);
  // `hostVerdict` is the rules' verdict on the flow's host when deciding made it.
  NewFlowVerdict newFlowAllowed(const FilterFlow& flow, verdict::FlowFacts facts,
                                const provider::ProviderSnapshot& snapshot,
                                const std::optional<rules::HostVerdict>& hostVerdict);
  DataVerdict peekDatagram(const FilterFlow& flow, platform::ByteView bytes);
  DataVerdict judgeName(const FilterFlow& flow, const Judging& judging);
  DataVerdict letGo(const FilterFlow& flow, std::optional<std::string> learned,
                    std::optional<verdict::FlowFacts> facts = std::nullopt);
  void opened(const wire::FlowID& id, verdict::OpenFlow flow);
  void forgetPeek(const wire::FlowID& id);

  // A family check started early for a name seen in a DNS flow or datagram; nothing is held.
  void warmUp(std::string_view name, const rules::FilterRules& rules);
  // The same for the first question of a DNS query, when it asks for addresses.
  void warmUpQuestion(const wire::DNSMessage& message);

  static void resumeNewFlow(const std::weak_ptr<FilterDataProvider>& provider,
                            const PausedNewFlow& paused,
                            std::optional<family::FamilyAnswer> answer);
  static void resumeDataFlow(const std::weak_ptr<FilterDataProvider>& provider,
                             const PausedDataFlow& paused,
                             std::optional<family::FamilyAnswer> answer);

  Dependencies parts_;
  const platform::Logger logger_;

  mutable std::mutex peeksMutex_;
  wire::PeekBuffers peeks_;
};

}  // namespace netext::filter
