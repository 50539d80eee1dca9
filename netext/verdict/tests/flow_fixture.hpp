#pragma once

// Rules, per-app rules and verdicts for tests of the flow verdict and the open-flow table: a
// small signed bundle and settings of their own, so that every list the verdict consults has
// known members.

#include <memory>
#include <string>

#include "netext/rules/filter_rules.hpp"
#include "netext/rules/rule_bundle_writer.hpp"
#include "netext/verdict/app_network_rules.hpp"
#include "netext/verdict/flow_facts.hpp"
#include "netext/verdict/flow_verdict.hpp"
#include "platform/crypto/ed25519.hpp"

namespace netext::verdict::testing {

inline wire::IPAddress ip(std::string_view text) { return wire::IPAddress::parse(text).value(); }

inline std::shared_ptr<const rules::FilterConfig> flowConfig() {
  platform::settings::FilterSettings settings;
  settings.cloudflare = {"safe.one.example",
                         {"203.0.113.3", "203.0.113.4", "2001:db8::3", "2001:db8::4"}};
  settings.adguard = {"safe.two.example",
                      {"203.0.113.5", "203.0.113.6", "2001:db8::5", "2001:db8::6"}};
  platform::settings::FamilySettings family;
  family.cloudflareByName = "https://doh.family.example/dns-query";
  family.cloudflareByAddress = "https://192.0.2.55/dns-query";
  family.openDNSFamilyShield = "https://Shield.Family.Example/dns-query";
  family.adGuardFamily = "https://guard.family.example/dns-query";
  family.marvaneServer = "https://api.own.example/api/v1/family/classify";
  family.neverAskSuffixes = {"never.example"};
  return std::make_shared<const rules::FilterConfig>(settings, family);
}

inline std::shared_ptr<const rules::RuleBundle> flowBundle() {
  rules::RuleBundleWriter writer(1, 1'700'000'000'000, rules::SipHash24{0x1111, 0x2222});
  writer.exactHosts = {"adult.example"};
  writer.suffixHosts = {"porn.example"};
  writer.allowHosts = {"safe.porn.example"};
  writer.blockedAddresses = {
      wire::AddressRule::parse("203.0.113.0/24 853", wire::AddressReason::encryptedDNS).value(),
      wire::AddressRule::parse("198.18.0.0/24", wire::AddressReason::encryptedDNS).value(),
      wire::AddressRule::parse("198.51.100.0/24", wire::AddressReason::torRelay).value()};
  const auto keys = platform::crypto::ed25519::generateKeyPair();
  const auto bytes = writer.build(keys.privateKey);
  const std::vector<platform::Bytes> publicKeys = {
      platform::Bytes(keys.publicKey.begin(), keys.publicKey.end())};
  return rules::RuleBundle::read(bytes, publicKeys);
}

// Which rules a case judges by.
enum class Rules {
  adult,      // the adult blocker on, one blocked site, one allowed site
  sitesOnly,  // the adult blocker off, one blocked site: something is still blocked
  nothing,    // nothing blocked at all
};

struct FlowWorld {
  std::shared_ptr<const rules::FilterConfig> config = flowConfig();
  std::shared_ptr<const rules::RuleBundle> bundle = flowBundle();
  FlowVerdict verdict{*config};

  rules::FilterRules rules(Rules which) const {
    const bool adult = which == Rules::adult;
    const std::vector<std::string> sites = which == Rules::nothing
                                               ? std::vector<std::string>{}
                                               : std::vector<std::string>{"mine.example"};
    return rules::FilterRules(bundle,
                              {.adultBlockerOn = adult,
                               .safeSearchOn = adult,
                               .yourSites = sites,
                               .yourAllowed = {"fine.example"}},
                              config);
  }

  // The own programs are "in.corvella.marvane..." of team OWNTEAM; "com.denied.app" is
  // blocked; "com.sched.app" is closed at minute 600; user 501 has the Chrome door shut.
  static AppNetworkRules apps(int minute = 600, bool strict = true) {
    AppNetworkRules apps;
    apps.deniedSigningIDs = {"com.denied.app"};
    apps.ownSigningPrefix = "in.corvella.marvane";
    apps.ownTeamID = "OWNTEAM";
    apps.closedAt = {{"com.sched.app", {600}}};
    apps.minute = minute;
    apps.blocksOtherBrowsers = strict;
    apps.blocksVPNApps = strict;
    apps.doors.shut = {{501, {"chrome"}}};
    return apps;
  }
};

}  // namespace netext::verdict::testing
