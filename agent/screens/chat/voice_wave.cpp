/*
 * Works out bar heights from a width and a list of levels, and maps between fractions and x
 * positions. The count of bars that fit decides how the levels are shared out, and each share's
 * peak is scaled against one reference level. MVVoiceBars stands in front of that calculation and
 * repeats it when the levels or the count change.
 */
#include "agent/screens/chat/voice_wave.hpp"

#include <algorithm>
#include <cmath>

namespace MarvaneChat::MVVoiceWave {
namespace {

double clampedUnit(double value) {
  if (!(value > 0)) return 0;  // NaN as well
  return std::min(value, 1.0);
}

}  // namespace

int count(double width) {
  if (!(width > 0)) return 0;
  // A width of 100 gives floor(102 / 5) = 20. The limit is tested while fits is still a double, so
  // an infinite width never reaches the cast.
  const double fits = std::floor((width + gap) / (barWidth + gap));
  return fits >= mostBars ? mostBars : static_cast<int>(fits);
}

std::int64_t reference(const std::vector<std::int64_t>& levels) {
  if (levels.empty()) return 0;
  std::vector<std::int64_t> sorted = levels;
  const std::size_t n = sorted.size();
  // k = ceil(0.95 n) in integers: the index min(n - 1, max(k - 1, 0)).
  const std::size_t k = (n * 95 + 99) / 100;
  // For 20 levels k is 19 and the index 18, the second highest, so a single loud peak does not
  // shrink the other bars.
  const std::size_t at = std::min(n - 1, k > 0 ? k - 1 : 0);
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(at), sorted.end());
  return sorted[at];
}

std::vector<double> bars(const std::vector<std::int64_t>& levels, int wanted) {
  if (wanted < 1) return {};
  const int n = std::min(wanted, mostBars);
  const auto bucketCount = static_cast<std::size_t>(n);
  if (levels.empty()) return std::vector<double>(bucketCount, flat);
  const std::int64_t ref = reference(levels);
  if (ref <= 0) return std::vector<double>(bucketCount, lowest);
  const std::size_t size = levels.size();
  std::vector<double> heights;
  heights.reserve(bucketCount);
  for (std::size_t i = 0; i < bucketCount; ++i) {
    const std::size_t start = size * i / bucketCount;
    // Each share holds at least one level, even with more bars than levels: 3 levels over 5 bars
    // use indices 0, 0, 1, 1, 2.
    const std::size_t stop = std::min(size, std::max(size * (i + 1) / bucketCount, start + 1));
    const std::int64_t peak = *std::max_element(levels.begin() + static_cast<std::ptrdiff_t>(start),
                                                levels.begin() + static_cast<std::ptrdiff_t>(stop));
    const double h = static_cast<double>(peak) / static_cast<double>(ref) * height;
    heights.push_back(std::clamp(h, lowest, height));
  }
  return heights;
}

double offset(double fraction, double width, bool rightToLeft) {
  const double p = clampedUnit(fraction);
  return rightToLeft ? width * (1 - p) : width * p;
}

double fraction(double x, double width, bool rightToLeft) {
  if (!(width > 0)) return 0;
  const double f = clampedUnit(x / width);
  return rightToLeft ? 1 - f : f;
}

}  // namespace MarvaneChat::MVVoiceWave

namespace MarvaneChat {

const std::vector<double>& MVVoiceBars::bars(const std::vector<std::int64_t>& levels, int count) {
  // The returned reference stays valid, but its contents change on a later call with other levels
  // or another count.
  if (count != count_ || levels != levels_) {
    bars_ = MVVoiceWave::bars(levels, count);
    levels_ = levels;
    count_ = count;
  }
  return bars_;
}

}  // namespace MarvaneChat
