#pragma once

// A span of minutes of the day, shared by sleep, app rules and site rules,
// and the set of minutes such spans cover.

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/json/json_fwd.hpp"

namespace MacPolicy {

// A set of minutes of the day, 0 to 1439.
class MinuteSet {
 public:
  static constexpr std::int64_t minutesPerDay = 1440;

  MinuteSet() = default;
  static MinuteSet wholeDay();

  // Minutes outside 0 to 1439 are never members.
  bool contains(std::int64_t minute) const;
  void insert(std::int64_t minute);
  std::size_t size() const { return bits_.count(); }
  bool empty() const { return bits_.none(); }

  // True when every member of this set is in the other.
  bool isSubset(const MinuteSet& other) const;
  MinuteSet united(const MinuteSet& other) const;
  // Every minute of the day that is not in this set.
  MinuteSet complement() const;

  // The members in ascending order.
  std::vector<std::int64_t> sorted() const;

  bool operator==(const MinuteSet&) const = default;

 private:
  std::bitset<minutesPerDay> bits_;
};

// Minutes from midnight: `from` is the first minute of the window, `to` the
// minute at which it ends (not contained). Equal ends cover the whole day;
// `from` after `to` runs past midnight. Both always lie in 0 to 1439.
class DailyWindow {
 public:
  // Each value is brought into 0 to 1439: 1440 gives 0, 1500 gives 60, -60
  // gives 1380.
  DailyWindow(std::int64_t from, std::int64_t to);
  DailyWindow() = default;

  std::int64_t from() const { return from_; }
  std::int64_t to() const { return to_; }

  // The minutes the window covers.
  MinuteSet minutes() const;
  // True when every minute of the other window lies in this one.
  bool covers(const DailyWindow& other) const;

  bool operator==(const DailyWindow&) const = default;

 private:
  std::int64_t from_ = 0;
  std::int64_t to_ = 0;
};

// The union of the minutes of every window.
MinuteSet minutesOf(const std::vector<DailyWindow>& windows);

// JSON form: {"from": int, "to": int}, both required; values are normalised
// into 0 to 1439 when read.
void to_json(platform::json::Json& out, const DailyWindow& window);
void from_json(const platform::json::Json& in, DailyWindow& window);

}  // namespace MacPolicy

template <>
struct std::hash<MacPolicy::DailyWindow> {
  std::size_t operator()(const MacPolicy::DailyWindow& window) const noexcept;
};
