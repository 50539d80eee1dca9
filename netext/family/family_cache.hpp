#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "netext/family/family_answer.hpp"
#include "netext/rules/host_set.hpp"
#include "platform/core/date.hpp"

namespace netext::family {

// Recent family answers per host name, each for its resolver's TTL clamped to 5 minutes ..
// 6 hours. At most maxEntries names: past that the name stored first goes first, so a flood
// of distinct names costs one removal per store and never grows the cache.
class FamilyCache {
 public:
  static constexpr std::size_t maxEntries = 20000;
  static constexpr double minTTL = 300;
  static constexpr double maxTTL = 21600;

  // The stored answer while its time lasts (strictly before its end); none otherwise. An
  // expired entry stays until it is replaced or evicted.
  std::optional<FamilyAnswer> answer(std::string_view host, platform::Date now) const;

  // Stores the answer until now + the clamped TTL. Replacing an entry keeps its place in the
  // eviction order.
  void store(FamilyAnswer answer, std::string_view host, double ttl, platform::Date now);

  // Stored names, valid or expired.
  std::size_t count() const noexcept { return entries_.size(); }

 private:
  struct Entry {
    FamilyAnswer answer;
    platform::Date until;
  };

  rules::HostMapOf<Entry> entries_;
  // Names in the order they were first stored.
  std::deque<std::string> order_;
};

}  // namespace netext::family
