#pragma once

// Text in the policy compares by Unicode canonical equivalence, so that a
// name typed in composed form equals the same name in decomposed form. Hashes
// of text are fed the composed (NFC) form, so canonically equal texts hash
// equally.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MacPolicy {

// Canonical equivalence; byte-equal and plain ASCII texts take a fast path.
bool sameText(std::string_view a, std::string_view b);
inline bool sameText(const std::string& a, const std::string& b) {
  return sameText(std::string_view(a), std::string_view(b));
}
bool sameText(const std::optional<std::string>& a, const std::optional<std::string>& b);
// Element by element, in order.
bool sameTexts(const std::vector<std::string>& a, const std::vector<std::string>& b);

// Maps compare as maps: the same number of entries, and every key of one has a
// canonically equal key in the other whose value is equal.
template <class V>
bool sameMap(const std::map<std::string, V>& a, const std::map<std::string, V>& b) {
  if (a.size() != b.size()) return false;
  const auto contained = [](const auto& from, const auto& in) {
    for (const auto& [key, value] : from) {
      const auto exact = in.find(key);
      if (exact != in.end()) {
        if (!(exact->second == value)) return false;
        continue;
      }
      bool found = false;
      for (const auto& [otherKey, otherValue] : in) {
        if (sameText(key, otherKey) && otherValue == value) {
          found = true;
          break;
        }
      }
      if (!found) return false;
    }
    return true;
  };
  return contained(a, b) && contained(b, a);
}

// The form of a text that hashing is fed: its NFC form.
std::string hashableText(std::string_view text);

// Mixes one value into a running hash.
inline void hashCombine(std::size_t& seed, std::size_t value) {
  seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

}  // namespace MacPolicy
