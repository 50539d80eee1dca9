#include "platform/text/internet_date.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace platform::text {
namespace {

constexpr auto kWhole = SecondFractions::refused;
constexpr auto kFractions = SecondFractions::allowed;

TEST(InternetDate, ReadsZonesAndFractionsWhereTheCallerTakesThem) {
  struct Case {
    const char* text;
    SecondFractions fractions;
    std::optional<Date> date;
  };
  const Case cases[] = {
      {"2025-06-01T09:30:00Z", kWhole, Date(1'748'770'200)},
      {"2025-06-01T11:30:00+02:00", kWhole, Date(1'748'770'200)},
      {"2025-06-01T04:00:00-05:30", kWhole, Date(1'748'770'200)},
      {"2025-06-01t09:30:00z", kWhole, Date(1'748'770'200)},
      {"0001-01-01T00:00:00Z", kWhole, Date::distantPast()},
      {"2025-06-01T09:30:00Z", kFractions, Date(1'748'770'200)},
      {"2027-01-01T01:00:00.500+01:00", kFractions, Date(1'798'761'600.5)},
      {"2027-01-01T00:00:00.25z", kFractions, Date(1'798'761'600.25)},
      {"2027-01-01T00:00:00.1234567891234Z", kFractions, Date(1'798'761'600.123456789)},
      {"2025-06-01T09:30:00.5Z", kWhole, std::nullopt},
      {"2025-06-01T09:30:00.Z", kFractions, std::nullopt},
      {"2025-06-01T09:30:00", kFractions, std::nullopt},
      {"2025-06-01 09:30:00Z", kWhole, std::nullopt},
      {"2025-06-01T09:30:00+0200", kWhole, std::nullopt},
      {"2025-06-01T09:30:00+24:00", kWhole, std::nullopt},
      {"2025-06-01T09:30:00Z ", kWhole, std::nullopt},
      {"2025-02-29T00:00:00Z", kWhole, std::nullopt},
      {"2024-02-29T00:00:00Z", kWhole, Date(1'709'164'800)},
      {"1500-02-29T00:00:00Z", kWhole, Date(-14'825'894'400)},  // a Julian leap day
      {"2025-13-01T09:30:00Z", kWhole, std::nullopt},
      {"2025-06-01T24:00:00Z", kWhole, std::nullopt},
      {"2025-06-01T23:59:60Z", kWhole, std::nullopt},
      {"0000-12-31T00:00:00Z", kWhole, std::nullopt},
      {"+2025-06-01T09:30:00Z", kWhole, std::nullopt},
      {"", kFractions, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto date = readInternetDate(c.text, c.fractions);
    ASSERT_EQ(date.has_value(), c.date.has_value()) << c.text;
    if (date) {
      EXPECT_DOUBLE_EQ(date->secondsSince1970(), c.date->secondsSince1970()) << c.text;
    }
  }
}

TEST(InternetDate, WritesUtcToTheWholeSecondWithinTheYearsItCanName) {
  struct Case {
    double seconds;
    const char* text;
  };
  const Case cases[] = {
      {1'748'770'200.9, "2025-06-01T09:30:00Z"},
      {0, "1970-01-01T00:00:00Z"},
      {-0.5, "1969-12-31T23:59:59Z"},
      {Date::distantPast().secondsSince1970(), "0001-01-01T00:00:00Z"},
      {Date::distantPast().secondsSince1970() - 1e9, "0001-01-01T00:00:00Z"},
      {-12'219'292'800, "1582-10-15T00:00:00Z"},
      {-12'219'292'801, "1582-10-04T23:59:59Z"},  // the reform's day before
      {253'402'300'799, "9999-12-31T23:59:59Z"},
      {1e300, "9999-12-31T23:59:59Z"},
      {std::numeric_limits<double>::infinity(), "9999-12-31T23:59:59Z"},
      {std::numeric_limits<double>::quiet_NaN(), "0001-01-01T00:00:00Z"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(internetDateText(Date(c.seconds)), c.text) << c.seconds;
  }
}

TEST(InternetDate, WhatItWritesReadsBackAsTheSameSecond) {
  for (const double seconds : {Date::distantPast().secondsSince1970(), -12'219'292'801.0, -1.0,
                               1'748'770'200.0, 253'402'300'799.0}) {
    const auto text = internetDateText(Date(seconds));
    EXPECT_EQ(readInternetDate(text, kWhole), Date(seconds)) << text;
  }
}

}  // namespace
}  // namespace platform::text
