#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "netext/rules/host_set.hpp"
#include "platform/core/date.hpp"

namespace netext::rules {

// Which host name the DNS proxy last resolved to which address, so that a flow that carries
// only an address can be named. Bounded by `capacity` entries, evicted first in, first out by
// first insertion; a refresh renews the lifetime but not the place in line. Not thread-safe:
// its owner serialises access.
class HostMap {
 public:
  static constexpr double minTTL = 60;
  static constexpr double maxTTL = 3600;
  static constexpr std::size_t compactionThreshold = 4096;

  struct Entry {
    std::string host;
    platform::Date expires;
    friend bool operator==(const Entry&, const Entry&) = default;
  };

  explicit HostMap(std::size_t capacity);

  // Remembers the host for the address for ttl seconds, kept within minTTL..maxTTL.
  void learn(std::string_view address, std::string_view host, std::uint32_t ttl,
             platform::Date now);
  // The host learned for the address, while its lifetime lasts (expiring exactly at now is
  // over).
  std::optional<std::string> host(std::string_view address, platform::Date now) const;
  // The address text for raw address bytes: dotted decimal for 4 bytes, eight full
  // hexadecimal groups for 16 bytes, none for any other length. Learning and looking up both
  // make their keys here so that they agree.
  static std::optional<std::string> key(std::span<const std::uint8_t> address);

  std::size_t capacity() const noexcept { return capacity_; }
  std::size_t size() const noexcept { return entries_.size(); }
  const HostMapOf<Entry>& entries() const noexcept { return entries_; }
  const std::vector<std::string>& order() const noexcept { return order_; }
  std::size_t head() const noexcept { return head_; }

 private:
  void evictOne();

  HostMapOf<Entry> entries_;
  std::vector<std::string> order_;
  std::size_t head_ = 0;
  std::size_t capacity_;
};

}  // namespace netext::rules
