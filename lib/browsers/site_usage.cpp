#include "lib/browsers/site_usage.hpp"

#include "lib/browsers/local_day.hpp"
#include "lib/browsers/whole_milliseconds.hpp"
#include "platform/json/json.hpp"
#include "platform/text/unicode.hpp"

namespace MacBrowsers {

namespace json = platform::json;
using MacPolicy::PolicyDocument;

std::optional<SiteUsage> SiteUsage::make(const Report& report, const Context& context,
                                         const platform::Calendar& calendar) {
  if (context.policy == nullptr) return std::nullopt;
  if (!report.host || platform::text::characterCount(*report.host) >= hostLimit) {
    return std::nullopt;
  }
  auto site = limitSite(*report.host, *context.policy);
  if (!site) return std::nullopt;
  if (!report.seconds || *report.seconds < 1 || *report.seconds > maxSeconds) return std::nullopt;
  if (!report.day || !LocalDay::isTodayOrYesterday(*report.day, context.now, calendar)) {
    return std::nullopt;
  }
  return SiteUsage{context.browser, context.profile, *report.day, std::move(*site),
                   *report.seconds, context.now,     context.seq};
}

std::optional<PolicyDocument::SiteRule> SiteUsage::limitRule(std::string_view host,
                                                             const PolicyDocument& policy) {
  const auto normalised = PolicyDocument::SiteRule::normalizeHost(host);
  if (!normalised) return std::nullopt;
  auto rule = policy.siteRule(*normalised);
  if (!rule || rule->kind != PolicyDocument::AppRule::Kind::limit) return std::nullopt;
  return rule;
}

std::optional<std::string> SiteUsage::limitSite(std::string_view host,
                                                const PolicyDocument& policy) {
  auto rule = limitRule(host, policy);
  if (!rule) return std::nullopt;
  return std::move(rule->host);
}

std::string SiteUsage::fileName() const {
  return browser + "." + profile + "." + std::to_string(roundedMilliseconds(at)) + "." +
         std::to_string(seq) + ".json";
}

std::string SiteUsage::ledgerKey(std::string_view host) { return "site:" + std::string(host); }

std::string SiteUsage::ledgerKey(std::string_view host, std::string_view browser) {
  return ledgerKey(host) + "|" + std::string(browser);
}

void to_json(json::Json& out, const SiteUsage& usage) {
  out = json::Json::object();
  json::write(out, "browser", usage.browser);
  json::write(out, "profile", usage.profile);
  json::write(out, "day", usage.day);
  json::write(out, "host", usage.host);
  json::write(out, "seconds", usage.seconds);
  json::write(out, "at", usage.at);
  json::write(out, "seq", usage.seq);
}

void from_json(const json::Json& in, SiteUsage& usage) {
  json::requireObject(in, "usage");
  usage.browser = json::read<std::string>(in, "browser");
  usage.profile = json::read<std::string>(in, "profile");
  usage.day = json::read<std::string>(in, "day");
  usage.host = json::read<std::string>(in, "host");
  usage.seconds = json::read<std::int64_t>(in, "seconds");
  usage.at = json::read<platform::Date>(in, "at");
  usage.seq = json::read<std::int64_t>(in, "seq");
}

}  // namespace MacBrowsers
