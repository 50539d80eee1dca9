#include "lib/policy/daily_window.hpp"

#include "lib/policy/text_equality.hpp"
#include "platform/json/json.hpp"

namespace MacPolicy {

namespace json = platform::json;

namespace {

std::int64_t minuteOfDay(std::int64_t value) {
  const std::int64_t rest = value % MinuteSet::minutesPerDay;
  return rest < 0 ? rest + MinuteSet::minutesPerDay : rest;
}

}  // namespace

MinuteSet MinuteSet::wholeDay() {
  MinuteSet all;
  all.bits_.set();
  return all;
}

bool MinuteSet::contains(std::int64_t minute) const {
  return minute >= 0 && minute < minutesPerDay && bits_.test(static_cast<std::size_t>(minute));
}

void MinuteSet::insert(std::int64_t minute) {
  if (minute >= 0 && minute < minutesPerDay) bits_.set(static_cast<std::size_t>(minute));
}

bool MinuteSet::isSubset(const MinuteSet& other) const { return (bits_ & ~other.bits_).none(); }

MinuteSet MinuteSet::united(const MinuteSet& other) const {
  MinuteSet out;
  out.bits_ = bits_ | other.bits_;
  return out;
}

MinuteSet MinuteSet::complement() const {
  MinuteSet out;
  out.bits_ = ~bits_;
  return out;
}

std::vector<std::int64_t> MinuteSet::sorted() const {
  std::vector<std::int64_t> out;
  out.reserve(size());
  for (std::int64_t m = 0; m < minutesPerDay; ++m) {
    if (contains(m)) out.push_back(m);
  }
  return out;
}

DailyWindow::DailyWindow(std::int64_t from, std::int64_t to)
    : from_(minuteOfDay(from)), to_(minuteOfDay(to)) {}

MinuteSet DailyWindow::minutes() const {
  if (from_ == to_) return MinuteSet::wholeDay();
  MinuteSet out;
  if (from_ < to_) {
    for (std::int64_t m = from_; m < to_; ++m) out.insert(m);
  } else {
    for (std::int64_t m = from_; m < MinuteSet::minutesPerDay; ++m) out.insert(m);
    for (std::int64_t m = 0; m < to_; ++m) out.insert(m);
  }
  return out;
}

bool DailyWindow::covers(const DailyWindow& other) const {
  return other.minutes().isSubset(minutes());
}

MinuteSet minutesOf(const std::vector<DailyWindow>& windows) {
  MinuteSet out;
  for (const auto& window : windows) out = out.united(window.minutes());
  return out;
}

void to_json(json::Json& out, const DailyWindow& window) {
  out = json::Json::object();
  json::write(out, "from", window.from());
  json::write(out, "to", window.to());
}

void from_json(const json::Json& in, DailyWindow& window) {
  json::requireObject(in, "window");
  window = DailyWindow(json::read<std::int64_t>(in, "from"), json::read<std::int64_t>(in, "to"));
}

}  // namespace MacPolicy

std::size_t std::hash<MacPolicy::DailyWindow>::operator()(
    const MacPolicy::DailyWindow& window) const noexcept {
  std::size_t seed = 0;
  MacPolicy::hashCombine(seed, std::hash<std::int64_t>{}(window.from()));
  MacPolicy::hashCombine(seed, std::hash<std::int64_t>{}(window.to()));
  return seed;
}
