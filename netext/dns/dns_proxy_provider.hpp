#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "netext/dns/dns_flow.hpp"
#include "netext/dns/safe_dns_upstream.hpp"
#include "netext/dns/upstream_exchange.hpp"
#include "netext/provider/family_service.hpp"
#include "netext/provider/provider_authority.hpp"
#include "netext/verdict/dns_policy.hpp"
#include "netext/wire/dns_message.hpp"
#include "platform/clock/clock.hpp"
#include "platform/log/logger.hpp"

namespace netext::dns {

// One query as a relay hands it to the provider: how to reach the resolver the app asked, how to
// reply, who asks, and under which client it counts.
struct DNSQueryRoute {
  // Sends bytes to the asked resolver; the answer (or empty bytes) comes back through `done`.
  std::function<void(platform::Bytes query, ExchangeDone done)> askResolver;
  // Called exactly once: with the reply, or with empty bytes when there is none to give.
  std::function<void(platform::Bytes reply)> reply;
  // The asking app's signing identifier, looked up when asked for.
  std::function<std::optional<std::string>()> app;
  std::string client;
};

// Answers, blocks, rewrites or forwards the DNS queries of the machine's apps. Each flow it is
// given goes to a relay of its own (datagrams to a DNSRelay, a stream to a DNSStreamRelay),
// which hands every query to runQuery. It also tells the owner of the enforced state when the
// DNS proxy starts and stops.
//
// Every query is judged by a fresh snapshot of the rules, with no lock held; blocked names are
// answered NXDOMAIN at once and reported; other queries go to the asked resolver or to the safe
// resolver, one connection each, and their answers teach the address map before they are passed
// back, byte for byte unless the policy changed something.
class DNSProxyProvider {
 public:
  DNSProxyProvider(provider::ProviderAuthority& authority, provider::FamilyService& family,
                   SafeDNSUpstream& safeUpstream, const platform::Clock& clock,
                   const platform::Logger& logger);

  void startProxy();
  void stopProxy(long reason);

  // Takes the flow and starts its relay; true, as every DNS flow is taken.
  bool handleNewFlow(const std::shared_ptr<DNSDatagramFlow>& flow);
  bool handleNewFlow(const std::shared_ptr<DNSStreamFlow>& flow);

  // What the quick way found on a query it read but did not answer: the snapshot it judged by,
  // the question's normalised name and the rules' verdict on it. Handed to runQuery with the
  // same query, so that it is not judged twice.
  struct Judged {
    std::shared_ptr<const provider::ProviderSnapshot> snapshot;
    std::string name;
    rules::HostVerdict verdict;
  };

  // The query pipeline, on the loop of the flow whose environment is given. `judged`, when
  // given, is what answerRefused found on these very bytes.
  void runQuery(platform::Bytes bytes, DNSQueryRoute route, const DNSFlowEnvironment& environment,
                std::optional<Judged> judged = std::nullopt);

  // The quick way for a refused name, taken by the listener before the pipeline: a query of the
  // common shape (DNSQueryView) whose name the rules refuse gets its NXDOMAIN answer written
  // into `answer`, and its block reported, exactly as runQuery would, without allocating (the
  // asking app, asked of `app` only while an agent listens for blocks, may). Returns the
  // answer's length; 0 when the query must take the general way (runQuery), with `judged` set
  // to what was found when the query could be read and judged. Judged by the snapshot kept in
  // `snapshots` (the calling loop's own).
  std::size_t answerRefused(platform::ByteView query, std::span<std::uint8_t> answer,
                            provider::SnapshotKeep& snapshots,
                            const std::function<std::optional<std::string>()>& app,
                            std::optional<Judged>* judged = nullptr);

  // The refusal given instead of forwarding when too many queries are in flight: the query's id
  // and questions, RCODE 5.
  static wire::DNSMessage refused(const wire::DNSMessage& query);

  // The extension's log, for the listener that hands it flows.
  const platform::Logger& logger() const { return logger_; }

 private:
  // `decision` is decide's forward of the query, with the verdict it was made on.
  void forward(wire::DNSMessage query, const verdict::DNSDecision& decision, platform::Bytes bytes,
               const provider::ProviderSnapshot& snapshot, DNSQueryRoute route,
               const DNSFlowEnvironment& environment);
  void teach(const verdict::DNSAddressLesson& lesson, platform::Date now);
  void answer(const wire::DNSMessage& query, const std::optional<std::string>& safeSearchFrom,
              platform::Bytes upstream, const std::function<void(platform::Bytes)>& reply);

  provider::ProviderAuthority& authority_;
  provider::FamilyService& family_;
  SafeDNSUpstream& safeUpstream_;
  const platform::Clock& clock_;
  const platform::Logger logger_;
};

}  // namespace netext::dns
