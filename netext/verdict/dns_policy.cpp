#include "netext/verdict/dns_policy.hpp"

#include <algorithm>

#include "netext/family/family_gate.hpp"
#include "netext/verdict/browser_identity.hpp"
#include "netext/wire/host_name.hpp"

namespace netext::verdict {
namespace {

// The normalised name of the first question; none without a question or a valid name.
std::optional<std::string> nameOf(const wire::DNSMessage& message) {
  if (message.questions.empty()) return std::nullopt;
  return wire::HostName::normalised(message.questions.front().name);
}

// A site closed by a schedule or a time limit is not refused in DNS: its flows are.
bool isBlocking(const rules::HostVerdict& verdict) {
  const auto reason = verdict.reason();
  return reason && *reason != rules::BlockReason::siteSchedule;
}

bool isAddressQuestion(const wire::DNSMessage& message) {
  if (message.questions.empty()) return false;
  const auto type = message.questions.front().type;
  return type == DNSPolicy::typeA || type == DNSPolicy::typeAAAA;
}

// A name in DNS wire form (uncompressed labels and the root byte), made by the message writer
// itself so both agree: the writer puts the one question's name right after the 12-byte header
// and follows it with the 4 bytes of type and class.
platform::Bytes wireName(const std::string& name) {
  wire::DNSMessage holder;
  holder.questions.push_back({.name = name, .type = 0, .qclass = 0});
  const platform::Bytes encoded = holder.encoded();
  constexpr std::size_t header = 12;
  constexpr std::size_t typeAndClass = 4;
  if (encoded.size() < header + typeAndClass + 1) return {0};
  return platform::Bytes(encoded.begin() + header, encoded.end() - typeAndClass);
}

// The alias from the name asked for to the safe-search host, living as long as the shortest
// answer record.
wire::DNSMessage::Record safeSearchAlias(const std::string& from,
                                         const wire::DNSMessage& upstream) {
  std::uint32_t ttl = DNSPolicy::rewriteTTLWithoutAnswers;
  if (!upstream.answers.empty()) {
    ttl = std::min_element(upstream.answers.begin(), upstream.answers.end(),
                           [](const auto& a, const auto& b) { return a.ttl < b.ttl; })
              ->ttl;
  }
  return wire::DNSMessage::Record{from, DNSPolicy::typeCNAME, DNSPolicy::classIN, ttl,
                                  wireName(upstream.questions.front().name)};
}

// The dotted text of a name in uncompressed wire form (as CNAME data is kept); none when the
// data is not exactly one such name.
std::optional<std::string> nameFromWire(const platform::Bytes& data) {
  std::string text;
  std::size_t at = 0;
  while (at < data.size()) {
    const std::size_t length = data[at];
    if (length == 0) {
      if (at + 1 != data.size()) return std::nullopt;
      return text;
    }
    if (length > 63 || at + 1 + length > data.size()) return std::nullopt;
    if (!text.empty()) text.push_back('.');
    text.append(data.begin() + static_cast<std::ptrdiff_t>(at + 1),
                data.begin() + static_cast<std::ptrdiff_t>(at + 1 + length));
    at += 1 + length;
  }
  return std::nullopt;
}

// The names the answer's aliases lead to from `start`, `start` included: the CNAME chain, walked
// one link at a time, ending at a name without an alias, at a loop, or after maxAliasChain links.
rules::HostSet aliasChain(const wire::DNSMessage& reply, const std::string& start) {
  rules::HostSet reached{start};
  std::string current = start;
  for (std::size_t step = 0; step < DNSPolicy::maxAliasChain; ++step) {
    std::optional<std::string> next;
    for (const auto& record : reply.answers) {
      if (record.type != DNSPolicy::typeCNAME) continue;
      if (wire::HostName::normalised(record.name) != current) continue;
      if (const auto target = nameFromWire(record.data)) next = wire::HostName::normalised(*target);
      break;
    }
    if (!next || reached.contains(*next)) break;
    reached.insert(*next);
    current = std::move(*next);
  }
  return reached;
}

// What to learn under the name asked for: the addresses of the records owned by a name on the
// alias chain from it. Any other address in the answer is not taught: an upstream could
// otherwise make the map name an address after a host it was never asked about.
DNSAddressLesson addressLesson(const wire::DNSMessage& reply, std::string host) {
  DNSAddressLesson lesson;
  // Without aliases (the common answer) the chain is the host alone: no set is built.
  const bool aliased = std::any_of(reply.answers.begin(), reply.answers.end(),
                                   [](const auto& r) { return r.type == DNSPolicy::typeCNAME; });
  const rules::HostSet chain = aliased ? aliasChain(reply, host) : rules::HostSet{};
  wire::HostName::Buffer buffer;
  for (const auto& record : reply.answers) {
    if (record.type != DNSPolicy::typeA && record.type != DNSPolicy::typeAAAA) continue;
    const auto owner = wire::HostName::normalised(record.name, buffer);
    if (!owner || (aliased ? !chain.contains(*owner) : *owner != host)) continue;
    if (auto key = rules::HostMap::key(record.data)) {
      lesson.addresses.push_back({std::move(*key), record.ttl});
    }
  }
  lesson.host = std::move(host);
  return lesson;
}

// The reason of a verdict that refuses the name in DNS.
std::optional<rules::BlockReason> blockingReason(const rules::HostVerdict& verdict) {
  if (!isBlocking(verdict)) return std::nullopt;
  return verdict.reason();
}

// The block an answered query reports for its reason, if it has one.
std::optional<DNSBlockReport> reportOf(const wire::DNSMessage& query,
                                       std::optional<rules::BlockReason> reason,
                                       std::optional<std::string_view> signingID) {
  if (!reason) return std::nullopt;
  if (!isAddressQuestion(query)) return DNSBlockReport{*reason, false, std::nullopt};
  return DNSBlockReport{*reason, BrowserIdentity::isBrowser(signingID),
                        query.questions.front().name};
}

// Whether a normalised name, with the rules' verdict on it, may be put to the family resolvers.
bool familyMayAsk(const std::string& name, const rules::HostVerdict& verdict,
                  const rules::FilterConfig& config) {
  if (config.familyResolverHosts.contains(name)) return false;
  if (family::FamilyGate::neverAsks(name, config)) return false;
  return verdict == rules::HostVerdict::allow();
}

// Where a forwarded query for a normalised name goes while safe DNS is on.
DNSUpstream upstreamOf(const std::string& name, const rules::HostVerdict& verdict,
                       const rules::FilterConfig& config) {
  if (verdict == rules::HostVerdict::allowListed()) return DNSUpstream::asked;
  // The resolvers' own names are looked up where the app asked, so that reaching them never
  // depends on themselves.
  if (config.safeResolvers.hosts().contains(name)) return DNSUpstream::asked;
  if (config.familyResolverHosts.contains(name)) return DNSUpstream::asked;
  return DNSUpstream::safeDNS;
}

}  // namespace

const rules::HostSet& DNSPolicy::alwaysRefused(const rules::FilterConfig& config) {
  return config.dnsAlwaysRefused;
}

DNSAction DNSPolicy::decide(const wire::DNSMessage& query, const rules::FilterRules& rules) {
  return decideWithVerdict(query, rules).action;
}

DNSDecision DNSPolicy::decideWithVerdict(const wire::DNSMessage& query,
                                         const rules::FilterRules& rules) {
  auto name = nameOf(query);
  if (!name) return DNSDecision{DNSAction::forward(query), std::nullopt, std::nullopt};
  // Judged even for a name that is always refused: its block is still reported by its reason.
  const rules::HostVerdict verdict = rules.verdict(*name);
  return decideOnVerdict(query, rules, std::move(*name), verdict);
}

DNSDecision DNSPolicy::decideOnVerdict(const wire::DNSMessage& query,
                                       const rules::FilterRules& rules, std::string name,
                                       const rules::HostVerdict& verdict) {
  if (refuses(name, verdict, rules)) {
    return DNSDecision{DNSAction::answer(query.nxdomain()), std::move(name), verdict};
  }
  if (auto target = rules.safeSearchTarget(name)) {
    wire::DNSMessage rewritten = query;
    rewritten.questions.front().name = std::move(*target);
    return DNSDecision{DNSAction::forward(std::move(rewritten), name), std::move(name), verdict};
  }
  return DNSDecision{DNSAction::forward(query), std::move(name), verdict};
}

bool DNSPolicy::refuses(std::string_view name, const rules::HostVerdict& verdict,
                        const rules::FilterRules& rules) {
  const bool refused = rules.adultBlockerOn() && alwaysRefused(rules.config()).contains(name);
  return refused || isBlocking(verdict);
}

std::optional<rules::BlockReason> DNSPolicy::refusalReason(const rules::HostVerdict& verdict) {
  return blockingReason(verdict);
}

std::optional<rules::BlockReason> DNSPolicy::blockReason(const wire::DNSMessage& query,
                                                         const rules::FilterRules& rules) {
  const auto name = nameOf(query);
  if (!name) return std::nullopt;
  return blockingReason(rules.verdict(*name));
}

std::optional<rules::BlockReason> DNSPolicy::blockReason(const DNSDecision& decision) {
  if (!decision.verdict) return std::nullopt;
  return blockingReason(*decision.verdict);
}

std::optional<DNSBlockReport> DNSPolicy::blockReport(const wire::DNSMessage& query,
                                                     const rules::FilterRules& rules,
                                                     std::optional<std::string_view> signingID) {
  return reportOf(query, blockReason(query, rules), signingID);
}

std::optional<DNSBlockReport> DNSPolicy::blockReport(const wire::DNSMessage& query,
                                                     const DNSDecision& decision,
                                                     std::optional<std::string_view> signingID) {
  return reportOf(query, blockReason(decision), signingID);
}

std::optional<std::string> DNSPolicy::familyQuestion(const wire::DNSMessage& query,
                                                     const rules::FilterRules& rules) {
  if (!rules.adultBlockerOn() || !isAddressQuestion(query)) return std::nullopt;
  auto name = nameOf(query);
  if (!name) return std::nullopt;
  if (!familyMayAsk(*name, rules.verdict(*name), rules.config())) return std::nullopt;
  return name;
}

std::optional<std::string> DNSPolicy::familyQuestion(const wire::DNSMessage& query,
                                                     const DNSDecision& decision,
                                                     const rules::FilterRules& rules) {
  if (!rules.adultBlockerOn() || !isAddressQuestion(query)) return std::nullopt;
  if (!decision.name || !decision.verdict) return std::nullopt;
  if (!familyMayAsk(*decision.name, *decision.verdict, rules.config())) return std::nullopt;
  return decision.name;
}

DNSUpstream DNSPolicy::upstream(const wire::DNSMessage& query, const rules::FilterRules& rules,
                                bool safeDNS) {
  if (!safeDNS) return DNSUpstream::asked;
  const auto name = nameOf(query);
  if (!name) return DNSUpstream::safeDNS;
  return upstreamOf(*name, rules.verdict(*name), rules.config());
}

DNSUpstream DNSPolicy::upstream(const DNSDecision& decision, const rules::FilterRules& rules,
                                bool safeDNS) {
  if (!safeDNS) return DNSUpstream::asked;
  if (!decision.name || !decision.verdict) return DNSUpstream::safeDNS;
  return upstreamOf(*decision.name, *decision.verdict, rules.config());
}

wire::DNSMessage DNSPolicy::respond(const wire::DNSMessage& query, const wire::DNSMessage& upstream,
                                    const std::optional<std::string>& safeSearchFrom,
                                    rules::HostMap& map, platform::Date now) {
  wire::DNSMessage built = reply(query, upstream, safeSearchFrom);
  lesson(query, built).teach(map, now);
  return built;
}

wire::DNSMessage DNSPolicy::reply(const wire::DNSMessage& query, const wire::DNSMessage& upstream,
                                  const std::optional<std::string>& safeSearchFrom) {
  wire::DNSMessage reply = upstream.withoutECH();
  reply.id = query.id;
  if (safeSearchFrom && !upstream.questions.empty() && !query.questions.empty()) {
    reply.questions = {query.questions.front()};
    reply.answers.insert(reply.answers.begin(), safeSearchAlias(*safeSearchFrom, upstream));
  }
  return reply;
}

void DNSPolicy::learn(const wire::DNSMessage& query, const wire::DNSMessage& upstream,
                      rules::HostMap& map, platform::Date now) {
  lesson(query, upstream).teach(map, now);
}

DNSAddressLesson DNSPolicy::lesson(const wire::DNSMessage& query,
                                   const wire::DNSMessage& upstream) {
  auto host = nameOf(query);
  if (!host) return {};
  return addressLesson(upstream, std::move(*host));
}

void DNSAddressLesson::teach(rules::HostMap& map, platform::Date now) const {
  for (const auto& address : addresses) map.learn(address.key, host, address.ttl, now);
}

bool DNSPolicy::needsRewrite(const wire::DNSMessage& upstream,
                             const std::optional<std::string>& safeSearchFrom,
                             std::optional<std::uint16_t> queryID) {
  if (safeSearchFrom) return true;
  if (upstream.holdsECH()) return true;
  return queryID && *queryID != upstream.id;
}

}  // namespace netext::verdict
