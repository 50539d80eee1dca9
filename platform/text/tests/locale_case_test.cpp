#include "platform/text/locale_case.hpp"

#include <gtest/gtest.h>

namespace platform::text {
namespace {

TEST(LocaleCase, UpperCaseAndCapitalsFollowTheLanguage) {
  struct Case {
    const char* text;
    const char* locale;
    const char* upper;
    const char* capitalized;
  };
  const Case cases[] = {
      {"istanbul", "tr", "\u0130STANBUL", "\u0130stanbul"},
      {"istanbul", "en_US", "ISTANBUL", "Istanbul"},
      {"ijsselmeer", "nl", "IJSSELMEER", "IJsselmeer"},
      {"days clean", "en_US", "DAYS CLEAN", "Days clean"},
      {"\u00E9lan VITAL", "fr_FR", "\u00C9LAN VITAL", "\u00C9lan VITAL"},
      {"stra\u00DFe", "de_DE", "STRASSE", "Stra\u00DFe"},
      {"\u01C6emal", "hr", "\u01C4EMAL", "\u01C5emal"},  // the title case of a digraph
      {"\u00ABbonjour\u00BB", "fr_FR", "\u00ABBONJOUR\u00BB", "\u00ABBonjour\u00BB"},
      {"12 days", "en_US", "12 DAYS", "12 days"},
      {"", "en_US", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(localeUppercased(c.text, c.locale), c.upper) << c.text << " " << c.locale;
    EXPECT_EQ(localeCapitalized(c.text, c.locale), c.capitalized) << c.text << " " << c.locale;
  }
}

TEST(LocaleCase, ContainmentIgnoresCaseByTheLanguageButCountsMarks) {
  struct Case {
    const char* text;
    const char* part;
    const char* locale;
    bool holds;
  };
  const Case cases[] = {
      {"Espa\u00F1ol", "ESPA\u00D1", "es", true},
      {"Espa\u00F1ol", "espan", "es", false},  // the tilde counts
      {"Fran\u00E7ais", "franc", "fr", false},
      {"caf\u00E9", "CAFE\u0301", "fr", true},  // canonically equal forms
      {"ISPARTA", "\u0131sp", "tr", true},      // Turkish dotless i
      {"ISPARTA", "isp", "tr", false},
      {"ISPARTA", "isp", "en", true},
      {"\u65E5\u672C\u8A9E", "\u672C", "ja", true},
      {"Deutsch", "", "de", true},
      {"", "a", "de", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(localeContainsIgnoringCase(c.text, c.part, c.locale), c.holds)
        << c.text << " / " << c.part << " " << c.locale;
}

}  // namespace
}  // namespace platform::text
