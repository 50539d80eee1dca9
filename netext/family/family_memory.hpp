#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "netext/rules/host_set.hpp"
#include "platform/core/bytes.hpp"
#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"

namespace netext::family {

// The host names found adult, each remembered for 30 days from the last time it was found so,
// across restarts: at most maxEntries names, the ones that would expire soonest giving way.
// Looking a name up is one hash probe; only storing a new name past the limit prunes, and
// pruning drops the earliest expiry from an index kept in order, without sorting.
class FamilyMemory {
 public:
  static constexpr std::string_view fileName = "family-adult.json";
  static constexpr double keep = 2592000;  // 30 days
  static constexpr std::size_t maxEntries = 50000;

  // True while the name's 30 days last (strictly before their end).
  bool isAdult(std::string_view host, platform::Date now) const;

  // The name is adult as of now: remembered until now + keep. A new name past the limit
  // pushes out the name that would expire first.
  void remember(std::string_view host, platform::Date now);

  // A copy without the names whose time has ended by now: the form that is saved.
  FamilyMemory saved(platform::Date now) const;

  std::size_t count() const noexcept { return adult_.size(); }

  // When the name stops being remembered; none for a name not held.
  std::optional<platform::Date> expiry(std::string_view host) const;

  // The file's JSON bytes, or none when a name cannot be written (text that is not UTF-8).
  std::optional<platform::Bytes> encoded() const;
  // The memory in a file's bytes, or none when they are not a memory file.
  static std::optional<FamilyMemory> decode(platform::ByteView bytes);

  friend bool operator==(const FamilyMemory& a, const FamilyMemory& b) {
    return a.adult_ == b.adult_;
  }

  friend void to_json(platform::json::Json& out, const FamilyMemory& memory);
  friend void from_json(const platform::json::Json& in, FamilyMemory& memory);

 private:
  void insert(std::string host, platform::Date until);
  void prune();

  // Name to the moment it stops being remembered.
  rules::HostMapOf<platform::Date> adult_;
  // The same pairs ordered by expiry, earliest first (ties by name).
  std::set<std::pair<platform::Date, std::string>> byExpiry_;
};

// {"adult": {name: expiry}}, the expiry in seconds since 2001-01-01 00:00:00 UTC. Reading
// requires "adult" to be an object whose every value is a finite number.
void to_json(platform::json::Json& out, const FamilyMemory& memory);
void from_json(const platform::json::Json& in, FamilyMemory& memory);

}  // namespace netext::family
