#pragma once

// The run bar's rules: which colour role each day takes, how wide a segment is, where the long
// strip's runs, quiet stretch, markers and slip dots stand, and where today's caret points.
// Day d of n occupies the d-th n-th of the width, always from the left: the bar reads left to
// right in every language. Day arithmetic is done in doubles, so no day count overflows.
//
//   const RunBarRules::Role role = RunBarRules::role(facts, day);
//   for (int m : RunBarRules::markers(facts)) …

#include <optional>
#include <set>
#include <vector>

#include "agent/ui/geometry.hpp"

namespace MarvaneChallengeCards {

// A run of days from `first` to `last`, both included.
struct MVDayRange {
  int first = 1;
  int last = 1;
};

namespace RunBarRules {

inline constexpr int longestSegmented = 31;
inline constexpr double segmentGap = 2;

struct Facts {
  int days = 1;  // below 1 counts as 1
  int today = 0;
  std::vector<MVDayRange> clean = {};
  std::set<int> slips = {};
  std::vector<int> monthStarts = {};
  std::optional<int> quietFrom = std::nullopt;
};

enum class Role { slip, clean, quiet, track };

int dayCount(const Facts& facts);
// The first rule that holds: a slip, a clean run, the quiet stretch up to today, the track.
Role role(const Facts& facts, int day);
bool segmented(const Facts& facts);
double segmentWidth(const Facts& facts, double width);
double cornerRadius(const Facts& facts, double height);
// How far a clean day's colour shows: the hook's answer within 0…1, 1 when it is not finite;
// every other day shows fully.
double revealAmount(const Facts& facts, int day, std::optional<double> hook);

// The long strip, in points from its left edge.
struct Span {
  double x = 0;
  double width = 0;
  friend bool operator==(const Span&, const Span&) = default;
};
std::vector<int> markers(const Facts& facts);
Span cleanSpan(const Facts& facts, MVDayRange run, double width);
std::optional<Span> quietSpan(const Facts& facts, double width);
double dayMiddle(const Facts& facts, int day, double width);
// The caret's three corners (its tip last), above the bar; none unless today is a day of it.
std::optional<std::vector<ui::Point>> caret(const Facts& facts, double width);

}  // namespace RunBarRules

}  // namespace MarvaneChallengeCards
