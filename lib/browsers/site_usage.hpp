#pragma once

// One usage record: a browser profile spent these seconds on this limited
// site on this local day. The hosts make one per usage message and store it
// as one file in the shared "usage" folder; the agent consumes the files.
//
// JSON: {"at": ms, "browser", "day", "host", "profile", "seconds", "seq"},
// all seven required on reading; unknown keys are ignored.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lib/policy/policy_document.hpp"
#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"
#include "platform/text/calendar.hpp"

namespace MacBrowsers {

struct SiteUsage {
  static constexpr std::string_view folderName = "usage";
  static constexpr std::int64_t maxSeconds = 120;
  // Hosts of this many characters or more are refused.
  static constexpr std::size_t hostLimit = 254;

  std::string browser{};
  std::string profile{};
  std::string day{};   // the local day key the seconds belong to
  std::string host{};  // the limit rule's host, not the host as reported
  std::int64_t seconds = 0;
  platform::Date at{};   // when the record was made
  std::int64_t seq = 0;  // the writer's running number, part of the file name

  // What a usage message reports.
  struct Report {
    std::optional<std::string> day{};
    std::optional<std::string> host{};
    std::optional<std::int64_t> seconds{};
  };
  // Who reported it, when, and against what.
  struct Context {
    std::string browser{};
    std::string profile{};
    const MacPolicy::PolicyDocument* policy = nullptr;  // none: nothing is admitted
    platform::Date now{};
    std::int64_t seq = 0;
  };

  // The admitted record, or none: a policy; a host under 254 characters
  // with a limit rule; 1 to 120 seconds; a day key of today or yesterday.
  static std::optional<SiteUsage> make(const Report& report, const Context& context,
                                       const platform::Calendar& calendar);

  // The site rule that governs the host when it limits it, or none. The one
  // lookup every reader of usage and budgets uses: the policy's own first
  // rule for the normalised host, taken only when that rule is a limit.
  static std::optional<MacPolicy::PolicyDocument::SiteRule> limitRule(
      std::string_view host, const MacPolicy::PolicyDocument& policy);
  // That rule's host.
  static std::optional<std::string> limitSite(std::string_view host,
                                              const MacPolicy::PolicyDocument& policy);

  // browser.profile.M.seq.json, M being `at` in whole milliseconds.
  std::string fileName() const;

  // Keys of the agent's daily usage ledger: "site:" + host, and
  // "site:" + host + "|" + browser.
  static std::string ledgerKey(std::string_view host);
  static std::string ledgerKey(std::string_view host, std::string_view browser);

  bool operator==(const SiteUsage&) const = default;
};

void to_json(platform::json::Json& out, const SiteUsage& usage);
void from_json(const platform::json::Json& in, SiteUsage& usage);

}  // namespace MacBrowsers
