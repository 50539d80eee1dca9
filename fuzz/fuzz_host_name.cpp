// Feeds arbitrary text to the host-name rules: normalisation, the parent-domain walk, the
// proxied-host decoder and the keyword matcher. None may crash; normalisation must be stable;
// and the keyword matcher must agree with a plain, rule-by-rule reading of the matching rules.
//
// Input: keyword rules separated by "," up to the first newline, then the host text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "netext/rules/filter_rules.hpp"
#include "netext/rules/host_hashes.hpp"
#include "netext/rules/host_keywords.hpp"
#include "netext/rules/proxied_host.hpp"
#include "netext/rules/rule_bundle_writer.hpp"
#include "netext/wire/host_name.hpp"
#include "platform/crypto/ed25519.hpp"

namespace {

using netext::rules::HostKeywords;
using netext::wire::HostName;
using Anchor = HostKeywords::Anchor;

void require(bool condition) {
  if (!condition) std::abort();
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The matching rules read literally: every rule in order, every occurrence in order, each
// checked against every exception occurrence.
struct Label {
  std::string core;
  std::vector<bool> boundary;

  explicit Label(std::string_view label) {
    std::vector<std::size_t> cuts;
    for (const char c : label) {
      if (c == '-') {
        cuts.push_back(core.size());
      } else {
        core.push_back(c);
      }
    }
    boundary.assign(core.size() + 1, false);
    boundary[0] = boundary[core.size()] = true;
    for (const auto cut : cuts) boundary[cut] = true;
    for (std::size_t p = 1; p < core.size(); ++p) {
      if (isDigit(core[p - 1]) != isDigit(core[p])) boundary[p] = true;
    }
  }

  std::vector<std::size_t> occurrences(const HostKeywords::Rule& rule) const {
    std::vector<std::size_t> out;
    if (rule.word.size() > core.size()) return out;
    for (std::size_t at = 0; at + rule.word.size() <= core.size(); ++at) {
      if (core.compare(at, rule.word.size(), rule.word) != 0) continue;
      const std::size_t end = at + rule.word.size();
      if (rule.anchor != Anchor::anywhere && !boundary[at]) continue;
      if (rule.anchor == Anchor::wholeWord && !boundary[end]) continue;
      out.push_back(at);
    }
    return out;
  }
};

std::optional<HostKeywords::Rule> referenceMatch(const HostKeywords& keywords,
                                                 std::string_view host) {
  if (keywords.matches().empty()) return std::nullopt;
  std::vector<std::string_view> labels;
  std::size_t start = 0;
  while (true) {
    const auto dot = host.find('.', start);
    labels.push_back(host.substr(start, dot == std::string_view::npos ? host.npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (labels.size() < 2) return std::nullopt;
  labels.pop_back();
  const auto& first = labels.front();
  if (first.starts_with("www") &&
      first.find_first_not_of("0123456789", 3) == std::string_view::npos) {
    labels.erase(labels.begin());
  }
  for (const auto label : labels) {
    if (label.starts_with("xn--")) continue;
    const Label prepared(label);
    for (const auto& rule : keywords.matches()) {
      for (const auto at : prepared.occurrences(rule)) {
        const std::size_t end = at + rule.word.size();
        bool cancelled = false;
        for (const auto& exception : keywords.exceptions()) {
          for (const auto e : prepared.occurrences(exception)) {
            if (e <= at && e + exception.word.size() >= end) cancelled = true;
          }
        }
        if (!cancelled) return rule;
      }
    }
  }
  return std::nullopt;
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    const auto at = text.find(separator, start);
    const auto end = at == std::string_view::npos ? text.size() : at;
    out.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto newline = input.find('\n');
  const std::string_view rules =
      newline == input.npos ? std::string_view() : input.substr(0, newline);
  const std::string_view text = newline == input.npos ? input : input.substr(newline + 1);

  const auto host = HostName::normalised(text);
  HostName::Buffer buffer;
  const auto inBuffer = HostName::normalised(text, buffer);
  require(host.has_value() == inBuffer.has_value());
  if (host) {
    require(*host == *inBuffer);
    require(HostName::isNormalised(*host));
    require(HostName::normalised(*host) == host);
    require(host->size() <= HostName::maxLength);
    const auto suffixes = HostName::suffixes(*host);
    require(!suffixes.empty() && suffixes.front() == *host);
    require(suffixes.back().find('.') == std::string_view::npos);
    for (const auto suffix : suffixes) require(host->ends_with(suffix));
    require(suffixes.size() ==
            static_cast<std::size_t>(std::count(host->begin(), host->end(), '.')) + 1);
  } else {
    require(!HostName::isNormalised(text));
  }

  const netext::rules::ProxiedHost proxied({".translate.example", ".cache.example"});
  if (const auto carried = proxied.carried(host.value_or(std::string(text)))) {
    require(HostName::isNormalised(*carried));
  }

  // The whole verdict, with a bundle, the user's lists and the proxies, on any text; and the
  // verdict's indexed bundle lookups answer as the bundle's own.
  static const auto bundle = [] {
    netext::rules::RuleBundleWriter writer(1, 0, netext::rules::SipHash24{3, 4});
    writer.exactHosts = {"exact.example", "a.b"};
    writer.suffixHosts = {"adult.example", "xn--p1ai", "a"};
    writer.allowHosts = {"fine.adult.example", "b"};
    writer.dohHosts = {"doh.example", "c.d"};
    writer.hostKeywords = {"porn", "^sex", "=xxx", "!sussex", "!^pornography"};
    const auto keys = platform::crypto::ed25519::generateKeyPair();
    const std::vector<platform::Bytes> publicKeys = {
        platform::Bytes(keys.publicKey.begin(), keys.publicKey.end())};
    return netext::rules::RuleBundle::read(writer.build(keys.privateKey), publicKeys);
  }();
  static const netext::rules::BundleHostIndex index(bundle);
  static const auto verdicts = [] {
    platform::settings::FilterSettings settings;
    settings.proxySuffixes = {".translate.example", ".cache.example"};
    return netext::rules::FilterRules(
        bundle,
        {.adultBlockerOn = true,
         .tiktok = true,
         .yourSites = {"blocked.example", "zz"},
         .yourAllowed = {"fine.example"},
         .siteClosedAt = {{"closed.example", {0}}},
         .limitSites = {{"limited.example", 5}}},
        std::make_shared<const netext::rules::FilterConfig>(settings));
  }();
  const auto verdict = verdicts.verdict(text);
  if (!host) require(verdict == netext::rules::HostVerdict::allow());
  if (host) {
    const netext::rules::SuffixHashes hashes(bundle->hasher(), *host);
    for (const auto section : netext::rules::RuleBundle::allSections) {
      require(index.holds(section, hashes) == bundle->contains(*host, section));
    }
  }

  const HostKeywords keywords(split(rules, ','));
  for (const auto& rule : keywords.matches()) require(!rule.word.empty());
  const std::string_view subject = host ? std::string_view(*host) : text;
  require(keywords.match(subject) == referenceMatch(keywords, subject));
  return 0;
}
