/*
 * Turns widget and live-surface state into localized text. Each phrase constant is a key with a
 * note; MVWordBook looks the key up, fills in arguments and formats times and dates with one
 * shared setting. MVWidgetWords and MVLiveWords sit on top of it and choose which phrase fits a
 * count, a takeover, a kind or a surface, and join phrases into longer labels where needed.
 * phrases() lists the same constants for callers that need the whole set, so a phrase added here
 * has to be added there too.
 */
#include "agent/screens/widgets/widgets_words.hpp"

#include <string_view>
#include <type_traits>

namespace MarvaneWidgets {

namespace {

using MarvaneCore::Phrase;
using MarvaneCore::WidgetKind;
using MarvaneCore::WidgetTakeover;

// The separators of composed spoken labels are never looked up.
constexpr std::string_view kWidgetsComma = ", ";
constexpr std::string_view kWidgetsStop = ". ";

// The key is what the lookup receives, and with lookupIn it is also the text shown when a table
// has no entry. Changing a key's wording therefore detaches it from its existing translations,
// while changing the note leaves the lookup as it is.
constexpr Phrase kNewPasscode{"Your new passcode", "The passcode banner's title."};
constexpr Phrase kTypeItTwice{"Type it twice in Screen Time Passcode.",
                              "The passcode banner's line while the passcode shows."};
constexpr Phrase kSealedNow{"Sealed now. Duvaz is keeping it.",
                            "The passcode banner's line once the passcode is hidden."};
constexpr Phrase kSosOn{"Urge SOS is on", "The live surface's title during an SOS session."};
constexpr Phrase kSleepOn{"Sleep mode is on", "The live surface's title during sleep mode."};
constexpr Phrase kTimesUp{"Time\u2019s up. Back to the room",
                          "The live surface's line once an SOS session has ended."};
constexpr Phrase kSleepEnded{"Sleep mode has ended",
                             "The live surface's line once sleep mode has ended."};
constexpr Phrase kAppsRest{"Your apps rest until then.",
                           "Follows the end time of sleep mode on the live surface."};
// A phrase with a placeholder must be asked for with its argument. Without one, word() returns the
// text as found and the placeholder would be visible.
constexpr Phrase kLockedUntil{"Your apps are locked until %@",
                              "The SOS surface's line; the argument is a clock time."};
constexpr Phrase kHereUntil{"I\u2019m here until %@",
                            "The SOS surface's line when apps stay open; a clock time."};
constexpr Phrase kUntil{"Until %@", "The sleep surface's line; the argument is a clock time."};

constexpr Phrase kOpenToStart{"Open to start", "A widget before the app was first opened."};
constexpr Phrase kEmberOff{"Duvaz is off", "A widget while protection is off."};
constexpr Phrase kLostPower{"Duvaz lost a power", "A widget while a permission is missing."};
constexpr Phrase kOff{"Off", "A small widget while protection is off."};
constexpr Phrase kTurnOn{"Turn on", "A widget's action that turns protection on."};
constexpr Phrase kFix{"Fix", "A widget's action that mends a missing permission."};
constexpr Phrase kFixIt{"Fix it", "The Today widget's action that mends a missing permission."};
constexpr Phrase kTapToTurnOn{"Tap to turn on", "A small widget's hint while protection is off."};
constexpr Phrase kTapToFix{"Tap to fix", "A small widget's hint while a permission is missing."};
constexpr Phrase kDaysStartWhenOn{"Your days start when he\u2019s on.",
                                  "The Today widget's line while protection is off."};
constexpr Phrase kStartsWhenOn{"Starts when he\u2019s on",
                               "The timer widget's line while protection is off."};
constexpr Phrase kTurnEmberOn{"Turn Duvaz on to light your spark",
                              "The world widget's line while protection is off."};
constexpr Phrase kStrict{"Strict", "The Today widget's mark of strict protection."};
constexpr Phrase kBreathe{"Breathe", "The SOS widget's word."};
constexpr Phrase kSos{"SOS", "The SOS widget's short word."};

// Counted phrases come in pairs, one for exactly 1 and one for every other number, 0 included. The
// singular spells its number out and takes no argument, so the methods below must choose the
// pair's member before they look it up.
constexpr Phrase kOneDay{"1 day", "A streak of exactly one day."};
constexpr Phrase kDays{"%lld days", "A streak of any other number of days."};
constexpr Phrase kDay{"day", "Under the day number for exactly one day."};
constexpr Phrase kDaysWord{"days", "Under the day number for any other count."};
constexpr Phrase kOneStillCounting{"1 day, still counting",
                                   "A one-day streak that goes on while a permission is missing."};
constexpr Phrase kStillCounting{"%lld days, still counting",
                                "A streak that goes on while a permission is missing."};
constexpr Phrase kOneAccessOff{"Screen Time access was turned off. Your 1 day keeps counting.",
                               "The Today widget's line for a one-day streak."};
constexpr Phrase kAccessOff{"Screen Time access was turned off. Your %lld days keep counting.",
                            "The Today widget's line while a permission is missing."};
constexpr Phrase kSince{"since %@", "The start of the streak; the argument is a day and month."};
constexpr Phrase kSleepUntil{"Sleep mode until %@", "A widget's line; the argument is a time."};
constexpr Phrase kTomorrow{"%@ tomorrow", "The next stage, reached tomorrow; a stage name."};
constexpr Phrase kInDays{"%@ in %lld days", "The next stage and the days until it."};
constexpr Phrase kToday{"%@ today", "The stage reached today; the argument is its name."};
constexpr Phrase kWholeYear{"A whole year", "A widget's line after a year of days."};
constexpr Phrase kNewSpark{"A new spark", "A widget's line right after a new start."};

constexpr Phrase kEmberName{"Duvaz", "The name of the mascot's widget; opens spoken labels."};
constexpr Phrase kEmberAbout{"Your days, and an Duvaz who follows your day.",
                             "What the mascot's widget shows."};
constexpr Phrase kTodayName{"Today", "The name of the Today widget."};
constexpr Phrase kTodayAbout{"Your days, a live clock and the next stage.",
                             "What the Today widget shows."};
constexpr Phrase kWorldName{"Duvaz\u2019s world", "The name of the world widget."};
constexpr Phrase kWorldAbout{"His hill under your sky. It grows with your days.",
                             "What the world widget shows."};
constexpr Phrase kTimerName{"Live timer", "The name of the timer widget."};
constexpr Phrase kTimerAbout{"Your days and a clock that ticks every second.",
                             "What the timer widget shows."};
constexpr Phrase kSosName{"Urge SOS", "The name of the SOS widget."};
constexpr Phrase kSosAbout{"One tap into SOS when an urge hits.", "What the SOS widget does."};
constexpr Phrase kSosShortAbout{"Open Urge SOS in one tap", "The SOS widget's shorter line."};

// Plain decimal digits with no grouping: 1200 becomes "1200". Counts reach the formatter as
// strings, for %lld as well as %@.
std::string countDigits(std::int64_t count) { return std::to_string(count); }

// The pieces are views, often of temporary strings made in the caller's braces. Those live until
// the end of the calling expression, long enough for the copy made here; the views must not be
// kept beyond it.
std::string joined(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (auto piece : pieces) text += piece;
  return text;
}

}  // namespace

// The returned function owns the table, so it stays usable after the caller's own table is gone. A
// key that is not found comes back unchanged, which shows the English text rather than nothing.
MarvaneDesign::mvWords::Value lookupIn(MarvaneCore::StringTable table) {
  return [table = std::move(table)](std::string_view key) {
    return table.find(key).value_or(std::string(key));
  };
}

std::string MVWordBook::word(const Phrase& phrase,
                             const std::vector<std::string>& arguments) const {
  auto found = MarvaneDesign::kitWord(setting_.lookup, phrase.key);
  // Text without arguments skips the formatter, so it is returned exactly as the lookup gave it.
  if (arguments.empty()) return found;
  return MarvaneCore::formatLocalized(found, arguments);
}

std::string MVWordBook::clock(platform::Date date) const {
  // The time zone is the calendar's, the same one clockAtMinute uses to place its minute. With two
  // different zones, a minute meant as 22:30 would be shown as another hour.
  return setting_.formats.shortTime(date, setting_.locale, setting_.calendar.timeZoneId());
}

// Reads a minute counted from midnight as a time of day: 1350 gives hour 22 and minute 30. 1500
// gives hour 25, which rolls over to 1:00 the next day, and -90 gives hour -1 and minute -30,
// which rolls back to 22:30 the day before. Setting the fields, rather than adding minutes to
// midnight, keeps 1350 at 22:30 on a day when the clocks change.
std::string MVWordBook::clockAtMinute(std::int64_t minute) const {
  // Hours and minutes truncate toward zero; out-of-range fields roll over in the calendar.
  constexpr std::int64_t kWidgetsMinuteBound = 100'000'000;
  std::optional<platform::Date> placed;
  auto today = setting_.calendar.components(setting_.now);
  // The bound keeps the hour well inside an int, as 100,000,000 / 60 is about 1.7 million. A
  // minute at or beyond it leaves placed empty.
  if (today && minute > -kWidgetsMinuteBound && minute < kWidgetsMinuteBound) {
    auto at = *today;
    at.hour = static_cast<int>(minute / 60);
    at.minute = static_cast<int>(minute % 60);
    at.second = 0;
    placed = setting_.calendar.dateOrNextExisting(at);
  }
  // The present time stands in when today's fields can't be read, the minute is out of bounds or
  // the calendar finds no date, so the caller still gets a clock time.
  return clock(placed.value_or(setting_.now));
}

std::string MVWordBook::dayAndMonth(platform::Date date) const {
  // The pattern asks for the day number and the short month name, with no year.
  return setting_.formats.date(date, "dMMM", setting_.locale, setting_.calendar.timeZoneId());
}

std::string MVWordBook::stageName(MarvaneCore::EmberStage stage) const {
  // Stage titles have no constants here: key and note come from MarvaneCore for the given stage,
  // then take the same lookup as other phrases. They are therefore not in the list phrases()
  // returns.
  return word(Phrase{MarvaneCore::englishTitle(stage), MarvaneCore::titleComment(stage)});
}

// These lookups take no argument, so the table's text is returned unformatted. Close variants such
// as fix and fixIt have keys of their own, and a translation can word them differently.
std::string MVWidgetWords::openToStart() const { return book_.word(kOpenToStart); }
std::string MVWidgetWords::emberOff() const { return book_.word(kEmberOff); }
std::string MVWidgetWords::lostPower() const { return book_.word(kLostPower); }
std::string MVWidgetWords::off() const { return book_.word(kOff); }
std::string MVWidgetWords::turnOn() const { return book_.word(kTurnOn); }
std::string MVWidgetWords::fix() const { return book_.word(kFix); }
std::string MVWidgetWords::fixIt() const { return book_.word(kFixIt); }
std::string MVWidgetWords::tapToTurnOn() const { return book_.word(kTapToTurnOn); }
std::string MVWidgetWords::tapToFix() const { return book_.word(kTapToFix); }
std::string MVWidgetWords::daysStartWhenOn() const { return book_.word(kDaysStartWhenOn); }
std::string MVWidgetWords::startsWhenOn() const { return book_.word(kStartsWhenOn); }
std::string MVWidgetWords::turnEmberOn() const { return book_.word(kTurnEmberOn); }
std::string MVWidgetWords::strict() const { return book_.word(kStrict); }
std::string MVWidgetWords::breathe() const { return book_.word(kBreathe); }
std::string MVWidgetWords::sos() const { return book_.word(kSos); }

std::string MVWidgetWords::days(std::int64_t count) const {
  // 1 gives "1 day", 12 gives "12 days" and 0 gives "0 days".
  return count == 1 ? book_.word(kOneDay) : book_.word(kDays, {countDigits(count)});
}
std::string MVWidgetWords::dayWord(std::int64_t count) const {
  // Only the word, for layouts that set the number on its own; the count chooses the form and is
  // not part of the result.
  return book_.word(count == 1 ? kDay : kDaysWord);
}
std::string MVWidgetWords::stillCounting(std::int64_t count) const {
  return count == 1 ? book_.word(kOneStillCounting)
                    : book_.word(kStillCounting, {countDigits(count)});
}
std::string MVWidgetWords::accessOff(std::int64_t count) const {
  // The singular is a full sentence of its own because the verb changes with the noun: "1 day
  // keeps", but "12 days keep".
  return count == 1 ? book_.word(kOneAccessOff) : book_.word(kAccessOff, {countDigits(count)});
}
std::string MVWidgetWords::since(platform::Date date) const {
  return book_.word(kSince, {book_.dayAndMonth(date)});
}
std::string MVWidgetWords::sleepUntil(std::int64_t minute) const {
  // untilMinute style values arrive here as minutes from midnight, not as dates, so they pass
  // through clockAtMinute: 1350 is read as 22:30.
  return book_.word(kSleepUntil, {book_.clockAtMinute(minute)});
}

// Chooses the phrase by the alternative the variant holds. if constexpr lets a branch read fields
// that only its own alternative has, such as inDays, and the stated return type keeps the branches
// in agreement.
std::string MVWidgetWords::line(const MarvaneCore::WidgetLineValue& line) const {
  namespace L = MarvaneCore::WidgetLine;
  return std::visit(
      [&](const auto& value) -> std::string {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, L::Next>) {
          // The stage name is localized first and then placed into a localized sentence, so word
          // order is up to the translation. 1 day reads as tomorrow; 5 reads as the name followed
          // by "in 5 days".
          auto name = book_.stageName(value.stage);
          return value.inDays == 1 ? book_.word(kTomorrow, {name})
                                   : book_.word(kInDays, {name, countDigits(value.inDays)});
        } else if constexpr (std::is_same_v<T, L::Grew>) {
          return book_.word(kToday, {book_.stageName(value.stage)});
        } else if constexpr (std::is_same_v<T, L::Sleep>) {
          return sleepUntil(value.untilMinute);
        } else if constexpr (std::is_same_v<T, L::WholeYear>) {
          return book_.word(kWholeYear);
        } else {
          // This branch takes whatever the tests above did not match. An alternative added to the
          // variant would compile and read as a new spark until it is given a branch.
          return book_.word(kNewSpark);
        }
      },
      line);
}

// Builds the full spoken label. With no takeover and a day count of 12 it starts "Duvaz, 12 days.
// " and ends with the model's line. A takeover replaces all of that, and the model's line is not
// read.
std::string MVWidgetWords::spoken(const MarvaneCore::WidgetModel& model) const {
  if (!model.takeover) {
    return joined(
        {book_.word(kEmberName), kWidgetsComma, days(model.day), kWidgetsStop, line(model.line)});
  }
  switch (*model.takeover) {
    case WidgetTakeover::out:
      return openToStart();
    case WidgetTakeover::off:
      return emberOff();
    case WidgetTakeover::lost:
      // Leaving the switch leads to the lost label below, for example "Duvaz lost a power. 12
      // days, still counting". The day count stays in it, unlike in the labels for out and off.
      break;
  }
  return joined({lostPower(), kWidgetsStop, stillCounting(model.day)});
}

// The short form drops the name and the model's line: "12 days" with no takeover, "Off" instead of
// "Duvaz is off", and "12 days. Tap to fix" when a permission is missing.
std::string MVWidgetWords::shortSpoken(const MarvaneCore::WidgetModel& model) const {
  if (!model.takeover) return days(model.day);
  switch (*model.takeover) {
    case WidgetTakeover::out:
      return openToStart();
    case WidgetTakeover::off:
      return off();
    case WidgetTakeover::lost:
      break;
  }
  return joined({days(model.day), kWidgetsStop, tapToFix()});
}

std::string MVWidgetWords::name(WidgetKind kind) const {
  // There is no default, so a compiler that checks switches over enums can point out a kind added
  // later. sos leaves the switch for the return at the end, which gives the function a result on
  // every path.
  switch (kind) {
    case WidgetKind::ember:
      return book_.word(kEmberName);
    case WidgetKind::today:
      return book_.word(kTodayName);
    case WidgetKind::world:
      return book_.word(kWorldName);
    case WidgetKind::timer:
      return book_.word(kTimerName);
    case WidgetKind::sos:
      break;
  }
  return book_.word(kSosName);
}

// Built like name(): a new kind needs a case in both, or its tile name and caption would describe
// the SOS widget.
std::string MVWidgetWords::about(WidgetKind kind) const {
  switch (kind) {
    case WidgetKind::ember:
      return book_.word(kEmberAbout);
    case WidgetKind::today:
      return book_.word(kTodayAbout);
    case WidgetKind::world:
      return book_.word(kWorldAbout);
    case WidgetKind::timer:
      return book_.word(kTimerAbout);
    case WidgetKind::sos:
      break;
  }
  return book_.word(kSosAbout);
}

std::string MVWidgetWords::sosShortAbout() const { return book_.word(kSosShortAbout); }

// The live surfaces and the passcode banner use the same book as the widgets, so one setting
// decides language, locale and time zone for both.
std::string MVLiveWords::newPasscode() const { return book_.word(kNewPasscode); }
std::string MVLiveWords::typeItTwice() const { return book_.word(kTypeItTwice); }
std::string MVLiveWords::sealedNow() const { return book_.word(kSealedNow); }
std::string MVLiveWords::sosOn() const { return book_.word(kSosOn); }
std::string MVLiveWords::sleepOn() const { return book_.word(kSleepOn); }
std::string MVLiveWords::timesUp() const { return book_.word(kTimesUp); }
std::string MVLiveWords::sleepEnded() const { return book_.word(kSleepEnded); }
std::string MVLiveWords::appsRest() const { return book_.word(kAppsRest); }
// The end time is a full date here, so it goes straight to clock(); only hour and minute are
// shown, and an end on the next day reads the same as one today.
std::string MVLiveWords::lockedUntil(platform::Date date) const {
  return book_.word(kLockedUntil, {book_.clock(date)});
}
std::string MVLiveWords::hereUntil(platform::Date date) const {
  return book_.word(kHereUntil, {book_.clock(date)});
}
std::string MVLiveWords::until(platform::Date date) const {
  return book_.word(kUntil, {book_.clock(date)});
}

std::string MVLiveWords::title(MarvaneCore::LiveSurface surface) const {
  // sos is the one surface tested for; any other value gets the sleep title.
  return surface == MarvaneCore::LiveSurface::sos ? sosOn() : sleepOn();
}

std::string MVLiveWords::line(MarvaneCore::LiveSurface surface,
                              const MarvaneCore::LiveSurfaceState& state, bool over) const {
  if (surface == MarvaneCore::LiveSurface::sleep) {
    // Two phrases make one line, such as "Until 7:00. Your apps rest until then." The separator
    // supplies the first full stop and the second phrase brings its own.
    return over ? sleepEnded() : joined({until(state.until), kWidgetsStop, appsRest()});
  }
  if (over) return timesUp();
  return state.locked ? lockedUntil(state.until) : hereUntil(state.until);
}

namespace WidgetsWords {
const std::vector<Phrase>& phrases() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid. The entries follow the order of the declarations above, which makes a forgotten one
  // easier to spot; nothing checks the two against each other.
  static const std::vector<Phrase> kAll{kNewPasscode,
                                        kTypeItTwice,
                                        kSealedNow,
                                        kSosOn,
                                        kSleepOn,
                                        kTimesUp,
                                        kSleepEnded,
                                        kAppsRest,
                                        kLockedUntil,
                                        kHereUntil,
                                        kUntil,
                                        kOpenToStart,
                                        kEmberOff,
                                        kLostPower,
                                        kOff,
                                        kTurnOn,
                                        kFix,
                                        kFixIt,
                                        kTapToTurnOn,
                                        kTapToFix,
                                        kDaysStartWhenOn,
                                        kStartsWhenOn,
                                        kTurnEmberOn,
                                        kStrict,
                                        kBreathe,
                                        kSos,
                                        kOneDay,
                                        kDays,
                                        kDay,
                                        kDaysWord,
                                        kOneStillCounting,
                                        kStillCounting,
                                        kOneAccessOff,
                                        kAccessOff,
                                        kSince,
                                        kSleepUntil,
                                        kTomorrow,
                                        kInDays,
                                        kToday,
                                        kWholeYear,
                                        kNewSpark,
                                        kEmberName,
                                        kEmberAbout,
                                        kTodayName,
                                        kTodayAbout,
                                        kWorldName,
                                        kWorldAbout,
                                        kTimerName,
                                        kTimerAbout,
                                        kSosName,
                                        kSosAbout,
                                        kSosShortAbout};
  return kAll;
}
}  // namespace WidgetsWords

}  // namespace MarvaneWidgets
