#include "platform/text/formatters.hpp"

#include <gtest/gtest.h>

#include <array>
#include <compare>
#include <cstdint>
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

TEST(Formatters, ShortTimesFollowTheLocaleAndZone) {
  const Formatters formats;
  struct Case {
    const char* locale;
    const char* zone;
    const char* text;
  };
  const Case cases[] = {
      {"en_US", "UTC", "11:30\u202FPM"},
      {"en_US", "Europe/Berlin", "12:30\u202FAM"},
      {"de_DE", "UTC", "23:30"},
      {"fr_FR", "Europe/Berlin", "00:30"},
      {"en_US", "Nowhere/Unknown", "11:30\u202FPM"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formats.shortTime(kLateFriday, c.locale, c.zone), c.text) << c.locale << c.zone;
  }
}

TEST(Formatters, DatePatternsTellTheLocalesClock) {
  const Formatters formats;
  EXPECT_EQ(formats.datePattern("j", "en_US"), "h\u202Fa");
  EXPECT_EQ(formats.datePattern("j", "de_DE"), "HH 'Uhr'");
  EXPECT_EQ(formats.datePattern("j", "fr_FR"), "HH 'h'");
  EXPECT_EQ(formats.date(kLateFriday, "dMMM", "fr_FR", "UTC"), "12 mars");
  EXPECT_EQ(formats.date(kLateFriday, "dMMM", "en_US", "UTC"), "Mar 12");
}

TEST(Formatters, NumbersFollowTheLocaleAndStyle) {
  const Formatters formats;
  const NumberStyle plain;
  const NumberStyle ungrouped{.grouping = false};
  const NumberStyle twoDigits{.grouping = false, .minimumIntegerDigits = 2};
  const NumberStyle upToOneDecimal{.maximumFractionDigits = 1};
  struct Case {
    double value;
    const char* locale;
    const NumberStyle& style;
    const char* text;
  };
  const Case cases[] = {
      {1234, "en_US", plain, "1,234"},
      {1234, "de_DE", plain, "1.234"},
      {1234567, "fr_FR", plain, "1\u202F234\u202F567"},
      {1234, "en_US", ungrouped, "1234"},
      {1234, "de_DE", ungrouped, "1234"},
      {5, "en_US", twoDigits, "05"},
      {372, "de_DE", twoDigits, "372"},
      {1.5, "en_US", upToOneDecimal, "1.5"},
      {1.5, "de_DE", upToOneDecimal, "1,5"},
      {2, "fr_FR", upToOneDecimal, "2"},
      {2.25, "en_US", upToOneDecimal, "2.2"},  // halves to even
      {2.5, "en_US", plain, "2"},
      {-1234, "en_US", plain, "-1,234"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formats.number(c.value, c.locale, c.style), c.text) << c.value << " " << c.locale;
  }
}

TEST(Formatters, DurationsLeaveOutUnitsOfZero) {
  const Formatters formats;
  using Unit = DurationStyle::Unit;
  const DurationStyle full;
  const DurationStyle abbreviated{.width = DurationStyle::Width::abbreviated};
  const DurationStyle minutesAndSeconds{.largest = Unit::minute};
  const DurationStyle hoursAndMinutes{.smallest = Unit::minute};
  struct Case {
    std::int64_t seconds;
    const DurationStyle& style;
    const char* locale;
    const char* text;
  };
  const Case cases[] = {
      {65, full, "en_US", "1 minute, 5 seconds"},
      {3600, full, "en_US", "1 hour"},
      {3605, full, "en_US", "1 hour, 5 seconds"},
      {7322, full, "en_US", "2 hours, 2 minutes, 2 seconds"},
      {0, full, "en_US", "0 seconds"},
      {-3, minutesAndSeconds, "en_US", "0 seconds"},
      {3900, abbreviated, "en_US", "1 hr, 5 min"},
      {3600, minutesAndSeconds, "en_US", "60 minutes"},
      {3659, hoursAndMinutes, "en_US", "1 hour"},
      {59, hoursAndMinutes, "en_US", "0 minutes"},
      {65, full, "de_DE", "1 Minute, 5 Sekunden"},
      {3900, abbreviated, "de_DE", "1 Std., 5 Min."},
      {65, full, "fr_FR", "1 minute et 5\u00A0secondes"},
      {3900, abbreviated, "fr_FR", "1\u202Fh et 5\u00A0min"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formats.duration(c.seconds, c.style, c.locale), c.text)
        << c.seconds << " " << c.locale;
  }
}

TEST(Formatters, PositionalDurationsReadAsAClockInTheLocalesDigits) {
  const Formatters formats;
  const struct {
    std::int64_t seconds;
    const char* locale;
    const char* text;
  } cases[] = {
      {299, "en_US", "4:59"},
      {3909, "en_US", "1:05:09"},
      {0, "en_US", "0:00"},
      {-5, "en_US", "0:00"},
      {36000, "de_DE", "10:00:00"},
      {125000, "en_US", "34:43:20"},  // hours are not days
      {299, "ar_EG", "\u0664:\u0665\u0669"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(formats.positionalDuration(c.seconds, c.locale), c.text)
        << c.seconds << " " << c.locale;
}

TEST(Formatters, ClockPatternsTellHoursSeparatorAndPeriodPlace) {
  const std::array<std::string, 10> latin{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  const struct {
    const char* pattern;
    bool twelve, padded, periodFirst;
    const char* separator;
  } cases[] = {
      {"h:mm a", true, false, false, ":"},  {"HH:mm", false, true, false, ":"},
      {"a h:mm", true, false, true, ":"},   {"H.mm", false, false, false, "."},
      {"HH'h'mm", false, true, false, "h"},  // a quoted literal
      {"K:mm a", true, false, false, ":"},
  };
  for (const auto& c : cases) {
    const ClockStyle s = clockStyleOf(c.pattern, "AM", "PM", latin);
    EXPECT_EQ(s.twelveHour, c.twelve) << c.pattern;
    EXPECT_EQ(s.hourPadded, c.padded) << c.pattern;
    EXPECT_EQ(s.periodFirst, c.periodFirst) << c.pattern;
    EXPECT_EQ(s.separator, c.separator) << c.pattern;
  }
}

TEST(Formatters, TheLocalesClockWritesHourMinuteAndPeriod) {
  const Formatters formats;
  const struct {
    const char* locale;
    int hour, minute;
    const char* hourText;
    const char* minuteText;
    const char* period;
    bool periodFirst;
  } cases[] = {
      {"en_US", 21, 5, "9", "05", "PM", false},
      {"en_US", 0, 0, "12", "00", "AM", false},
      {"de_DE", 9, 41, "09", "41", "", false},
      {"ko_KR", 13, 30, "1", "30", "\uc624\ud6c4", true},
      {"ar_EG", 21, 5, "\u0669", "\u0660\u0665", "\u0645", false},
  };
  for (const auto& c : cases) {
    const ClockStyle clock = formats.clock(c.locale);
    EXPECT_EQ(clock.hour(c.hour), c.hourText) << c.locale;
    EXPECT_EQ(clock.minute(c.minute), c.minuteText) << c.locale;
    EXPECT_EQ(clock.period(c.hour), c.period) << c.locale;
    EXPECT_EQ(clock.periodFirst, c.periodFirst) << c.locale;
  }
}

TEST(Formatters, ListsAreJoinedAsTheLocaleJoinsThem) {
  const Formatters formats;
  struct Case {
    std::vector<std::string> items;
    const char* locale;
    const char* text;
  };
  const Case cases[] = {
      {{"Safari", "Chrome", "Firefox"}, "en_US", "Safari, Chrome, and Firefox"},
      {{"Safari", "Chrome", "Firefox"}, "en_GB", "Safari, Chrome and Firefox"},
      {{"Safari", "Chrome", "Firefox"}, "de_DE", "Safari, Chrome und Firefox"},
      {{"Safari", "Chrome", "Firefox"}, "fr_FR", "Safari, Chrome et Firefox"},
      {{"Safari", "Chrome"}, "en_US", "Safari and Chrome"},
      {{"Safari"}, "de_DE", "Safari"},
      {{}, "en_US", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(formats.list(c.items, c.locale), c.text) << c.locale;
}

TEST(Formatters, WeekdayLettersStartOnSundayAsTheLocaleWritesThem) {
  const Formatters formats;
  EXPECT_EQ(formats.weekdayLetters("en_US"),
            (std::vector<std::string>{"S", "M", "T", "W", "T", "F", "S"}));
  EXPECT_EQ(formats.weekdayLetters("fr_FR"),
            (std::vector<std::string>{"D", "L", "M", "M", "J", "V", "S"}));
  const auto lower = formats.weekdayLetters("ca");
  ASSERT_EQ(lower.size(), 7u);
  EXPECT_EQ(lower[0], "dg") << "the library's own letters, not upper-cased";
  EXPECT_EQ(formats.weekdayInitials("ca")[0], "DG");
  EXPECT_EQ(formats.weekdayAbbreviations("en_US"),
            (std::vector<std::string>{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
  EXPECT_EQ(formats.weekdayAbbreviations("fr_FR")[1], "lun.");
}

TEST(Formatters, StandardOrderComparesNumbersByValueAndIgnoresCase) {
  const Formatters formats;
  struct Case {
    const char* a;
    const char* b;
    const char* locale;
    std::weak_ordering order;
  };
  const Case cases[] = {
      {"2", "10", "en_US", std::weak_ordering::less},
      {"File 2", "File 10", "de_DE", std::weak_ordering::less},
      {"Photo 9.png", "Photo 09.png", "en_US", std::weak_ordering::equivalent},
      {"apple", "Apple", "en_US", std::weak_ordering::equivalent},
      {"apple", "Banana", "en_US", std::weak_ordering::less},
      {"resume", "r\u00E9sum\u00E9", "fr_FR", std::weak_ordering::less},
      {"\u00C4pfel", "Zebra", "de_DE", std::weak_ordering::less},
      {"\u00C4pple", "Zebra", "sv_SE", std::weak_ordering::greater},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formats.standardCompare(c.a, c.b, c.locale), c.order) << c.a << " " << c.b;
    EXPECT_EQ(formats.standardCompare(c.b, c.a, c.locale), 0 <=> c.order) << c.b << " " << c.a;
  }
}

TEST(Formatters, EveryKindMayBeUsedFromManyThreadsAtOnce) {
  const Formatters shared;
  const std::vector<std::string> locales{"en_US", "de_DE", "fr_FR"};
  // Each text once from one thread, then again from eight at once through copies.
  const auto texts = [&](const Formatters& formats, const std::string& locale) {
    return std::vector<std::string>{
        formats.shortTime(kLateFriday, locale, "Europe/Berlin"),
        formats.number(1234.5, locale, {.maximumFractionDigits = 1}),
        formats.duration(3905, {}, locale),
        formats.list({"a", "b", "c"}, locale),
        formats.weekdayInitials(locale)[3],
        formats.standardCompare("x2", "x10", locale) < 0 ? "less" : "not less",
    };
  };
  std::vector<std::vector<std::string>> expected;
  for (const auto& locale : locales) expected.push_back(texts(Formatters(), locale));
  std::vector<std::thread> threads;
  std::vector<int> wrong(8, 0);
  for (std::size_t t = 0; t < wrong.size(); ++t) {
    threads.emplace_back([copy = shared, &wrong, &expected, &locales, &texts, t] {
      for (std::size_t i = 0; i < 60; ++i) {
        const std::size_t which = (i + t) % locales.size();
        if (texts(copy, locales[which]) != expected[which]) ++wrong[t];
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong, std::vector<int>(8, 0));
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
