/*
 * Remembers the boxes found on each display beside the print they belong to, and decides whether a
 * new look may take them whole, in part or not at all. A look starts with beginLook; reuse is
 * tried first, then changedPart, and the finder's result goes back through keepPart or keep. All
 * of them share one map, whose count of uses per display limits how long boxes stand without a
 * whole look.
 */
#include "agent/services/shield/kept_people.hpp"

#include <algorithm>

namespace MacAIShield {

namespace {
// The bound of ScreenPrint::matches a display passed over as unchanged meets.
constexpr double kPeopleSameScreen = 1.5;
}  // namespace

void KeptPeople::beginLook(std::uint64_t printEpoch) {
  if (printEpoch != epoch_) kept_.clear();
  epoch_ = printEpoch;
}

std::optional<std::vector<ShieldRect>> KeptPeople::reuse(std::uint32_t display,
                                                         const std::optional<ScreenPrint>& print) {
  const auto found = kept_.find(display);
  if (!print || found == kept_.end()) return std::nullopt;
  Kept& kept = found->second;
  // The stored print is not replaced on reuse, so slow changes add up against the print the boxes
  // came from. With mostReuses 5, the counts 0 to 4 pass and the sixth look in a row is refused.
  if (kept.reuses >= mostReuses_ || !print->matches(kept.print, kPeopleSameScreen))
    return std::nullopt;
  ++kept.reuses;
  return kept.boxes;
}

void KeptPeople::keep(std::uint32_t display, const std::optional<ScreenPrint>& print,
                      std::vector<ShieldRect> boxes) {
  if (!print) {
    // Old boxes go too, or a later look could match them against a print from before this one.
    kept_.erase(display);
    return;
  }
  kept_[display] = {*print, std::move(boxes), 0};
}

std::optional<KeptPeople::Part> KeptPeople::changedPart(std::uint32_t display,
                                                        const std::optional<ScreenPrint>& print,
                                                        const ShieldRect& image) const {
  const auto found = kept_.find(display);
  if (!print || found == kept_.end() || found->second.reuses >= mostReuses_ || image.empty())
    return std::nullopt;
  const Kept& kept = found->second;
  // The cells in which anything changed, as a span of cell columns and rows.
  int left = ScreenPrint::side, top = ScreenPrint::side, right = -1, bottom = -1;
  for (int i = 0; i < ScreenPrint::count; ++i) {
    const auto at = std::size_t(i);
    // Compared exactly, without the tolerance reuse allows: one differing value marks the cell.
    if (print->levels[at] == kept.print.levels[at] &&
        print->redGreen[at] == kept.print.redGreen[at] &&
        print->blueYellow[at] == kept.print.blueYellow[at])
      continue;
    const int column = i % ScreenPrint::side, row = i / ScreenPrint::side;
    left = std::min(left, column), right = std::max(right, column);
    top = std::min(top, row), bottom = std::max(bottom, row);
  }
  // right is still -1 when no cell differed, so every box stands and the area to search is empty.
  if (right < 0) return Part{{}, kept.boxes};
  const double cellWidth = image.width / ScreenPrint::side;
  const double cellHeight = image.height / ScreenPrint::side;
  const ShieldRect changed{image.x + left * cellWidth, image.y + top * cellHeight,
                           (right - left + 1) * cellWidth, (bottom - top + 1) * cellHeight};
  // A person whose pixels changed lies in the changed cells; the finder's window around such a
  // person reaches a little beyond it, and a person kept across the part is looked for whole.
  const double growX = cellWidth + changed.width / 4, growY = cellHeight + changed.height / 4;
  ShieldRect area{changed.x - growX, changed.y - growY, changed.width + 2 * growX,
                  changed.height + 2 * growY};
  Part part;
  for (const ShieldRect& box : kept.boxes) {
    // Tested against the changed cells, not the growing area, so the order of the boxes doesn't
    // matter.
    if (box.intersection(changed).empty()) {
      part.standing.push_back(box);
      continue;
    }
    const double x = std::min(area.x, box.x), y = std::min(area.y, box.y);
    area = {x, y, std::max(area.maxX(), box.maxX()) - x, std::max(area.maxY(), box.maxY()) - y};
  }
  // Growth can pass the picture's edge, so the area is clipped before it is measured against half
  // the picture.
  part.area = area.intersection(image);
  if (part.area.area() > 0.5 * image.area()) return std::nullopt;
  return part;
}

void KeptPeople::keepPart(std::uint32_t display, const ScreenPrint& print,
                          std::vector<ShieldRect> boxes) {
  const auto found = kept_.find(display);
  // Without an earlier entry the count starts at its limit, which sends the next look to the whole
  // screen.
  const int reuses = found != kept_.end() ? found->second.reuses + 1 : mostReuses_;
  kept_[display] = {print, std::move(boxes), reuses};
}

}  // namespace MacAIShield
