#pragma once

// What a lazy container knows of its lines' lengths along its axis (a line is a stack's
// cell, a grid's row or a section's header): the lines it has measured, and an estimate
// (their mean, or a fallback before any) for the rest, so that it can place the visible
// lines and give a content length without building the others.
//
//   ui::LazyLines lines(/*fallback=*/44, /*spacing=*/8);
//   lines.resize(10'000);
//   lines.learn(0, 60);              // line 0 was built and measured
//   std::size_t first = lines.lineAt(visibleTop);
//   double y = lines.start(first);   // where it goes
//
// Starts, the total and lineAt cost O(log n) (two Fenwick trees: the learnt lengths' sum
// and their count), so a frame of a long list costs what its visible lines cost.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ui {

class LazyLines {
 public:
  LazyLines(double fallback, double spacing);

  // Keeps what was learnt of the lines that remain.
  void resize(std::size_t lines);
  std::size_t size() const { return known_.size(); }
  // Records line `k`'s measured length; whether it differs from what was known of it.
  bool learn(std::size_t k, double length);
  // The learnt mean, or the fallback while nothing is learnt.
  double estimate() const;
  double length(std::size_t k) const;
  // Where line `k` starts: the lengths and spacings before it. start(size()) is the end
  // of the last line plus one spacing.
  double start(std::size_t k) const;
  // The length of all lines with the spacings between them.
  double total() const;
  // The line at `position` (the last one starting at or before it), clamped to the
  // lines there are; 0 when there are none.
  std::size_t lineAt(double position) const;

 private:
  double knownSum(std::size_t k) const;  // learnt lengths of lines before k
  double knownCount(std::size_t k) const;
  void add(std::size_t k, double length, double count);
  void rebuild();

  double fallback_;
  double spacing_;
  std::vector<double> known_;  // NaN where not learnt
  std::vector<double> sumTree_, countTree_;
  double sum_ = 0;
  std::size_t count_ = 0;
};

}  // namespace ui
