#include "netext/dns/dns_proxy_provider.hpp"

#include "netext/verdict/dns_policy.hpp"
#include "netext/dns/dns_relay.hpp"
#include "netext/dns/dns_stream_relay.hpp"

namespace netext {
namespace {

using MacFilterCore::DNSAction;
using MacFilterCore::DNSDecision;
using MacFilterCore::DNSMessage;
using MacFilterCore::DNSPolicy;
using MacFilterCore::DNSUpstream;

constexpr std::uint16_t kRcodeMask = 0x000F;
constexpr std::uint16_t kRcodeRefused = 5;

bool isAddressQuestion(const DNSMessage& message) {
  if (message.questions.empty()) return false;
  const auto type = message.questions.front().type;
  return type == DNSPolicy::typeA || type == DNSPolicy::typeAAAA;
}

}  // namespace

DNSProxyProvider::DNSProxyProvider(ProviderAuthority& authority, FamilyService& family,
                                   SafeDNSUpstream& safeUpstream, const platform::Clock& clock,
                                   const platform::Logger& logger)
    : authority_(authority),
      family_(family),
      safeUpstream_(safeUpstream),
      clock_(clock),
      logger_(logger.withCategory("filter")) {}

void DNSProxyProvider::startProxy() {
  logger_.notice("DNS proxy started");
  authority_.dnsProxyStarted();
}

void DNSProxyProvider::stopProxy(long reason) {
  logger_.notice("DNS proxy stopped, reason %{public}ld", {platform::logPublic(reason)});
  authority_.dnsProxyStopped(reason);
}

bool DNSProxyProvider::handleNewFlow(const std::shared_ptr<DNSDatagramFlow>& flow) {
  std::make_shared<DNSRelay>(*this, flow)->start();
  return true;
}

bool DNSProxyProvider::handleNewFlow(const std::shared_ptr<DNSStreamFlow>& flow) {
  std::make_shared<DNSStreamRelay>(*this, flow)->start();
  return true;
}

DNSMessage DNSProxyProvider::refused(const DNSMessage& query) {
  DNSMessage message = query.nxdomain();
  message.flags = static_cast<std::uint16_t>((message.flags & ~kRcodeMask) | kRcodeRefused);
  return message;
}

void DNSProxyProvider::runQuery(platform::Bytes bytes, DNSQueryRoute route,
                                const DNSFlowEnvironment& environment) {
  const auto query = DNSMessage::parse(bytes);
  if (!query) {
    // Not DNS as far as can be read: relayed as it came, without judgement, but still counted,
    // as it opens an upstream connection all the same.
    auto ticket = environment.limit->admit(route.client);
    if (!ticket) return route.reply({});
    route.askResolver(std::move(bytes), [ticket, reply = std::move(route.reply)](
                                            platform::Bytes answer) { reply(std::move(answer)); });
    return;
  }
  const ProviderSnapshot snapshot = authority_.providerSnapshot();
  // The name is judged once; the steps below reuse the verdict.
  const DNSDecision decision = DNSPolicy::decideWithVerdict(*query, snapshot.rules);
  if (const auto* answered = decision.action.as<DNSAction::Answer>()) {
    if (DNSPolicy::blockReason(decision)) {
      // Looked up before the answer leaves, while the asking socket surely still exists.
      const auto app =
          snapshot.tellsBlocks && isAddressQuestion(*query) ? route.app() : std::nullopt;
      if (const auto report = DNSPolicy::blockReport(*query, decision, app)) {
        authority_.recordBlock(report->reason, report->fromBrowser, report->host);
      }
    }
    return route.reply(answered->message.encoded());
  }
  forward(*query, decision, bytes, snapshot, std::move(route), environment);
}

void DNSProxyProvider::forward(const DNSMessage& query, const DNSDecision& decision,
                               const platform::Bytes& bytes, const ProviderSnapshot& snapshot,
                               DNSQueryRoute route, const DNSFlowEnvironment& environment) {
  auto ticket = environment.limit->admit(route.client);
  if (!ticket) return route.reply(refused(query).encoded());

  const DNSAction::Forward& forwarded = *decision.action.as<DNSAction::Forward>();
  if (const auto name = DNSPolicy::familyQuestion(query, decision, snapshot.rules)) {
    if (!family_.knownAnswer(*name)) family_.check(*name, [](auto) {});
  }
  platform::Bytes sent = forwarded.safeSearchFrom ? forwarded.message.encoded() : bytes;
  // The place in the query bound is held until the answer has been handled.
  ExchangeDone handler = [this, ticket, query, from = forwarded.safeSearchFrom,
                          reply = std::move(route.reply)](platform::Bytes upstream) {
    answer(query, from, std::move(upstream), reply);
  };

  if (DNSPolicy::upstream(decision, snapshot.rules, snapshot.safeDNS) == DNSUpstream::asked) {
    return route.askResolver(std::move(sent), std::move(handler));
  }
  // The safe upstream answers on its own thread: the handler waits on the loop, and only its
  // number crosses over.
  const auto& gate = environment.gate;
  const auto parked = gate->park(
      std::move(handler),
      [askResolver = std::move(route.askResolver)](platform::Bytes query, LoopGate::Answer answer) {
        askResolver(std::move(query), std::move(answer));
      });
  safeUpstream_.ask(
      std::move(sent),
      [gate, parked](platform::Bytes answer) { gate->deliver(parked, std::move(answer)); },
      [gate, parked](platform::Bytes query, const SafeDNSUpstream::AnswerHandler&) {
        gate->giveBack(parked, std::move(query));
      });
}

void DNSProxyProvider::answer(const DNSMessage& query,
                              const std::optional<std::string>& safeSearchFrom,
                              platform::Bytes upstream,
                              const std::function<void(platform::Bytes)>& reply) {
  if (upstream.empty()) return reply({});
  const auto parsed = DNSMessage::parse(upstream);
  if (!parsed) return reply(std::move(upstream));
  DNSMessage result;
  authority_.withHostMap([&](MacFilterCore::HostMap& map) {
    result = DNSPolicy::respond(query, *parsed, safeSearchFrom, map, clock_.now());
  });
  if (DNSPolicy::needsRewrite(*parsed, safeSearchFrom, query.id)) return reply(result.encoded());
  reply(std::move(upstream));
}

}  // namespace netext
