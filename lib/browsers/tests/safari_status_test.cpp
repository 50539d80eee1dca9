/*
 * Checks the status kept for a Safari handler, both as a file and as a source of answers. The
 * first half covers the file name and the JSON form, where a status must survive encoding and
 * decoding unchanged and a damaged file must give nothing. The second half fills a status by hand
 * and asks it about private windows, recent adult catches and the state of the Safari layer.
 */
#include "lib/browsers/safari_status.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/json/json.hpp"

namespace MacBrowsers {
namespace {

namespace json = platform::json;
using MacHealth::LayerState;
using platform::Date;

const Date kSafariStatusNow(1'750'000'000);

std::optional<SafariStatus> decoded(const std::string& text) {
  return json::decode<SafariStatus>(platform::toBytes(text));
}

TEST(SafariStatusFile, NamesTheHandlersFileLetterForLetter) {
  EXPECT_EQ(SafariStatus::fileName("in.corvella.marvane.mac.safari"),
            "safari-status.in.corvella.marvane.mac.safari.json");
  EXPECT_EQ(SafariStatus::fileName("in.corvella.marvane.Safari"),
            "safari-status.in.corvella.marvane.Safari.json");
  EXPECT_EQ(SafariStatus::legacyFileName, "safari-status.json");
}

TEST(SafariStatusFile, EmptyStatusWritesOnlyTheAlwaysPresentKeys) {
  // Optional fields without a value are left out of the file, while lists, the profile map and
  // allSites are written even when empty or false. The comparison is by text, so the order of the
  // keys counts too.
  EXPECT_EQ(platform::toString(json::encode(SafariStatus{})),
            R"({"allSites":false,"catchIDs":[],"catches":[],"profiles":{}})");
}

TEST(SafariStatusFile, EveryFieldComesBackAsWritten) {
  SafariStatus status;
  status.lastSeen = kSafariStatusNow;
  status.allSites = true;
  status.testPassedAt = Date(1'700'000'000.25);
  status.lastPageAt = kSafariStatusNow.adding(-5);
  status.lastPrivatePageAt = kSafariStatusNow.adding(-6);
  status.privateAllowed = false;
  status.profiles = {{"A1B2", kSafariStatusNow.adding(-7)}, {"work", kSafariStatusNow}};
  status.trouble = "no_rules";
  status.troubleAt = kSafariStatusNow.adding(-8);
  status.lastCatchAt = kSafariStatusNow.adding(-9);
  status.lastCatch = "adult_url";
  status.catchIDs = {"one", "two"};
  status.catches = {{"adult_url", kSafariStatusNow.adding(-9)}};
  status.lastBeatAt = kSafariStatusNow.adding(-10);
  // Zero tabs, like the false privateAllowed above, is a known value and must not come back as a
  // missing one. The dates differ from field to field so that two swapped keys would be noticed.
  status.beatTabs = 0;
  status.zeroTabsSince = kSafariStatusNow.adding(-11);
  status.extensionID = "in.corvella.marvane.mac.safari";
  const auto text = platform::toString(json::encode(status));
  EXPECT_NE(text.find(R"("testPassedAt":1700000000250)"), std::string::npos) << text;
  EXPECT_EQ(decoded(text), status);
}

TEST(SafariStatusFile, MissingKeysReadAsTheirEmptyValues) {
  // Half a millisecond is kept, so times are not rounded to whole milliseconds when read.
  const auto status = decoded(R"({"lastSeen":1750000000000.5,"allSites":true})");
  ASSERT_TRUE(status);
  EXPECT_EQ(status->lastSeen, Date::fromMilliseconds(1750000000000.5));
  EXPECT_TRUE(status->allSites);
  EXPECT_TRUE(status->profiles.empty());
  EXPECT_TRUE(status->catches.empty());
  EXPECT_FALSE(status->beatTabs);
  EXPECT_EQ(decoded("{}"), SafariStatus{});
}

TEST(SafariStatusFile, AWrongTypeAnywhereMakesTheWholeFileUnreadable) {
  // Reading is all or nothing: one bad value gives no status, not a status with that field empty.
  // A key may be missing at the top level, but a catch needs both its reason and its time.
  for (const std::string text : {
           R"({"catches":"adult_url"})",
           R"({"catches":[{"reason":"adult_url"}]})",
           R"({"catches":[{"at":1}]})",
           R"({"allSites":1})",
           R"({"lastSeen":"yesterday"})",
           R"({"profiles":{"a":"b"}})",
           R"({"beatTabs":2.5})",
           R"({"catchIDs":[1]})",
           R"([])",
           R"(not json)",
       }) {
    EXPECT_FALSE(decoded(text)) << text;
  }
}

TEST(SafariStatusReading, PrivateWindowsSeenPrefersWhatTheExtensionReports) {
  SafariStatus status;
  // The extension's own report decides whenever there is one, in either direction. A private page
  // seen earlier counts only while privateAllowed has no value.
  EXPECT_FALSE(status.privateWindowsSeen());
  status.lastPrivatePageAt = kSafariStatusNow;
  EXPECT_TRUE(status.privateWindowsSeen());
  status.privateAllowed = false;
  EXPECT_FALSE(status.privateWindowsSeen());
  status.lastPrivatePageAt.reset();
  status.privateAllowed = true;
  EXPECT_TRUE(status.privateWindowsSeen());
}

TEST(SafariStatusReading, AdultCatchesCountsTheWindowUpToNow) {
  SafariStatus status;
  // Both ends of the window belong to it. With 3600 seconds the catches at -3600, -10 and 0 count,
  // which makes 3; the one at -3601 is too old and the one at +1 lies in the future. A window of 0
  // still holds the catch made right now.
  status.catches = {{"adult_url", kSafariStatusNow.adding(-3601)},
                    {"adult_url", kSafariStatusNow.adding(-3600)},
                    {"page_text", kSafariStatusNow.adding(-10)},
                    {"adult_site", kSafariStatusNow},
                    {"adult_site", kSafariStatusNow.adding(1)}};
  EXPECT_EQ(status.adultCatches(3600, kSafariStatusNow), 3);
  EXPECT_EQ(status.adultCatches(0, kSafariStatusNow), 1);
  EXPECT_EQ(status.adultCatches(86400, kSafariStatusNow), 4);
}

// An empty enabled means that the state of Safari's switch is not known; heard and page are turned
// into lastSeen and lastPageAt by the loop.
struct LayerCase {
  const char* name;
  std::optional<bool> enabled;
  bool wasOn;
  bool heard;
  bool allSites;
  bool page;
  LayerState expected;
};

TEST(SafariStatusReading, LayerStateFollowsTheSwitchThenWhatWasHeard) {
  // The questions come in a fixed order. A switch that is off wins over everything heard, and
  // wasOn then chooses between lost and setting up. An unknown switch counts as off until a
  // message was heard, and as on afterwards. Only then does access matter: every site gives on,
  // some page gives degraded, and no page yet means setup is not finished.
  const std::vector<LayerCase> cases{
      {"switched off, was on", false, true, true, true, true, LayerState::lost("safari_off")},
      {"switched off, never on", false, false, true, true, true, LayerState::settingUp("turn_on")},
      {"unknown switch, never heard", std::nullopt, false, false, false, false,
       LayerState::settingUp("turn_on")},
      {"unknown switch, never heard, was on", std::nullopt, true, false, false, false,
       LayerState::lost("safari_off")},
      {"on, never heard", true, false, false, false, false, LayerState::settingUp("open_safari")},
      {"unknown switch but heard: every site", std::nullopt, false, true, true, false,
       LayerState::on()},
      {"on, every site", true, false, true, true, false, LayerState::on()},
      {"on, no page yet", true, false, true, false, false,
       LayerState::settingUp("allow_every_website")},
      {"on, pages but not every site", true, false, true, false, true,
       LayerState::degraded("some_websites")},
  };
  for (const auto& c : cases) {
    SafariStatus status;
    if (c.heard) status.lastSeen = kSafariStatusNow;
    status.allSites = c.allSites;
    if (c.page) status.lastPageAt = kSafariStatusNow;
    EXPECT_EQ(status.layerState(c.enabled, c.wasOn), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace MacBrowsers
