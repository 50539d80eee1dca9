#pragma once

// One setting of the policy that a change can tighten or loosen. A field
// without a value names a switch or a whole section; a field with a value
// names one entry of a list, one app or site rule, or one short-video switch.
//
// Its key is the text under which a pending loosening is kept in the lock
// section's cooldowns, that an unlock's "loosen:" scope names, and that a
// decision sends back. The keys are case-sensitive and built from the value
// exactly as the field holds it. The blocked-site entry and the site rule of
// one host share the key "site:" + host, while remaining different fields.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "lib/policy/policy_document.hpp"
#include "platform/core/raw_values.hpp"

namespace MacPolicy {

class PolicyField {
 public:
  using Switch = PolicyDocument::Video::Switch;

  // The 26 kinds of field, in declaration order.
  enum class Case {
    adultBlocker,
    strict,
    safeDNS,
    safeSearch,
    youTubeStrict,
    site,     // value: host
    keyword,  // value: word
    allow,    // value: host
    app,      // value: bundle identifier
    privateWindows,
    newBrowsers,
    vpnApps,
    virtualMachines,
    newApps,
    mirroring,
    sleep,
    morning,
    autoPanic,
    aiShield,
    uninstallLock,
    keyHolder,
    lockIn,
    requireMarvane,
    knownApp,  // value: bundle identifier
    video,     // value: a short-video switch
    siteRule,  // value: host
  };

  static PolicyField adultBlocker() { return PolicyField(Case::adultBlocker); }
  static PolicyField strict() { return PolicyField(Case::strict); }
  static PolicyField safeDNS() { return PolicyField(Case::safeDNS); }
  static PolicyField safeSearch() { return PolicyField(Case::safeSearch); }
  static PolicyField youTubeStrict() { return PolicyField(Case::youTubeStrict); }
  static PolicyField site(std::string host) { return PolicyField(Case::site, std::move(host)); }
  static PolicyField keyword(std::string word) {
    return PolicyField(Case::keyword, std::move(word));
  }
  static PolicyField allow(std::string host) { return PolicyField(Case::allow, std::move(host)); }
  static PolicyField app(std::string bundleID) {
    return PolicyField(Case::app, std::move(bundleID));
  }
  static PolicyField privateWindows() { return PolicyField(Case::privateWindows); }
  static PolicyField newBrowsers() { return PolicyField(Case::newBrowsers); }
  static PolicyField vpnApps() { return PolicyField(Case::vpnApps); }
  static PolicyField virtualMachines() { return PolicyField(Case::virtualMachines); }
  static PolicyField newApps() { return PolicyField(Case::newApps); }
  static PolicyField mirroring() { return PolicyField(Case::mirroring); }
  static PolicyField sleep() { return PolicyField(Case::sleep); }
  static PolicyField morning() { return PolicyField(Case::morning); }
  static PolicyField autoPanic() { return PolicyField(Case::autoPanic); }
  static PolicyField aiShield() { return PolicyField(Case::aiShield); }
  static PolicyField uninstallLock() { return PolicyField(Case::uninstallLock); }
  static PolicyField keyHolder() { return PolicyField(Case::keyHolder); }
  static PolicyField lockIn() { return PolicyField(Case::lockIn); }
  static PolicyField requireMarvane() { return PolicyField(Case::requireMarvane); }
  static PolicyField knownApp(std::string bundleID) {
    return PolicyField(Case::knownApp, std::move(bundleID));
  }
  static PolicyField video(Switch which) { return PolicyField(which); }
  static PolicyField siteRule(std::string host) {
    return PolicyField(Case::siteRule, std::move(host));
  }

  Case kind() const { return case_; }
  // The text of a field that carries a host, word or bundle identifier;
  // empty for every other field.
  const std::string& text() const { return text_; }
  // The switch of a `video` field; none for every other field.
  std::optional<Switch> videoSwitch() const;

  // The key: "adult", "strict", ..., "key" for the key holder, "site:" +
  // host for both `site` and `siteRule`, "video." + the switch's word, ...
  std::string key() const;

  // By case and value; text by canonical equivalence.
  bool operator==(const PolicyField& other) const;

 private:
  explicit PolicyField(Case which) : case_(which) {}
  PolicyField(Case which, std::string text) : case_(which), text_(std::move(text)) {}
  explicit PolicyField(Switch which) : case_(Case::video), switch_(which) {}

  Case case_;
  std::string text_;
  Switch switch_ = Switch::youtubeShorts;
};

// The case names, for messages and test output.
inline constexpr platform::RawValueTable<PolicyField::Case, 26> kPolicyFieldCaseWords{{
    {PolicyField::Case::adultBlocker, "adultBlocker"},
    {PolicyField::Case::strict, "strict"},
    {PolicyField::Case::safeDNS, "safeDNS"},
    {PolicyField::Case::safeSearch, "safeSearch"},
    {PolicyField::Case::youTubeStrict, "youTubeStrict"},
    {PolicyField::Case::site, "site"},
    {PolicyField::Case::keyword, "keyword"},
    {PolicyField::Case::allow, "allow"},
    {PolicyField::Case::app, "app"},
    {PolicyField::Case::privateWindows, "privateWindows"},
    {PolicyField::Case::newBrowsers, "newBrowsers"},
    {PolicyField::Case::vpnApps, "vpnApps"},
    {PolicyField::Case::virtualMachines, "virtualMachines"},
    {PolicyField::Case::newApps, "newApps"},
    {PolicyField::Case::mirroring, "mirroring"},
    {PolicyField::Case::sleep, "sleep"},
    {PolicyField::Case::morning, "morning"},
    {PolicyField::Case::autoPanic, "autoPanic"},
    {PolicyField::Case::aiShield, "aiShield"},
    {PolicyField::Case::uninstallLock, "uninstallLock"},
    {PolicyField::Case::keyHolder, "keyHolder"},
    {PolicyField::Case::lockIn, "lockIn"},
    {PolicyField::Case::requireMarvane, "requireMarvane"},
    {PolicyField::Case::knownApp, "knownApp"},
    {PolicyField::Case::video, "video"},
    {PolicyField::Case::siteRule, "siteRule"},
}};
constexpr const auto& rawValueTable(PolicyField::Case) { return kPolicyFieldCaseWords; }

// "siteRule(site:example.com)": the case and the key.
std::ostream& operator<<(std::ostream& out, const PolicyField& field);

}  // namespace MacPolicy

// Hashes the case together with its value (a video field its switch's word);
// equal fields hash equally.
template <>
struct std::hash<MacPolicy::PolicyField> {
  std::size_t operator()(const MacPolicy::PolicyField& field) const;
};
