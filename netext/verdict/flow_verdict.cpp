/*
 * Decides whether the content filter drops, allows or first reads a network flow.
 * decideWithVerdict judges the bare facts; when it answers with a peek, what was read from the
 * start goes to one of the after methods, and afterDoor adds the test for a browser whose door is
 * shut. asksFamily tells whether a site the rules leave open may be put to the family resolvers.
 * For a flow already open, rejudge runs decide again and uses the name learned earlier in place of
 * a fresh read. The judging methods are const or static, so they change nothing in the object.
 */
#include "netext/verdict/flow_verdict.hpp"

#include <algorithm>

#include "netext/family/family_gate.hpp"
#include "netext/verdict/browser_identity.hpp"
#include "netext/verdict/shared_work.hpp"
#include "netext/verdict/vpn_identity.hpp"
#include "netext/wire/host_name.hpp"
#include "platform/http/url_policy.hpp"

namespace netext::verdict {
namespace {

using Transport = FlowFacts::Transport;

template <std::size_t N>
bool isAmong(const std::array<long, N>& ports, long port) noexcept {
  return std::find(ports.begin(), ports.end(), port) != ports.end();
}

FlowDecision fromVerdict(const rules::HostVerdict& verdict) noexcept {
  if (const auto reason = verdict.reason()) return FlowDecision::drop(*reason);
  return FlowDecision::allow();
}

FlowVerdict::Judged judgedBy(const rules::HostVerdict& verdict) noexcept {
  return FlowVerdict::Judged{fromVerdict(verdict), verdict};
}

// The empty verdict tells the caller that no verdict on the flow's name came with the decision;
// asksFamily then works one out itself.
FlowVerdict::Judged unjudged(FlowDecision decision) noexcept {
  return FlowVerdict::Judged{decision, std::nullopt};
}

// DNS over TLS goes only to the system's own safe resolvers. The address is also compared in
// its dotted form, so that an IPv4 peer reported as an IPv4-mapped IPv6 address still matches
// the resolvers' IPv4 addresses.
bool isSafeResolverAddress(const FlowFacts& facts, const rules::FilterRules& rules) {
  const rules::HostSet& keys = rules.config().safeResolvers.addressKeys();
  if (facts.address && keys.contains(*facts.address)) return true;
  if (!facts.ip) return false;
  const auto key = FlowFacts::addressKey(*facts.ip);
  return key && keys.contains(*key);
}

// The ports on which the family resolvers are asked about a site: web traffic only.
bool isFamilyPort(const FlowFacts& facts) noexcept {
  // Port 443 counts over TCP and UDP alike, port 80 over TCP only.
  return facts.port == 443 || (facts.port == 80 && facts.transport == Transport::tcp);
}

// A normalised name that may be put to the family resolvers: not one of the resolvers
// themselves, not a name that is never asked about, and left open by the rules (not blocked,
// not allow-listed). `judged` is the rules' verdict on the name when the caller already has it.
bool familyMayAsk(std::string_view name, const rules::FilterRules& rules,
                  const std::optional<rules::HostVerdict>& judged) {
  const rules::FilterConfig& config = rules.config();
  // These lookups come before the verdict, which is worked out only when the caller brought none.
  if (config.familyResolverHosts.contains(name) || family::FamilyGate::neverAsks(name, config)) {
    return false;
  }
  return (judged ? *judged : rules.verdict(name)) == rules::HostVerdict::allow();
}

// The family memory's verdict on a flow already open: the first of its names that the memory
// holds as adult.
std::optional<rules::BlockReason> familyMemory(
    const OpenFlow& flow, const rules::FilterRules& rules, const AppNetworkRules& apps,
    const std::function<bool(std::string_view)>& familyAdult) {
  // The same three conditions as in asksFamily, so the memory closes no flow that the family
  // resolvers would not have been asked about.
  if (!rules.adultBlockerOn() || !isFamilyPort(flow.facts) || apps.isOwn(flow.facts)) {
    return std::nullopt;
  }
  // Calling an empty std::function throws, so a caller without a memory gets no reason.
  if (!familyAdult) return std::nullopt;
  const bool adult = flow.anyName([&](std::string_view name) {
    // The memory is asked first: one hash probe, and most names are not in it, so the verdict
    // (the costly half of the test) is only worked out for the few that are.
    if (!familyAdult(name)) return false;
    // Being in the memory is not enough: a site that has been allow-listed since it was remembered
    // must not be closed by it.
    wire::HostName::Buffer buffer;
    const auto normalised = wire::HostName::normalised(name, buffer);
    return normalised && familyMayAsk(*normalised, rules, std::nullopt);
  });
  if (adult) return rules::BlockReason::familyResolver;
  return std::nullopt;
}

}  // namespace

FlowVerdict::FlowVerdict(const rules::FilterConfig& config,
                         const platform::settings::HiddenNameSettings& hiddenNames,
                         const platform::settings::BrowserDoorSettings& doors)
    : familyDoHHosts_(config.safeResolvers.hosts()), hiddenNames_(hiddenNames), reachable_(doors) {
  const auto& family = config.family;
  for (const auto* endpoint :
       {&family.cloudflareByName, &family.cloudflareByAddress, &family.openDNSFamilyShield,
        &family.adGuardFamily, &family.marvaneServer}) {
    const auto parts = platform::http::parseUrl(*endpoint);
    if (!parts || parts->path != "/dns-query") continue;
    if (auto host = wire::HostName::normalised(parts->host))
      familyDoHHosts_.insert(std::move(*host));
  }
}

// The first call builds the object, and the language runs that once even when several threads call
// together.
std::shared_ptr<const FlowVerdict> FlowVerdict::defaults() {
  // Immutable once made; the static only saves rebuilding the same sets for every caller.
  static const std::shared_ptr<const FlowVerdict> shipped = std::make_shared<const FlowVerdict>();
  return shipped;
}

bool FlowVerdict::isFamilyDoH(std::string_view host) const {
  wire::HostName::Buffer buffer;
  const auto name = wire::HostName::normalised(host, buffer);
  return name && familyDoHHosts_.contains(*name);
}

// Shared by the steps that judge a name read from a flow. The DNS-over-HTTPS hosts are tested
// before the rules, so such a host is dropped even where its own verdict would let it pass, but
// only while the rules block anything.
FlowVerdict::Judged FlowVerdict::judgeName(std::string_view name,
                                           const rules::FilterRules& rules) const {
  if (rules.blocksAnything() && isFamilyDoH(name)) {
    return unjudged(FlowDecision::drop(rules::BlockReason::encryptedDNS));
  }
  return judgedBy(rules.verdict(name));
}

FlowDecision FlowVerdict::decide(const FlowFacts& facts, const rules::FilterRules& rules,
                                 const AppNetworkRules& apps, bool peek) const {
  return decideWithVerdict(facts, rules, apps, peek).decision;
}

// The first step that settles the flow returns, so the order of the steps decides both the result
// and the reason reported: the app, its door, the address, the port, the names, and last whether
// to read the start. Moving the name step forward, for instance, would let an allowed name carry a
// flow past a blocked address.
FlowVerdict::Judged FlowVerdict::decideWithVerdict(const FlowFacts& facts,
                                                   const rules::FilterRules& rules,
                                                   const AppNetworkRules& apps, bool peek) const {
  const bool udp = facts.transport == Transport::udp;
  // The system's own programs.
  if (apps.isOwn(facts)) return unjudged(FlowDecision::allow());

  // The app itself may not use the network, unless the flow is work shared by all apps.
  const bool shared = SharedWork::applies(facts);
  if (!shared) {
    if (const auto reason = appReason(facts, rules, apps))
      return unjudged(FlowDecision::drop(*reason));
  }

  // A browser whose door is shut reaches only the hosts that install the browser extension.
  if (!shared && facts.port != 53 && apps.doors.isShut(facts)) {
    if (!facts.host) {
      // Without a name only the start can tell where the flow goes.
      if (peek && !udp) return unjudged(FlowDecision::peek());
      // A UDP flow, or a call that may not peek, has no start to wait for and is dropped at once.
      return unjudged(FlowDecision::drop(rules::BlockReason::needsMarvane));
    }
    // A reachable host is not yet allowed: it still has to pass the steps below.
    if (!reachable_.reaches(*facts.host))
      return unjudged(FlowDecision::drop(rules::BlockReason::needsMarvane));
  }

  // The remote address; DNS over TLS to the safe resolvers passes.
  if (facts.ip) {
    if (const auto reason = rules.addressVerdict(*facts.ip, facts.port)) {
      // Only an encryptedDNS reason on port 853 can be lifted, and only for a safe resolver's
      // address. The same address with the same reason on port 443 is dropped. A lifted reason is
      // no allow; the flow goes on to the port step.
      if (*reason != rules::BlockReason::encryptedDNS || facts.port != 853) {
        return unjudged(FlowDecision::drop(*reason));
      }
      if (!isSafeResolverAddress(facts, rules)) {
        return unjudged(FlowDecision::drop(rules::BlockReason::encryptedDNS));
      }
    }
  }

  const bool blocks = rules.blocksAnything();
  if (blocks) {
    // QUIC without a name cannot be read.
    if (udp && facts.port == 443 && !facts.host)
      return unjudged(FlowDecision::drop(rules::BlockReason::quic));
    // The address alone settles these ports, before any name is looked at. An address that the
    // rules above had nothing against is still dropped unless it belongs to a safe resolver.
    if (isAmong(dnsOverTLSPorts, facts.port)) {
      return unjudged(isSafeResolverAddress(facts, rules)
                          ? FlowDecision::allow()
                          : FlowDecision::drop(rules::BlockReason::encryptedDNS));
    }
    // Over UDP the query is a datagram of its own, over TCP it is part of a stream, hence the two
    // kinds of peek.
    if (peek && facts.port == 53 && !facts.host) {
      return unjudged(udp ? FlowDecision::peekDNS() : FlowDecision::peek());
    }
  }

  if (facts.host) {
    // The DNS proxy judges the names asked over DNS.
    if (facts.port == 53) return unjudged(FlowDecision::allow());
    if (blocks && facts.port != 853 && isFamilyDoH(*facts.host)) {
      return unjudged(FlowDecision::drop(rules::BlockReason::encryptedDNS));
    }
    // The one return here that carries a verdict, so that asksFamily can be given it for the same
    // host.
    return judgedBy(rules.verdict(*facts.host));
  }
  // A name learned for the address can only drop the flow. When it passes, the flow goes on to be
  // read, since one address may serve many sites and the name may belong to another of them.
  if (facts.mappedHost) {
    if (const auto reason = rules.verdict(*facts.mappedHost).reason()) {
      return unjudged(FlowDecision::drop(*reason));
    }
  }
  if (!peek) return unjudged(FlowDecision::allow());

  // Nothing has decided: read the start where it can tell more.
  if (udp) return unjudged(blocks ? FlowDecision::peekDatagram() : FlowDecision::allow());
  // While the rules block something, TCP is read on whatever port got this far; otherwise only on
  // the readable ports.
  if (blocks || isAmong(readablePorts, facts.port)) return unjudged(FlowDecision::peek());
  return unjudged(FlowDecision::allow());
}

// The order decides which reason is reported when several apply. A denied app is refused even if
// it is Apple's, while the VPN step spares Apple's apps. Only the last step depends on the adult
// blocker.
std::optional<rules::BlockReason> FlowVerdict::appReason(const FlowFacts& facts,
                                                         const rules::FilterRules& rules,
                                                         const AppNetworkRules& apps) {
  if (apps.isDenied(facts.signingID)) return rules::BlockReason::blockedApp;
  if (apps.blocksOtherBrowsers && isOtherBrowser(facts.signingID, facts.traits, facts.apple)) {
    return rules::BlockReason::unsupportedBrowser;
  }
  if (apps.blocksVPNApps && !facts.apple &&
      (facts.traits.carriesVPN || VPNIdentity::isKnown(facts.signingID))) {
    return rules::BlockReason::vpnApp;
  }
  if (!facts.signingID || !rules.adultBlockerOn()) return std::nullopt;
  if (AppNetworkRules::isTor(facts.signingID)) return rules::BlockReason::tor;
  return std::nullopt;
}

// Whether a TCP flow that already has a host is read all the same, because the name in its first
// bytes may differ from the one the app gave. The result of such a read belongs in
// afterNamedStart.
bool FlowVerdict::readsNamedStart(const FlowFacts& facts, const rules::FilterRules& rules,
                                  const AppNetworkRules& apps, bool peek) {
  if (!peek || !rules.blocksAnything() || !facts.host) return false;
  if (facts.transport == Transport::udp || facts.port == 53) return false;
  if (isAmong(dnsOverTLSPorts, facts.port)) return false;
  // The system's own programs are not read; another program of the own team is.
  if (facts.signingID && facts.teamID && apps.ownTeamID && *facts.teamID == *apps.ownTeamID) {
    return !facts.signingID->starts_with(apps.ownSigningPrefix.view());
  }
  return true;
}

// None means that the door has no objection, not that the flow is allowed; the name still needs
// its verdict.
std::optional<FlowDecision> FlowVerdict::afterDoor(const std::optional<std::string>& read,
                                                   const std::optional<std::string>& named,
                                                   const FlowFacts& facts,
                                                   const AppNetworkRules& apps) const {
  if (!apps.doors.isShut(facts) || SharedWork::byProcess(facts)) return std::nullopt;
  if (facts.port == 53 && facts.host) return std::nullopt;
  // The name read wins over the name given. A flow opened for a reachable host whose start names
  // an unreachable one is therefore dropped.
  const auto& name = read ? read : named;
  if (!name) return FlowDecision::drop(rules::BlockReason::needsMarvane);
  if (reachable_.reaches(*name)) return std::nullopt;
  return FlowDecision::drop(rules::BlockReason::needsMarvane);
}

// Gives the read name in normalised form only when it adds something to the name the flow was
// opened for. afterNamedStartWithVerdict makes the same tests in the same order, so a change to
// one belongs in the other too; otherwise rejudge would treat an open flow differently from a new
// one.
std::optional<std::string> FlowVerdict::otherName(const std::optional<std::string>& read,
                                                  std::string_view named) const {
  if (!read) return std::nullopt;
  auto name = wire::HostName::normalised(*read);
  if (!name) return std::nullopt;
  wire::HostName::Buffer buffer;
  // Both sides are compared normalised, so a mere difference in spelling is no other name. If the
  // given name is invalid, the read one counts as different.
  if (const auto host = wire::HostName::normalised(named, buffer); host && *host == *name) {
    return std::nullopt;
  }
  if (hiddenNames_.echPublicNames().contains(*name)) return std::nullopt;
  return name;
}

FlowDecision FlowVerdict::afterNamedStart(const std::optional<std::string>& read,
                                          std::string_view named,
                                          const rules::FilterRules& rules) const {
  return afterNamedStartWithVerdict(read, named, rules).decision;
}

FlowVerdict::Judged FlowVerdict::afterNamedStartWithVerdict(const std::optional<std::string>& read,
                                                            std::string_view named,
                                                            const rules::FilterRules& rules) const {
  // Each early allow in this method means that the start told nothing new. That is enough because
  // the host the flow was opened for has its verdict from decideWithVerdict.
  if (!read) return unjudged(FlowDecision::allow());
  wire::HostName::Buffer readBuffer;
  const auto name = wire::HostName::normalised(*read, readBuffer);
  if (!name) return unjudged(FlowDecision::allow());
  wire::HostName::Buffer namedBuffer;
  if (const auto host = wire::HostName::normalised(named, namedBuffer); host && *host == *name) {
    return unjudged(FlowDecision::allow());
  }
  // A public name that only fronts encrypted hellos says nothing about the site.
  if (hiddenNames_.echPublicNames().contains(*name)) return unjudged(FlowDecision::allow());
  return judgeName(*name, rules);
}

FlowDecision FlowVerdict::afterName(const std::optional<std::string>& name,
                                    const rules::FilterRules& rules) const {
  return afterNameWithVerdict(name, rules).decision;
}

FlowVerdict::Judged FlowVerdict::afterNameWithVerdict(const std::optional<std::string>& name,
                                                      const rules::FilterRules& rules) const {
  // Without a name there is nothing left to judge; the app, address and port were tested before
  // the start was read.
  if (!name) return unjudged(FlowDecision::allow());
  return judgeName(*name, rules);
}

std::optional<rules::BlockReason> FlowVerdict::hiddenNameReason(
    const wire::ClientHello& hello, const FlowFacts& facts, const rules::FilterRules& rules) const {
  if (!rules.adultBlockerOn()) return std::nullopt;
  // A hello with a server name is settled in this branch and never reaches the browser test below.
  if (hello.serverName) {
    if (hiddenNames_.hidesItsSite(hello, rules)) return rules::BlockReason::hiddenName;
    return std::nullopt;
  }
  // A missing server name counts against browsers only, and only when the address is known and
  // public, so a browser opening a device on the local network by its address passes.
  if (BrowserIdentity::isBrowser(facts.signingID) && facts.ip && facts.ip->isPublic()) {
    return rules::BlockReason::hiddenName;
  }
  return std::nullopt;
}

FlowDecision FlowVerdict::afterHello(const wire::ClientHello& hello, const FlowFacts& facts,
                                     const rules::FilterRules& rules) const {
  return afterHelloWithVerdict(hello, facts, rules).decision;
}

FlowVerdict::Judged FlowVerdict::afterHelloWithVerdict(const wire::ClientHello& hello,
                                                       const FlowFacts& facts,
                                                       const rules::FilterRules& rules) const {
  // This has to come before the verdict on the name: a hello that hides its site shows a name that
  // may well be allowed.
  if (const auto reason = hiddenNameReason(hello, facts, rules)) {
    return unjudged(FlowDecision::drop(*reason));
  }
  if (!hello.serverName) return unjudged(FlowDecision::allow());
  return judgeName(*hello.serverName, rules);
}

FlowDecision FlowVerdict::afterPeek(const std::optional<wire::ClientHello>& hello,
                                    const rules::FilterRules& rules) const {
  // Without the flow's facts the browser and address tests of hiddenNameReason cannot be made, so
  // a missing server name allows here.
  if (!hello || !hello->serverName) return FlowDecision::allow();
  if (hiddenNames_.hidesItsSite(*hello, rules))
    return FlowDecision::drop(rules::BlockReason::hiddenName);
  return judgeName(*hello->serverName, rules).decision;
}

FlowDecision FlowVerdict::afterDNSPeek(const std::optional<wire::DNSMessage>& /*message*/,
                                       const rules::FilterRules& /*rules*/) {
  return FlowDecision::allow();
}

bool FlowVerdict::asksFamily(std::string_view host, const FlowFacts& facts,
                             const rules::FilterRules& rules, const AppNetworkRules& apps) {
  return asksFamily(host, facts, rules, apps, std::nullopt);
}

// A verdict passed in must be the rules' verdict on this same host, since it is used in place of a
// new one.
bool FlowVerdict::asksFamily(std::string_view host, const FlowFacts& facts,
                             const rules::FilterRules& rules, const AppNetworkRules& apps,
                             const std::optional<rules::HostVerdict>& judged) {
  if (!rules.adultBlockerOn() || !isFamilyPort(facts) || apps.isOwn(facts)) return false;
  wire::HostName::Buffer buffer;
  const auto name = wire::HostName::normalised(host, buffer);
  return name && familyMayAsk(*name, rules, judged);
}

// Returns the reason to close the flow, or none to leave it open.
std::optional<rules::BlockReason> FlowVerdict::rejudge(
    const OpenFlow& flow, const rules::FilterRules& rules, const AppNetworkRules& apps,
    const std::function<bool(std::string_view)>& familyAdult) const {
  const FlowFacts& facts = flow.facts;
  const std::optional<std::string>& learned = flow.learnedName;
  // The exemption is the one afterDoor uses, byProcess, where decideWithVerdict tests applies.
  const bool doorShut = apps.doors.isShut(facts) && !SharedWork::byProcess(facts);
  // Peeking is on so that a flow the facts cannot settle comes back as a peek, which the learned
  // name then answers.
  const FlowDecision decision = decide(facts, rules, apps, true);
  switch (decision.kind()) {
    case FlowDecision::Kind::peekDNS:
    case FlowDecision::Kind::peekDatagram:
      return std::nullopt;
    case FlowDecision::Kind::drop:
      return decision.reason();
    case FlowDecision::Kind::allow:
      if (doorShut && !(facts.port == 53 && facts.host)) {
        // Port 53 is no family port, so this gives none and the flow stays open.
        if (facts.port == 53 && !learned) return familyMemory(flow, rules, apps, familyAdult);
        // As in afterDoor, the name from the start goes before the host.
        const auto& name = learned ? learned : facts.host;
        if (!name) return rules::BlockReason::needsMarvane;
        if (facts.port != 53 && !reachable_.reaches(*name)) return rules::BlockReason::needsMarvane;
      }
      // The host itself was judged by decide above, so only a learned name that differs from it
      // needs a verdict.
      if (facts.host) {
        if (const auto other = otherName(learned, *facts.host)) {
          if (const auto reason = rules.verdict(*other).reason()) return reason;
        }
      }
      break;
    // decide asks for a peek only when the flow has no host, which leaves the learned name as the
    // one name to test.
    case FlowDecision::Kind::peek:
      if (doorShut && (facts.port != 53 || !facts.host)) {
        if (!learned || !reachable_.reaches(*learned)) return rules::BlockReason::needsMarvane;
      }
      // Nothing was read from the start yet: nothing more to judge.
      if (!learned) return std::nullopt;
      if (const auto reason = rules.verdict(*learned).reason()) return reason;
      break;
  }
  // The memory comes last, so a reason from the rules is reported in preference to it.
  return familyMemory(flow, rules, apps, familyAdult);
}

// A known other browser counts whatever its traits or signer. Beyond those, an app counts when it
// opens web links, is not Apple's and is no supported browser. One without a signing identifier is
// not counted, as there is nothing to compare.
bool FlowVerdict::isOtherBrowser(std::optional<std::string_view> signingID, const AppTraits& traits,
                                 bool apple) {
  if (BrowserIdentity::isOther(signingID)) return true;
  if (!traits.opensWebLinks || apple || !signingID) return false;
  return !BrowserIdentity::isSupportedEntry(*signingID);
}

}  // namespace netext::verdict
