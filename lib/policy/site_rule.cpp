// Site rules: host normalisation to the registrable domain, coding, equality
// and hashing.
#include <algorithm>
#include <functional>

#include "lib/policy/policy_document.hpp"
#include "lib/policy/rule_kind.hpp"
#include "lib/policy/text_equality.hpp"
#include "platform/text/unicode.hpp"

namespace MacPolicy {

namespace json = platform::json;
using Json = json::Json;
using SiteRule = PolicyDocument::SiteRule;

namespace {

constexpr std::size_t kMaxHostLength = 253;
constexpr std::size_t kMaxLabelLength = 63;

bool isHostCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool isLetter(char c) { return c >= 'a' && c <= 'z'; }

std::vector<std::string_view> labelsOf(std::string_view host) {
  std::vector<std::string_view> labels;
  std::size_t start = 0;
  while (true) {
    const auto dot = host.find('.', start);
    labels.push_back(host.substr(start, dot == std::string_view::npos ? host.npos : dot - start));
    if (dot == std::string_view::npos) return labels;
    start = dot + 1;
  }
}

bool isSecondLevelLabel(std::string_view label) {
  return std::find(SiteRule::secondLevelLabels.begin(), SiteRule::secondLevelLabels.end(), label) !=
         SiteRule::secondLevelLabels.end();
}

// The stored host: the registrable domain, or the text lower-cased as given
// when it is not a public host name.
std::string storedHost(std::string_view text) {
  if (auto host = SiteRule::normalizeHost(text)) return std::move(*host);
  return platform::text::lowercased(text);
}

}  // namespace

std::optional<std::string> SiteRule::normalizeHost(std::string_view text) {
  std::string value = platform::text::lowercased(platform::text::trimmed(text));
  if (const auto scheme = value.find("://"); scheme != std::string::npos) {
    value.erase(0, scheme + 3);
  }
  if (const auto cut = value.find_first_of("/?#:"); cut != std::string::npos) value.erase(cut);
  if (const auto user = value.rfind('@'); user != std::string::npos) value.erase(0, user + 1);
  while (!value.empty() && value.back() == '.') value.pop_back();

  // Past this point every accepted character is one byte, so byte counts are
  // character counts.
  if (value.empty() || value.size() > kMaxHostLength) return std::nullopt;
  if (value.front() == '.' || value.find("..") != std::string::npos) return std::nullopt;
  if (!std::all_of(value.begin(), value.end(), isHostCharacter)) return std::nullopt;

  const auto labels = labelsOf(value);
  if (labels.size() < 2) return std::nullopt;
  for (const auto label : labels) {
    if (label.empty() || label.size() > kMaxLabelLength) return std::nullopt;
    if (label.front() == '-' || label.back() == '-') return std::nullopt;
  }
  const std::string_view top = labels.back();
  if (std::none_of(top.begin(), top.end(), isLetter)) return std::nullopt;  // a numeric address

  const bool countryTop = top.size() == 2;
  const std::string_view beforeTop = labels[labels.size() - 2];
  std::size_t keep = 2;
  if (labels.size() == 2) {
    if (countryTop && isSecondLevelLabel(beforeTop)) return std::nullopt;  // a public suffix
  } else if (countryTop && isSecondLevelLabel(beforeTop)) {
    keep = 3;
  }

  std::string out;
  for (std::size_t i = labels.size() - keep; i < labels.size(); ++i) {
    if (!out.empty()) out += '.';
    out += labels[i];
  }
  return out;
}

SiteRule::SiteRule(std::string_view hostText, AppRule::Kind kind,
                   std::optional<std::int64_t> limitMinutes, std::vector<DailyWindow> windows)
    : host(storedHost(hostText)),
      kind(kind),
      limitMinutes(limitMinutes),
      windows(std::move(windows)) {}

std::string SiteRule::key() const { return "site:" + host; }

std::optional<MinuteSet> SiteRule::closedMinutes() const {
  return MacPolicy::closedMinutes(kind, windows);
}

bool SiteRule::operator==(const SiteRule& other) const {
  return sameText(host, other.host) && kind == other.kind && limitMinutes == other.limitMinutes &&
         windows == other.windows;
}

void to_json(Json& out, const SiteRule& rule) {
  out = Json::object();
  json::write(out, "host", rule.host);
  json::write(out, "kind", std::string(platform::rawValue(rule.kind)));
  json::write(out, "limitMinutes", rule.limitMinutes);
  json::write(out, "windows", rule.windows);
}

void from_json(const Json& in, SiteRule& rule) {
  json::requireObject(in, "site rule");
  SiteRule read;
  read.host = storedHost(json::read<std::string>(in, "host"));
  read.kind = ruleKindFromWord(json::read<std::string>(in, "kind"));
  read.limitMinutes = json::readOptional<std::int64_t>(in, "limitMinutes");
  json::readInto(in, "windows", read.windows);
  rule = std::move(read);
}

}  // namespace MacPolicy

std::size_t std::hash<MacPolicy::PolicyDocument::SiteRule>::operator()(
    const MacPolicy::PolicyDocument::SiteRule& rule) const {
  using MacPolicy::hashCombine;
  std::size_t seed = 0;
  hashCombine(seed, std::hash<std::string>{}(MacPolicy::hashableText(rule.host)));
  hashCombine(seed, std::hash<std::string_view>{}(platform::rawValue(rule.kind)));
  hashCombine(seed, rule.limitMinutes.has_value());
  if (rule.limitMinutes) hashCombine(seed, std::hash<std::int64_t>{}(*rule.limitMinutes));
  hashCombine(seed, rule.windows.size());
  for (const auto& window : rule.windows) {
    hashCombine(seed, std::hash<MacPolicy::DailyWindow>{}(window));
  }
  return seed;
}
