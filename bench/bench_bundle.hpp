#pragma once

// The signed rule bundle the filter benchmarks judge by: 1,000,000 listed hosts, half in the
// exact section and half in the suffix section, 10,000 allowed hosts, the encrypted-DNS hosts
// and keyword rules each benchmark asks for.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "netext/rules/rule_bundle.hpp"
#include "netext/rules/rule_bundle_writer.hpp"
#include "netext/rules/siphash24.hpp"
#include "platform/core/bytes.hpp"
#include "platform/crypto/ed25519.hpp"

namespace bench {

inline constexpr std::size_t kListedHosts = 1'000'000;

// The i-th listed host; even ones are exact hosts, odd ones suffix hosts.
inline std::string listedHost(std::size_t i) { return "site" + std::to_string(i) + ".example.com"; }

// Keyword rules that no benchmark host contains: "kw0x", "kw1x" ...
inline std::vector<std::string> numberedKeywords(std::size_t count) {
  std::vector<std::string> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) out.push_back("kw" + std::to_string(i) + "x");
  return out;
}

struct BundleExtras {
  std::vector<std::string> keywords;
  // How many encrypted-DNS hosts ("dns0.net" ...) the bundle lists.
  std::size_t dohHosts = 0;
};

// Built and signed with a fresh key, then read back as the extension reads a bundle.
inline std::shared_ptr<const netext::rules::RuleBundle> millionHostBundle(
    const BundleExtras& extras) {
  using netext::rules::RuleBundleWriter;
  RuleBundleWriter writer(1, 0,
                          netext::rules::SipHash24{0x0123456789abcdefULL, 0xfedcba9876543210ULL});
  writer.exactHosts.reserve(kListedHosts / 2);
  writer.suffixHosts.reserve(kListedHosts / 2);
  for (std::size_t i = 0; i < kListedHosts; ++i) {
    (i % 2 == 0 ? writer.exactHosts : writer.suffixHosts).insert(listedHost(i));
  }
  for (std::size_t i = 0; i < 10'000; ++i)
    writer.allowHosts.insert("ok" + std::to_string(i) + ".org");
  for (std::size_t i = 0; i < extras.dohHosts; ++i)
    writer.dohHosts.insert("dns" + std::to_string(i) + ".net");
  writer.hostKeywords = extras.keywords;
  const auto keys = platform::crypto::ed25519::generateKeyPair();
  const auto bytes = writer.build(keys.privateKey);
  const std::vector<platform::Bytes> publicKeys = {
      platform::Bytes(keys.publicKey.begin(), keys.publicKey.end())};
  return netext::rules::RuleBundle::read(bytes, publicKeys);
}

}  // namespace bench
