#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "lib/policy/trusted_now.hpp"
#include "lib/policy/unlock_token.hpp"
#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacPolicy {

// The nonces of the unlock tokens that were used, each with its token's
// expiry, so that a token works once, also across restarts.
struct SpentUnlocks {
  // The most entries kept; past it the entries that expire first go.
  static constexpr std::size_t limit = 2000;

  // The spent nonces.
  std::set<std::string> all() const;
  // Records a used token: its nonce with its expiry, replacing any entry for
  // that nonce.
  void spend(const UnlockToken& token);
  // Keeps the `limit` entries with the latest expiry (equal expiries broken
  // by nonce, so the result does not depend on the map's order). Entries are
  // never dropped for being expired, only for the cap; `now` does not enter.
  void prune(TrustedNow now);

  std::map<std::string, platform::Date> nonces;

  bool operator==(const SpentUnlocks&) const = default;
};

// {"nonces": {"<nonce>": <milliseconds since 1970>, ...}}; the key is required.
void to_json(platform::json::Json& out, const SpentUnlocks& spent);
void from_json(const platform::json::Json& in, SpentUnlocks& spent);

}  // namespace MacPolicy
