#include "platform/text/formatters.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace platform::text {
namespace {

// 2027-03-12T23:30:00Z: still the 12th in UTC, already the 13th in Berlin.
constexpr Date kLateFriday(1'804'894'200);

TEST(Formatters, DatesFollowTheSkeletonLocaleAndZone) {
  const Formatters formats;
  struct Case {
    const char* skeleton;
    const char* locale;
    const char* zone;
    const char* text;
  };
  const Case cases[] = {
      {"yMMMM", "en_US", "UTC", "March 2027"},
      {"yMMMM", "de_DE", "UTC", "März 2027"},
      {"yMMMM", "de-DE", "UTC", "März 2027"},
      {"d", "en_US", "UTC", "12"},
      {"d", "en_US", "Europe/Berlin", "13"},
      {"yMMMMEEEEd", "en_US", "UTC", "Friday, March 12, 2027"},
      {"yMMMMEEEEd", "en_GB", "Europe/Berlin", "Saturday, 13 March 2027"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formats.date(kLateFriday, c.skeleton, c.locale, c.zone), c.text)
        << c.skeleton << " " << c.locale << " " << c.zone;
  }
}

TEST(Formatters, PercentagesAreWholeAndFollowTheLanguage) {
  const Formatters formats;
  EXPECT_EQ(formats.percent(0.5, "en"), "50%");
  EXPECT_EQ(formats.percent(0.126, "en"), "13%");
  EXPECT_EQ(formats.percent(0.125, "en"), "12%");  // halves round to even
  const std::string french = formats.percent(0.5, "fr");
  EXPECT_NE(french, "50%");
  EXPECT_EQ(french.substr(0, 2), "50");
  EXPECT_EQ(formats.percent(0.5, "en"), "50%") << "a kept formatter writes as a new one";
}

TEST(Formatters, WeekdayInitialsStartOnSundayInTheLocalesCase) {
  const Formatters formats;
  EXPECT_EQ(formats.weekdayInitials("en_US"),
            (std::vector<std::string>{"S", "M", "T", "W", "T", "F", "S"}));
  EXPECT_EQ(formats.weekdayInitials("de_DE"),
            (std::vector<std::string>{"S", "M", "D", "M", "D", "F", "S"}));
}

TEST(Formatters, CopiesMayBeUsedFromManyThreadsAtOnce) {
  const Formatters shared;
  std::vector<std::thread> threads;
  std::vector<int> wrong(8, 0);
  for (std::size_t t = 0; t < wrong.size(); ++t) {
    threads.emplace_back([copy = shared, &wrong, t] {
      for (int i = 0; i < 200; ++i) {
        const bool german = (i + static_cast<int>(t)) % 2 == 0;
        const auto title = copy.date(kLateFriday, "yMMMM", german ? "de_DE" : "en_US", "UTC");
        if (title != (german ? "März 2027" : "March 2027")) ++wrong[t];
        if (copy.percent(0.25, "en") != "25%") ++wrong[t];
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong, std::vector<int>(8, 0));
}

}  // namespace
}  // namespace platform::text
