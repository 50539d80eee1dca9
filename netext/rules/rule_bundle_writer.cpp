/*
 * Serialises plain rule lists into one signed, little-endian file. build() first turns each list
 * into a block of section bytes through hostSection, stringSection or addressSection, because the
 * table in front of the sections needs their counts and lengths. It then writes header, table and
 * sections in that order and signs the whole. The helpers refuse input the format cannot carry by
 * throwing RuleBundleWriter::Failure, which happens before the output buffer exists.
 */
#include "netext/rules/rule_bundle_writer.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <span>
#include <string_view>
#include <utility>

#include "netext/rules/rule_bundle.hpp"
#include "netext/rules/rule_bundle_layout.hpp"
#include "netext/wire/host_name.hpp"
#include "platform/crypto/ed25519.hpp"

namespace netext::rules {
namespace {

using namespace bundle_layout;
using Section = RuleBundle::Section;

// A finished section not yet placed in the file. The count is kept beside the bytes because
// strings vary in length, so it could not be worked out from the byte size.
struct SectionBytes {
  Section section;
  std::uint32_t count = 0;
  platform::Bytes bytes;
};

std::string_view sectionName(Section section) {
  switch (section) {
    case Section::exactHosts:
      return "exactHosts";
    case Section::suffixHosts:
      return "suffixHosts";
    case Section::allowHosts:
      return "allowHosts";
    case Section::dohHosts:
      return "dohHosts";
    case Section::safeSearch:
      return "safeSearch";
    case Section::hostKeywords:
      return "hostKeywords";
    case Section::blockedAddresses:
      return "blockedAddresses";
  }
  // Reached only for a value outside the enumeration, since each listed section returns above.
  return "section";
}

// Checks before narrowing: 4294967297 items would otherwise be recorded as a count of 1, and the
// table would disagree with the section's bytes.
std::uint32_t itemCount(std::size_t count, Section section) {
  if (count > std::numeric_limits<std::uint32_t>::max()) {
    throw RuleBundleWriter::Failure(RuleBundleWriter::Failure::Kind::tooManyItems,
                                    std::string(sectionName(section)));
  }
  return static_cast<std::uint32_t>(count);
}

// Stores 8-byte hashes in place of names. A text that HostName::normalised rejects is left out
// without an error, so the count can be lower than hosts.size().
SectionBytes hostSection(Section section, const HostSet& hosts, const SipHash24& hasher) {
  std::vector<std::uint64_t> hashes;
  hashes.reserve(hosts.size());
  for (const auto& text : hosts) {
    if (const auto host = wire::HostName::normalised(text)) hashes.push_back(hasher.hash(*host));
  }
  // Sorting by hash value makes the bytes independent of the set's iteration order, and
  // std::unique needs it because it drops only neighbouring duplicates. Names that normalise
  // alike, or that share a hash, end as one entry, so the count is taken afterwards.
  std::sort(hashes.begin(), hashes.end());
  hashes.erase(std::unique(hashes.begin(), hashes.end()), hashes.end());

  SectionBytes out{section, itemCount(hashes.size(), section), {}};
  out.bytes.reserve(kHashSize * hashes.size());
  for (const std::uint64_t hash : hashes) appendLittle(out.bytes, hash);
  return out;
}

// Keeps the order of the texts and any duplicates. Each text is its byte length in two bytes, then
// its bytes without a terminator: "ab" becomes 02 00 61 62.
template <class Texts>
SectionBytes stringSection(Section section, const Texts& texts) {
  SectionBytes out{section, itemCount(texts.size(), section), {}};
  for (const std::string_view text : texts) {
    // A longer text would need a length its 16-bit field cannot hold; it is refused rather
    // than cut or written with a wrapped length.
    if (text.size() > std::numeric_limits<std::uint16_t>::max()) {
      throw RuleBundleWriter::Failure(RuleBundleWriter::Failure::Kind::stringTooLong,
                                      std::string(sectionName(section)));
    }
    appendLittle(out.bytes, static_cast<std::uint16_t>(text.size()));
    out.bytes.insert(out.bytes.end(), text.begin(), text.end());
  }
  return out;
}

// Prints the prefix as given, because rules that failed isWritable are also described with it.
std::string ruleText(const wire::AddressRule& rule) {
  return rule.network.description() + "/" + std::to_string(rule.prefix);
}

// The 16 network bytes as a record stores them: an IPv4 network as its 4 bytes, then zeros.
std::array<std::uint8_t, 16> recordAddress(const wire::AddressRule& rule) {
  // The zero fill matters for IPv4: only four bytes are copied, from position 12 of the 16, and
  // the rest goes into both the sort key and the file.
  std::array<std::uint8_t, 16> out{};
  if (rule.network.isIPv4()) {
    std::memcpy(out.data(), rule.network.bytes.data() + 12, 4);
  } else {
    out = rule.network.bytes;
  }
  return out;
}

// Family, record address, prefix, lowest and highest port (most significant byte first) and
// reason: sorting by it orders the records as the reader requires.
using SortKey = std::array<std::uint8_t, 23>;

SortKey sortKey(const wire::AddressRule& rule) {
  SortKey key{};
  key[0] = static_cast<std::uint8_t>(rule.family());
  const auto address = recordAddress(rule);
  std::copy(address.begin(), address.end(), key.begin() + 1);
  key[17] = static_cast<std::uint8_t>(rule.prefix);
  // The high byte goes first so that comparing arrays byte by byte agrees with comparing numbers.
  // Port 255 is 00 FF and 256 is 01 00, so 255 sorts first; in the file's little-endian order, FF
  // 00 and 00 01, it would sort last.
  key[18] = static_cast<std::uint8_t>(rule.ports.lower >> 8);
  key[19] = static_cast<std::uint8_t>(rule.ports.lower);
  key[20] = static_cast<std::uint8_t>(rule.ports.upper >> 8);
  key[21] = static_cast<std::uint8_t>(rule.ports.upper);
  key[22] = rawValue(rule.reason);
  return key;
}

// Whether the file can carry the rule as it is; a rule it cannot carry would make the whole
// bundle unreadable.
bool isWritable(const wire::AddressRule& rule) {
  // The range check also keeps the later narrowing of the prefix to one byte exact, as 128 is the
  // largest value let through.
  const int width = rule.network.isIPv4() ? 32 : 128;
  if (rule.prefix < 0 || rule.prefix > width) return false;
  if (rule.ports.lower > rule.ports.upper) return false;
  return wire::AddressRule::make(rule.network, rule.prefix, rule.ports, rule.reason).network ==
         rule.network;
}

SectionBytes addressSection(const std::vector<wire::AddressRule>& rules) {
  using Failure = RuleBundleWriter::Failure;
  // The pointers refer to elements of the caller's vector, which must stay unchanged until the
  // records are written.
  std::vector<std::pair<SortKey, const wire::AddressRule*>> sorted;
  sorted.reserve(rules.size());
  for (const auto& rule : rules) {
    if (!isWritable(rule)) throw Failure(Failure::Kind::invalidAddressRule, ruleText(rule));
    sorted.emplace_back(sortKey(rule), &rule);
  }
  std::sort(sorted.begin(), sorted.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  // The key holds every field, so equal keys are equal rules.
  sorted.erase(std::unique(sorted.begin(), sorted.end(),
                           [](const auto& a, const auto& b) { return a.first == b.first; }),
               sorted.end());

  for (std::size_t i = 1; i < sorted.size(); ++i) {
    const wire::AddressRule& earlier = *sorted[i - 1].second;
    const wire::AddressRule& later = *sorted[i].second;
    const bool sameNetwork = earlier.network == later.network && earlier.prefix == later.prefix;
    if (earlier.family() == later.family() && !sameNetwork && !(earlier.last() < later.network)) {
      throw Failure(Failure::Kind::overlappingAddresses, ruleText(earlier), ruleText(later));
    }
  }

  SectionBytes out{
      Section::blockedAddresses, itemCount(sorted.size(), Section::blockedAddresses), {}};
  out.bytes.reserve(StoredAddress::recordSize * sorted.size());
  for (const auto& [key, rule] : sorted) {
    out.bytes.push_back(static_cast<std::uint8_t>(rule->family()));
    out.bytes.push_back(static_cast<std::uint8_t>(rule->prefix));
    out.bytes.push_back(rawValue(rule->reason));
    // The reserved byte, which puts the ports at offset 4 and the address at offset 8.
    out.bytes.push_back(0);
    appendLittle(out.bytes, rule->ports.lower);
    appendLittle(out.bytes, rule->ports.upper);
    const auto address = recordAddress(*rule);
    out.bytes.insert(out.bytes.end(), address.begin(), address.end());
  }
  return out;
}

}  // namespace

// The base class is initialised before the members, so the message is composed while both strings
// still hold their text; only then are they moved.
RuleBundleWriter::Failure::Failure(Kind kind, std::string earlier, std::string later)
    : std::runtime_error([&] {
        switch (kind) {
          case Kind::overlappingAddresses:
            return "rule bundle writer: address rules " + earlier + " and " + later + " overlap";
          case Kind::invalidAddressRule:
            return "rule bundle writer: address rule " + earlier + " cannot be stored";
          case Kind::stringTooLong:
            return "rule bundle writer: a string of " + earlier + " is longer than 65535 bytes";
          case Kind::tooManyItems:
            return "rule bundle writer: " + earlier + " holds too many items";
        }
        // Spelled as std::string because a lambda without a declared return type needs the same
        // type from each return.
        return std::string("rule bundle writer: failed");
      }()),
      kind_(kind),
      earlier_(std::move(earlier)),
      later_(std::move(later)) {}

platform::Bytes RuleBundleWriter::build(const platform::crypto::SecretBytes& signingKey) const {
  // Host and target become two successive strings, so the section's count is twice the number of
  // map entries. The views point into safeSearch and are used only within this call.
  std::vector<std::string_view> pairs;
  pairs.reserve(2 * safeSearch.size());
  for (const auto& [host, target] : safeSearch) {  // a std::map: keys ascending
    pairs.push_back(host);
    pairs.push_back(target);
  }

  std::vector<SectionBytes> sections;
  sections.push_back(hostSection(Section::exactHosts, exactHosts, key));
  sections.push_back(hostSection(Section::suffixHosts, suffixHosts, key));
  sections.push_back(hostSection(Section::allowHosts, allowHosts, key));
  sections.push_back(hostSection(Section::dohHosts, dohHosts, key));
  sections.push_back(stringSection(Section::safeSearch, pairs));
  sections.push_back(stringSection(Section::hostKeywords, hostKeywords));
  if (!blockedAddresses.empty()) sections.push_back(addressSection(blockedAddresses));

  std::size_t total = RuleBundle::headerSize + RuleBundle::tableEntrySize * sections.size() +
                      RuleBundle::signatureSize;
  for (const auto& section : sections) total += section.bytes.size();

  platform::Bytes out;
  out.reserve(total);
  out.insert(out.end(), RuleBundle::magic.begin(), RuleBundle::magic.end());
  appendLittle(out, RuleBundle::format);
  // Two zero bytes after the format bring the rules version to offset 8, where
  // RulesDownload::peekVersion also looks for it.
  appendLittle(out, std::uint16_t{0});
  appendLittle(out, rulesVersion);
  appendLittle(out, createdAtMs);
  appendLittle(out, key.k0);
  appendLittle(out, key.k1);
  appendLittle(out, static_cast<std::uint32_t>(sections.size()));
  appendLittle(out, std::uint32_t{0});

  // Offsets count from the start of the file. With a 48-byte header and six 24-byte entries the
  // first section starts at 48 + 144 = 192; if it holds two hashes, the second starts at 208. The
  // sections must therefore be written below in the same order and without gaps.
  std::uint64_t offset = RuleBundle::headerSize + RuleBundle::tableEntrySize * sections.size();
  for (const auto& section : sections) {
    appendLittle(out, rawValue(section.section));
    appendLittle(out, section.count);
    appendLittle(out, offset);
    appendLittle(out, static_cast<std::uint64_t>(section.bytes.size()));
    offset += section.bytes.size();
  }
  for (const auto& section : sections) {
    out.insert(out.end(), section.bytes.begin(), section.bytes.end());
  }

  // The signature covers all bytes written so far, header and table included, so nothing may be
  // changed or added between signing and appending it.
  const auto signature = platform::crypto::ed25519::sign(signingKey.view(), out);
  out.insert(out.end(), signature.begin(), signature.end());
  return out;
}

}  // namespace netext::rules
