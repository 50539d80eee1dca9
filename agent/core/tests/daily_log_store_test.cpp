#include "agent/core/daily_log_store.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "agent/core/tests/core_fixture.hpp"
#include "platform/json/json.hpp"

namespace MarvaneCore {
namespace {

using platform::Date;

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

class DailyLogStoreTest : public ::testing::Test {
 protected:
  testing::TemporaryHome home;
  std::filesystem::path url = DailyLogStore::defaultURL(home.paths, std::nullopt);
  DailyLogStore store{url};
};

DailyLog sampleLog() {
  DailyLog log;
  DailyEntry& e = log.days["2025-03-14"];
  e.pledgedAt = Date::fromSecondsSince2001(763650000);
  e.checkIn = CheckInAnswer{.mood = 3, .clean = true, .urges = 2, .note = "a/b \u00E9"};
  e.checkedInAt = Date::fromSecondsSince2001(763650000.5);
  e.read = "story/7";
  e.streakStartMs = 1741900000000;
  e.streakDay = 4;
  e.slip = SlipAnswer{.triggers = {SlipTrigger::lateNight, SlipTrigger::bored},
                      .when = SlipWhen::earlierToday,
                      .note = ""};
  e.slipAt = Date::fromSecondsSince2001(763651234.125);
  log.days["2025-03-15"] = DailyEntry{};
  return log;
}

TEST_F(DailyLogStoreTest, DefaultLocationIsTheSupportFolder) {
  EXPECT_EQ(url, home.root.path() /
                     "home/ann/Library/Application Support/in.corvella.marvane/daily-log.json");
}

TEST_F(DailyLogStoreTest, FileFormByteForByte) {
  const auto bytes = DailyLogStore::encode(sampleLog());
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
            R"({"days":{"2025-03-14":{"checkIn":{"clean":true,"mood":3,"note":"a\/b )"
            "\u00E9"
            R"(","urges":2},"checkedInAt":763650000.5,"pledgedAt":763650000,"read":"story\/7",)"
            R"("slip":{"note":"","triggers":["bored","lateNight"],"when":"earlierToday"},)"
            R"("slipAt":763651234.125,"streakDay":4,"streakStartMs":1741900000000},)"
            R"("2025-03-15":{}}})");
}

TEST_F(DailyLogStoreTest, SavedLogLoadsBackEqual) {
  EXPECT_EQ(store.read(), DailyLog{});
  ASSERT_TRUE(store.write(sampleLog()));
  EXPECT_TRUE(std::filesystem::is_regular_file(url));
  EXPECT_EQ(store.read(), sampleLog());
  DailyLog second;
  second.days["2030-01-01"].read = "x";
  ASSERT_TRUE(store.write(second));
  EXPECT_EQ(store.read(), second);
}

TEST_F(DailyLogStoreTest, WithoutALocationNothingIsReadOrWritten) {
  const DailyLogStore nowhere(std::nullopt);
  EXPECT_EQ(nowhere.read(), DailyLog{});
  EXPECT_FALSE(nowhere.write(sampleLog()));
}

TEST_F(DailyLogStoreTest, UnreadableFilesLoadEmptyAndStayAsTheyWere) {
  const char* texts[] = {
      "not json",
      "{}",
      R"({"days":{"d":{"slip":{"triggers":["Bored"],"when":"justNow","note":""}}}})",
      R"({"days":{"d":{"slip":{"triggers":[],"when":"tomorrow","note":""}}}})",
      R"({"days":{"d":{"checkIn":{"mood":1,"clean":true,"urges":1}}}})",
      R"({"days":{"d":{"pledgedAt":"yesterday"}}})",
      R"({"days":[]})",
  };
  for (const char* text : texts) {
    writeText(url, text);
    EXPECT_EQ(store.read(), DailyLog{}) << text;
    EXPECT_EQ(fileText(url), text);
  }
}

TEST_F(DailyLogStoreTest, ReadingIsLenientWhereTheFormAllows) {
  writeText(
      url,
      R"({"days":{"2025-01-01":{},"2025-01-02":{"read":null,)"
      R"("slip":{"triggers":["other","other"],"when":"yesterday","note":"n"},)"
      R"("pledgedAt":1741953600000,"checkIn":{"mood":1,"clean":false,"urges":99,"note":"x"}}}})");
  const DailyLog log = store.read();
  EXPECT_EQ(log.days.at("2025-01-01"), DailyEntry{});
  const DailyEntry& e = log.days.at("2025-01-02");
  EXPECT_FALSE(e.read);
  EXPECT_EQ(e.slip->triggers, std::set<SlipTrigger>{SlipTrigger::other});
  EXPECT_EQ(e.checkIn->urges, 99);
  // Milliseconds since 1970 are taken as seconds since 2001, as written.
  EXPECT_EQ(e.pledgedAt, Date::fromSecondsSince2001(1741953600000));
}

TEST_F(DailyLogStoreTest, ADamagedFileIsKeptAsideBeforeASaveReplacesIt) {
  const std::string damaged =
      R"({"days":{"a":{"read":"kept"},"b":{"slip":{"triggers":["x"],"when":"justNow","note":""}}}})";
  writeText(url, damaged);
  ASSERT_TRUE(store.write(sampleLog()));
  EXPECT_EQ(store.read(), sampleLog());
  EXPECT_EQ(fileText(url.native() + ".damaged"), damaged);

  writeText(url, "second damage");
  ASSERT_TRUE(store.write(sampleLog()));
  EXPECT_EQ(fileText(url.native() + ".damaged"), damaged);
  EXPECT_EQ(fileText(url.native() + ".damaged-2"), "second damage");

  // A good file is simply replaced.
  ASSERT_TRUE(store.write(DailyLog{}));
  EXPECT_FALSE(std::filesystem::exists(url.native() + ".damaged-3"));
}

TEST_F(DailyLogStoreTest, AFolderInTheWayFailsTheSave) {
  std::filesystem::create_directories(url.parent_path().parent_path());
  writeText(url.parent_path(), "a file where the folder should be");
  EXPECT_FALSE(store.write(sampleLog()));
}

}  // namespace
}  // namespace MarvaneCore
