#pragma once

// The marks of streak days, the words pinned under days, and the geometry that spreads a run
// of days across a width, shared by the month ribbon, the month tiles and the streak path.
// A day is a 1-based position in the caller's list, never a date.
//
//   MVRibbonGeometry g(31, 800, MVRibbonGeometry::Direction::leftToRight,
//                      {.ember = true, .bandLabel = false});
//   g.x(1);            // the first day's centre, about 12.9
//   g.todayRadius();   // about 11.9
//
// Drawing surfaces lay out left to right; the geometry alone mirrors the days.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace MarvaneCalendar {

struct MVRibbonMark {
  enum class Kind { today, kept, best, seed, missed, off, ahead };
  Kind kind = Kind::ahead;
  bool kept = false;  // for `today` only: the day already counts as kept

  static MVRibbonMark today(bool kept) { return {Kind::today, kept}; }
  static MVRibbonMark of(Kind kind) { return {kind, false}; }

  // Same case, and for `today` the same `kept`.
  friend bool operator==(const MVRibbonMark& a, const MVRibbonMark& b) {
    return a.kind == b.kind && (a.kind != Kind::today || a.kept == b.kept);
  }
};

struct MVRibbonLabel {
  enum class Tone { quiet, today, done };
  int day = 1;
  std::string text;
  Tone tone = Tone::quiet;
  friend bool operator==(const MVRibbonLabel&, const MVRibbonLabel&) = default;
};

// How many days a list of marks holds (at most the largest int).
int markedDays(const std::vector<MVRibbonMark>& marks);
// The first day (from 1) marked today.
std::optional<int> firstToday(const std::vector<MVRibbonMark>& marks);

namespace MVWideRibbonMetrics {
inline constexpr double fullStep = 26;
inline constexpr double compactStep = 9;
inline constexpr double emberWidth = 50;
inline constexpr double emberHeight = 54;
}  // namespace MVWideRibbonMetrics

struct MVRibbonGeometry {
  enum class Direction : bool { leftToRight, rightToLeft };
  // What the ribbon shows above its marks.
  struct Headroom {
    bool ember = false;      // the mascot over a day
    bool bandLabel = false;  // words over the band
  };

  int count = 1;
  double width = 0;
  bool rightToLeft = false;
  double markY = 16;
  double labelY = 33;
  double height = 55;

  MVRibbonGeometry() = default;
  MVRibbonGeometry(int count, double width, bool rightToLeft, double markY, double labelY,
                   double height);
  // count raised to 1; markY 60 with the mascot, 40 with a band label, else 16.
  MVRibbonGeometry(int count, double width, Direction direction, Headroom headroom);

  double step() const { return width / count; }
  bool compact() const { return step() < MVWideRibbonMetrics::compactStep; }
  double scale() const;
  // The centre of a 1-based day; days outside 1...count are not clamped.
  double x(int day) const;
  double todayRadius() const;
  double bandHeight() const;

  friend bool operator==(const MVRibbonGeometry&, const MVRibbonGeometry&) = default;
};

}  // namespace MarvaneCalendar
