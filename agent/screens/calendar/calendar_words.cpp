/*
 * Holds the calendar's English phrases with a note on each for translators, and looks them up in
 * the string table the caller passes in. The functions keep no state, so another table gives
 * another language at the next call. The same constants feed the lookups and the catalogue list,
 * which keeps the two in step.
 */
#include "agent/screens/calendar/calendar_words.hpp"

namespace MarvaneCalendar::CalendarWords {

namespace {

using MarvaneCore::Phrase;

constexpr Phrase kNow{"Now", "The label above the current time on a day's strip of windows."};
constexpr Phrase kRest{"Rest", "The legend of a day's strip: the colour of rest time."};
constexpr Phrase kOpen{"Open", "The legend of a day's strip: the colour of open time."};
constexpr Phrase kStartOfWindow{"Start of window %lld",
                                "Read out for the grip on the start of a time window; the "
                                "number counts the windows from 1."};
constexpr Phrase kEndOfWindow{"End of window %lld",
                              "Read out for the grip on the end of a time window; the number "
                              "counts the windows from 1."};
constexpr Phrase kBedtime{"Bedtime", "Read out for the moon knob of the night's band."};
constexpr Phrase kWake{"Wake", "Read out for the sun knob of the night's band."};

}  // namespace

std::string now(const MarvaneCore::StringTable& table) { return localized(kNow, table); }
std::string rest(const MarvaneCore::StringTable& table) { return localized(kRest, table); }
std::string open(const MarvaneCore::StringTable& table) { return localized(kOpen, table); }

// Picks the phrase by which end the grip holds, then fills in its number. The index counts from 0
// and the spoken number from 1, so index 1 with start set reads "Start of window 2".
std::string gripLabel(const MarvaneCore::StringTable& table, std::size_t index, bool start) {
  return MarvaneCore::formatLocalized(localized(start ? kStartOfWindow : kEndOfWindow, table),
                                      {std::to_string(index + 1)});
}

std::string bedtime(const MarvaneCore::StringTable& table) { return localized(kBedtime, table); }
std::string wake(const MarvaneCore::StringTable& table) { return localized(kWake, table); }

const std::vector<MarvaneCore::Phrase>& phrases() {
  // Filled by hand: a phrase added above reaches the catalogue only when it is also named here.
  static const std::vector<MarvaneCore::Phrase> kAll{kNow,         kRest,    kOpen, kStartOfWindow,
                                                     kEndOfWindow, kBedtime, kWake};
  return kAll;
}

}  // namespace MarvaneCalendar::CalendarWords
