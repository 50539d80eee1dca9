#pragma once

// What app rules and site rules share: how their kind word is read and which
// minutes of the day a kind with its windows closes.

#include <optional>
#include <string_view>
#include <vector>

#include "lib/policy/daily_window.hpp"
#include "lib/policy/policy_document.hpp"

namespace MacPolicy {

// The kind named by the word; any word but the four reads as `always`, so an
// unknown kind closes rather than opens.
PolicyDocument::AppRule::Kind ruleKindFromWord(std::string_view word);

// `always`: the whole day; `limit`: none; `allowedAt`: every minute outside
// the union of the windows; `blockedAt`: that union.
std::optional<MinuteSet> closedMinutes(PolicyDocument::AppRule::Kind kind,
                                       const std::vector<DailyWindow>& windows);

}  // namespace MacPolicy
