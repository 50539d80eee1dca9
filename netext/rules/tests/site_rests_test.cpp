/*
 * Checks how a site that has a limit is put to rest until the next midnight in Berlin, and when
 * that rest ends early or can be taken again. The tests go through take, which normalises and
 * stores hosts, and then through resting, which judges the stored entries against the limits
 * passed at that moment. Times are fixed local dates, so no test depends on the machine's clock or
 * zone. The last test covers the normalising of the short-video host list.
 */
#include "netext/rules/site_rests.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "netext/rules/short_video_hosts.hpp"

namespace netext::rules {
namespace {

using platform::Calendar;
using platform::Date;

class SiteRestsTest : public ::testing::Test {
 protected:
  Date local(int year, int month, int day, int hour, int minute) const {
    return calendar.date({year, month, day, hour, minute, 0}).value();
  }

  Calendar calendar{"Europe/Berlin"};
  SiteRests rests;
  HostMapOf<int> limits{{"video.example", 30}, {"games.example", 60}};
};

TEST_F(SiteRestsTest, RestsUntilTheNextLocalMidnight) {
  const Date now = local(2024, 6, 10, 23, 59);
  // Case, the final dot and the trailing space are all normalised away before the lookup in
  // limits, so the entry is stored under "video.example".
  EXPECT_TRUE(rests.take({"VIDEO.example. "}, limits, now, calendar));
  ASSERT_EQ(rests.hosts().size(), 1u);
  const auto& entry = rests.hosts().at("video.example");
  EXPECT_EQ(entry.until, local(2024, 6, 11, 0, 0));
  EXPECT_EQ(entry.until.since(now), 60);
  EXPECT_EQ(entry.limitMinutes, 30);
  EXPECT_EQ(rests.resting(now, limits), (HostSet{"video.example"}));
  // The end is exclusive: at 00:00 itself the site no longer rests.
  EXPECT_TRUE(rests.resting(entry.until, limits).empty());
}

TEST_F(SiteRestsTest, DaylightSavingDaysEndAtLocalMidnight) {
  // Spring forward (23-hour day) and fall back (25-hour day) in Berlin.
  const Date spring = local(2024, 3, 31, 12, 0);
  EXPECT_EQ(SiteRests::nextMidnight(spring, calendar), local(2024, 4, 1, 0, 0));
  // The day has 82800 seconds, so adding a fixed 86400 to its start would give 01:00 on April 1
  // instead of midnight. In autumn the same sum would stop at 23:00 on the same day.
  EXPECT_EQ(local(2024, 4, 1, 0, 0).since(calendar.startOfDay(spring).value()), 23 * 3600);
  const Date autumn = local(2024, 10, 27, 12, 0);
  EXPECT_EQ(SiteRests::nextMidnight(autumn, calendar), local(2024, 10, 28, 0, 0));
  EXPECT_EQ(local(2024, 10, 28, 0, 0).since(calendar.startOfDay(autumn).value()), 25 * 3600);
  // A date the calendar cannot place falls back to one day later.
  EXPECT_EQ(SiteRests::nextMidnight(Date(1e15), calendar), Date(1e15 + 86400));
}

TEST_F(SiteRestsTest, OnlySitesWithALimitRest) {
  const Date now = local(2024, 6, 10, 12, 0);
  EXPECT_FALSE(rests.take({"nolimit.example", "not a host", ""}, limits, now, calendar));
  EXPECT_TRUE(rests.isEmpty());
}

TEST_F(SiteRestsTest, RenewsOnlyWhenTheLimitWasRaised) {
  const Date now = local(2024, 6, 10, 12, 0);
  ASSERT_TRUE(rests.take({"video.example"}, limits, now, calendar));
  // The rest taken ten minutes earlier still stands with the same limit of 30, so nothing changes
  // and take says so.
  EXPECT_FALSE(rests.take({"video.example"}, limits, now.adding(600), calendar));
  // The same site in two spellings in one request counts once.
  EXPECT_FALSE(rests.take({"Video.Example", "video.example."}, limits, now.adding(700), calendar));

  auto raised = limits;
  raised["video.example"] = 45;
  // A raised limit ends the rest at once: the site gets the extra minutes.
  EXPECT_TRUE(rests.resting(now.adding(800), raised).empty());
  // The stored entry was made at 30 minutes and the limit is now 45, so it is replaced and counts
  // as a change; the site rests again under the new limit.
  EXPECT_TRUE(rests.take({"video.example"}, raised, now.adding(900), calendar));
  EXPECT_EQ(rests.hosts().at("video.example").limitMinutes, 45);
  EXPECT_EQ(rests.resting(now.adding(900), raised), (HostSet{"video.example"}));

  // A lowered limit keeps the rest; a removed limit ends it.
  auto lowered = raised;
  lowered["video.example"] = 10;
  // The entry holds 45 and the limit is now 10: only a limit above the stored one frees the site.
  EXPECT_EQ(rests.resting(now.adding(900), lowered), (HostSet{"video.example"}));
  EXPECT_TRUE(rests.resting(now.adding(900), HostMapOf<int>{}).empty());
}

TEST_F(SiteRestsTest, EndedRestsAreDroppedAndRetaken) {
  const Date now = local(2024, 6, 10, 12, 0);
  ASSERT_TRUE(rests.take({"video.example"}, limits, now, calendar));
  const Date tomorrow = local(2024, 6, 11, 9, 0);
  // The first rest ended at 00:00 on June 11, so at 09:00 the same site is taken anew, now until
  // June 12.
  EXPECT_TRUE(rests.take({"video.example"}, limits, tomorrow, calendar));
  EXPECT_EQ(rests.hosts().at("video.example").until, local(2024, 6, 12, 0, 0));

  // Dropping ended rests alone is no change.
  EXPECT_FALSE(rests.take({}, limits, local(2024, 6, 13, 9, 0), calendar));
  // The rest until June 12 is gone although take returned false: its result tells of new rests,
  // not of cleaned-up ones.
  EXPECT_TRUE(rests.isEmpty());

  ASSERT_TRUE(rests.take({"games.example"}, limits, now, calendar));
  rests.prune(local(2024, 6, 10, 23, 0));
  EXPECT_FALSE(rests.isEmpty());
  // Pruning uses the same exclusive end as resting: at 23:00 the entry stays, at 00:00 it goes.
  rests.prune(local(2024, 6, 11, 0, 0));
  EXPECT_TRUE(rests.isEmpty());
}

TEST_F(SiteRestsTest, TakesAtMostFiveHundredHostsPerRequest) {
  HostMapOf<int> many;
  std::vector<std::string> request;
  for (int i = 0; i < 600; ++i) {
    const std::string host = "site" + std::to_string(i) + ".example";
    many[host] = 5;
    request.push_back(host);
  }
  ASSERT_TRUE(rests.take(request, many, local(2024, 6, 10, 12, 0), calendar));
  // The first 500 hosts in request order are kept, site0 to site499; the rest are left out without
  // failing the request.
  EXPECT_EQ(rests.hosts().size(), 500u);
  EXPECT_TRUE(rests.hosts().contains("site499.example"));
  EXPECT_FALSE(rests.hosts().contains("site500.example"));
}

TEST(ShortVideoHosts, DefaultsAreSeventeenNormalisedHosts) {
  const ShortVideoHosts hosts;
  EXPECT_EQ(hosts.tiktok.size(), 17u);
  EXPECT_TRUE(hosts.tiktok.contains("tiktok.com"));
  platform::settings::FilterSettings settings;
  settings.shortVideoHosts = {"Short.Example.", "not valid", "short.example"};
  // A list in the settings replaces the seventeen defaults. Its first and last entries normalise
  // to the same host and the middle one is dropped, which leaves one.
  EXPECT_EQ(ShortVideoHosts(settings).tiktok, (HostSet{"short.example"}));
}

}  // namespace
}  // namespace netext::rules
