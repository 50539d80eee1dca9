#include "netext/rules/host_hashes.hpp"

#include <algorithm>
#include <bit>
#include <optional>

#include "netext/rules/rule_bundle_layout.hpp"
#include "netext/wire/host_name.hpp"

namespace netext::rules {
namespace {

// About four and a half hashes per bucket of seven: one bucket in eleven spills into the next,
// and the table takes about 14 bytes per hash.
constexpr std::size_t kHashesPerHome = 9;
constexpr std::size_t kHomesPerHashes = 2;
// Room for spills past the last home bucket, which take a bucket or two.
constexpr std::size_t kSpareBuckets = 16;
// Eight filter bits per hash: with three of a word's bits per hash, about one hash in thirty
// that the table does not hold passes the filter.
constexpr std::size_t kHashesPerFilterWord = 8;

// The bit of each host section in the table, by raw value - 1.
constexpr std::uint8_t sectionBit(RuleBundle::Section section) noexcept {
  return static_cast<std::uint8_t>(1u << (rawValue(section) - 1));
}
constexpr std::uint8_t kExactBit = sectionBit(RuleBundle::Section::exactHosts);
constexpr std::uint8_t kSuffixBit = sectionBit(RuleBundle::Section::suffixHosts);
constexpr std::uint8_t kAllowBit = sectionBit(RuleBundle::Section::allowHosts);
constexpr std::uint8_t kDoHBit = sectionBit(RuleBundle::Section::dohHosts);
constexpr std::array<RuleBundle::Section, 4> kHostSections = {
    RuleBundle::Section::exactHosts, RuleBundle::Section::suffixHosts,
    RuleBundle::Section::allowHosts, RuleBundle::Section::dohHosts};

}  // namespace

SuffixHashes::SuffixHashes(const SipHash24& hasher, std::string_view host) noexcept {
  for (std::optional<std::string_view> suffix = host; suffix;
       suffix = wire::HostName::parent(*suffix)) {
    if (count_ == capacity) {
      complete_ = false;
      count_ = 0;
      return;
    }
    values_[count_++] = hasher.hash(*suffix);
  }
}

// --- HostHashTable ---

HostHashTable::HostHashTable(std::size_t expected)
    // Homes are picked from the top 32 bits of a hash, so there are never more than 2^32.
    : homes_(std::clamp<std::size_t>(expected / kHashesPerHome * kHomesPerHashes + 1, 1,
                                     std::size_t{1} << 32)) {
  buckets_.reserve(homes_ + kSpareBuckets);
  buckets_.resize(homes_);
  filter_.resize(std::bit_ceil(std::max<std::size_t>(expected / kHashesPerFilterWord, 1)));
}

// The top bits of the hash scaled to the number of homes: hashes in ascending order fill the
// buckets front to back, so adding a sorted run writes memory in order.
std::size_t HostHashTable::home(std::uint64_t hash) const noexcept {
  return static_cast<std::size_t>(((hash >> 32) * std::uint64_t{homes_}) >> 32);
}

// The filter word of a hash comes from its low bits and the three bits set in it from its
// high ones, so words and bits vary apart.
std::size_t HostHashTable::filterWord(std::uint64_t hash) const noexcept {
  return static_cast<std::size_t>(hash & (filter_.size() - 1));
}

std::uint64_t HostHashTable::filterBits(std::uint64_t hash) noexcept {
  return (std::uint64_t{1} << ((hash >> 46) & 63)) | (std::uint64_t{1} << ((hash >> 52) & 63)) |
         (std::uint64_t{1} << (hash >> 58));
}

void HostHashTable::add(std::uint64_t hash, std::uint8_t bits) {
  if (homes_ == 0) {
    homes_ = 1;
    buckets_.resize(1);
    filter_.resize(1);
  }
  filter_[filterWord(hash)] |= filterBits(hash);
  // A hash already held sits no later than the first bucket with room: buckets only fill.
  for (std::size_t at = home(hash);; ++at) {
    if (at == buckets_.size()) {
      // Grown by a few buckets at a time, never doubled: the table is most of the index's memory.
      if (buckets_.size() == buckets_.capacity()) buckets_.reserve(buckets_.size() + kSpareBuckets);
      buckets_.emplace_back();
    }
    Bucket& bucket = buckets_[at];
    const std::size_t used = bucket.state & kCountMask;
    for (std::size_t i = 0; i < used; ++i) {
      if (bucket.hashes[i] == hash) {
        bucket.bits[i] |= bits;
        return;
      }
    }
    if (used < slots) {
      bucket.hashes[used] = hash;
      bucket.bits[used] = bits;
      bucket.state = static_cast<std::uint8_t>((bucket.state & kSpilled) | (used + 1));
      ++size_;
      return;
    }
    bucket.state |= kSpilled;
  }
}

std::uint8_t HostHashTable::probe(std::size_t from, std::uint64_t hash) const noexcept {
  for (std::size_t at = from;; ++at) {
    const Bucket& bucket = buckets_[at];
    const std::size_t used = bucket.state & kCountMask;
    for (std::size_t i = 0; i < used; ++i) {
      if (bucket.hashes[i] == hash) return bucket.bits[i];
    }
    // A spilled bucket always has a next one: the spill made it.
    if ((bucket.state & kSpilled) == 0) return 0;
  }
}

std::uint8_t HostHashTable::bitsOf(std::uint64_t hash) const noexcept {
  if (size_ == 0) return 0;
  const std::uint64_t wanted = filterBits(hash);
  if ((filter_[filterWord(hash)] & wanted) != wanted) return 0;
  return probe(home(hash), hash);
}

void HostHashTable::bitsOf(std::span<const std::uint64_t> hashes,
                           std::span<std::uint8_t> out) const noexcept {
  const std::size_t count = std::min({hashes.size(), out.size(), batch});
  if (size_ == 0) {
    std::fill_n(out.begin(), count, std::uint8_t{0});
    return;
  }
  // Every filter word, then every bucket that the filter lets through, is asked for before any
  // is read, so the cache misses of a host and its parents are waited for together rather than
  // one after another.
  for (std::size_t k = 0; k < count; ++k) __builtin_prefetch(&filter_[filterWord(hashes[k])]);
  std::array<std::size_t, batch> through;  // the hashes the filter lets through
  std::size_t passed = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const std::uint64_t wanted = filterBits(hashes[k]);
    out[k] = 0;
    if ((filter_[filterWord(hashes[k])] & wanted) != wanted) continue;
    through[passed++] = k;
    __builtin_prefetch(&buckets_[home(hashes[k])]);
  }
  for (std::size_t i = 0; i < passed; ++i) {
    const std::size_t k = through[i];
    out[k] = probe(home(hashes[k]), hashes[k]);
  }
}

// --- BundleHostIndex ---

BundleHostIndex::BundleHostIndex(std::shared_ptr<const RuleBundle> bundle)
    : bundle_(std::move(bundle)) {
  std::size_t total = 0;
  for (const auto section : kHostSections) total += bundle_->count(section);
  table_ = HostHashTable(total);
  for (const auto section : kHostSections) {
    const auto range = bundle_->range(section);
    if (!range) continue;
    const std::uint8_t* records = bundle_->data().data() + range->offset;
    for (std::size_t i = 0; i < range->count; ++i) {
      table_.add(bundle_layout::loadLittle<std::uint64_t>(records + bundle_layout::kHashSize * i),
                 sectionBit(section));
    }
  }
}

BundleHostIndex::Listing BundleHostIndex::listing(const SuffixHashes& hashes) const noexcept {
  const auto values = hashes.all();
  std::array<std::uint8_t, HostHashTable::batch> bits{};
  table_.bitsOf(values, bits);
  std::uint8_t any = 0;
  for (std::size_t k = 0; k < values.size(); ++k) any |= bits[k];
  Listing out;
  out.exact = !values.empty() && (bits[0] & kExactBit) != 0;
  out.suffix = (any & kSuffixBit) != 0;
  out.allow = (any & kAllowBit) != 0;
  out.doh = (any & kDoHBit) != 0;
  return out;
}

bool BundleHostIndex::holds(RuleBundle::Section section,
                            const SuffixHashes& hashes) const noexcept {
  const Listing found = listing(hashes);
  switch (section) {
    case RuleBundle::Section::exactHosts:
      return found.exact;
    case RuleBundle::Section::suffixHosts:
      return found.suffix;
    case RuleBundle::Section::allowHosts:
      return found.allow;
    case RuleBundle::Section::dohHosts:
      return found.doh;
    default:
      return false;
  }
}

}  // namespace netext::rules
