#include "netext/dns/dns_proxy_provider.hpp"

#include "netext/dns/dns_relay.hpp"
#include "netext/dns/dns_stream_relay.hpp"
#include "netext/verdict/browser_identity.hpp"
#include "netext/verdict/dns_policy.hpp"
#include "netext/wire/dns_query_view.hpp"
#include "netext/wire/host_name.hpp"

namespace netext::dns {
namespace {

using verdict::DNSAction;
using verdict::DNSDecision;
using verdict::DNSPolicy;
using verdict::DNSUpstream;
using wire::DNSMessage;

constexpr std::uint16_t kRcodeMask = 0x000F;
constexpr std::uint16_t kRcodeRefused = 5;

bool isAddressQuestion(const DNSMessage& message) {
  if (message.questions.empty()) return false;
  const auto type = message.questions.front().type;
  return type == DNSPolicy::typeA || type == DNSPolicy::typeAAAA;
}

}  // namespace

DNSProxyProvider::DNSProxyProvider(provider::ProviderAuthority& authority,
                                   provider::FamilyService& family, SafeDNSUpstream& safeUpstream,
                                   const platform::Clock& clock, const platform::Logger& logger)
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
                                const DNSFlowEnvironment& environment,
                                std::optional<Judged> judged) {
  auto query = DNSMessage::parse(bytes);
  if (!query) {
    // Not DNS as far as can be read: relayed as it came, without judgement, but still counted,
    // as it opens an upstream connection all the same.
    auto ticket = environment.limit->admit(route.client);
    if (!ticket) return route.reply({});
    route.askResolver(std::move(bytes), [ticket, reply = std::move(route.reply)](
                                            platform::Bytes answer) { reply(std::move(answer)); });
    return;
  }
  const auto held =
      judged ? std::move(judged->snapshot) : authority_.keptSnapshot(*environment.snapshots);
  const provider::ProviderSnapshot& snapshot = *held;
  // The name is judged once; the steps below reuse the verdict.
  const DNSDecision decision =
      judged ? DNSPolicy::decideOnVerdict(*query, snapshot.rules, std::move(judged->name),
                                          judged->verdict)
             : DNSPolicy::decideWithVerdict(*query, snapshot.rules);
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
  forward(std::move(*query), decision, std::move(bytes), snapshot, std::move(route), environment);
}

std::size_t DNSProxyProvider::answerRefused(platform::ByteView bytes, std::span<std::uint8_t> out,
                                            provider::SnapshotKeep& snapshots,
                                            const std::function<std::optional<std::string>()>& app,
                                            std::optional<Judged>* judged) {
  wire::DNSQueryView::NameText text;
  const auto query = wire::DNSQueryView::read(bytes, text);
  if (!query) return 0;
  wire::HostName::Buffer buffer;
  const auto name = wire::HostName::normalised(query->name, buffer);
  if (!name) return 0;
  auto held = authority_.keptSnapshot(snapshots);
  const provider::ProviderSnapshot& snapshot = *held;
  const auto verdict = snapshot.rules.verdict(*name);
  const auto handOn = [&] {
    if (judged) *judged = Judged{std::move(held), std::string(*name), verdict};
    return 0;
  };
  if (!DNSPolicy::refuses(*name, verdict, snapshot.rules)) return handOn();
  const std::size_t length = query->writeNXDOMAIN(out);
  if (length == 0) return handOn();
  // The block as runQuery reports it: the name as asked, for address questions only.
  if (const auto reason = DNSPolicy::refusalReason(verdict)) {
    const bool address = query->type == DNSPolicy::typeA || query->type == DNSPolicy::typeAAAA;
    const auto asker = snapshot.tellsBlocks && address ? app() : std::nullopt;
    authority_.recordBlock(*reason, address && verdict::BrowserIdentity::isBrowser(asker),
                           address ? std::optional<std::string_view>(query->name) : std::nullopt);
  }
  return length;
}

void DNSProxyProvider::forward(DNSMessage query, const DNSDecision& decision, platform::Bytes bytes,
                               const provider::ProviderSnapshot& snapshot, DNSQueryRoute route,
                               const DNSFlowEnvironment& environment) {
  auto ticket = environment.limit->admit(route.client);
  if (!ticket) return route.reply(refused(query).encoded());

  const DNSAction::Forward& forwarded = *decision.action.as<DNSAction::Forward>();
  const auto warmed = DNSPolicy::familyQuestion(query, decision, snapshot.rules);
  platform::Bytes sent = forwarded.safeSearchFrom ? forwarded.message.encoded() : std::move(bytes);
  // The place in the query bound is held until the answer has been handled.
  ExchangeDone handler = [this, ticket, query = std::move(query), from = forwarded.safeSearchFrom,
                          reply = std::move(route.reply)](platform::Bytes upstream) {
    answer(query, from, std::move(upstream), reply);
  };

  if (DNSPolicy::upstream(decision, snapshot.rules, snapshot.safeDNS) == DNSUpstream::asked) {
    route.askResolver(std::move(sent), std::move(handler));
  } else {
    // The safe upstream answers on its own thread: the handler waits on the loop, and only its
    // number crosses over.
    const auto& gate = environment.gate;
    const auto parked =
        gate->park(std::move(handler), [askResolver = std::move(route.askResolver)](
                                           platform::Bytes query, LoopGate::Answer answer) {
          askResolver(std::move(query), std::move(answer));
        });
    safeUpstream_.ask(
        std::move(sent),
        [gate, parked](platform::Bytes answer) { gate->deliver(parked, std::move(answer)); },
        [gate, parked](platform::Bytes query, const SafeDNSUpstream::AnswerHandler&) {
          gate->giveBack(parked, std::move(query));
        });
  }
  // The family check is warmed once the query is on its way: never on the answer's path.
  if (warmed) family_.warm(*warmed);
}

void DNSProxyProvider::answer(const DNSMessage& query,
                              const std::optional<std::string>& safeSearchFrom,
                              platform::Bytes upstream,
                              const std::function<void(platform::Bytes)>& reply) {
  if (upstream.empty()) return reply({});
  const auto parsed = DNSMessage::parse(upstream);
  if (!parsed) return reply(std::move(upstream));
  const auto now = clock_.now();
  if (!DNSPolicy::needsRewrite(*parsed, safeSearchFrom, query.id)) {
    // Passed on byte for byte: only the map is taught, no reply is built.
    teach(DNSPolicy::lesson(query, *parsed), now);
    return reply(std::move(upstream));
  }
  const DNSMessage result = DNSPolicy::reply(query, *parsed, safeSearchFrom);
  teach(DNSPolicy::lesson(query, result), now);
  reply(result.encoded());
}

// The lesson is worked out before any lock is taken, and each address is learned under the lock
// of its own part of the map only, which every listener thread takes for every answer.
void DNSProxyProvider::teach(const verdict::DNSAddressLesson& lesson, platform::Date now) {
  for (const auto& address : lesson.addresses) {
    authority_.withHostMap(address.key, [&](rules::HostMap& map) {
      map.learn(address.key, lesson.host, address.ttl, now);
    });
  }
}

}  // namespace netext::dns
