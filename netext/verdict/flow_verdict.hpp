#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "netext/rules/block_reason.hpp"
#include "netext/rules/filter_config.hpp"
#include "netext/rules/filter_rules.hpp"
#include "netext/rules/hidden_names.hpp"
#include "netext/rules/host_set.hpp"
#include "netext/rules/host_verdict.hpp"
#include "netext/verdict/app_network_rules.hpp"
#include "netext/verdict/browser_doors.hpp"
#include "netext/verdict/flow_decision.hpp"
#include "netext/verdict/flow_facts.hpp"
#include "netext/wire/client_hello.hpp"
#include "netext/wire/dns_message.hpp"
#include "platform/settings/browser_door_settings.hpp"
#include "platform/settings/hidden_name_settings.hpp"

namespace netext::verdict {

// The staged decision of the content filter on a flow: at once from its facts (decide), then
// on what its first bytes name (the after... operations), whether a name must be put to the
// family resolvers (asksFamily), and again for a flow already open when the rules change
// (rejudge).
//
// A value holds only the configured host lists it judges with (the public names that front
// encrypted client hellos, the hosts a shut browser may reach, the encrypted-DNS resolvers apps
// must not use directly), made once from the same configuration as the rules and shared,
// immutable. Every operation is a pure function of its arguments: no state, no lock, no input
// or output, any thread.
class FlowVerdict {
 public:
  // TCP ports whose start is read even when the rules block nothing.
  static constexpr std::array<long, 2> readablePorts{443, 80};
  // The port of DNS over TLS.
  static constexpr std::array<long, 1> dnsOverTLSPorts{853};

  explicit FlowVerdict(const rules::FilterConfig& config = *rules::FilterConfig::defaults(),
                       const platform::settings::HiddenNameSettings& hiddenNames = {},
                       const platform::settings::BrowserDoorSettings& doors = {});

  // The verdict made from the shipped defaults, made once on first use.
  static std::shared_ptr<const FlowVerdict> defaults();

  // The safe resolvers' hosts and the hosts of the family resolvers that answer DNS over HTTPS
  // ("/dns-query"): encrypted-DNS services that apps must not use directly.
  const rules::HostSet& familyDoHHosts() const noexcept { return familyDoHHosts_; }
  const rules::HiddenNames& hiddenNames() const noexcept { return hiddenNames_; }
  const BrowserDoors::Reachable& reachable() const noexcept { return reachable_; }

  // A decision with the rules' verdict on the name it was made on, when the rules were asked
  // about one. A caller hands the verdict on to asksFamily, so that a flow's name is judged once.
  struct Judged {
    FlowDecision decision;
    std::optional<rules::HostVerdict> hostVerdict;
  };

  // A new flow: drop, allow, or read its start first. `peek` says whether the caller can read
  // the flow's first bytes.
  FlowDecision decide(const FlowFacts& facts, const rules::FilterRules& rules,
                      const AppNetworkRules& apps, bool peek) const;
  // decide, with the verdict on the flow's host when it was judged.
  Judged decideWithVerdict(const FlowFacts& facts, const rules::FilterRules& rules,
                           const AppNetworkRules& apps, bool peek) const;

  // Why the app behind the flow may not use the network, or none.
  static std::optional<rules::BlockReason> appReason(const FlowFacts& facts,
                                                     const rules::FilterRules& rules,
                                                     const AppNetworkRules& apps);

  // Whether a flow that came with a host is read anyway, to catch a different name inside it.
  static bool readsNamedStart(const FlowFacts& facts, const rules::FilterRules& rules,
                              const AppNetworkRules& apps, bool peek);

  // After the start was read: the shut-door check on the name read (else the flow's host).
  // None when the door does not decide.
  std::optional<FlowDecision> afterDoor(const std::optional<std::string>& read,
                                        const std::optional<std::string>& named,
                                        const FlowFacts& facts, const AppNetworkRules& apps) const;

  // After the start of a flow that came with a host `named` was read: a different name read is
  // judged on its own.
  FlowDecision afterNamedStart(const std::optional<std::string>& read, std::string_view named,
                               const rules::FilterRules& rules) const;
  // afterNamedStart, with the verdict on the name read when it was judged.
  Judged afterNamedStartWithVerdict(const std::optional<std::string>& read, std::string_view named,
                                    const rules::FilterRules& rules) const;

  // The name read, normalised, when it is a second name of the flow worth remembering.
  std::optional<std::string> otherName(const std::optional<std::string>& read,
                                       std::string_view named) const;

  // After a TLS ClientHello was read from a flow without a host.
  FlowDecision afterHello(const wire::ClientHello& hello, const FlowFacts& facts,
                          const rules::FilterRules& rules) const;
  // afterHello, with the verdict on the hello's server name when it was judged.
  Judged afterHelloWithVerdict(const wire::ClientHello& hello, const FlowFacts& facts,
                               const rules::FilterRules& rules) const;

  // After a name was read (an HTTP Host, or a server name without a hello to weigh).
  FlowDecision afterName(const std::optional<std::string>& name,
                         const rules::FilterRules& rules) const;
  // afterName, with the verdict on the name when it was judged.
  Judged afterNameWithVerdict(const std::optional<std::string>& name,
                              const rules::FilterRules& rules) const;

  // A hello judged without the flow's facts.
  FlowDecision afterPeek(const std::optional<wire::ClientHello>& hello,
                         const rules::FilterRules& rules) const;

  // A DNS query read from a flow: the DNS proxy judges the names, so the flow passes.
  static FlowDecision afterDNSPeek(const std::optional<wire::DNSMessage>& message,
                                   const rules::FilterRules& rules);

  // Whether the host, which the rules leave open, must be put to the family resolvers.
  static bool asksFamily(std::string_view host, const FlowFacts& facts,
                         const rules::FilterRules& rules, const AppNetworkRules& apps);
  // asksFamily, given the rules' verdict on the host when it was already made (from one of the
  // ...WithVerdict operations on the same host); none judges the host here.
  static bool asksFamily(std::string_view host, const FlowFacts& facts,
                         const rules::FilterRules& rules, const AppNetworkRules& apps,
                         const std::optional<rules::HostVerdict>& judged);

  // The reason to cut a flow already open under the present rules, or none. `familyAdult`
  // tells whether the family memory holds a name as adult; it is given each name as stored.
  std::optional<rules::BlockReason> rejudge(
      const OpenFlow& flow, const rules::FilterRules& rules, const AppNetworkRules& apps,
      const std::function<bool(std::string_view)>& familyAdult) const;

  // Another browser: one of the known other browsers, or an app that opens web links, is not
  // Apple's and is none of the supported browsers.
  static bool isOtherBrowser(std::optional<std::string_view> signingID, const AppTraits& traits,
                             bool apple);

  // While the adult blocker is on, a hello that hides its site: encrypted client hello towards
  // a public fronting name, or no server name at all from a browser to a public address.
  std::optional<rules::BlockReason> hiddenNameReason(const wire::ClientHello& hello,
                                                     const FlowFacts& facts,
                                                     const rules::FilterRules& rules) const;

 private:
  // The drop for a name read from a start that the rules block, or that names an encrypted-DNS
  // service apps must not use while anything is blocked; allow otherwise.
  Judged judgeName(std::string_view name, const rules::FilterRules& rules) const;
  bool isFamilyDoH(std::string_view host) const;

  rules::HostSet familyDoHHosts_;
  rules::HiddenNames hiddenNames_;
  BrowserDoors::Reachable reachable_;
};

}  // namespace netext::verdict
