#include "lib/browsers/site_usage.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/browsers/tests/berlin_days.hpp"
#include "platform/json/json.hpp"

namespace MacBrowsers {
namespace {

using MacPolicy::PolicyDocument;
using platform::Date;
using testing::kBerlin;
using Kind = PolicyDocument::AppRule::Kind;

const Date kSiteUsageNow = testing::kAfterSpringDay;

PolicyDocument siteUsagePolicy() {
  PolicyDocument document;
  document.sites = {
      PolicyDocument::SiteRule("example.com", Kind::limit, 30),
      PolicyDocument::SiteRule("blocked.com", Kind::always),
      PolicyDocument::SiteRule("shadowed.com", Kind::always),
      PolicyDocument::SiteRule("shadowed.com", Kind::limit, 20),
  };
  return document;
}

struct MakeCase {
  const char* name;
  SiteUsage::Report report;
  std::optional<std::string> host;  // the record's host, none for no record
};

TEST(SiteUsage, AdmitsOnlyLimitedSitesOfTodayOrYesterday) {
  std::string longName;  // 253 characters, labels within their limit
  for (int i = 0; i < 4; ++i) longName += std::string(59, 'a') + ".";
  longName += "x.example.com";
  const std::vector<MakeCase> cases{
      {"plain", {"2025-03-31", "example.com", 30}, "example.com"},
      {"reported with blanks and capitals", {"2025-03-31", " Example.COM ", 30}, "example.com"},
      {"a subdomain counts for its site", {"2025-03-31", "www.example.com", 30}, "example.com"},
      {"yesterday by the calendar", {"2025-03-30", "example.com", 30}, "example.com"},
      {"two days back", {"2025-03-29", "example.com", 30}, std::nullopt},
      {"tomorrow", {"2025-04-01", "example.com", 30}, std::nullopt},
      {"no day", {std::nullopt, "example.com", 30}, std::nullopt},
      {"0 seconds", {"2025-03-31", "example.com", 0}, std::nullopt},
      {"1 second", {"2025-03-31", "example.com", 1}, "example.com"},
      {"120 seconds", {"2025-03-31", "example.com", 120}, "example.com"},
      {"121 seconds", {"2025-03-31", "example.com", 121}, std::nullopt},
      {"no seconds", {"2025-03-31", "example.com", std::nullopt}, std::nullopt},
      {"host of 253", {"2025-03-31", longName, 30}, "example.com"},
      {"host of 254", {"2025-03-31", "a" + longName, 30}, std::nullopt},
      {"no host", {"2025-03-31", std::nullopt, 30}, std::nullopt},
      {"always rule", {"2025-03-31", "blocked.com", 30}, std::nullopt},
      {"an earlier rule governs", {"2025-03-31", "shadowed.com", 30}, std::nullopt},
      {"no rule", {"2025-03-31", "other.com", 30}, std::nullopt},
  };
  const auto document = siteUsagePolicy();
  for (const auto& c : cases) {
    const auto record = SiteUsage::make(c.report,
                                        {.browser = "chrome",
                                         .profile = "work",
                                         .policy = &document,
                                         .now = kSiteUsageNow,
                                         .seq = 4},
                                        kBerlin);
    EXPECT_EQ(record ? std::optional(record->host) : std::nullopt, c.host) << c.name;
    if (record) {
      EXPECT_EQ(*record, (SiteUsage{"chrome", "work", *c.report.day, "example.com",
                                    *c.report.seconds, kSiteUsageNow, 4}))
          << c.name;
    }
  }
  EXPECT_FALSE(SiteUsage::make({"2025-03-31", "example.com", 30},
                               {.browser = "chrome", .profile = "work", .now = kSiteUsageNow},
                               kBerlin));
}

TEST(SiteUsage, NamesAndLedgerKeys) {
  EXPECT_EQ((SiteUsage{"chrome", "Default", "2023-11-14", "a.com", 5, Date(1700000000.25), 12})
                .fileName(),
            "chrome.Default.1700000000250.12.json");
  EXPECT_EQ((SiteUsage{"safari", "default", "d", "a.com", 5, Date(1700000000.0006), 0}).fileName(),
            "safari.default.1700000000001.0.json");
  EXPECT_EQ(SiteUsage::ledgerKey("a.com"), "site:a.com");
  EXPECT_EQ(SiteUsage::ledgerKey("a.com", "chrome"), "site:a.com|chrome");
}

TEST(SiteUsage, RecordFileForm) {
  const SiteUsage record{"chrome", "work", "2025-03-31", "example.com", 30, Date(1.5), 2};
  EXPECT_EQ(platform::toString(platform::json::encode(record)),
            R"({"at":1500,"browser":"chrome","day":"2025-03-31","host":"example.com",)"
            R"("profile":"work","seconds":30,"seq":2})");
  EXPECT_EQ(platform::json::decode<SiteUsage>(platform::json::encode(record)), record);
  EXPECT_FALSE(platform::json::decode<SiteUsage>(platform::toBytes(
      R"({"at":1500,"browser":"chrome","day":"d","host":"h","profile":"p","seconds":30})")));
  EXPECT_FALSE(platform::json::decode<SiteUsage>(platform::toBytes(
      R"({"at":1500,"browser":"chrome","day":"d","host":"h","profile":"p","seconds":"30","seq":1})")));
}

}  // namespace
}  // namespace MacBrowsers
