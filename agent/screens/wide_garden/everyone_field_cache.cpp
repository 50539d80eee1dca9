/*
 * Keeps one laid-out field and hands back the same shared pointer while the counts, the rounded
 * size and the viewer's bed compare equal.
 */
#include "agent/screens/wide_garden/everyone_field_cache.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace MarvaneWideGarden {
namespace {

double wholePointSide(double side) {
  if (!std::isfinite(side)) return 0;
  return std::round(std::min(side, MVWideEveryoneFieldLayout::sideCap));
}

}  // namespace

ui::Size everyoneWholePoints(ui::Size size) {
  return {wholePointSide(size.width), wholePointSide(size.height)};
}

std::shared_ptr<const MVWideEveryoneFieldLayout> MVWideEveryoneFieldCache::layout(
    const std::vector<std::int64_t>& counts, std::optional<std::int64_t> you, ui::Size size) {
  Key key{counts, everyoneWholePoints(size), you};
  if (cached_ && key_ == key) return cached_;
  // Built before the key is moved into key_; if this throws, the old key and layout still match.
  cached_ = std::make_shared<const MVWideEveryoneFieldLayout>(key.counts, key.you, key.size);
  key_ = std::move(key);
  return cached_;
}

}  // namespace MarvaneWideGarden
