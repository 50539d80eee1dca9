#include "agent/services/shield/region_readings.hpp"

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

void RegionReadings::beginLook(const std::string& model, std::uint64_t printEpoch) {
  if (model != model_ || printEpoch != epoch_) kept_.clear();
  model_ = model;
  epoch_ = printEpoch;
  for (auto& [key, kept] : kept_) kept.asked = false;
}

std::optional<Reading> RegionReadings::reuse(std::uint32_t display, const ShieldRegion& region,
                                             const Print& print) {
  const auto key = keyOf(display, region);
  if (!key || print.grey.empty()) return std::nullopt;
  const auto found = kept_.find(*key);
  if (found == kept_.end()) return std::nullopt;
  found->second.asked = true;
  if (found->second.reuses >= mostReuses || found->second.print.grey != print.grey ||
      found->second.print.redGreen != print.redGreen ||
      found->second.print.blueYellow != print.blueYellow)
    return std::nullopt;
  ++found->second.reuses;
  return found->second.reading;
}

void RegionReadings::keep(std::uint32_t display, const ShieldRegion& region, Print print,
                          Reading reading) {
  const auto key = keyOf(display, region);
  if (!key || print.grey.empty()) return;
  kept_[*key] = {std::move(print), std::move(reading), 0, true};
}

std::optional<RegionReadings::Read> RegionReadings::read(const platform::desktop::Image& image,
                                                         std::uint32_t display,
                                                         const std::vector<ShieldRegion>& regions,
                                                         const Classify& classify) {
  std::vector<std::optional<Reading>> readings(regions.size());
  std::vector<Print> prints(regions.size());
  std::vector<ShieldRect> rects;
  std::vector<std::size_t> fresh;
  for (std::size_t i = 0; i < regions.size(); ++i) {
    prints[i] = printOf(image, regions[i].rect);
    readings[i] = reuse(display, regions[i], prints[i]);
    if (readings[i]) continue;
    rects.push_back(regions[i].rect);
    fresh.push_back(i);
  }
  if (!rects.empty()) {
    auto classified = classify(rects);
    if (!classified || classified->size() != rects.size()) return std::nullopt;
    for (std::size_t j = 0; j < fresh.size(); ++j) {
      const std::size_t i = fresh[j];
      readings[i] = (*classified)[j];
      keep(display, regions[i], std::move(prints[i]), *readings[i]);
    }
  }
  Read out;
  out.classified = static_cast<long>(rects.size());
  out.reused = static_cast<long>(regions.size() - rects.size());
  for (auto& reading : readings) out.readings.push_back(std::move(*reading));
  return out;
}

void RegionReadings::endLook(const std::set<std::uint32_t>& displaysRead) {
  std::erase_if(kept_, [&](const auto& entry) {
    return !entry.second.asked && displaysRead.contains(std::get<0>(entry.first));
  });
}

}  // namespace MacAIShield
