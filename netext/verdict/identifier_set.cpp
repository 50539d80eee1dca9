#include "netext/verdict/identifier_set.hpp"

#include <bit>

#include "netext/verdict/browser_identity.hpp"

namespace netext::verdict {
namespace {

// FNV-1a, which extends a prefix's hash by one character: the walk hashes every prefix of the
// identifier at the cost of hashing it once.
constexpr std::uint64_t kOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kPrime = 0x100000001b3ULL;

constexpr std::uint64_t extend(std::uint64_t hash, char c) noexcept {
  return (hash ^ static_cast<unsigned char>(c)) * kPrime;
}

std::uint64_t hashOf(std::string_view text) noexcept {
  std::uint64_t hash = kOffset;
  for (const char c : text) hash = extend(hash, c);
  return hash;
}

// Spreads the hash's high bits, which FNV mixes best, over the slot index.
std::uint64_t slotOf(std::uint64_t hash) noexcept { return hash ^ (hash >> 29); }

}  // namespace

IdentifierSet::IdentifierSet(std::span<const std::string_view> entries, LetterCase letterCase)
    : letterCase_(letterCase) {
  entries_.reserve(entries.size());
  for (const std::string_view entry : entries) {
    // An entry longer than any identifier the walk looks up could never match; none is.
    if (entry.empty() || entry.size() > kLongest) continue;
    entries_.push_back(letterCase == LetterCase::any ? BrowserIdentity::lowered(entry)
                                                     : std::string(entry));
  }
  const std::size_t size = std::bit_ceil(std::max<std::size_t>(2 * entries_.size(), 8));
  slots_.resize(size);
  mask_ = size - 1;
  for (const std::string& entry : entries_) {
    const std::uint64_t hash = hashOf(entry);
    if (contains(entry, hash)) continue;
    std::uint64_t at = slotOf(hash) & mask_;
    while (!slots_[at].entry.empty()) at = (at + 1) & mask_;
    slots_[at] = Slot{hash, entry};
    lengths_.set(entry.size());
  }
}

bool IdentifierSet::contains(std::string_view prefix, std::uint64_t hash) const {
  if (prefix.size() > kLongest || !lengths_.test(prefix.size())) return false;
  for (std::uint64_t at = slotOf(hash) & mask_;; at = (at + 1) & mask_) {
    const Slot& slot = slots_[at];
    if (slot.entry.empty()) return false;
    if (slot.hash == hash && slot.entry == prefix) return true;
  }
}

bool IdentifierSet::matches(std::string_view identifier) const {
  if (letterCase_ == LetterCase::exact) return matchesCompared(identifier);
  return BrowserIdentity::withLowered(
      identifier, [this](std::string_view lowered) { return matchesCompared(lowered); });
}

bool IdentifierSet::matchesCompared(std::string_view identifier) const {
  std::uint64_t hash = kOffset;
  // A prefix longer than the longest entry matches nothing: the walk stops past it.
  const std::size_t end = std::min(identifier.size(), kLongest + 1);
  for (std::size_t i = 0; i < end; ++i) {
    const char c = identifier[i];
    if (c == '.') {
      // An entry the identifier descends from, then a family the identifier belongs to.
      if (contains(identifier.substr(0, i), hash)) return true;
      hash = extend(hash, c);
      if (contains(identifier.substr(0, i + 1), hash)) return true;
    } else {
      hash = extend(hash, c);
    }
  }
  return end == identifier.size() && contains(identifier, hash);
}

}  // namespace netext::verdict
