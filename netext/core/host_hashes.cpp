/*
 * Finds a host or its parent domains in a bundle's host sections by hash. SuffixHashes hashes the
 * host and its parents once; BundleHostIndex picks the section's SortedHashIndex and hands it
 * those hashes; that index finds each hash's bucket by its leading bits and halves the bucket's
 * range down to one record. The records are read in place, so the bundle must outlive the indexes.
 */
#include "netext/core/host_hashes.hpp"

#include <algorithm>
#include <bit>

#include "netext/core/host_name.hpp"
#include "netext/core/rule_bundle_layout.hpp"

namespace MacFilterCore {
namespace {

std::uint64_t valueAt(const std::uint8_t* records, std::size_t index) noexcept {
  return bundle_layout::loadLittle<std::uint64_t>(records + bundle_layout::kHashSize * index);
}

// About eight hashes per bucket; no more than 2^24 buckets (64 MiB of hashes per bucket bit).
unsigned bucketBits(std::size_t count) noexcept {
  // A count of 1000 has bit width 10, which gives 7 bits: 128 buckets. The lower clamp leaves at
  // least one bit, so shifting by 64 - bits stays defined.
  const unsigned width = static_cast<unsigned>(std::bit_width(count));
  return std::clamp(width, 4u, 27u) - 3u;
}

std::optional<std::size_t> hostSectionSlot(RuleBundle::Section section) noexcept {
  switch (section) {
    case RuleBundle::Section::exactHosts:
    case RuleBundle::Section::suffixHosts:
    case RuleBundle::Section::allowHosts:
    case RuleBundle::Section::dohHosts:
      return rawValue(section) - 1;
    default:
      return std::nullopt;
  }
}

}  // namespace

SuffixHashes::SuffixHashes(const SipHash24& hasher, std::string_view host) noexcept {
  for (std::optional<std::string_view> suffix = host; suffix; suffix = HostName::parent(*suffix)) {
    if (count_ == capacity) {
      complete_ = false;
      count_ = 0;
      return;
    }
    // The host itself comes first; BundleHostIndex::holds relies on that for exactHosts.
    values_[count_++] = hasher.hash(*suffix);
  }
}

SortedHashIndex::SortedHashIndex(const std::uint8_t* records, std::size_t count)
    : records_(records), count_(count), bits_(bucketBits(count)) {
  if (count == 0) return;
  const std::size_t buckets = std::size_t{1} << bits_;
  starts_.resize(buckets + 1);
  std::size_t next = 0;  // the next bucket whose start is not yet known
  for (std::size_t i = 0; i < count; ++i) {
    // Empty buckets take the start of the next filled one: records in buckets 1, 1 and 3 give
    // starts 0, 0, 2, 2, 3. This needs ascending records.
    const std::size_t bucket = valueAt(records, i) >> (64 - bits_);
    while (next <= bucket) starts_[next++] = static_cast<std::uint32_t>(i);
  }
  while (next <= buckets) starts_[next++] = static_cast<std::uint32_t>(count);
}

bool SortedHashIndex::holdsAny(std::span<const std::uint64_t> hashes) const noexcept {
  // Must come first: an empty index has no starts_ to read.
  if (count_ == 0) return false;
  const std::size_t searches = std::min(hashes.size(), SuffixHashes::capacity);
  // The searches advance side by side, so their memory reads overlap, and choose their halves
  // by a mask rather than a branch: a branch on a hash comparison mispredicts half the time.
  std::array<std::size_t, SuffixHashes::capacity> base;
  std::array<std::size_t, SuffixHashes::capacity> size;
  std::size_t longest = 0;
  for (std::size_t k = 0; k < searches; ++k) {
    const std::size_t bucket = hashes[k] >> (64 - bits_);
    base[k] = starts_[bucket];
    size[k] = starts_[bucket + 1] - starts_[bucket];
    longest = std::max(longest, size[k]);
  }
  while (longest > 1) {
    longest = 0;
    for (std::size_t k = 0; k < searches; ++k) {
      if (size[k] <= 1) continue;
      const std::size_t half = size[k] / 2;
      const auto notAbove =
          static_cast<std::size_t>(valueAt(records_, base[k] + half) <= hashes[k]);
      // The mask is all ones or zero, so base moves up by half or stays. The last record not above
      // the hash, if the range has one, stays inside it.
      base[k] += half & (std::size_t{0} - notAbove);
      size[k] -= half;
      longest = std::max(longest, size[k]);
    }
  }
  bool found = false;
  for (std::size_t k = 0; k < searches; ++k) {
    // The size is tested before the read because an empty bucket's base can lie one past the last
    // record.
    found |= size[k] == 1 && valueAt(records_, base[k]) == hashes[k];
  }
  return found;
}

BundleHostIndex::BundleHostIndex(std::shared_ptr<const RuleBundle> bundle)
    : bundle_(std::move(bundle)) {
  for (const auto section : RuleBundle::allSections) {
    const auto slot = hostSectionSlot(section);
    const auto range = bundle_->range(section);
    if (!slot || !range || range->count == 0) continue;
    sections_[*slot] = SortedHashIndex(bundle_->data().data() + range->offset, range->count);
  }
}

bool BundleHostIndex::holds(RuleBundle::Section section,
                            const SuffixHashes& hashes) const noexcept {
  const auto slot = hostSectionSlot(section);
  if (!slot) return false;
  auto candidates = hashes.all();
  if (section == RuleBundle::Section::exactHosts) {
    // The min keeps first() valid when an overlong host left no hashes.
    candidates = candidates.first(std::min<std::size_t>(candidates.size(), 1));
  }
  return sections_[*slot].holdsAny(candidates);
}

}  // namespace MacFilterCore
