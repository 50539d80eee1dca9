#pragma once

// Every fixed word the widget faces and the live surfaces show or speak. Each is an English key
// of the string table, looked up on every read; a word with an argument is a key with "%@" for
// a text and "%lld" for a count, filled after the lookup, so a translation may move them
// ("%2$@ … %1$lld"). A count of exactly 1 has a key of its own; every other count (0, 2, -1)
// takes the plural key. Times and days are written in the formatters' locale and the
// calendar's time zone, the words around them in the table's language.
//
//   const MVWidgetWords words({.lookup = lookupIn(table), .locale = "en_US", .calendar = berlin,
//   .now = now}); words.days(1);                  // "1 day"
//   words.line(WidgetLine::Next{EmberStage::glow, 3});   // "Glow in 3 days"
//   words.spoken(model);            // "Duvaz, 12 days. Glow in 3 days"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "agent/core/live_surfaces.hpp"
#include "agent/core/phrase.hpp"
#include "agent/core/string_table.hpp"
#include "agent/core/widget_model.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "platform/core/date.hpp"
#include "platform/text/calendar.hpp"
#include "platform/text/formatters.hpp"

namespace MarvaneWidgets {

// What the words are looked up and written with: the interface language's lookup (the one the
// program's root writes as mvWords; empty reads every key as English), the user's locale and
// calendar, and the moment a minute of the day is placed on.
struct MVWordsSetting {
  MarvaneDesign::mvWords::Value lookup{};
  platform::text::Formatters formats{};
  std::string locale{};  // the user's locale for times and days; empty is the process's
  platform::Calendar calendar = platform::Calendar::utc();
  platform::Date now{};
};

// The words one looks up through, shared by the faces' and the live surfaces' words.
// A lookup in a string table (a copy of it), for callers that hold one.
MarvaneDesign::mvWords::Value lookupIn(MarvaneCore::StringTable table);

class MVWordBook {
 public:
  explicit MVWordBook(MVWordsSetting setting) : setting_(std::move(setting)) {}

  std::string word(const MarvaneCore::Phrase& phrase,
                   const std::vector<std::string>& arguments = {}) const;
  // The clock time of a date alone, in the short style ("9:41 PM", "21:41").
  std::string clock(platform::Date date) const;
  // The clock time of a minute of the day placed on today's date; the current time when the
  // calendar has no such date.
  std::string clockAtMinute(std::int64_t minute) const;
  // The day and abbreviated month of a date ("Mar 29", "29. März").
  std::string dayAndMonth(platform::Date date) const;
  std::string stageName(MarvaneCore::EmberStage stage) const;

 private:
  MVWordsSetting setting_;
};

class MVWidgetWords {
 public:
  explicit MVWidgetWords(MVWordsSetting setting) : book_(std::move(setting)) {}

  std::string openToStart() const;
  std::string emberOff() const;
  std::string lostPower() const;
  std::string off() const;
  std::string turnOn() const;
  std::string fix() const;
  std::string fixIt() const;
  std::string tapToTurnOn() const;
  std::string tapToFix() const;
  std::string daysStartWhenOn() const;
  std::string startsWhenOn() const;
  std::string turnEmberOn() const;
  std::string strict() const;
  std::string breathe() const;
  std::string sos() const;

  std::string days(std::int64_t count) const;     // "1 day", "0 days"
  std::string dayWord(std::int64_t count) const;  // "day", "days": the count left out
  std::string stillCounting(std::int64_t count) const;
  std::string accessOff(std::int64_t count) const;
  std::string since(platform::Date date) const;
  std::string sleepUntil(std::int64_t minute) const;
  std::string clockAtMinute(std::int64_t minute) const { return book_.clockAtMinute(minute); }
  std::string clock(platform::Date date) const { return book_.clock(date); }
  std::string line(const MarvaneCore::WidgetLineValue& line) const;

  // The one label a face speaks: the scene faces' and the small faces'.
  std::string spoken(const MarvaneCore::WidgetModel& model) const;
  std::string shortSpoken(const MarvaneCore::WidgetModel& model) const;

  std::string name(MarvaneCore::WidgetKind kind) const;
  std::string about(MarvaneCore::WidgetKind kind) const;
  std::string sosShortAbout() const;

 private:
  MVWordBook book_;
};

class MVLiveWords {
 public:
  explicit MVLiveWords(MVWordsSetting setting) : book_(std::move(setting)) {}

  std::string newPasscode() const;
  std::string typeItTwice() const;
  std::string sealedNow() const;
  std::string sosOn() const;
  std::string sleepOn() const;
  std::string timesUp() const;
  std::string sleepEnded() const;
  std::string appsRest() const;
  std::string lockedUntil(platform::Date date) const;
  std::string hereUntil(platform::Date date) const;
  std::string until(platform::Date date) const;

  std::string title(MarvaneCore::LiveSurface surface) const;
  std::string line(MarvaneCore::LiveSurface surface, const MarvaneCore::LiveSurfaceState& state,
                   bool over) const;

 private:
  MVWordBook book_;
};

namespace WidgetsWords {
// Every phrase of the room, for the string catalogue.
const std::vector<MarvaneCore::Phrase>& phrases();
}  // namespace WidgetsWords

}  // namespace MarvaneWidgets
