/*
 * Turns the bytes of a signed bundle into an immutable value that is searched in place. read()
 * checks the signature, the header and table, the hash and address sections and then the strings.
 * The table step fills ranges_, from which the later checks and the lookups take their offsets.
 * The lookups rely on those checks: item counts agree with section lengths, hashes are sorted and
 * address ranges do not overlap. Hosts are found by keyed hash; an address is found through the
 * last record not above it, followed by a walk back over the records of the same network.
 */
#include "netext/rules/rule_bundle.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "netext/rules/rule_bundle_layout.hpp"
#include "netext/wire/host_name.hpp"
#include "platform/crypto/ed25519.hpp"
#include "platform/text/unicode.hpp"

namespace netext::rules {
namespace {

using namespace bundle_layout;

// Table offsets and lengths above this are lowered to it. No file held in memory is that large, so
// a lowered value still fails the bounds test.
constexpr std::uint64_t kLargestSigned = std::numeric_limits<std::int64_t>::max();

std::string failureText(RuleBundle::Failure::Kind kind, std::uint32_t value) {
  using Kind = RuleBundle::Failure::Kind;
  switch (kind) {
    case Kind::unsupportedFormat:
      return "rule bundle: unsupported format " + std::to_string(value);
    case Kind::sectionOutOfBounds:
      return "rule bundle: section " + std::to_string(value) + " out of bounds";
    case Kind::unsorted:
      return "rule bundle: section " + std::to_string(value) + " not sorted";
    case Kind::truncated:
      return "rule bundle: truncated";
    case Kind::badMagic:
      return "rule bundle: not a rule bundle";
    case Kind::badSignature:
      return "rule bundle: no key verifies the signature";
  }
  // The switch has no default, so a compiler can warn when a new kind lacks a text; only a value
  // outside the enumeration gets here.
  return "rule bundle: unreadable";
}

// The sections whose items are hashes. The others hold strings or address records, which must not
// be searched as hashes.
bool isHostSection(RuleBundle::Section section) noexcept {
  using S = RuleBundle::Section;
  return section == S::exactHosts || section == S::suffixHosts || section == S::allowHosts ||
         section == S::dohHosts;
}

// Every bit after `prefix` (counted in the 128-bit space) cleared, or set.
wire::IPAddress masked(wire::IPAddress address, int prefix, bool setHostBits) noexcept {
  // Prefix 100 gives index 12 and hostBits 0x0f: the low four bits of byte 12 change, and bytes 13
  // to 15 change whole. Prefix 128 gives index 16, past the end, so the address stays as it is.
  auto index = static_cast<std::size_t>(prefix / 8);
  if (index >= address.bytes.size()) return address;
  const auto hostBits = static_cast<std::uint8_t>(0xffu >> (prefix % 8));
  auto& partial = address.bytes[index];
  partial = setHostBits ? static_cast<std::uint8_t>(partial | hostBits)
                        : static_cast<std::uint8_t>(partial & ~hostBits);
  for (++index; index < address.bytes.size(); ++index) {
    address.bytes[index] = setHostBits ? 0xff : 0x00;
  }
  return address;
}

// The first 17 bytes of a record's key, or of an address as a lookup key: the family, then
// the address bytes in record form (an IPv4 address as its 4 bytes and 12 zero bytes).
using CutKey = std::array<std::uint8_t, 17>;

// Must build the same layout as the records, or the search compares unlike bytes. IPv4 bytes 10,
// 1, 2, 3 sit at the end of the 16-byte form and move to the front here, giving 4, 10, 1, 2, 3 and
// twelve zeros.
CutKey lookupKey(const wire::IPAddress& address) noexcept {
  CutKey key{};
  if (address.isIPv4()) {
    key[0] = 4;
    std::memcpy(key.data() + 1, address.bytes.data() + 12, 4);
  } else {
    key[0] = 6;
    std::memcpy(key.data() + 1, address.bytes.data(), 16);
  }
  return key;
}

// Lexicographic comparison of a lookup key with the cut key of the record at `record`.
int compareCutKey(const CutKey& key, const std::uint8_t* record) noexcept {
  // The prefix takes no part in the comparison, so all records for one network compare equal,
  // whatever their ports or reason.
  if (key[0] != record[kRecordFamily]) return key[0] < record[kRecordFamily] ? -1 : 1;
  return std::memcmp(key.data() + 1, record + kRecordAddress, 16);
}

}  // namespace

// --- StoredAddress ---

std::optional<StoredAddress> StoredAddress::decode(std::span<const std::uint8_t> record) noexcept {
  if (record.size() < recordSize) return std::nullopt;
  const std::uint8_t* p = record.data();
  const auto low = loadLittle<std::uint16_t>(p + kRecordLowPort);
  const auto high = loadLittle<std::uint16_t>(p + kRecordHighPort);
  if (high < low) return std::nullopt;
  if (p[kRecordReserved] != 0) return std::nullopt;

  const std::uint8_t family = p[kRecordFamily];
  const int prefix = p[kRecordPrefix];
  wire::IPAddress address;
  int absolutePrefix = 0;
  if (family == 6) {
    if (prefix > 128) return std::nullopt;
    std::memcpy(address.bytes.data(), p + kRecordAddress, 16);
    absolutePrefix = prefix;
  } else if (family == 4) {
    if (prefix > 32) return std::nullopt;
    const std::uint8_t* v4 = p + kRecordAddress;
    // lookupKey() fills these twelve bytes with zeros, so a stray byte would sort the record above
    // addresses that belong to it.
    if (std::any_of(v4 + 4, v4 + 16, [](std::uint8_t b) { return b != 0; })) return std::nullopt;
    address = wire::IPAddress::v4(v4[0], v4[1], v4[2], v4[3]);
    // An IPv4 address fills the last 32 of the 128 bits, so 96 is added: prefix 24 becomes 120,
    // and only the last byte is left to the hosts.
    absolutePrefix = prefix + 96;
  } else {
    return std::nullopt;
  }
  // The stored address must be the lowest of its range. With host bits set, the search would pass
  // over the addresses below it.
  if (masked(address, absolutePrefix, false) != address) return std::nullopt;

  StoredAddress stored;
  stored.family = family;
  stored.prefix = prefix;
  stored.reasonByte = p[kRecordReason];
  stored.ports = wire::PortRange{low, high};
  stored.first = address;
  stored.last = masked(address, absolutePrefix, true);
  // The key keeps the address bytes as stored, not the 16-byte form, so that records sort in the
  // order the lookup key is compared in. The prefix comes last and only separates equal addresses.
  stored.key[0] = family;
  std::memcpy(stored.key.data() + 1, p + kRecordAddress, 16);
  stored.key[17] = p[kRecordPrefix];
  return stored;
}

// --- Failure ---

RuleBundle::Failure::Failure(Kind kind, std::uint32_t value)
    : std::runtime_error(failureText(kind, value)), kind_(kind), value_(value) {}

// The constructor is private, so code outside builds a failure through these factories, which fix
// the payload that goes with each kind.
RuleBundle::Failure RuleBundle::Failure::unsupportedFormat(std::uint16_t found) {
  return Failure(Kind::unsupportedFormat, found);
}
RuleBundle::Failure RuleBundle::Failure::sectionOutOfBounds(std::uint32_t sectionId) {
  return Failure(Kind::sectionOutOfBounds, sectionId);
}
RuleBundle::Failure RuleBundle::Failure::unsorted(std::uint32_t sectionId) {
  return Failure(Kind::unsorted, sectionId);
}
RuleBundle::Failure RuleBundle::Failure::truncated() { return Failure(Kind::truncated, 0); }
RuleBundle::Failure RuleBundle::Failure::badMagic() { return Failure(Kind::badMagic, 0); }
RuleBundle::Failure RuleBundle::Failure::badSignature() { return Failure(Kind::badSignature, 0); }

// --- Reading ---

std::optional<RuleBundle::Section> RuleBundle::section(std::uint32_t raw) noexcept {
  // Indexing by raw - 1 works only while allSections lists the sections in raw order, from 1 and
  // without gaps.
  if (raw < 1 || raw > allSections.size()) return std::nullopt;
  return allSections[raw - 1];
}

std::shared_ptr<const RuleBundle> RuleBundle::read(platform::Bytes data,
                                                   std::span<const platform::Bytes> publicKeys) {
  // This must come first: bodySize() subtracts the signature size from an unsigned size and would
  // wrap on a shorter file, and the header fields are read at fixed offsets with no size test of
  // their own.
  if (data.size() < minimumSize) throw Failure::truncated();
  // The constructor is private, which std::make_shared cannot reach, hence the plain new. The
  // object is changed only in here and leaves as const.
  std::shared_ptr<RuleBundle> bundle(new RuleBundle(std::move(data)));
  bundle->verifySignature(publicKeys);
  bundle->readHeaderAndTable();
  for (const Section section :
       {Section::exactHosts, Section::suffixHosts, Section::allowHosts, Section::dohHosts}) {
    bundle->checkHostSection(section);
  }
  bundle->checkAddressSection();
  std::vector<std::string> pairs = bundle->readStrings(Section::safeSearch);
  bundle->hostKeywords_ = bundle->readStrings(Section::hostKeywords);

  // Strings two by two; an odd last string is ignored and a repeated host keeps its last target.
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    bundle->safeSearch_.insert_or_assign(std::move(pairs[i]), std::move(pairs[i + 1]));
  }
  bundle->keywords_ = HostKeywords(std::span<const std::string>(bundle->hostKeywords_));
  return bundle;
}

RuleBundle::RuleBundle(platform::Bytes data) : data_(std::move(data)) {}

void RuleBundle::verifySignature(std::span<const platform::Bytes> publicKeys) const {
  // The signature is the last 64 bytes and covers everything before them, including the section
  // table and the hash keys.
  const platform::ByteView body(data_.data(), bodySize());
  const platform::ByteView signature(data_.data() + bodySize(), signatureSize);
  // A candidate that is no valid 32-byte key never verifies and so is skipped.
  const bool accepted = std::any_of(publicKeys.begin(), publicKeys.end(), [&](const auto& key) {
    return platform::crypto::ed25519::verify(key, body, signature);
  });
  // An empty list of keys ends here too, since no candidate accepts the file.
  if (!accepted) throw Failure::badSignature();
}

void RuleBundle::readHeaderAndTable() {
  const std::uint8_t* p = data_.data();
  if (!std::equal(magic.begin(), magic.end(), p + kMagicOffset)) throw Failure::badMagic();
  const auto found = loadLittle<std::uint16_t>(p + kFormatOffset);
  if (found != format) throw Failure::unsupportedFormat(found);

  rulesVersion_ = loadLittle<std::uint64_t>(p + kRulesVersionOffset);
  createdAtMs_ = loadLittle<std::uint64_t>(p + kCreatedAtOffset);
  hasher_ = SipHash24{loadLittle<std::uint64_t>(p + kKey0Offset),
                      loadLittle<std::uint64_t>(p + kKey1Offset)};
  // Widened to 64 bits so that the table size cannot wrap, however large the count. Two sections
  // end the table at 48 + 2 * 24 = 96.
  const std::uint64_t sectionCount = loadLittle<std::uint32_t>(p + kSectionCountOffset);
  const std::uint64_t tableEnd = headerSize + tableEntrySize * sectionCount;
  const std::uint64_t body = bodySize();
  // This also bounds the loop below, which reads the entries without testing each one.
  if (body < tableEnd) throw Failure::truncated();

  for (std::uint64_t i = 0; i < sectionCount; ++i) {
    const std::uint8_t* entry = p + headerSize + tableEntrySize * i;
    const auto id = loadLittle<std::uint32_t>(entry + kEntryIdOffset);
    const auto count = loadLittle<std::uint32_t>(entry + kEntryCountOffset);
    // With a body of 1000 bytes and a table ending at 96, a section of 200 bytes may start
    // anywhere from 96 to 800. The length is tested against the body before it is subtracted from
    // it, so the difference cannot wrap.
    const std::uint64_t offset =
        std::min(loadLittle<std::uint64_t>(entry + kEntryOffsetOffset), kLargestSigned);
    const std::uint64_t length =
        std::min(loadLittle<std::uint64_t>(entry + kEntryLengthOffset), kLargestSigned);
    // Inside the body, after the table; compared without any sum that could overflow.
    if (offset < tableEnd || length > body || offset > body - length) {
      throw Failure::sectionOutOfBounds(id);
    }
    // An unknown id must still lie within bounds but is then ignored. If an id is repeated, its
    // last entry counts.
    if (section(id)) {
      ranges_[id] =
          SectionRange{count, static_cast<std::size_t>(offset), static_cast<std::size_t>(length)};
    }
  }
}

void RuleBundle::checkHostSection(Section section) const {
  const auto& range = ranges_[rawValue(section)];
  if (!range) return;
  // The length must match the count exactly, because searchHash() trusts the count alone. The
  // product is made in 64 bits so that a large count cannot wrap round to a small length.
  if (range->length != kHashSize * std::uint64_t{range->count}) {
    throw Failure::sectionOutOfBounds(rawValue(section));
  }
  const std::uint8_t* p = data_.data() + range->offset;
  std::uint64_t previous = 0;
  for (std::uint32_t i = 0; i < range->count; ++i) {
    const auto hash = loadLittle<std::uint64_t>(p + kHashSize * i);
    // Equal neighbours pass, as duplicates do not disturb a binary search.
    if (hash < previous) throw Failure::unsorted(rawValue(section));
    previous = hash;
  }
}

void RuleBundle::checkAddressSection() const {
  constexpr std::uint32_t id = rawValue(Section::blockedAddresses);
  const auto& range = ranges_[id];
  if (!range) return;
  if (range->length != StoredAddress::recordSize * std::uint64_t{range->count}) {
    throw Failure::sectionOutOfBounds(id);
  }
  std::optional<StoredAddress> previous;
  for (std::uint32_t i = 0; i < range->count; ++i) {
    const auto record = addressRecord(i);
    // A record that breaks the record rules is reported with the same failure as a wrong section
    // length.
    if (!record) throw Failure::sectionOutOfBounds(id);
    if (previous) {
      // Records for one network form a group and may differ in ports and reason; their order
      // within the group is not checked, though it decides which of them blockedAddress() meets
      // first.
      const bool sameGroup = previous->family == record->family &&
                             previous->prefix == record->prefix && previous->first == record->first;
      if (!sameGroup) {
        if (!(previous->key < record->key)) throw Failure::unsorted(id);
        // Key order alone would let a wide network contain the next one. A network covering first
        // byte 10 must be followed by one that starts at 11 or above. Between families the family
        // byte in the key already sets the order.
        if (previous->family == record->family && !(previous->last < record->first)) {
          throw Failure::unsorted(id);
        }
      }
    }
    previous = record;
  }
}

// The count ends the walk, not the section length, so bytes after the last counted string are left
// unread.
std::vector<std::string> RuleBundle::readStrings(Section section) const {
  const auto& range = ranges_[rawValue(section)];
  if (!range) return {};
  const std::uint8_t* p = data_.data() + range->offset;
  const std::size_t end = range->length;
  std::vector<std::string> strings;
  // Each string takes at least its length field, so a count beyond that cannot be honest;
  // reserving no more keeps a forged count from asking for memory the section cannot fill.
  strings.reserve(std::min<std::size_t>(range->count, end / kStringLengthSize));
  std::size_t at = 0;
  for (std::uint32_t i = 0; i < range->count; ++i) {
    // Both tests subtract from what is left instead of adding to the position; as at never passes
    // end, the difference cannot wrap.
    if (end - at < kStringLengthSize) throw Failure::sectionOutOfBounds(rawValue(section));
    const std::size_t length = loadLittle<std::uint16_t>(p + at);
    at += kStringLengthSize;
    if (end - at < length) throw Failure::sectionOutOfBounds(rawValue(section));
    const std::string_view text(reinterpret_cast<const char*>(p + at), length);
    // Text that is not valid UTF-8 is repaired, so one bad string does not reject the whole
    // bundle.
    strings.push_back(platform::text::isValidUtf8(text) ? std::string(text)
                                                        : platform::text::repairedUtf8(text));
    at += length;
  }
  return strings;
}

// --- Lookups ---

std::size_t RuleBundle::count(Section section) const noexcept {
  const auto& range = ranges_[rawValue(section)];
  return range ? range->count : 0;
}

std::optional<RuleBundle::SectionRange> RuleBundle::range(Section section) const noexcept {
  return ranges_[rawValue(section)];
}

bool RuleBundle::searchHash(const SectionRange& range, std::uint64_t hash) const noexcept {
  const std::uint8_t* p = data_.data() + range.offset;
  // The indices are signed because high drops to -1 when the hash lies below the first entry; an
  // unsigned index would wrap and the loop would read outside the section.
  std::int64_t low = 0;
  std::int64_t high = std::int64_t{range.count} - 1;
  while (low <= high) {
    const std::int64_t mid = low + (high - low) / 2;
    const auto value = loadLittle<std::uint64_t>(p + kHashSize * static_cast<std::size_t>(mid));
    if (value == hash) return true;
    if (value > hash) {
      high = mid - 1;
    } else {
      low = mid + 1;
    }
  }
  return false;
}

bool RuleBundle::contains(std::string_view host, Section section) const noexcept {
  if (!isHostSection(section)) return false;
  const auto& range = ranges_[rawValue(section)];
  if (!range || range->count == 0) return false;
  if (section == Section::exactHosts) return searchHash(*range, hasher_.hash(host));
  // The host is tried first, then each parent in turn, so one stored domain covers its subdomains.
  // A hash has no near match: text normalised differently from the stored name is simply not
  // found.
  for (std::optional<std::string_view> candidate = host; candidate;
       candidate = wire::HostName::parent(*candidate)) {
    if (searchHash(*range, hasher_.hash(*candidate))) return true;
  }
  return false;
}

RuleBundle::HostHashes RuleBundle::hashes(std::string_view host) const noexcept {
  HostHashes out;
  out.host_ = host;
  out.hasher_ = hasher_;
  for (std::optional<std::string_view> candidate = host; candidate;
       candidate = wire::HostName::parent(*candidate)) {
    // A host with more candidates than fit is marked incomplete, and contains() then walks its
    // text again, so no parent is lost from the answer.
    if (out.count_ == HostHashes::capacity) {
      out.complete_ = false;
      break;
    }
    out.values_[out.count_++] = hasher_.hash(*candidate);
  }
  return out;
}

bool RuleBundle::contains(const HostHashes& hashes, Section section) const noexcept {
  // Hashes made under other keys cannot be compared with this bundle's, so the host's text is
  // hashed afresh.
  if (!hashes.complete_ || hashes.hasher_ != hasher_) return contains(hashes.host_, section);
  if (!isHostSection(section)) return false;
  const auto& range = ranges_[rawValue(section)];
  // A default-made HostHashes has a count of zero and unset values, so the count is tested before
  // the first value is read.
  if (!range || range->count == 0 || hashes.count_ == 0) return false;
  if (section == Section::exactHosts) return searchHash(*range, hashes.values_[0]);
  for (const std::uint64_t hash : hashes.values()) {
    if (searchHash(*range, hash)) return true;
  }
  return false;
}

// The caller must know that the section is present and the index is below its count; neither is
// tested here.
std::optional<StoredAddress> RuleBundle::addressRecord(std::size_t index) const noexcept {
  const auto& range = ranges_[rawValue(Section::blockedAddresses)];
  return StoredAddress::decode(platform::ByteView(
      data_.data() + range->offset + StoredAddress::recordSize * index, StoredAddress::recordSize));
}

std::optional<wire::AddressReason> RuleBundle::blockedAddress(const wire::IPAddress& address,
                                                              long port) const noexcept {
  const auto& range = ranges_[rawValue(Section::blockedAddresses)];
  if (!range || range->count == 0) return std::nullopt;
  if (port < 0 || port > 65535) return std::nullopt;

  // The last record whose cut key is not above the address's key.
  const CutKey key = lookupKey(address);
  const std::uint8_t* records = data_.data() + range->offset;
  // With networks starting at first bytes 10, 20 and 30, an address starting with 25 meets 20
  // first and keeps it as best, then meets 30 and stops. On equal keys the search moves right, so
  // best ends on the last record of its group.
  std::int64_t low = 0;
  std::int64_t high = std::int64_t{range->count} - 1;
  std::optional<std::int64_t> best;
  while (low <= high) {
    const std::int64_t mid = low + (high - low) / 2;
    const std::uint8_t* record =
        records + StoredAddress::recordSize * static_cast<std::size_t>(mid);
    if (compareCutKey(key, record) < 0) {
      high = mid - 1;
    } else {
      best = mid;
      low = mid + 1;
    }
  }
  // The address sorts below the first record.
  if (!best) return std::nullopt;

  const auto holder = addressRecord(static_cast<std::size_t>(*best));
  const std::uint8_t family = address.isIPv4() ? 4 : 6;
  // Being the nearest record below is not enough: the address may lie in the gap after that
  // network, or the record may be the last IPv4 one when an IPv6 address is looked up.
  if (!holder || holder->family != family || address < holder->first || holder->last < address) {
    return std::nullopt;
  }
  // Ranges never overlap outside a group, so only the holder's group can match; within it the
  // record met first from the end wins.
  for (std::int64_t i = *best; i >= 0; --i) {
    const auto record = addressRecord(static_cast<std::size_t>(i));
    if (!record || record->family != holder->family || record->prefix != holder->prefix ||
        record->first != holder->first) {
      return std::nullopt;
    }
    // A record for other ports does not settle the answer; an earlier one of the group may cover
    // this port.
    if (!record->ports.contains(port)) continue;
    if (record->reasonByte == rawValue(wire::AddressReason::encryptedDNS)) {
      return wire::AddressReason::encryptedDNS;
    }
    // A reason byte that is neither of the two values blocks nothing, and the walk goes on to the
    // record before it.
    if (record->reasonByte == rawValue(wire::AddressReason::torRelay))
      return wire::AddressReason::torRelay;
  }
  // Reached when the group starts at the first record of the section and none of its records
  // matched.
  return std::nullopt;
}

}  // namespace netext::rules
