#include "lib/policy/spent_unlocks.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/json/json.hpp"

namespace MacPolicy {

namespace json = platform::json;

std::set<std::string> SpentUnlocks::all() const {
  std::set<std::string> out;
  for (const auto& entry : nonces) out.insert(entry.first);
  return out;
}

void SpentUnlocks::spend(const UnlockToken& token) {
  nonces.insert_or_assign(token.nonce, token.expiresAt);
}

void SpentUnlocks::prune(TrustedNow /*now*/) {
  if (nonces.size() <= limit) return;
  std::vector<std::pair<std::string, platform::Date>> entries(nonces.begin(), nonces.end());
  const auto latestFirst = [](const auto& a, const auto& b) {
    if (a.second != b.second) return a.second > b.second;
    return a.first < b.first;
  };
  std::nth_element(entries.begin(), entries.begin() + limit, entries.end(), latestFirst);
  entries.resize(limit);
  nonces = std::map<std::string, platform::Date>(std::make_move_iterator(entries.begin()),
                                                 std::make_move_iterator(entries.end()));
}

void to_json(json::Json& out, const SpentUnlocks& spent) {
  out = json::Json::object();
  json::write(out, "nonces", spent.nonces);
}

void from_json(const json::Json& in, SpentUnlocks& spent) {
  json::requireObject(in, "spent unlocks");
  spent.nonces = json::read<std::map<std::string, platform::Date>>(in, "nonces");
}

}  // namespace MacPolicy
