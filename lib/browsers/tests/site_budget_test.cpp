/*
 * Covers the daily time budget of limited websites, from the calendar day to what is passed on to
 * browsers. LocalDay gives the key and start of a day in a calendar's zone, and SiteBudget::today
 * combines policy rules with the used seconds into a SitesToday. From that come the hosts at rest,
 * the moment they open again and the warning before the limit. Most cases use Berlin days,
 * including the 23-hour and 25-hour ones, because a rest ends at local midnight and not after a
 * fixed number of seconds.
 */
#include "lib/browsers/site_budget.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "lib/browsers/local_day.hpp"
#include "lib/browsers/site_usage.hpp"
#include "lib/browsers/tests/berlin_days.hpp"
#include "platform/json/json.hpp"

namespace MacBrowsers {
namespace {

using namespace testing;
using MacPolicy::PolicyDocument;
using platform::Calendar;
using platform::Date;
using Kind = PolicyDocument::AppRule::Kind;

TEST(LocalDay, KeysInTheCalendarsZone) {
  const Date halfPastElevenUTC(1741303800);  // 6 March 23:30 UTC, 7 March 00:30 in Berlin
  EXPECT_EQ(LocalDay::key(halfPastElevenUTC, kBerlin), "2025-03-07");
  EXPECT_EQ(LocalDay::key(halfPastElevenUTC, Calendar::utc()), "2025-03-06");
  EXPECT_EQ(LocalDay::key(Date(k7March), kBerlin), "2025-03-07");
  EXPECT_EQ(LocalDay::key(Date(k7March - 0.001), kBerlin), "2025-03-06");
}

TEST(LocalDay, YesterdayIsACalendarDayNotADayOfSeconds) {
  // Half past midnight after the 23-hour day: 24 hours earlier is still
  // 29 March, but yesterday is the 30th.
  const Date now = kAfterSpringDay;
  EXPECT_TRUE(LocalDay::isTodayOrYesterday("2025-03-31", now, kBerlin));
  EXPECT_TRUE(LocalDay::isTodayOrYesterday("2025-03-30", now, kBerlin));
  EXPECT_FALSE(LocalDay::isTodayOrYesterday("2025-03-29", now, kBerlin));
  EXPECT_FALSE(LocalDay::isTodayOrYesterday("2025-04-01", now, kBerlin));
  // Keys are compared as written, so a month without its leading zero does not match.
  EXPECT_FALSE(LocalDay::isTodayOrYesterday("2025-3-31", now, kBerlin));
}

// Reading a key is lenient: pieces that are not numbers, or are empty, drop out, and a leading
// plus is accepted. Exactly three numbers must remain, so two or four give no start, and neither
// does a year far out of range.
TEST(LocalDay, StartOfAKey) {
  const std::vector<std::pair<std::string, std::optional<Date>>> cases{
      {"2025-03-07", Date(k7March)},       {"2025-x-03-07", Date(k7March)},
      {"+2025-03-07", Date(k7March)},      {"2025--03-07", Date(k7March)},
      {"2025-03-30", Date(kSpringDay)},    {"2025-03", std::nullopt},
      {"2025-03-07-01", std::nullopt},     {"", std::nullopt},
      {"99999999999-01-01", std::nullopt},
  };
  for (const auto& [key, expected] : cases)
    EXPECT_EQ(LocalDay::start(key, kBerlin), expected) << key;
  // A day whose midnight was skipped starts when the skip ends.
  EXPECT_EQ(LocalDay::start("2018-11-04", Calendar("America/Sao_Paulo")), Date(1541300400));
}

// Shared policy with one host per way a rule can count. Only the first rule of a host matters,
// whatever its kind, which is why shadowed.com gets no budget from its later limit.
PolicyDocument limits() {
  PolicyDocument policy;
  policy.sites = {
      PolicyDocument::SiteRule("example.com", Kind::limit, 30),
      PolicyDocument::SiteRule("example.com", Kind::limit, 10),  // the first rule wins
      PolicyDocument::SiteRule("blocked.com", Kind::always),
      PolicyDocument::SiteRule("zero.com", Kind::limit, 0),
      PolicyDocument::SiteRule("unset.com", Kind::limit),
      PolicyDocument::SiteRule("negative.com", Kind::limit, -5),
      // An earlier rule of another kind governs the host: no budget for it.
      PolicyDocument::SiteRule("shadowed.com", Kind::blockedAt, std::nullopt,
                               {MacPolicy::DailyWindow(0, 60)}),
      PolicyDocument::SiteRule("shadowed.com", Kind::limit, 20),
  };
  return policy;
}

// The maps are taken by value because operator[] inserts missing keys. A host without an entry
// thus reads as 0 s used and as no browsers.
SitesToday budgets(const PolicyDocument& policy, Date now, std::map<std::string, double> used,
                   std::map<std::string, std::map<std::string, std::int64_t>> byBrowser = {}) {
  return SiteBudget::today(
      policy, now, kBerlin, [&](const std::string& host) { return used[host]; },
      [&](const std::string& host) { return byBrowser[host]; });
}

// Used time is cut to whole seconds, 1799.9 to 1799, so example.com does not rest early, and 30
// minutes become 1800 s. Browsers with 0 s are dropped, and if none remain the map is absent, as
// for zero.com. A limit of zero, unset or negative counts as 0 and rests from the start of the
// day.
TEST(SiteBudget, OneSitePerLimitedHostInPolicyOrder) {
  const auto today =
      budgets(limits(), Date(k7March + 3600), {{"example.com", 1799.9}, {"zero.com", 0}},
              {{"example.com", {{"safari", 0}, {"chrome", 30}}}, {"zero.com", {{"safari", 0}}}});
  EXPECT_EQ(today.day, "2025-03-07");
  const std::int64_t midnight = static_cast<std::int64_t>(k8March) * 1000;
  const std::vector<SitesToday::Site> expected{
      {"example.com", 1799, 1800, std::nullopt,
       std::map<std::string, std::int64_t>{{"chrome", 30}}},
      {"zero.com", 0, 0, midnight, std::nullopt},
      {"unset.com", 0, 0, midnight, std::nullopt},
      {"negative.com", 0, 0, midnight, std::nullopt},
  };
  EXPECT_EQ(today.sites, expected);
  EXPECT_EQ(today.resting(), (std::vector<std::string>{"zero.com", "unset.com", "negative.com"}));
  EXPECT_EQ(
      platform::toString(platform::json::encode(today.sites[0])),
      R"({"browsers":{"chrome":30},"host":"example.com","limitSeconds":1800,"usedSeconds":1799})");
}

// A site rests as soon as the used time equals the limit. The end is the next local midnight from
// the calendar: adding 24 hours to the start of the spring day would overshoot by an hour, and on
// the autumn day it would fall an hour short.
TEST(SiteBudget, RestsAtTheLimitUntilTheNextLocalMidnight) {
  struct Case {
    const char* name;
    double now;
    double used;
    std::optional<double> restsUntil;
    const char* day;
  };
  const std::vector<Case> cases{
      {"one second short", k7March + 3600, 1799, std::nullopt, "2025-03-07"},
      {"at the limit", k7March + 3600, 1800, k8March, "2025-03-07"},
      {"at local midnight", k7March, 1800, k8March, "2025-03-07"},
      {"just before midnight", k7March - 0.5, 1800, k7March, "2025-03-06"},
      {"spring day, 23 hours", kSpringDay + 12 * 3600, 5000, kSpringNext, "2025-03-30"},
      {"autumn day, 25 hours", kAutumnDay + 12 * 3600, 5000, kAutumnNext, "2025-10-26"},
  };
  for (const auto& c : cases) {
    const auto today = budgets(limits(), Date(c.now), {{"example.com", c.used}});
    EXPECT_EQ(today.day, c.day) << c.name;
    std::optional<std::int64_t> expected;
    // restsUntil is in milliseconds, while the day constants are in seconds.
    if (c.restsUntil) expected = static_cast<std::int64_t>(*c.restsUntil * 1000);
    EXPECT_EQ(today.site("example.com")->restsUntil, expected) << c.name;
  }
}

// A warning is due with 1 to 600 s left, and only for limits above 900 s. Of 901 s, 301 used
// leaves 600 and warns; 300 used leaves 601 and does not; 901 used leaves nothing to warn about.
// The set holds keys already warned for, and site:example.com in it stops a repeat.
TEST(SiteBudget, WarnsOnceShortlyBeforeTheEnd) {
  const auto site = [](std::int64_t limit, std::int64_t used) {
    return SitesToday::Site{"example.com", used, limit, std::nullopt, std::nullopt};
  };
  EXPECT_FALSE(SiteBudget::warningDue(site(900, 500), {}));
  EXPECT_TRUE(SiteBudget::warningDue(site(901, 301), {}));
  EXPECT_TRUE(SiteBudget::warningDue(site(901, 900), {}));
  EXPECT_FALSE(SiteBudget::warningDue(site(901, 300), {}));
  EXPECT_FALSE(SiteBudget::warningDue(site(901, 901), {}));
  EXPECT_FALSE(SiteBudget::warningDue(site(901, 5000), {}));
  EXPECT_FALSE(SiteBudget::warningDue(site(901, 301), {"site:example.com"}));
}

// A null is read like a missing key and unknown keys are ignored, but a site without limitSeconds
// rejects the whole document. forBrowsers removes the time per browser and keeps the host and the
// end of the rest.
TEST(SitesToday, ReadsAbsentOptionalsAndDropsBrowsersForExtensions) {
  const auto read = platform::json::decode<SitesToday>(platform::toBytes(
      R"({"day":"2025-03-07","sites":[{"host":"a.com","usedSeconds":3,"limitSeconds":60,)"
      R"("restsUntil":null,"browsers":null,"extra":1},{"host":"b.com","usedSeconds":60,)"
      R"("limitSeconds":60,"restsUntil":5,"browsers":{"chrome":60}}]})"));
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->sites[0].rests());
  EXPECT_EQ(read->sites[0].leftSeconds(), 57);
  EXPECT_EQ(read->sites[1].leftSeconds(), 0);
  const auto shown = read->forBrowsers();
  EXPECT_EQ(shown.sites[1].restsUntil, 5);
  EXPECT_FALSE(shown.sites[1].browsers);
  EXPECT_EQ(shown.sites[0].host, "a.com");
  EXPECT_FALSE(platform::json::decode<SitesToday>(
      platform::toBytes(R"({"day":"2025-03-07","sites":[{"host":"a.com","usedSeconds":3}]})")));
}

}  // namespace
}  // namespace MacBrowsers
