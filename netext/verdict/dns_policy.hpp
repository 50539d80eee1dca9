#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "netext/rules/block_reason.hpp"
#include "netext/rules/filter_rules.hpp"
#include "netext/rules/host_map.hpp"
#include "netext/rules/host_set.hpp"
#include "netext/rules/host_verdict.hpp"
#include "netext/wire/dns_message.hpp"
#include "platform/core/date.hpp"

namespace netext::verdict {

// What the DNS proxy does with one query.
class DNSAction {
 public:
  // Reply with this message; nothing goes upstream.
  struct Answer {
    wire::DNSMessage message;
    friend bool operator==(const Answer&, const Answer&) = default;
  };
  // Send this message upstream. safeSearchFrom is the normalised name the question asked for
  // when the question was rewritten to a safe-search host, absent otherwise.
  struct Forward {
    wire::DNSMessage message;
    std::optional<std::string> safeSearchFrom;
    friend bool operator==(const Forward&, const Forward&) = default;
  };
  // The cases in their order.
  using Value = std::variant<Answer, Forward>;

  DNSAction(Value value) : value_(std::move(value)) {}  // NOLINT: a case is an action

  static DNSAction answer(wire::DNSMessage message) {
    return DNSAction(Answer{std::move(message)});
  }
  static DNSAction forward(wire::DNSMessage message,
                           std::optional<std::string> safeSearchFrom = {}) {
    return DNSAction(Forward{std::move(message), std::move(safeSearchFrom)});
  }

  const Value& value() const { return value_; }
  template <class T>
  bool is() const {
    return std::holds_alternative<T>(value_);
  }
  // The payload of case T, or null for another case.
  template <class T>
  const T* as() const {
    return std::get_if<T>(&value_);
  }

  friend bool operator==(const DNSAction&, const DNSAction&) = default;

 private:
  Value value_;
};

// Where a forwarded query goes: the resolver the asking app addressed, or the safe
// DNS-over-HTTPS upstream.
enum class DNSUpstream : std::uint8_t { asked, safeDNS };

// The block an answered query reports: its reason, whether the asking app is a browser, and
// the name as the query spelled it. Only address queries (A, AAAA) carry the app and the name:
// the HTTPS and SVCB queries that browsers send beside them would otherwise count each block
// twice and tell the user about it twice.
struct DNSBlockReport {
  rules::BlockReason reason = rules::BlockReason::adultList;
  bool fromBrowser = false;
  std::optional<std::string> host;
  friend bool operator==(const DNSBlockReport&, const DNSBlockReport&) = default;
};

// decide's action on a query with what it found on the first question, so that the proxy's
// later steps on the same query reuse the verdict instead of judging the name again.
struct DNSDecision {
  DNSAction action;
  // The normalised name of the first question; none without a question or a valid name.
  std::optional<std::string> name;
  // The rules' verdict on that name; none without a name.
  std::optional<rules::HostVerdict> verdict;
  friend bool operator==(const DNSDecision&, const DNSDecision&) = default;
};

// What an answer teaches the address map, worked out with no lock held so that the map's lock
// is held only for the learning itself: the host asked for and, for each address record owned
// by a name on its alias chain, the address's key (HostMap::key) and time to live.
struct DNSAddressLesson {
  struct Address {
    std::string key;
    std::uint32_t ttl = 0;
    friend bool operator==(const Address&, const Address&) = default;
  };
  std::string host;
  std::vector<Address> addresses;

  bool empty() const { return addresses.empty(); }
  // Learns every address under the host, in the answer's order.
  void teach(rules::HostMap& map, platform::Date now) const;
  friend bool operator==(const DNSAddressLesson&, const DNSAddressLesson&) = default;
};

// The decisions of the DNS proxy, as pure functions of the parsed messages, the rules snapshot
// and the time. Every decision looks at the first question only. Only respond changes
// anything: the address map it is handed, which its caller guards.
struct DNSPolicy {
  static constexpr std::uint16_t typeA = 1;
  static constexpr std::uint16_t typeCNAME = 5;
  static constexpr std::uint16_t typeAAAA = 28;
  static constexpr std::uint16_t classIN = 1;
  // The time to live of the alias put in front of a safe-search answer without answer records.
  static constexpr std::uint32_t rewriteTTLWithoutAnswers = 300;
  // The most aliases respond follows from the name asked for when it learns addresses.
  static constexpr std::size_t maxAliasChain = 16;

  // NXDOMAIN for refused and blocked names, a forward with the question rewritten to the
  // safe-search host, or a forward of the message unchanged.
  static DNSAction decide(const wire::DNSMessage& query, const rules::FilterRules& rules);
  // decide, with the name and verdict it was made on. The overloads below that take a decision
  // expect one made by this function on the same query and rules.
  static DNSDecision decideWithVerdict(const wire::DNSMessage& query,
                                       const rules::FilterRules& rules);
  // decideWithVerdict for a query whose first question's normalised name and the rules' verdict
  // on it were found already (by a reader of the same query): the same decision, not judged again.
  static DNSDecision decideOnVerdict(const wire::DNSMessage& query, const rules::FilterRules& rules,
                                     std::string name, const rules::HostVerdict& verdict);
  // The rule decide answers NXDOMAIN by, for a normalised name and the rules' verdict on it.
  static bool refuses(std::string_view name, const rules::HostVerdict& verdict,
                      const rules::FilterRules& rules);
  // Why a name with this verdict is refused; none when it is not, or only as always refused.
  static std::optional<rules::BlockReason> refusalReason(const rules::HostVerdict& verdict);

  // Why a query that decide answered was blocked; none for a name refused only because it is
  // always refused, for a passing name and for a query without a name.
  static std::optional<rules::BlockReason> blockReason(const wire::DNSMessage& query,
                                                       const rules::FilterRules& rules);
  static std::optional<rules::BlockReason> blockReason(const DNSDecision& decision);

  // The block an answered query reports, for an app with this signing identifier; none when
  // there is no reason to report.
  static std::optional<DNSBlockReport> blockReport(const wire::DNSMessage& query,
                                                   const rules::FilterRules& rules,
                                                   std::optional<std::string_view> signingID);
  static std::optional<DNSBlockReport> blockReport(const wire::DNSMessage& query,
                                                   const DNSDecision& decision,
                                                   std::optional<std::string_view> signingID);

  // The name a family check is to be started on for a forwarded query, or none.
  static std::optional<std::string> familyQuestion(const wire::DNSMessage& query,
                                                   const rules::FilterRules& rules);
  static std::optional<std::string> familyQuestion(const wire::DNSMessage& query,
                                                   const DNSDecision& decision,
                                                   const rules::FilterRules& rules);

  // Which resolver a forwarded query goes to, given the policy's safe-DNS switch.
  static DNSUpstream upstream(const wire::DNSMessage& query, const rules::FilterRules& rules,
                              bool safeDNS);
  static DNSUpstream upstream(const DNSDecision& decision, const rules::FilterRules& rules,
                              bool safeDNS);

  // The reply to the query built from the upstream's answer: encrypted client-hello keys taken
  // out, the query's id, a safe-search rewrite mapped back to the name asked for. Teaches the
  // map, under the name the query asked for, the addresses of the reply's records whose owner is
  // that name or a name its CNAME records lead to (after a rewrite, through the alias to the
  // safe-search host); addresses of any other name are not learned.
  static wire::DNSMessage respond(const wire::DNSMessage& query, const wire::DNSMessage& upstream,
                                  const std::optional<std::string>& safeSearchFrom,
                                  rules::HostMap& map, platform::Date now);
  // respond's reply alone; what it teaches the map is lesson(query, reply).
  static wire::DNSMessage reply(const wire::DNSMessage& query, const wire::DNSMessage& upstream,
                                const std::optional<std::string>& safeSearchFrom);
  // What respond teaches the map, for an answer that needs no rewrite (needsRewrite false): the
  // same addresses, learned without building the reply.
  static void learn(const wire::DNSMessage& query, const wire::DNSMessage& upstream,
                    rules::HostMap& map, platform::Date now);
  // What learn teaches, for its caller to teach under the map's lock.
  static DNSAddressLesson lesson(const wire::DNSMessage& query, const wire::DNSMessage& upstream);

  // Whether the upstream's bytes must be replaced by the encoded result of respond: after a
  // safe-search rewrite, when keys were stripped, or when the answer's id is not the query's.
  static bool needsRewrite(const wire::DNSMessage& upstream,
                           const std::optional<std::string>& safeSearchFrom,
                           std::optional<std::uint16_t> queryID);

  // The names refused while the adult blocker is on: the browsers' encrypted-DNS canary and
  // the private relay's two names, as configured (decide uses those of the rules' settings).
  static const rules::HostSet& alwaysRefused(
      const rules::FilterConfig& config = *rules::FilterConfig::defaults());
};

}  // namespace netext::verdict
