// The room's words: looked up in the table's language, English without an entry, the grip
// labels counting windows from 1, and every phrase listed once with a note.

#include "agent/screens/calendar/calendar_words.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace MarvaneCalendar {
namespace {

using Entries = std::map<std::string, std::string, std::less<>>;

TEST(CalendarWords, EachWordIsLookedUpAndGripLabelsCountFromOne) {
  const MarvaneCore::StringTable english;
  const MarvaneCore::StringTable german(
      Entries{{"Now", "Jetzt"}, {"Start of window %lld", "Beginn von Fenster %lld"}});
  EXPECT_EQ(CalendarWords::now(german), "Jetzt");
  EXPECT_EQ(CalendarWords::rest(german), "Rest");
  EXPECT_EQ(CalendarWords::open(english), "Open");
  EXPECT_EQ(CalendarWords::gripLabel(german, 0, true), "Beginn von Fenster 1");
  EXPECT_EQ(CalendarWords::gripLabel(german, 2, false), "End of window 3");
  EXPECT_EQ(CalendarWords::bedtime(english), "Bedtime");
  EXPECT_EQ(CalendarWords::wake(english), "Wake");
}

TEST(CalendarWords, TheCatalogueListsEveryPhraseOnceWithANote) {
  std::set<std::string> keys;
  for (const auto& phrase : CalendarWords::phrases()) {
    EXPECT_FALSE(phrase.note.empty()) << phrase.key;
    EXPECT_TRUE(keys.insert(std::string(phrase.key)).second) << phrase.key;
  }
  EXPECT_EQ(keys.size(), 7u);
}

}  // namespace
}  // namespace MarvaneCalendar
