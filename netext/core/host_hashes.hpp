#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "netext/core/rule_bundle.hpp"
#include "netext/core/siphash24.hpp"

namespace MacFilterCore {

// The bundle hashes of a host and of each of its parent domains, in the order of
// HostName::suffixes, worked out once so that every host section of a bundle can be searched
// with them: a verdict asks up to four sections about the same suffixes.
class SuffixHashes {
 public:
  // A host name of 253 bytes has at most 127 labels.
  static constexpr std::size_t capacity = 127;

  SuffixHashes(const SipHash24& hasher, std::string_view host) noexcept;

  std::span<const std::uint64_t> all() const noexcept { return {values_.data(), count_}; }
  // False for a text with more labels than any host name has; then nothing is stored.
  bool complete() const noexcept { return complete_; }

 private:
  std::array<std::uint64_t, capacity> values_{};
  std::size_t count_ = 0;
  bool complete_ = true;
};

// A search aid over one sorted run of little-endian 64-bit host hashes, read in place: where
// each run of hashes with the same leading bits starts. Host hashes are spread evenly, so a
// lookup reads one entry of this table and then halves a range of about eight hashes (one or
// two cache lines) instead of twenty levels of a million-entry run, most of which would miss
// the caches. Half a byte per hash.
class SortedHashIndex {
 public:
  SortedHashIndex() = default;
  // `records` must stay alive and unchanged while the index is used; ascending values, equal
  // neighbours allowed.
  SortedHashIndex(const std::uint8_t* records, std::size_t count);

  // Whether the run holds any of the hashes (at most SuffixHashes::capacity of them).
  bool holdsAny(std::span<const std::uint64_t> hashes) const noexcept;
  std::size_t count() const noexcept { return count_; }

 private:
  const std::uint8_t* records_ = nullptr;
  std::size_t count_ = 0;
  unsigned bits_ = 0;                  // leading bits that pick a bucket
  std::vector<std::uint32_t> starts_;  // 2^bits + 1 entries: first index of each bucket
};

// The four host sections of one bundle, indexed once so that every verdict on them is a few
// cache lines. Shares the bundle, whose bytes it reads in place.
class BundleHostIndex {
 public:
  // `bundle` must not be null.
  explicit BundleHostIndex(std::shared_ptr<const RuleBundle> bundle);

  // Whether a host section holds the host the hashes were made from: the host itself for
  // exactHosts, the host or any parent domain for the other host sections; false for another
  // or an absent section. The same answer as RuleBundle::contains.
  bool holds(RuleBundle::Section section, const SuffixHashes& hashes) const noexcept;

  const RuleBundle& bundle() const noexcept { return *bundle_; }
  const std::shared_ptr<const RuleBundle>& shared() const noexcept { return bundle_; }

 private:
  std::shared_ptr<const RuleBundle> bundle_;
  std::array<SortedHashIndex, 4> sections_;  // exactHosts .. dohHosts by raw value - 1
};

}  // namespace MacFilterCore
