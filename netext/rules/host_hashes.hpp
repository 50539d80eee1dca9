#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "netext/rules/rule_bundle.hpp"
#include "netext/rules/siphash24.hpp"

namespace netext::rules {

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

// A hash table of 64-bit host hashes, each with a few bits of its own (which sections list
// it), laid out so that a lookup reads one cache line: a bucket holds seven hashes with their
// bits and a count. A full bucket passes what no longer fits to the next one and is marked,
// so a lookup that misses stops at the first unmarked bucket, almost always its first.
//
// In front of the buckets sits a filter of a byte per hash, small enough to stay in the
// caches: three bits of one of its words per hash. A hash whose bits are not all set is not in
// the table, so most suffixes of a host that is listed nowhere cost no read of the buckets.
//
// Built once, then read by any number of threads. Hashes are compared whole, so the table
// answers exactly as a search of the hashes would.
class HostHashTable {
 public:
  static constexpr std::size_t slots = 7;
  // The most hashes one lookup of several takes (those of one host and its parents).
  static constexpr std::size_t batch = SuffixHashes::capacity;

  HostHashTable() = default;
  // A table sized for about `expected` distinct hashes; more may be added.
  explicit HostHashTable(std::size_t expected);

  // Adds the bits to those of the hash, adding the hash when it is new.
  void add(std::uint64_t hash, std::uint8_t bits);

  // The bits of a hash; 0 for one the table does not hold.
  std::uint8_t bitsOf(std::uint64_t hash) const noexcept;
  // The bits of each hash (at most `batch` of them) into `out`, which must be as long. The
  // buckets of all of them are fetched from memory together, so their misses overlap.
  void bitsOf(std::span<const std::uint64_t> hashes, std::span<std::uint8_t> out) const noexcept;

  std::size_t size() const noexcept { return size_; }
  // The bytes the buckets and the filter take.
  std::size_t memoryBytes() const noexcept {
    return buckets_.size() * sizeof(Bucket) + filter_.size() * sizeof(std::uint64_t);
  }

 private:
  struct alignas(64) Bucket {
    std::array<std::uint64_t, slots> hashes{};
    std::array<std::uint8_t, slots> bits{};
    std::uint8_t state = 0;  // the count of used slots, and the spill mark
  };
  static_assert(sizeof(Bucket) == 64);

  static constexpr std::uint8_t kSpilled = 0x80;
  static constexpr std::uint8_t kCountMask = 0x0f;

  std::size_t home(std::uint64_t hash) const noexcept;
  std::size_t filterWord(std::uint64_t hash) const noexcept;
  static std::uint64_t filterBits(std::uint64_t hash) noexcept;
  std::uint8_t probe(std::size_t from, std::uint64_t hash) const noexcept;

  std::vector<Bucket> buckets_;  // the home buckets, then any that took a spill past the last
  std::size_t homes_ = 0;
  std::vector<std::uint64_t> filter_;  // a power of two of words
  std::size_t size_ = 0;
};

// The four host sections of one bundle, indexed once so that every verdict on them is a few
// cache lines: every hash of every host section is in one table with the sections that list it,
// so one probe per suffix of a host answers all four sections at once. Shares the bundle.
class BundleHostIndex {
 public:
  // What the host sections say about one host.
  struct Listing {
    bool exact = false;   // exactHosts lists the host itself
    bool suffix = false;  // suffixHosts lists the host or a parent domain
    bool allow = false;   // allowHosts lists the host or a parent domain
    bool doh = false;     // dohHosts lists the host or a parent domain

    friend bool operator==(const Listing&, const Listing&) = default;
  };

  // `bundle` must not be null.
  explicit BundleHostIndex(std::shared_ptr<const RuleBundle> bundle);

  // The four sections' answers on the host the hashes were made from; nothing listed for
  // hashes that are not complete.
  Listing listing(const SuffixHashes& hashes) const noexcept;

  // Whether a host section holds the host the hashes were made from: the host itself for
  // exactHosts, the host or any parent domain for the other host sections; false for another
  // or an absent section. The same answer as RuleBundle::contains.
  bool holds(RuleBundle::Section section, const SuffixHashes& hashes) const noexcept;

  const RuleBundle& bundle() const noexcept { return *bundle_; }
  const std::shared_ptr<const RuleBundle>& shared() const noexcept { return bundle_; }
  // The bytes the index takes besides the bundle.
  std::size_t memoryBytes() const noexcept { return table_.memoryBytes(); }

 private:
  std::shared_ptr<const RuleBundle> bundle_;
  HostHashTable table_;
};

}  // namespace netext::rules
