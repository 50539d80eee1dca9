/*
 * Gives the lock-unknown marker its JSON form and keeps the list of standing reasons for a
 * degraded filter layer. It takes no lock itself; callers hold the state lock.
 */
#include "netext/service/authority_state.hpp"

#include <algorithm>

#include "platform/json/json.hpp"

namespace netext::service {

void to_json(platform::json::Json& out, const LockUnknown& marker) {
  out = platform::json::Json::object();
  platform::json::write(out, "since", marker.since);
  platform::json::write(out, "trusted", marker.trusted);
}

void from_json(const platform::json::Json& in, LockUnknown& marker) {
  platform::json::requireObject(in, "lock-unknown marker");
  marker.since = platform::json::read<platform::Date>(in, "since");
  marker.trusted = platform::json::read<bool>(in, "trusted");
}

AuthorityState::AuthorityState(std::shared_ptr<const MacPolicy::ContinuousClockSource> clockSource)
    : clock(std::move(clockSource)) {}

provider::ProviderSnapshot AuthorityState::emptySnapshot() {
  return {.rules = rules::FilterRules(nullptr, {}), .apps = {}, .peek = true, .safeDNS = false};
}

void AuthorityState::addStanding(std::string_view reason) {
  // The check keeps a reason single: adding "no_rules" twice leaves one entry, in its first place.
  if (!hasStanding(reason)) standing.emplace_back(reason);
}

void AuthorityState::cureStanding(std::string_view reason) { std::erase(standing, reason); }

bool AuthorityState::hasStanding(std::string_view reason) const {
  return std::find(standing.begin(), standing.end(), reason) != standing.end();
}

// None keeps a missing bundle apart from one whose version is 0; the start-up summary logs both as
// 0.
std::optional<std::uint64_t> AuthorityState::rulesVersion() const {
  if (!bundle) return std::nullopt;
  return bundle->rulesVersion();
}

}  // namespace netext::service
