#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "netext/rules/host_set.hpp"
#include "netext/rules/siphash24.hpp"
#include "netext/wire/ip_address.hpp"
#include "platform/core/bytes.hpp"
#include "platform/crypto/secret_bytes.hpp"

namespace netext::rules {

// Makes a signed rule bundle file from plain lists: the publishing side of RuleBundle. Its
// output reads back with RuleBundle::read under the public key of the signing key. A plain
// value: fill the fields, then ask build() for the bytes.
struct RuleBundleWriter {
  // Why build() made no bytes.
  class Failure : public std::runtime_error {
   public:
    enum class Kind {
      // Two address rules of one family overlap: earlier() and later() are the rules as
      // "network/prefix", in sorted order.
      overlappingAddresses,
      // An address rule the file cannot carry: bits set after its prefix, a prefix beyond its
      // family's width, or ports out of order. earlier() is the rule.
      invalidAddressRule,
      // A string's UTF-8 form is longer than the 65535 bytes its length field can hold.
      // earlier() names the section.
      stringTooLong,
      // A section holds more items than its 32-bit count can hold. earlier() names the section.
      tooManyItems,
    };

    Failure(Kind kind, std::string earlier, std::string later = {});

    Kind kind() const noexcept { return kind_; }
    const std::string& earlier() const noexcept { return earlier_; }
    const std::string& later() const noexcept { return later_; }

   private:
    Kind kind_;
    std::string earlier_;
    std::string later_;
  };

  RuleBundleWriter() = default;
  RuleBundleWriter(std::uint64_t rulesVersion, std::uint64_t createdAtMs, SipHash24 key)
      : rulesVersion(rulesVersion), createdAtMs(createdAtMs), key(key) {}

  std::uint64_t rulesVersion = 0;
  std::uint64_t createdAtMs = 0;
  SipHash24 key;  // k0, k1: written to the header and used for every host hash

  HostSet exactHosts;
  HostSet suffixHosts;
  HostSet allowHosts;
  HostSet dohHosts;
  std::map<std::string, std::string> safeSearch;  // search host -> the host it is sent to
  std::vector<std::string> hostKeywords;          // in the order they are stored
  std::vector<wire::AddressRule> blockedAddresses;

  // The signed file: header, section table, the six list sections (always, also when empty),
  // the address section when there are address rules, and the Ed25519 signature by the
  // 32-byte private seed. Throws Failure, or the crypto layer's error for a bad key; then no
  // bytes are made.
  platform::Bytes build(const platform::crypto::SecretBytes& signingKey) const;
};

}  // namespace netext::rules
