/*
 * Checks the JSON form of ClockReading in both directions. Dates travel as milliseconds since 1970
 * and empty optional fields leave out their key. Reading insists on the two required fields and on
 * the right kind for each field it knows.
 */
#include "lib/health/clock_reading.hpp"

#include <gtest/gtest.h>

#include "platform/json/json.hpp"

namespace MacHealth {
namespace {

using platform::Date;
using platform::json::DecodeError;

std::string written(const ClockReading& reading) {
  return platform::json::dump(platform::json::toJson(reading));
}

ClockReading readClock(std::string_view text) {
  return platform::json::get<ClockReading>(platform::json::parse(text));
}

TEST(ClockReadingTest, AnUntrustedReadingWritesOnlyWhatItHas) {
  EXPECT_EQ(written({false, Date(10), std::nullopt, "offline", std::nullopt}),
            R"({"now":10000,"problem":"offline","trusted":false})");
  EXPECT_EQ(written({false, Date(10), std::nullopt, std::nullopt, std::nullopt}),
            R"({"now":10000,"trusted":false})");
}

// The quarter second survives as 250 milliseconds. The offset is written as the plain number it
// holds, with its sign and fraction, and isn't scaled like the dates.
TEST(ClockReadingTest, ATrustedReadingRoundTrips) {
  const ClockReading reading{true, Date(1'700'000'000.25), Date(1'699'999'000), std::nullopt,
                             -42.5};
  EXPECT_EQ(
      written(reading),
      R"({"anchoredAt":1699999000000,"now":1700000000250,"trusted":true,"wallOffset":-42.5})");
  EXPECT_EQ(readClock(written(reading)), reading);
}

TEST(ClockReadingTest, ReadingNeedsTrustedAndNowOfTheRightKind) {
  for (const char* text :
       {R"({"now":1})", R"({"trusted":true})", R"({"trusted":1,"now":1})",
        R"({"trusted":true,"now":"today"})", R"({"trusted":true,"now":1,"wallOffset":"ahead"})"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(readClock(text), DecodeError);
  }
  // A key the reader doesn't know is passed over. The 1 is a millisecond, hence Date(0.001).
  EXPECT_EQ(readClock(R"({"trusted":false,"now":1,"later":"ignored"})"),
            (ClockReading{false, Date(0.001), std::nullopt, std::nullopt, std::nullopt}));
}

}  // namespace
}  // namespace MacHealth
