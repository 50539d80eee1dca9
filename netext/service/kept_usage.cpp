/*
 * Merges told totals into the kept ones by user, day and key, and turns the result into JSON and
 * back. Decoding feeds each day through take, so stored totals pass the same checks as told ones.
 * Nothing here locks, so callers sharing an instance must serialize access.
 */
#include "netext/service/kept_usage.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/json/json.hpp"

namespace netext::service {
namespace {

using platform::json::Json;

bool keptTotal(const std::string& key, double seconds) {
  return !key.empty() && key.size() <= KeptUsage::maxKeyLength && std::isfinite(seconds) &&
         seconds >= 0 && seconds <= KeptUsage::maxSeconds;
}

std::optional<uid_t> uidOf(std::string_view text) {
  unsigned long value = 0;
  const auto* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // The whole text must be digits: "501x" stops before the end and "-1" does not parse. The range
  // check keeps the cast from wrapping to another user's uid.
  if (error != std::errc{} || at != end || text.empty() ||
      value > std::numeric_limits<uid_t>::max())
    return std::nullopt;
  return static_cast<uid_t>(value);
}

}  // namespace

// Checks the form only, so "2026-99-99" passes. The fixed width is what makes text order match
// date order.
bool isDayKey(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (i != 4 && i != 7 && (text[i] < '0' || text[i] > '9')) return false;
  return true;
}

std::optional<KeptUsage::Taken> KeptUsage::take(uid_t uid, const DayUsage& told) {
  if (!isDayKey(told.day)) return std::nullopt;
  // Tested before users_[uid], which would create the entry.
  if (!users_.contains(uid) && users_.size() >= maxUsers) return std::nullopt;
  auto& days = users_[uid];
  Taken taken;
  taken.changed = !days.contains(told.day);
  auto& bucket = days[told.day];
  // Compares before the merge below raises anything. A missing or unacceptable total counts as 0.
  // With 300 kept, 240 is tolerated and 239 sets dropped; a key kept at 50 may be missing without
  // setting it.
  for (const auto& [key, seconds] : bucket) {
    const auto found = told.seconds.find(key);
    const bool counts = found != told.seconds.end() && keptTotal(key, found->second);
    const double said = counts ? found->second : 0;
    if (!(said >= seconds - resetSlack)) taken.dropped = true;
  }
  for (const auto& [key, seconds] : told.seconds) {
    if (!keptTotal(key, seconds)) continue;
    const auto found = bucket.find(key);
    if (found == bucket.end()) {
      // A full bucket refuses new keys, while those it holds can still grow.
      if (bucket.size() >= maxKeys) continue;
      bucket.emplace(key, seconds);
      taken.changed = true;
    } else if (seconds > found->second) {
      found->second = seconds;
      taken.changed = true;
    }
  }
  // Copied before the trim, which may erase this very day: told 03-06 with 03-07 and 03-08 kept,
  // the new bucket goes first and `bucket` would dangle.
  taken.kept = {told.day, bucket};
  // Day keys sort as their dates do: the oldest go first.
  while (days.size() > keptDays) days.erase(days.begin());
  return taken;
}

KeptUsage::Bucket KeptUsage::day(uid_t uid, const std::string& day) const {
  const auto user = users_.find(uid);
  if (user == users_.end()) return {};
  const auto found = user->second.find(day);
  return found == user->second.end() ? Bucket{} : found->second;
}

platform::Bytes KeptUsage::encoded() const {
  Json users = Json::object();
  for (const auto& [uid, days] : users_) {
    Json each = Json::object();
    for (const auto& [day, bucket] : days) each[day] = platform::json::toJson(bucket);
    users[std::to_string(uid)] = std::move(each);
  }
  Json out = Json::object();
  out["users"] = std::move(users);
  return platform::json::encode(out);
}

// Unusable users, days or totals are skipped one by one, so the rest of the file survives.
KeptUsage KeptUsage::decode(platform::ByteView bytes) {
  KeptUsage kept;
  const auto json = platform::json::tryParse(bytes);
  if (!json || !json->is_object()) return kept;
  const auto users = json->find("users");
  if (users == json->end() || !users->is_object()) return kept;
  for (const auto& [uidText, days] : users->items()) {
    const auto uid = uidOf(uidText);
    if (!uid || !days.is_object()) continue;
    for (const auto& [day, bucket] : days.items()) {
      if (!bucket.is_object()) continue;
      DayUsage told{day, {}};
      for (const auto& [key, seconds] : bucket.items())
        if (seconds.is_number()) told.seconds.emplace(key, seconds.get<double>());
      kept.take(*uid, told);
    }
  }
  return kept;
}

}  // namespace netext::service
