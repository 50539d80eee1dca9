/*
 * Tests the facts about a Mac as a JSON document and the parsing of the command output that two of
 * them can be read from. Apart from the boot session each fact is optional, and the tests keep a
 * fact that is false apart from one that is not known. Decoding gives no value when the document
 * does not fit, and the parsers give none when the text does not settle the question.
 */
#include "lib/health/mac_facts.hpp"

#include <gtest/gtest.h>

#include "lib/health/mac_facts_parsing.hpp"

namespace MacHealth {
namespace {

using platform::json::Json;

TEST(MacFactsTest, OnlyTheBootSessionAndThePresentFactsAreWritten) {
  EXPECT_EQ(platform::toString(MacFacts{.bootSession = "B"}.encoded()), R"({"bootSession":"B"})");

  const MacFacts facts{.bootSession = "B",
                       .safeBoot = false,
                       .sipEnabled = true,
                       .guestEnabled = false,
                       .everydayIsAdmin = true,
                       .accounts = std::set<std::string>{"zoe", "adam"},
                       .filterEnabled = true,
                       .lockInProfileInstalled = false,
                       .nativeHostShadowed = false,
                       .clockJump = -130.5,
                       .bundleTrusted = true};
  const Json json = platform::json::parse(facts.encoded());
  // The boot session and ten facts make 11 keys. Facts that are false are written too, because
  // leaving them out would turn them into unknown ones.
  EXPECT_EQ(json.size(), 11u);
  EXPECT_EQ(json["clockJump"], Json(-130.5));
  EXPECT_EQ(json["safeBoot"], Json(false));
  ASSERT_TRUE(json["accounts"].is_array());
  EXPECT_EQ(json["accounts"].size(), 2u);
  EXPECT_EQ(MacFacts::decode(facts.encoded()), facts);
}

TEST(MacFactsTest, Reading) {
  // The unknown key is skipped, and the second b disappears because the accounts are kept as a
  // set.
  const auto read = MacFacts::decode(platform::toBytes(
      R"({"unknown":[1],"accounts":["b","a","b"],"filterEnabled":false,"bootSession":"S"})"));
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, (MacFacts{.bootSession = "S",
                             .accounts = std::set<std::string>{"a", "b"},
                             .filterEnabled = false}));

  const auto withNulls =
      MacFacts::decode(platform::toBytes(R"({"bootSession":"S","safeBoot":null})"));
  ASSERT_TRUE(withNulls);
  // null counts as absent for an optional fact.
  EXPECT_FALSE(withNulls->safeBoot);

  // One fact of the wrong type rejects the whole document instead of only that fact. The number 1
  // is not taken for true.
  for (const char* bad :
       {"", "not json", "[]", R"({"safeBoot":true})", R"({"bootSession":1})",
        R"({"bootSession":"S","safeBoot":1})", R"({"bootSession":"S","accounts":"a"})",
        R"({"bootSession":"S","clockJump":"5"})"}) {
    EXPECT_FALSE(MacFacts::decode(platform::toBytes(bad))) << bad;
  }
  EXPECT_EQ(MacFacts::fileName, "guardian-facts.json");
}

TEST(MacFactsParsingTest, SystemIntegrityProtectionStatus) {
  struct Case {
    const char* text;
    std::optional<bool> enabled;
  };
  // Letter case does not matter. A custom configuration counts as not enabled even when its line
  // says enabled, while an unknown status or other text gives no answer. The disabled on a later
  // configuration line is not a status of its own.
  const Case cases[] = {
      {"System Integrity Protection status: enabled.\n", true},
      {"SYSTEM INTEGRITY PROTECTION STATUS: ENABLED.", true},
      {"System Integrity Protection status: disabled.\n", false},
      {"System Integrity Protection status: enabled (Custom Configuration).\n\n"
       "Configuration:\n\tApple Internal: disabled\n",
       false},
      {"System Integrity Protection status: unknown (Custom Configuration).", std::nullopt},
      {"csrutil: command not found", std::nullopt},
      {"", std::nullopt},
      // The first status line decides.
      {"noise\r\nSystem Integrity Protection status: enabled.\nSystem Integrity Protection "
       "status: disabled.",
       true},
      // A status split over two lines is no status line.
      {"System Integrity Protection\nstatus: enabled.", std::nullopt},
      // Unicode line breaks end lines too.
      {"System Integrity Protection status: disabled.\u2028"
       "System Integrity Protection status: enabled.",
       false},
      {"x\u0085System Integrity Protection status: enabled.", true},
      {"Status: enabled.\u2029System Integrity Protection status: disabled.", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MacFactsParsing::sipEnabled(c.text), c.enabled) << c.text;
  }
}

TEST(MacFactsParsingTest, SafeBoot) {
  struct Case {
    const char* text;
    std::optional<bool> safeBoot;
  };
  // The whole trimmed text must be 1 or 0, so 10 and 1 1 are not judged by their first character.
  // In the last row the escape takes exactly four hex digits: it is a no-break space followed by
  // the digit 1.
  const Case cases[] = {
      {"1\n", true},
      {"1", true},
      {" \t0 \n", false},
      {"2", std::nullopt},
      {"", std::nullopt},
      {"10", std::nullopt},
      {"1 1", std::nullopt},
      {"\u00a01\u2028", true},  // Unicode white space at the ends is trimmed too
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MacFactsParsing::safeBoot(c.text), c.safeBoot) << c.text;
  }
}

}  // namespace
}  // namespace MacHealth
