#include "agent/ui/lazy_lines.hpp"

#include <cmath>
#include <limits>

namespace ui {

namespace {
constexpr double kUnknownLine = std::numeric_limits<double>::quiet_NaN();
// The lowest set bit of a Fenwick index.
std::size_t fenwickStep(std::size_t i) { return i & (~i + 1); }
}  // namespace

LazyLines::LazyLines(double fallback, double spacing)
    : fallback_(std::isfinite(fallback) && fallback >= 0 ? fallback : 0),
      spacing_(std::isfinite(spacing) ? spacing : 0) {}

void LazyLines::resize(std::size_t lines) {
  if (lines == known_.size()) return;
  if (lines < known_.size()) {
    known_.resize(lines);
    rebuild();
    return;
  }
  // Growing appends unknown lines: a new Fenwick node covers learnt lines only below it,
  // so it takes their sum from the prefixes it spans.
  for (std::size_t i = known_.size() + 1; i <= lines; ++i) {
    const std::size_t from = i - fenwickStep(i);
    known_.push_back(kUnknownLine);
    sumTree_.push_back(knownSum(i - 1) - knownSum(from));
    countTree_.push_back(knownCount(i - 1) - knownCount(from));
  }
}

void LazyLines::rebuild() {
  sumTree_.assign(known_.size(), 0);
  countTree_.assign(known_.size(), 0);
  sum_ = 0;
  count_ = 0;
  for (std::size_t k = 0; k < known_.size(); ++k)
    if (!std::isnan(known_[k])) add(k, known_[k], 1);
}

void LazyLines::add(std::size_t k, double length, double count) {
  for (std::size_t i = k + 1; i <= sumTree_.size(); i += fenwickStep(i)) {
    sumTree_[i - 1] += length;
    countTree_[i - 1] += count;
  }
  sum_ += length;
  if (count > 0)
    ++count_;
  else if (count < 0)
    --count_;
}

bool LazyLines::learn(std::size_t k, double length) {
  if (k >= known_.size() || !std::isfinite(length) || length < 0) return false;
  const double old = known_[k];
  if (!std::isnan(old) && std::abs(old - length) < 1e-9) return false;
  if (std::isnan(old))
    add(k, length, 1);
  else
    add(k, length - old, 0);
  known_[k] = length;
  return true;
}

double LazyLines::estimate() const {
  return count_ == 0 ? fallback_ : sum_ / static_cast<double>(count_);
}

double LazyLines::length(std::size_t k) const {
  if (k >= known_.size()) return 0;
  return std::isnan(known_[k]) ? estimate() : known_[k];
}

double LazyLines::knownSum(std::size_t k) const {
  double s = 0;
  for (std::size_t i = k; i > 0; i -= fenwickStep(i)) s += sumTree_[i - 1];
  return s;
}

double LazyLines::knownCount(std::size_t k) const {
  double s = 0;
  for (std::size_t i = k; i > 0; i -= fenwickStep(i)) s += countTree_[i - 1];
  return s;
}

double LazyLines::start(std::size_t k) const {
  if (k > known_.size()) k = known_.size();
  const double learnt = knownCount(k);
  return knownSum(k) + (static_cast<double>(k) - learnt) * estimate() +
         static_cast<double>(k) * spacing_;
}

double LazyLines::total() const { return known_.empty() ? 0 : start(known_.size()) - spacing_; }

std::size_t LazyLines::lineAt(double position) const {
  if (known_.empty()) return 0;
  std::size_t lo = 0, hi = known_.size() - 1;
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo + 1) / 2;
    if (start(mid) <= position)
      lo = mid;
    else
      hi = mid - 1;
  }
  return lo;
}

}  // namespace ui
