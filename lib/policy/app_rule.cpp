// App rules: their key, the minutes they close, coding, equality and hashing.
#include <functional>

#include "lib/policy/policy_document.hpp"
#include "lib/policy/rule_kind.hpp"
#include "lib/policy/text_equality.hpp"
#include "platform/json/json.hpp"

namespace MacPolicy {

namespace json = platform::json;
using Json = json::Json;
using Kind = PolicyDocument::AppRule::Kind;

PolicyDocument::AppRule::Kind ruleKindFromWord(std::string_view word) {
  return platform::fromRawValue<Kind>(word).value_or(Kind::always);
}

std::optional<MinuteSet> closedMinutes(Kind kind, const std::vector<DailyWindow>& windows) {
  switch (kind) {
    case Kind::always:
      return MinuteSet::wholeDay();
    case Kind::limit:
      return std::nullopt;
    case Kind::allowedAt:
      return minutesOf(windows).complement();
    case Kind::blockedAt:
      return minutesOf(windows);
  }
  return std::nullopt;
}

PolicyDocument::AppRule::AppRule(std::string bundleID, std::optional<std::string> teamID, Kind kind,
                                 std::optional<std::int64_t> limitMinutes,
                                 std::vector<DailyWindow> windows)
    : bundleID(std::move(bundleID)),
      teamID(std::move(teamID)),
      kind(kind),
      limitMinutes(limitMinutes),
      windows(std::move(windows)) {}

std::string PolicyDocument::AppRule::key() const { return "app:" + bundleID; }

std::optional<MinuteSet> PolicyDocument::AppRule::closedMinutes() const {
  return MacPolicy::closedMinutes(kind, windows);
}

bool PolicyDocument::AppRule::operator==(const AppRule& other) const {
  return sameText(bundleID, other.bundleID) && sameText(teamID, other.teamID) &&
         kind == other.kind && limitMinutes == other.limitMinutes && windows == other.windows;
}

void to_json(Json& out, const PolicyDocument::AppRule& rule) {
  out = Json::object();
  json::write(out, "bundleID", rule.bundleID);
  json::write(out, "teamID", rule.teamID);
  json::write(out, "kind", std::string(platform::rawValue(rule.kind)));
  json::write(out, "limitMinutes", rule.limitMinutes);
  json::write(out, "windows", rule.windows);
}

void from_json(const Json& in, PolicyDocument::AppRule& rule) {
  json::requireObject(in, "app rule");
  PolicyDocument::AppRule read;
  read.bundleID = json::read<std::string>(in, "bundleID");
  read.teamID = json::readOptional<std::string>(in, "teamID");
  read.kind = ruleKindFromWord(json::read<std::string>(in, "kind"));
  read.limitMinutes = json::readOptional<std::int64_t>(in, "limitMinutes");
  json::readInto(in, "windows", read.windows);
  rule = std::move(read);
}

}  // namespace MacPolicy

std::size_t std::hash<MacPolicy::PolicyDocument::AppRule>::operator()(
    const MacPolicy::PolicyDocument::AppRule& rule) const {
  using MacPolicy::hashCombine;
  std::size_t seed = 0;
  hashCombine(seed, std::hash<std::string>{}(MacPolicy::hashableText(rule.bundleID)));
  hashCombine(seed, rule.teamID.has_value());
  if (rule.teamID)
    hashCombine(seed, std::hash<std::string>{}(MacPolicy::hashableText(*rule.teamID)));
  hashCombine(seed, std::hash<std::string_view>{}(platform::rawValue(rule.kind)));
  hashCombine(seed, rule.limitMinutes.has_value());
  if (rule.limitMinutes) hashCombine(seed, std::hash<std::int64_t>{}(*rule.limitMinutes));
  hashCombine(seed, rule.windows.size());
  for (const auto& window : rule.windows) {
    hashCombine(seed, std::hash<MacPolicy::DailyWindow>{}(window));
  }
  return seed;
}
