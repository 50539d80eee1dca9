/*
 * Holds the same name and expiry pairs twice, in a map for lookup by name and in a set for finding
 * the earliest expiry, so each change must reach both. The JSON form carries the map alone, and
 * reading it rebuilds the set through insert.
 */
#include "netext/family/family_memory.hpp"

#include <cmath>

#include "platform/json/json.hpp"

namespace netext::family {

using platform::json::Json;

bool FamilyMemory::isAdult(std::string_view host, platform::Date now) const {
  const auto it = adult_.find(host);
  return it != adult_.end() && it->second > now;
}

std::optional<platform::Date> FamilyMemory::expiry(std::string_view host) const {
  const auto it = adult_.find(host);
  if (it == adult_.end()) return std::nullopt;
  return it->second;
}

void FamilyMemory::remember(std::string_view host, platform::Date now) {
  const platform::Date until = now.adding(keep);
  if (const auto it = adult_.find(host); it != adult_.end()) {
    // The set's key includes the expiry, so the old pair is erased while the map still holds the
    // old value. Left behind, it could later evict the renewed name.
    byExpiry_.erase({it->second, it->first});
    it->second = until;
    byExpiry_.emplace(until, it->first);
    return;
  }
  insert(std::string(host), until);
  prune();
}

FamilyMemory FamilyMemory::saved(platform::Date now) const {
  FamilyMemory copy;
  for (const auto& [until, host] : byExpiry_) {
    // Strict, as in isAdult: a name that expires exactly now is left out.
    if (until > now) copy.insert(host, until);
  }
  return copy;
}

void FamilyMemory::insert(std::string host, platform::Date until) {
  // For a name already held, try_emplace changes nothing, so the old expiry is still there to find
  // the set's pair.
  const auto [it, added] = adult_.try_emplace(std::move(host), until);
  if (!added) {
    byExpiry_.erase({it->second, it->first});
    it->second = until;
  }
  byExpiry_.emplace(until, it->first);
}

void FamilyMemory::prune() {
  while (adult_.size() > maxEntries) {
    const auto earliest = byExpiry_.begin();
    // The map entry goes first, because the name used to find it lives in the set's element.
    adult_.erase(earliest->second);
    byExpiry_.erase(earliest);
  }
}

std::optional<platform::Bytes> FamilyMemory::encoded() const {
  auto bytes = platform::json::encode(*this);
  if (bytes.empty()) return std::nullopt;
  return bytes;
}

std::optional<FamilyMemory> FamilyMemory::decode(platform::ByteView bytes) {
  return platform::json::decode<FamilyMemory>(bytes);
}

void to_json(Json& out, const FamilyMemory& memory) {
  Json adult = Json::object();
  for (const auto& [host, until] : memory.adult_) {
    adult[host] = platform::json::toJson(until.secondsSince2001());
  }
  out = Json::object();
  out["adult"] = std::move(adult);
}

void from_json(const Json& in, FamilyMemory& memory) {
  platform::json::requireObject(in, "family memory");
  const auto it = in.find("adult");
  if (it == in.end() || !it->is_object()) {
    throw platform::json::DecodeError("family memory: expected an object under \"adult\"");
  }
  // Filled apart from the target, so an exception on a bad entry leaves the caller's memory as it
  // was.
  FamilyMemory read;
  for (const auto& [host, value] : it->items()) {
    const double seconds = platform::json::get<double>(value);
    if (!std::isfinite(seconds)) {
      throw platform::json::DecodeError("family memory: expiry of a name is not finite");
    }
    read.insert(host, platform::Date::fromSecondsSince2001(seconds));
  }
  memory = std::move(read);
}

}  // namespace netext::family
