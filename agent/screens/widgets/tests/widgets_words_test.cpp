// The room's words: every fixed word and spoken label in English, a count of 1 against the
// others, lookup before formatting (a translation may reorder its placeholders), times and days
// in the locale and time zone, and the catalogue.

#include "agent/screens/widgets/widgets_words.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace MarvaneWidgets {
namespace {

using namespace MarvaneCore;
using Entries = std::map<std::string, std::string, std::less<>>;

// 2026-03-29 12:00 UTC: the day Berlin moves its clocks forward.
constexpr platform::Date kSpringNoon{1774785600.0};
// 2026-10-25 12:00 UTC: the day Berlin moves them back.
constexpr platform::Date kAutumnNoon{1792929600.0};

// The shared setting: no lookup, so a phrase comes back as its English key, with US formats on
// Berlin's clock. On the default date Berlin is already at UTC+2, so 12:00 UTC reads as 2:00 PM;
// on the autumn date it is back at UTC+1 and reads as 1:00 PM.
MVWordsSetting english(platform::Date now = kSpringNoon) {
  return {
      .lookup = {}, .locale = "en_US", .calendar = platform::Calendar("Europe/Berlin"), .now = now};
}

TEST(WidgetsWords, PlainWordsAreTheirEnglishKeys) {
  const MVWidgetWords w(english());
  const MVLiveWords live(english());
  const std::vector<std::pair<std::string, std::string>> rows{
      {w.openToStart(), "Open to start"},
      {w.emberOff(), "Duvaz is off"},
      {w.lostPower(), "Duvaz lost a power"},
      {w.off(), "Off"},
      {w.turnOn(), "Turn on"},
      {w.fix(), "Fix"},
      {w.fixIt(), "Fix it"},
      {w.tapToTurnOn(), "Tap to turn on"},
      {w.tapToFix(), "Tap to fix"},
      {w.daysStartWhenOn(), "Your days start when he\u2019s on."},
      {w.startsWhenOn(), "Starts when he\u2019s on"},
      {w.turnEmberOn(), "Turn Duvaz on to light your spark"},
      {w.strict(), "Strict"},
      {w.breathe(), "Breathe"},
      {w.sos(), "SOS"},
      {w.name(WidgetKind::ember), "Duvaz"},
      {w.name(WidgetKind::today), "Today"},
      {w.name(WidgetKind::world), "Duvaz\u2019s world"},
      {w.name(WidgetKind::timer), "Live timer"},
      {w.name(WidgetKind::sos), "Urge SOS"},
      {w.about(WidgetKind::ember), "Your days, and an Duvaz who follows your day."},
      {w.about(WidgetKind::today), "Your days, a live clock and the next stage."},
      {w.about(WidgetKind::world), "His hill under your sky. It grows with your days."},
      {w.about(WidgetKind::timer), "Your days and a clock that ticks every second."},
      {w.about(WidgetKind::sos), "One tap into SOS when an urge hits."},
      {w.sosShortAbout(), "Open Urge SOS in one tap"},
      {live.newPasscode(), "Your new passcode"},
      {live.typeItTwice(), "Type it twice in Screen Time Passcode."},
      {live.sealedNow(), "Sealed now. Duvaz is keeping it."},
      {live.title(LiveSurface::sos), "Urge SOS is on"},
      {live.title(LiveSurface::sleep), "Sleep mode is on"},
  };
  for (const auto& [got, want] : rows) EXPECT_EQ(got, want);
}

// A count of -1 is here to catch a rule that looks at the size of the number and drops its sign;
// it has to read as a plural, as 0 does.
TEST(WidgetsWords, OneIsSingularAgainstZeroTwoAndMinusOne) {
  const MVWidgetWords w(english());
  struct Row {
    std::int64_t count;
    std::string days, dayWord, still, access;
  };
  // The access sentence changes its verb as well as its noun, "1 day keeps" against "2 days keep",
  // so swapping the noun alone would fail.
  const std::vector<Row> rows{
      {1, "1 day", "day", "1 day, still counting",
       "Screen Time access was turned off. Your 1 day keeps counting."},
      {0, "0 days", "days", "0 days, still counting",
       "Screen Time access was turned off. Your 0 days keep counting."},
      {2, "2 days", "days", "2 days, still counting",
       "Screen Time access was turned off. Your 2 days keep counting."},
      {-1, "-1 days", "days", "-1 days, still counting",
       "Screen Time access was turned off. Your -1 days keep counting."},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(w.days(row.count), row.days) << row.count;
    EXPECT_EQ(w.dayWord(row.count), row.dayWord) << row.count;
    EXPECT_EQ(w.stillCounting(row.count), row.still) << row.count;
    EXPECT_EQ(w.accessOff(row.count), row.access) << row.count;
  }
}

TEST(WidgetsWords, LinesNameTheStageAndCountTheDays) {
  const MVWidgetWords w(english());
  namespace L = WidgetLine;
  // One day left has its own word, and 0 goes through the ordinary plural. The words set no lower
  // bound here; MVTodayWidget::bandLine raises a small remainder to 1 before it asks for a line.
  EXPECT_EQ(w.line(L::Next{EmberStage::glow, 1}), "Glow tomorrow");
  EXPECT_EQ(w.line(L::Next{EmberStage::glow, 0}), "Glow in 0 days");
  EXPECT_EQ(w.line(L::Next{EmberStage::blaze, 12}), "Blaze in 12 days");
  EXPECT_EQ(w.line(L::Grew{EmberStage::flame}), "Flame today");
  EXPECT_EQ(w.line(L::WholeYear{}), "A whole year");
  EXPECT_EQ(w.line(L::NewSpark{}), "A new spark");
  // Sleep carries minutes after midnight: 0 is 12:00 AM, and 22 * 60 + 30 = 1350 is 10:30 PM. A
  // narrow no-break space stands before AM and PM, so an ordinary space would not match.
  EXPECT_EQ(w.line(L::Sleep{0}), "Sleep mode until 12:00\u202fAM");
  EXPECT_EQ(w.line(L::Sleep{22 * 60 + 30}), "Sleep mode until 10:30\u202fPM");
}

// Minute 150 is 2:30 on the wall clock. In spring Berlin jumps from 2:00 to 3:00, and the answer
// must be 3:00, not the 3:30 that adding 150 elapsed minutes to midnight would give. INT64_MAX
// falls back to the setting's now, 2:00 PM in Berlin.
TEST(WidgetsWords, AMinuteSkippedByTheClockChangeShowsTheFirstTimeAfterIt) {
  // 02:30 does not exist in Berlin on 2026-03-29; 02:30 on 2026-10-25 happens twice.
  EXPECT_EQ(MVWidgetWords(english(kSpringNoon)).clockAtMinute(150), "3:00\u202fAM");
  EXPECT_EQ(MVWidgetWords(english(kAutumnNoon)).clockAtMinute(150), "2:30\u202fAM");
  // Far out of range the current time stands in.
  EXPECT_EQ(MVWidgetWords(english(kSpringNoon)).clockAtMinute(INT64_MAX), "2:00\u202fPM");
}

TEST(WidgetsWords, TimesAndDaysFollowTheLocaleAndTimeZone) {
  // The table translates just the frame around the date. The German month and the 24-hour time
  // have no entry in it, so they must come from the de_DE locale.
  const StringTable german(Entries{{"since %@", "seit %@"}});
  MVWordsSetting setting{.lookup = lookupIn(german),
                         .locale = "de_DE",
                         .calendar = platform::Calendar("Europe/Berlin"),
                         .now = kAutumnNoon};
  const MVWidgetWords w(setting);
  EXPECT_EQ(w.since(kAutumnNoon), "seit 25. Okt.");
  EXPECT_EQ(w.clock(kAutumnNoon), "13:00");
  EXPECT_EQ(MVWidgetWords(english()).since(kSpringNoon), "since Mar 29");
}

// Out and off drop the count from both labels, while a lost power keeps it. The model's Next line
// stays set throughout, so the takeover rows also show that a takeover wins over it.
TEST(WidgetsWords, SpokenLabelsFollowTheTakeover) {
  const MVWidgetWords w(english());
  WidgetModel model;
  model.day = 5;
  model.line = WidgetLine::Next{EmberStage::glow, 2};
  struct Row {
    std::optional<WidgetTakeover> takeover;
    std::string spoken, shortSpoken;
  };
  const std::vector<Row> rows{
      {std::nullopt, "Duvaz, 5 days. Glow in 2 days", "5 days"},
      {WidgetTakeover::out, "Open to start", "Open to start"},
      {WidgetTakeover::off, "Duvaz is off", "Off"},
      {WidgetTakeover::lost, "Duvaz lost a power. 5 days, still counting", "5 days. Tap to fix"},
  };
  for (const auto& row : rows) {
    model.takeover = row.takeover;
    EXPECT_EQ(w.spoken(model), row.spoken);
    EXPECT_EQ(w.shortSpoken(model), row.shortSpoken);
  }
  // The loop leaves the lost takeover in the model; without this reset the last check would get
  // the lost-power sentence.
  model.takeover.reset();
  model.day = 1;
  EXPECT_EQ(w.spoken(model), "Duvaz, 1 day. Glow in 2 days");
}

TEST(WidgetsWords, LiveLinesFollowTheSurfaceAndItsEnd) {
  const MVLiveWords live(english());
  // 5400 seconds after 2:00 PM in Berlin is 3:30 PM, the time expected below.
  LiveSurfaceState state{.from = kSpringNoon, .until = kSpringNoon.adding(5400)};
  EXPECT_EQ(live.line(LiveSurface::sleep, state, false),
            "Until 3:30\u202fPM. Your apps rest until then.");
  EXPECT_EQ(live.line(LiveSurface::sleep, state, true), "Sleep mode has ended");
  EXPECT_EQ(live.line(LiveSurface::sos, state, false), "I\u2019m here until 3:30\u202fPM");
  // The lock stays set for the final check too, which shows that the ended text wins over the
  // locked one.
  state.locked = true;
  EXPECT_EQ(live.line(LiveSurface::sos, state, false), "Your apps are locked until 3:30\u202fPM");
  EXPECT_EQ(live.line(LiveSurface::sos, state, true), "Time\u2019s up. Back to the room");
}

TEST(WidgetsWords, TranslationsAreLookedUpBeforeTheirPlaceholdersAreFilled) {
  // %2$lld takes the second argument and %1$@ the first, so the German sentence can put the count
  // ahead of the stage. Filling first would give "Glow in 4 days", which has no entry, and the
  // translation would be missed.
  const StringTable reordered(Entries{
      {"%@ in %lld days", "noch %2$lld Tage bis %1$@"},
      {"Glow", "Glut"},
      {"1 day", "ein Tag"},
      {"Duvaz", "Duvaz"},
  });
  MVWordsSetting setting = english();
  const MVWidgetWords w(
      {.lookup = lookupIn(reordered), .locale = "en_US", .calendar = setting.calendar});
  EXPECT_EQ(w.line(WidgetLine::Next{EmberStage::glow, 4}), "noch 4 Tage bis Glut");
  EXPECT_EQ(w.days(1), "ein Tag");
  EXPECT_EQ(w.days(3), "3 days");  // no entry: the English key
}

TEST(WidgetsWords, TheCatalogueListsEveryPhraseOnceWithANote) {
  std::set<std::string> keys;
  for (const auto& phrase : WidgetsWords::phrases()) {
    EXPECT_FALSE(phrase.note.empty()) << phrase.key;
    // insert reports false for a key already in the set, so a duplicate fails here with its key in
    // the message.
    EXPECT_TRUE(keys.insert(std::string(phrase.key)).second) << phrase.key;
  }
  // A phrase added to or removed from the catalogue needs this number changed with it.
  EXPECT_EQ(keys.size(), 52u);
}

}  // namespace
}  // namespace MarvaneWidgets
