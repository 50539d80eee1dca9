#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace netext::verdict {

// A fixed list of signing identifiers, answered with a few hash probes instead of a scan. An
// entry ending in "." stands for every identifier that begins with it; any other entry for the
// identifier itself and its dotted descendants. So an identifier matches when it, or one of its
// prefixes that ends just before or just after a ".", is an entry: one walk over the identifier
// hashes each of those prefixes as it goes, and only the lengths some entry has are looked up.
//
// Built once from the list and immutable afterwards; any thread may ask.
class IdentifierSet {
 public:
  enum class LetterCase : std::uint8_t {
    // Compared as written.
    exact,
    // Compared in lower case (full Unicode case mapping for the identifier, as
    // BrowserIdentity::lowered makes it); the entries are ASCII and lowered once here.
    any,
  };

  IdentifierSet(std::span<const std::string_view> entries, LetterCase letterCase);

  bool matches(std::string_view identifier) const;

 private:
  struct Slot {
    std::uint64_t hash = 0;
    std::string_view entry;  // into entries_; empty for a free slot
  };

  // The identifier as compared (lowered already when the case does not count).
  bool matchesCompared(std::string_view identifier) const;
  bool contains(std::string_view prefix, std::uint64_t hash) const;

  static constexpr std::size_t kLongest = 255;

  LetterCase letterCase_;
  std::vector<std::string> entries_;
  std::vector<Slot> slots_;  // open addressing, a power of two at least twice the entries
  std::uint64_t mask_ = 0;
  std::bitset<kLongest + 1> lengths_;
};

}  // namespace netext::verdict
