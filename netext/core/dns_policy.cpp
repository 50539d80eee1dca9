#include "netext/core/dns_policy.hpp"

#include <algorithm>

#include "netext/core/browser_identity.hpp"
#include "netext/core/family_gate.hpp"
#include "netext/core/host_name.hpp"

namespace MacFilterCore {
namespace {

// The normalised name of the first question; none without a question or a valid name.
std::optional<std::string> nameOf(const DNSMessage& message) {
  if (message.questions.empty()) return std::nullopt;
  return HostName::normalised(message.questions.front().name);
}

// A site closed by a schedule or a time limit is not refused in DNS: its flows are.
bool isBlocking(const HostVerdict& verdict) {
  const auto reason = verdict.reason();
  return reason && *reason != BlockReason::siteSchedule;
}

bool isAddressQuestion(const DNSMessage& message) {
  if (message.questions.empty()) return false;
  const auto type = message.questions.front().type;
  return type == DNSPolicy::typeA || type == DNSPolicy::typeAAAA;
}

// A name in DNS wire form (uncompressed labels and the root byte), made by the message writer
// itself so both agree: the writer puts the one question's name right after the 12-byte header
// and follows it with the 4 bytes of type and class.
platform::Bytes wireName(const std::string& name) {
  DNSMessage holder;
  holder.questions.push_back({name, 0, 0});
  const platform::Bytes encoded = holder.encoded();
  constexpr std::size_t header = 12;
  constexpr std::size_t typeAndClass = 4;
  if (encoded.size() < header + typeAndClass + 1) return {0};
  return platform::Bytes(encoded.begin() + header, encoded.end() - typeAndClass);
}

// The alias from the name asked for to the safe-search host, living as long as the shortest
// answer record.
DNSMessage::Record safeSearchAlias(const std::string& from, const DNSMessage& upstream) {
  std::uint32_t ttl = DNSPolicy::rewriteTTLWithoutAnswers;
  if (!upstream.answers.empty()) {
    ttl = std::min_element(upstream.answers.begin(), upstream.answers.end(),
                           [](const auto& a, const auto& b) { return a.ttl < b.ttl; })
              ->ttl;
  }
  return DNSMessage::Record{from, DNSPolicy::typeCNAME, DNSPolicy::classIN, ttl,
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
HostSet aliasChain(const DNSMessage& reply, const std::string& start) {
  HostSet reached{start};
  std::string current = start;
  for (std::size_t step = 0; step < DNSPolicy::maxAliasChain; ++step) {
    std::optional<std::string> next;
    for (const auto& record : reply.answers) {
      if (record.type != DNSPolicy::typeCNAME) continue;
      if (HostName::normalised(record.name) != current) continue;
      if (const auto target = nameFromWire(record.data)) next = HostName::normalised(*target);
      break;
    }
    if (!next || reached.contains(*next)) break;
    reached.insert(*next);
    current = std::move(*next);
  }
  return reached;
}

// Learns, under the name asked for, the addresses of the records owned by a name on the alias
// chain from it. Any other address in the answer is not taught: an upstream could otherwise
// make the map name an address after a host it was never asked about.
void learnAddresses(const DNSMessage& reply, const std::string& host, HostMap& map,
                    platform::Date now) {
  const HostSet chain = aliasChain(reply, host);
  for (const auto& record : reply.answers) {
    if (record.type != DNSPolicy::typeA && record.type != DNSPolicy::typeAAAA) continue;
    const auto owner = HostName::normalised(record.name);
    if (!owner || !chain.contains(*owner)) continue;
    if (const auto key = HostMap::key(record.data)) map.learn(*key, host, record.ttl, now);
  }
}

}  // namespace

const HostSet& DNSPolicy::alwaysRefused(const FilterConfig& config) {
  return config.dnsAlwaysRefused;
}

DNSAction DNSPolicy::decide(const DNSMessage& query, const FilterRules& rules) {
  const auto name = nameOf(query);
  if (!name) return DNSAction::forward(query);
  if (rules.adultBlockerOn() && alwaysRefused(rules.config()).contains(*name)) {
    return DNSAction::answer(query.nxdomain());
  }
  if (isBlocking(rules.verdict(*name))) return DNSAction::answer(query.nxdomain());
  if (auto target = rules.safeSearchTarget(*name)) {
    DNSMessage rewritten = query;
    rewritten.questions.front().name = std::move(*target);
    return DNSAction::forward(std::move(rewritten), *name);
  }
  return DNSAction::forward(query);
}

std::optional<BlockReason> DNSPolicy::blockReason(const DNSMessage& query,
                                                  const FilterRules& rules) {
  const auto name = nameOf(query);
  if (!name) return std::nullopt;
  const auto verdict = rules.verdict(*name);
  if (!isBlocking(verdict)) return std::nullopt;
  return verdict.reason();
}

std::optional<DNSBlockReport> DNSPolicy::blockReport(const DNSMessage& query,
                                                     const FilterRules& rules,
                                                     std::optional<std::string_view> signingID) {
  const auto reason = blockReason(query, rules);
  if (!reason) return std::nullopt;
  if (!isAddressQuestion(query)) return DNSBlockReport{*reason, false, std::nullopt};
  return DNSBlockReport{*reason, BrowserIdentity::isBrowser(signingID),
                        query.questions.front().name};
}

std::optional<std::string> DNSPolicy::familyQuestion(const DNSMessage& query,
                                                     const FilterRules& rules) {
  if (!rules.adultBlockerOn() || !isAddressQuestion(query)) return std::nullopt;
  auto name = nameOf(query);
  if (!name) return std::nullopt;
  const FilterConfig& config = rules.config();
  if (config.familyResolverHosts.contains(*name)) return std::nullopt;
  if (FamilyGate::neverAsks(*name, config)) return std::nullopt;
  if (rules.verdict(*name) != HostVerdict::allow()) return std::nullopt;
  return name;
}

DNSUpstream DNSPolicy::upstream(const DNSMessage& query, const FilterRules& rules, bool safeDNS) {
  if (!safeDNS) return DNSUpstream::asked;
  const auto name = nameOf(query);
  if (!name) return DNSUpstream::safeDNS;
  if (rules.verdict(*name) == HostVerdict::allowListed()) return DNSUpstream::asked;
  const FilterConfig& config = rules.config();
  // The resolvers' own names are looked up where the app asked, so that reaching them never
  // depends on themselves.
  if (config.safeResolvers.hosts().contains(*name)) return DNSUpstream::asked;
  if (config.familyResolverHosts.contains(*name)) return DNSUpstream::asked;
  return DNSUpstream::safeDNS;
}

DNSMessage DNSPolicy::respond(const DNSMessage& query, const DNSMessage& upstream,
                              const std::optional<std::string>& safeSearchFrom, HostMap& map,
                              platform::Date now) {
  DNSMessage reply = upstream.withoutECH();
  reply.id = query.id;
  if (safeSearchFrom && !upstream.questions.empty() && !query.questions.empty()) {
    reply.questions = {query.questions.front()};
    reply.answers.insert(reply.answers.begin(), safeSearchAlias(*safeSearchFrom, upstream));
  }
  if (const auto host = nameOf(query)) learnAddresses(reply, *host, map, now);
  return reply;
}

bool DNSPolicy::needsRewrite(const DNSMessage& upstream,
                             const std::optional<std::string>& safeSearchFrom,
                             std::optional<std::uint16_t> queryID) {
  if (safeSearchFrom) return true;
  if (upstream.withoutECH() != upstream) return true;
  return queryID && *queryID != upstream.id;
}

}  // namespace MacFilterCore
