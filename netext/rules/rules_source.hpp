#pragma once

#include <stdexcept>
#include <string>

#include "netext/rules/rule_bundle_writer.hpp"
#include "platform/core/bytes.hpp"

namespace netext::rules {

// The plain-text source of a rule bundle: the lists a publisher edits, as one JSON object.
//
//   {"rulesVersion": 1, "createdAtMs": 1765929600000,
//    "exactHosts": [...], "suffixHosts": [...], "allowHosts": [...], "dohHosts": [...],
//    "safeSearch": {"www.google.com": "forcesafesearch.google.com", ...},
//    "hostKeywords": [...],
//    "torRelays": ["ADDRESS[/PREFIX] [PORTS]", ...], "encryptedDNSAddresses": [...]}
//
// Every key but "rulesVersion" may be left out. Host names are normalised; one that does not
// normalise is an error rather than a silently shorter list.
struct RulesSource {
  class Failure : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // The writer for the source text, with the given hash key. Throws Failure naming the key and
  // the entry that is wrong.
  static RuleBundleWriter read(platform::ByteView text, SipHash24 key);
};

}  // namespace netext::rules
