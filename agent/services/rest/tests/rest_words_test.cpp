/*
 * Checks the words a resting app's cover shows: title, optional tag and line, all chosen by the
 * reason, and the caption naming apps that stay open. The string table is passed in, as is a
 * function that prints a time or joins names, so real platform formatters and simple lambdas can
 * take turns. Strings are compared exactly, down to the typographic apostrophe.
 */
#include "agent/services/rest/rest_words.hpp"

#include <gtest/gtest.h>

#include "agent/services/rest/tests/berlin.hpp"
#include "platform/text/formatters.hpp"

namespace MarvaneRest {
namespace {

using Why = RestReason::Kind;

// Built with no entries, so each phrase falls back to its English text, which is also its lookup
// key.
const MarvaneCore::StringTable kEnglish;
using Entries = std::map<std::string, std::string, std::less<>>;

TEST(RestWords, TitlesTagsAndLines) {
  const platform::text::Formatters formats;
  // Locale and zone are fixed so the result doesn't depend on the machine.
  const auto time = [&](platform::Date date) {
    return formats.shortTime(date, "en_US", "Europe/Berlin");
  };
  const auto until = testing::at(2026, 3, 7, 19, 30);
  struct Case {
    RestReason reason;
    const char* title;
    std::optional<std::string> tag;
    std::string line;
  };
  // An end time can change the sentence: blockedTime names 7:30 PM with one and speaks of its
  // blocked time without. limitReached has one too, yet says tomorrow.
  const Case cases[] = {
      {{Why::blockedTime, until},
       "This app is resting",
       "App schedules",
       "It opens again at 7:30\u202FPM."},
      {{Why::blockedTime},
       "This app is resting",
       "App schedules",
       "It opens again when its blocked time ends."},
      {{Why::limitReached, until},
       "This app is resting",
       "App schedules",
       "Today\u2019s time for this app is used up. It opens again tomorrow."},
      {{Why::outsideAllowedTime},
       "This app is resting",
       "App schedules",
       "It isn\u2019t open at this time."},
      {{Why::sleep, until},
       "Time to rest",
       "Sleep mode",
       "Sleep mode keeps this app closed until 7:30\u202FPM."},
      {{Why::sos},
       "You\u2019re in Urge SOS",
       std::nullopt,
       "Everything rests until the timer ends. Breathe; Duvaz\u2019s with you."},
      {{Why::newApp},
       "This app waits to be allowed",
       "Block new apps",
       "Apps installed lately stay closed until you allow them in Marvane."},
      {{Why::always}, "This app is resting", "App schedules", "You chose to keep this app closed."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(RestWords::title(c.reason.kind, kEnglish), c.title);
    EXPECT_EQ(RestWords::tag(c.reason.kind, kEnglish), c.tag);
    EXPECT_EQ(RestWords::line(c.reason, time, kEnglish), c.line);
  }
}

TEST(RestWords, TranslationsComeFromTheTableAndKeepTheTypographicApostrophe) {
  const MarvaneCore::StringTable german(
      Entries{{"It opens again at %@.", "Es öffnet wieder um %@."},
              {"You\u2019re in Urge SOS", "Du bist im Urge SOS"}});
  const auto time = [](platform::Date) { return std::string("19:30"); };
  // The lambda ignores the date, but it must be present: without it the line would be the sentence
  // that has no %@.
  EXPECT_EQ(RestWords::line({Why::blockedTime, platform::Date(0)}, time, german),
            "Es öffnet wieder um 19:30.");
  EXPECT_EQ(RestWords::title(Why::sos, german), "Du bist im Urge SOS");
  // A key with a straight apostrophe doesn't match the phrase's U+2019, so the lookup misses and
  // the English stays.
  const MarvaneCore::StringTable straight(Entries{{{"You're in Urge SOS", "nope"}}});
  EXPECT_EQ(RestWords::title(Why::sos, straight), "You\u2019re in Urge SOS");
}

TEST(RestWords, LetThroughCaption) {
  const platform::text::Formatters formats;
  const auto list = [&](const std::vector<std::string>& names) {
    return formats.list(names, "en_US");
  };
  // No names give no caption at all, not an empty sentence.
  EXPECT_FALSE(RestWords::letThrough({}, list, kEnglish));
  EXPECT_EQ(RestWords::letThrough({"Messages"}, list, kEnglish), "Messages stays open.");
  EXPECT_EQ(RestWords::letThrough({"FaceTime", "Messages", "Phone"}, list, kEnglish),
            "FaceTime, Messages, and Phone stay open.");
  // When the formatter returns nothing, the names are joined with a comma instead, so the caption
  // never loses them.
  const auto nothing = [](const std::vector<std::string>&) { return std::string(); };
  EXPECT_EQ(RestWords::letThrough({"A", "B"}, nothing, kEnglish), "A, B stay open.");
  for (const auto& phrase : RestWords::phrases()) EXPECT_FALSE(phrase.note.empty());
}

}  // namespace
}  // namespace MarvaneRest
