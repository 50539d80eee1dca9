#include "agent/services/shield/region_readings.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace MacAIShield {
namespace {

bool finite(const ShieldRect& rect) {
  return std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) &&
         std::isfinite(rect.height);
}

// Whole pixels of a rectangle, when every edge fits a pixel coordinate.
std::optional<platform::desktop::Rect> pixelsOf(const ShieldRect& rect) {
  constexpr double limit = std::numeric_limits<std::int32_t>::max() / 2;
  if (!finite(rect)) return std::nullopt;
  const double x = std::floor(rect.x), y = std::floor(rect.y);
  const double width = std::ceil(rect.x + rect.width) - x;
  const double height = std::ceil(rect.y + rect.height) - y;
  if (!(std::abs(x) < limit && std::abs(y) < limit && width >= 0 && width < limit && height >= 0 &&
        height < limit))
    return std::nullopt;
  return platform::desktop::Rect{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
                                 static_cast<std::int32_t>(width),
                                 static_cast<std::int32_t>(height)};
}

}  // namespace

RegionReadings::Print RegionReadings::printOf(const platform::desktop::Image& image,
                                              const ShieldRect& rect) {
  const auto pixels = pixelsOf(rect);
  if (!pixels) return {};
  return platform::desktop::colourThumbnail(image, printSide, *pixels);
}

std::optional<RegionReadings::Key> RegionReadings::keyOf(std::uint32_t display,
                                                         const ShieldRegion& region) {
  if (!finite(region.rect)) return std::nullopt;
  return Key{display,
             static_cast<int>(region.kind),
             static_cast<int>(region.target.kind),
             region.target.number,
             region.rect.x,
             region.rect.y,
             region.rect.width,
             region.rect.height};
}

void RegionReadings::beginLook(const std::string& model, std::uint64_t printEpoch,
                               std::optional<ShieldScoring> scoring) {
  if (model != model_ || printEpoch != epoch_) kept_.clear();
  model_ = model;
  epoch_ = printEpoch;
  scoring_ = std::move(scoring);
  for (auto& [key, kept] : kept_) kept.asked = false;
}

int RegionReadings::changedCells(const Print& a, const Print& b, const ShieldRect& area,
                                 const std::vector<ShieldRect>& inside) {
  const std::size_t cells = a.grey.size();
  if (cells != std::size_t(printSide) * printSide || b.grey.size() != cells ||
      a.redGreen.size() != cells || b.redGreen.size() != cells || a.blueYellow.size() != cells ||
      b.blueYellow.size() != cells)
    return static_cast<int>(std::max(cells, b.grey.size()));
  const auto pixels = pixelsOf(area);
  const double cellWidth = pixels ? pixels->width / double(printSide) : 0;
  const double cellHeight = pixels ? pixels->height / double(printSide) : 0;
  const auto readElsewhere = [&](std::size_t i) {
    if (!pixels || inside.empty()) return false;
    const ShieldRect cell{pixels->x + double(i % printSide) * cellWidth,
                          pixels->y + double(i / printSide) * cellHeight, cellWidth, cellHeight};
    // A cell on a window's edge goes with the window when most of it lies inside: what changed
    // in the rest is a sliver of half a cell at most, and read afresh within a few looks.
    return std::any_of(inside.begin(), inside.end(), [&](const ShieldRect& rect) {
      return cell.intersection(rect).area() >= 0.5 * cell.area();
    });
  };
  int changed = 0;
  for (std::size_t i = 0; i < cells; ++i) {
    if ((a.grey[i] != b.grey[i] || a.redGreen[i] != b.redGreen[i] ||
         a.blueYellow[i] != b.blueYellow[i]) &&
        !readElsewhere(i))
      ++changed;
  }
  return changed;
}

bool RegionReadings::clearlyClean(const Reading& reading) const {
  if (!scoring_) return false;
  for (const auto& [label, threshold] : scoring_->likely) {
    const auto found = reading.find(label);
    if (found != reading.end() && !(found->second < rules_.cleanShare * threshold)) return false;
  }
  return true;
}

std::optional<Reading> RegionReadings::reuse(std::uint32_t display, const ShieldRegion& region,
                                             const Print& print,
                                             const std::vector<ShieldRect>& readThrough) {
  const auto key = keyOf(display, region);
  if (!key || print.grey.empty()) return std::nullopt;
  const auto found = kept_.find(*key);
  if (found == kept_.end()) return std::nullopt;
  Kept& kept = found->second;
  kept.asked = true;
  if (kept.reuses >= rules_.mostReuses) return std::nullopt;
  // The same pixels always keep their reading; changed ones only a clearly clean one.
  if (changedCells(kept.print, print, region.rect) > 0 &&
      (!clearlyClean(kept.reading) ||
       changedCells(kept.print, print, region.rect, readThrough) > rules_.partlyChangedCells))
    return std::nullopt;
  ++kept.reuses;
  return kept.reading;
}

void RegionReadings::keep(std::uint32_t display, const ShieldRegion& region, Print print,
                          Reading reading, int alreadyUsed) {
  const auto key = keyOf(display, region);
  if (!key || print.grey.empty()) return;
  kept_[*key] = {std::move(print), std::move(reading),
                 std::max(0, std::min(alreadyUsed, rules_.mostReuses)), true};
}

std::optional<RegionReadings::Read> RegionReadings::read(const platform::desktop::Image& image,
                                                         std::uint32_t display,
                                                         const std::vector<ShieldRegion>& regions,
                                                         const Classify& classify) {
  std::vector<std::optional<Reading>> readings(regions.size());
  std::vector<Print> prints(regions.size());
  std::vector<ShieldRect> rects;
  std::vector<std::size_t> fresh;
  // Regions read for the first time, which the stagger spreads.
  std::vector<bool> first(regions.size(), false);
  // What the windows' own regions read, which the display's regions need not read again.
  std::vector<ShieldRect> windows;
  if (rules_.readThrough == ReadThrough::windows) {
    for (const ShieldRegion& region : regions)
      if (region.kind == ShieldRegion::Kind::window) windows.push_back(region.rect);
  }
  std::vector<ShieldRect> through;
  // The region the tiles being met were cut from: the plan puts a rectangle's tiles after its
  // own region and the people in it.
  const ShieldRegion* cutFrom = nullptr;
  long skipped = 0;
  for (std::size_t i = 0; i < regions.size(); ++i) {
    const ShieldRegion& region = regions[i];
    if (region.kind == ShieldRegion::Kind::window || region.kind == ShieldRegion::Kind::display)
      cutFrom = &region;
    if (!region.votes && rules_.nonVoting == NonVoting::skip) {
      readings[i] = Reading{};
      ++skipped;
      continue;
    }
    prints[i] = printOf(image, region.rect);
    const auto key = keyOf(display, region);
    first[i] = key && !kept_.contains(*key);
    // A window's own region and tiles count every cell of theirs, and so does a person inside
    // it; the display's picture and tiles leave the cells inside a window to the window.
    const ShieldRegion* own = region.kind == ShieldRegion::Kind::tile ? cutFrom : &region;
    through.clear();
    for (const ShieldRect& window : windows) {
      const bool its = own && own->kind == ShieldRegion::Kind::window && own->rect == window;
      const bool holds = region.kind == ShieldRegion::Kind::person &&
                         region.rect.intersection(window) == region.rect;
      if (!its && !holds) through.push_back(window);
    }
    readings[i] = reuse(display, region, prints[i], through);
    if (readings[i]) continue;
    rects.push_back(regions[i].rect);
    fresh.push_back(i);
  }
  if (!rects.empty()) {
    auto classified = classify(rects);
    if (!classified || classified->size() != rects.size()) return std::nullopt;
    long firsts = 0;
    for (std::size_t j = 0; j < fresh.size(); ++j) {
      const std::size_t i = fresh[j];
      readings[i] = (*classified)[j];
      int alreadyUsed = 0;
      if (first[i] && rules_.stagger == Stagger::spread && rules_.mostReuses > 0)
        alreadyUsed = static_cast<int>(firsts++ % (long{rules_.mostReuses} + 1));
      keep(display, regions[i], std::move(prints[i]), *readings[i], alreadyUsed);
    }
  }
  Read out;
  out.classified = static_cast<long>(rects.size());
  out.reused = static_cast<long>(regions.size() - rects.size()) - skipped;
  out.skipped = skipped;
  for (auto& reading : readings) out.readings.push_back(std::move(*reading));
  return out;
}

void RegionReadings::endLook(const std::set<std::uint32_t>& displaysRead) {
  std::erase_if(kept_, [&](const auto& entry) {
    return !entry.second.asked && displaysRead.contains(std::get<0>(entry.first));
  });
}

}  // namespace MacAIShield
