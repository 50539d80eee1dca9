/*
 * Checks the JSON form of a heartbeat status in both directions, with one helper that writes a
 * status as text and one that parses text and throws when it does not fit.
 */
#include "lib/health/heartbeat_status.hpp"

#include <gtest/gtest.h>

#include "platform/json/json.hpp"

namespace MacHealth {
namespace {

using platform::Date;
using platform::json::DecodeError;
using Need = HeartbeatStatus::Need;

std::string written(const HeartbeatStatus& status) {
  return platform::json::dump(platform::json::toJson(status));
}

HeartbeatStatus readStatus(std::string_view text) {
  return platform::json::get<HeartbeatStatus>(platform::json::parse(text));
}

TEST(HeartbeatStatusTest, AbsentOptionalsAreLeftOut) {
  EXPECT_EQ(written(HeartbeatStatus(Need::token, 0)), R"({"need":"token","pending":0})");
}

TEST(HeartbeatStatusTest, AFullStatusRoundTrips) {
  // The date is in seconds and is written in milliseconds, so 1700000000.5 becomes 1700000000500.
  const HeartbeatStatus status(Need::newToken, "acct-7", Date(1'700'000'000.5), 401, 3);
  EXPECT_EQ(
      written(status),
      R"({"account":"acct-7","lastSentAt":1700000000500,"lastStatus":401,"need":"newToken","pending":3})");
  EXPECT_EQ(readStatus(written(status)), status);
}

TEST(HeartbeatStatusTest, ReadsOnlyTheThreeNeedWords) {
  EXPECT_EQ(readStatus(R"({"need":"fine","pending":0})").need, Need::fine);
  // Each text breaks one rule: a word in another spelling, in another case or empty, a missing
  // need, a missing pending, and a pending that is not a whole number.
  for (const char* text : {R"({"need":"new_token","pending":0})", R"({"need":"Fine","pending":0})",
                           R"({"need":"","pending":0})", R"({"pending":0})", R"({"need":"fine"})",
                           R"({"need":"fine","pending":1.5})"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(readStatus(text), DecodeError);
  }
}

}  // namespace
}  // namespace MacHealth
