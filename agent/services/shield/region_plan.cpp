#include "agent/services/shield/region_plan.hpp"

#include <algorithm>
#include <optional>

namespace MacAIShield {

namespace {

// The first visible window whose unclipped frame holds the point, or the display.
ShieldTarget owningTarget(double px, double py, const std::vector<ShieldWindow>& visible,
                          std::uint32_t displayId) {
  for (const ShieldWindow& window : visible) {
    if (window.frame.contains(px, py)) return ShieldTarget::window(window.id);
  }
  return ShieldTarget::display(displayId);
}

}  // namespace

std::vector<ShieldRect> RegionPlan::tiles(const ShieldRect& rect) const {
  const int n = std::max(rules.grid, 2);
  const double tw = rect.width * rules.tileShare, th = rect.height * rules.tileShare;
  std::vector<ShieldRect> out;
  out.reserve(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const double x = rect.x + (rect.width - tw) * c / (n - 1);
      const double y = rect.y + (rect.height - th) * r / (n - 1);
      out.push_back(ShieldRect{x, y, tw, th}.integral());
    }
  }
  return out;
}

bool RegionPlan::isTiled(const ShieldRect& rect, double inputSide) const {
  return std::min(rect.width, rect.height) >= rules.tileFactor * inputSide;
}

bool RegionPlan::append(std::vector<ShieldRegion>& regions, ShieldRegion region,
                        bool dropDuplicate) const {
  if (static_cast<long>(regions.size()) >= rules.budget) return false;
  if (!(region.rect.width >= 1) || !(region.rect.height >= 1)) return false;
  if (dropDuplicate) {
    for (const ShieldRegion& planned : regions) {
      if (overlap(planned.rect, region.rect) >= rules.sameRegion) return false;
    }
  }
  regions.push_back(region);
  return true;
}

void RegionPlan::addPersons(const ShieldTarget& target, const std::vector<Person>& persons,
                            std::vector<ShieldRegion>& regions) const {
  for (const Person& person : persons) {
    if (person.target != target) continue;
    append(regions, {ShieldRegion::Kind::person, person.rect, target, true}, true);
  }
}

std::vector<ShieldRegion> RegionPlan::plan(std::uint32_t displayId,
                                           const std::vector<ShieldWindow>& windows,
                                           const std::vector<ShieldRect>& people,
                                           const ShieldRect& bounds, double inputSide,
                                           const LastRead& lastRead) const {
  std::vector<ShieldRegion> regions;
  if (rules.budget <= 0) return regions;

  // 1. Visible and big windows, front to back.
  std::vector<ShieldWindow> visible;
  std::vector<ShieldWindow> big;  // with the clipped, integral rectangle as frame
  for (const ShieldWindow& window : windows) {
    const ShieldRect shown = window.frame.intersection(bounds);
    if (shown.empty()) continue;
    visible.push_back(window);
    if (shown.width >= rules.minWindowSide && shown.height >= rules.minWindowSide) {
      big.push_back({window.id, shown.integral()});
    }
  }

  // 2. People, grown and clipped, each given to the window its centre lies in.
  std::vector<Person> persons;
  for (const ShieldRect& box : people) {
    if (!(box.width >= rules.minPersonSide) || !(box.height >= rules.minPersonSide)) continue;
    const double dx = rules.personMargin * box.width, dy = rules.personMargin * box.height;
    const ShieldRect grown =
        ShieldRect{box.x - dx, box.y - dy, box.width + 2 * dx, box.height + 2 * dy}
            .intersection(bounds)
            .integral();
    if (grown.empty()) continue;
    persons.push_back({grown, owningTarget(box.midX(), box.midY(), visible, displayId)});
  }

  const auto addWindow = [&](const ShieldWindow& window, bool dropDuplicate) {
    const ShieldTarget target = ShieldTarget::window(window.id);
    const bool tiled = isTiled(window.frame, inputSide);
    append(regions, {ShieldRegion::Kind::window, window.frame, target, !tiled}, dropDuplicate);
    addPersons(target, persons, regions);
    if (tiled) {
      for (const ShieldRect& tile : tiles(window.frame)) {
        append(regions, {ShieldRegion::Kind::tile, tile, target, true}, true);
      }
    }
  };

  // 3. The front window.
  if (!big.empty()) addWindow(big.front(), false);

  // 5. The display, unless the front window nearly fills it.
  const double boundsArea = bounds.area();
  const double share =
      big.empty() ? 0 : big.front().frame.area() / (boundsArea < 1 ? 1 : boundsArea);
  if (share < rules.frontFills) {
    const ShieldRect whole = bounds.integral();
    const ShieldTarget display = ShieldTarget::display(displayId);
    const bool tiled = isTiled(whole, inputSide);
    append(regions, {ShieldRegion::Kind::display, whole, display, !tiled}, true);
    addPersons(display, persons, regions);
    if (tiled) {
      for (const ShieldRect& tile : tiles(whole)) {
        const ShieldTarget target = owningTarget(tile.midX(), tile.midY(), visible, displayId);
        append(regions, {ShieldRegion::Kind::tile, tile, target, true}, true);
      }
    }
  }

  // Least lately read first; never read before all.
  const auto byLastRead = [&](std::vector<ShieldWindow>& list) {
    std::stable_sort(list.begin(), list.end(), [&](const ShieldWindow& a, const ShieldWindow& b) {
      const auto at = lastRead.find(a.id), bt = lastRead.find(b.id);
      if (bt == lastRead.end()) return false;
      return at == lastRead.end() || at->second < bt->second;
    });
  };

  // 6. The other big windows.
  if (big.size() > 1) {
    std::vector<ShieldWindow> others(big.begin() + 1, big.end());
    byLastRead(others);
    for (const ShieldWindow& window : others) addWindow(window, true);
  }

  // 7. People in windows too small to be big.
  std::vector<ShieldWindow> small;
  for (const ShieldWindow& window : visible) {
    const bool isBig = std::any_of(big.begin(), big.end(),
                                   [&](const ShieldWindow& b) { return b.id == window.id; });
    if (isBig) continue;
    addPersons(ShieldTarget::window(window.id), persons, regions);
    const ShieldRect shown = window.frame.intersection(bounds).integral();
    if (shown.width >= rules.minSmallSide && shown.height >= rules.minSmallSide)
      small.push_back({window.id, shown});
  }
  // 8. The small windows themselves, whole.
  byLastRead(small);
  for (const ShieldWindow& window : small) {
    append(regions,
           {ShieldRegion::Kind::window, window.frame, ShieldTarget::window(window.id), true}, true);
  }
  return regions;
}

}  // namespace MacAIShield
