/*
 * Turns counts per bed and a size into bed ranges and plant rectangles; its only scatter comes
 * from a fixed hash, so equal input gives an equal layout. The constructor splits the width into
 * beds, limits how many plants are drawn, then tunes the spacing of a perspective grid until the
 * beds can seat them. The hash of bed, row and column picks the cells taken and nudges each plant.
 * The viewer's plant is chosen last, from the finished plants.
 */
#include "agent/screens/wide_garden/everyone_field_layout.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace MarvaneWideGarden {
namespace {

using Layout = MVWideEveryoneFieldLayout;

// A candidate spot: x is the plant's middle and y its foot, both before jitter; size is its width,
// step the column spacing.
struct FieldCell {
  double y = 0;
  double x = 0;
  double size = 0;
  double step = 0;
  std::int64_t bed = 0;
  std::int64_t row = 0;
  std::int64_t col = 0;
};

// The hash's constants (0x9e3779b97f4a7c15, 0xbf58476d1ce4e5b9, 0x94d049bb133111eb and the two
// jitter salts 0xd6e8feb86659fd93, 0xadd1fd70ccb3fb26), in decimal so that no tool takes them
// for colours. The row factor is the first mixing constant.
constexpr std::uint64_t kFieldBedFactor = 11400714819323198485ULL;
constexpr std::uint64_t kFieldMix1 = 13787848793156543929ULL;
constexpr std::uint64_t kFieldMix2 = 10723151780598845931ULL;
constexpr std::uint64_t kFieldJitterX = 15485907386658061715ULL;
constexpr std::uint64_t kFieldJitterY = 12525070699606571814ULL;
constexpr double kFieldTwoToMinus53 = 1.0 / 9007199254740992.0;

// The splitmix64 finaliser, shifted down to its top 53 bits, which a double holds exactly.
std::uint64_t fieldMix(std::uint64_t z) {
  z ^= z >> 30;
  z *= kFieldMix1;
  z ^= z >> 27;
  z *= kFieldMix2;
  return (z ^ (z >> 31)) >> 11;
}

std::uint64_t fieldCellHash(std::int64_t bed, std::int64_t row, std::int64_t col) {
  return (static_cast<std::uint64_t>(bed) * kFieldBedFactor) ^
         (static_cast<std::uint64_t>(row) * kFieldMix1) ^
         (static_cast<std::uint64_t>(col) * kFieldMix2);
}

// Two salts draw two separate values from one hash, each from 0 up to but not including 1.
MVFieldJitter jitterOfHash(std::uint64_t h) {
  return {static_cast<double>(fieldMix(h ^ kFieldJitterX)) * kFieldTwoToMinus53,
          static_cast<double>(fieldMix(h ^ kFieldJitterY)) * kFieldTwoToMinus53};
}

// A side that cannot be laid out (not finite) counts as none; a huge one is held to the cap.
double fieldSide(double side) {
  if (!std::isfinite(side)) return 0;
  return std::min(side, Layout::sideCap);
}

// The total as a proportion's denominator: summed in double, so a total past the largest count
// (which everyoneFieldTotal holds there) still divides the counts in their true proportion.
double fieldShareTotal(const std::vector<std::int64_t>& counts) {
  double total = 0;
  for (std::int64_t c : counts) total += static_cast<double>(std::max<std::int64_t>(c, 0));
  return total;
}

// Past plantCap each count becomes its share of 60,000, but a bed with members keeps at least one
// plant. Counts of 599,999 and 1 give 60,000 and 1, so the sum can slightly exceed 60,000.
std::vector<std::int64_t> everyoneDrawnCounts(const std::vector<std::int64_t>& counts,
                                              std::int64_t total) {
  const double shareTotal = fieldShareTotal(counts);
  std::vector<std::int64_t> drawn;
  drawn.reserve(counts.size());
  for (std::int64_t c : counts) {
    const std::int64_t count = std::max<std::int64_t>(c, 0);
    if (total <= Layout::plantCap) {
      drawn.push_back(count);
    } else if (count == 0) {
      drawn.push_back(0);
    } else {
      // count <= shareTotal, so the share is at most 60,000 and converts exactly.
      const double share = std::round(static_cast<double>(count) * 60000.0 / shareTotal);
      drawn.push_back(std::max<std::int64_t>(1, static_cast<std::int64_t>(share)));
    }
  }
  return drawn;
}

// Walks rows from the far edge to the near one with growing plants, about 6 to 27 points wide at
// height 400. u stretches the spacing but not the plants, so a small u makes them overlap more.
std::vector<FieldCell> everyoneFieldCells(const std::vector<MVFieldRange>& beds,
                                          const std::vector<std::int64_t>& drawn, double height,
                                          double u, std::size_t reserve) {
  std::vector<FieldCell> cells;
  const double limit = height - 2;
  if (!(limit > 2)) return cells;
  cells.reserve(reserve);
  double y = 2;
  std::int64_t row = 0;
  do {
    double t = y / height;
    if (t <= 0) t = 0;
    t = std::min(1.0, t);
    const double size = (std::pow(t, 1.25) * 0.0523 + 0.0157) * height;
    const double step = size * 0.56 * u;
    for (std::size_t i = 0; i < beds.size(); ++i) {
      if (drawn[i] <= 0) continue;
      // With these insets a bed gets a cell in this row only if it is wider than 0.75 of a step.
      const double right = beds[i].upper - step * 0.25;
      double x = beds[i].lower + step * 0.5;
      for (std::int64_t col = 0; right > x; ++col, x += step)
        cells.push_back({y, x, size, step, static_cast<std::int64_t>(i), row, col});
    }
    row += 1;
    // The gap follows this row's size, so rows crowd together at the back; u must be above zero or
    // y would not advance.
    y += size * 0.3 * u;
  } while (limit > y);
  return cells;
}

std::vector<std::int64_t> fieldCapacities(const std::vector<FieldCell>& cells, std::size_t beds) {
  std::vector<std::int64_t> capacity(beds, 0);
  for (const FieldCell& c : cells) capacity[static_cast<std::size_t>(c.bed)] += 1;
  return capacity;
}

bool fieldSeatsEveryone(const std::vector<std::int64_t>& capacity,
                        const std::vector<std::int64_t>& drawn) {
  for (std::size_t i = 0; i < drawn.size(); ++i)
    if (capacity[i] < drawn[i]) return false;
  return true;
}

struct FieldCells {
  std::vector<FieldCell> cells;
  double u = 1;
};

// Cells fall roughly with the square of u, so a grid at u = 1 gives a first guess, and the
// tightest bed sets it for the whole field. With 1,000 cells there and 250 plants, u is sqrt(1000
// / 265), about 1.94.
FieldCells fieldCellsThatFit(const std::vector<MVFieldRange>& beds,
                             const std::vector<std::int64_t>& drawn, double height,
                             std::size_t reserve) {
  const std::vector<std::int64_t> c1 =
      fieldCapacities(everyoneFieldCells(beds, drawn, height, 1, reserve), beds.size());
  double u = 3;
  for (std::size_t i = 0; i < drawn.size(); ++i)
    if (drawn[i] > 0)
      u = std::min(std::sqrt(static_cast<double>(c1[i]) / (static_cast<double>(drawn[i]) * 1.06)),
                   u);
  u = std::max(0.2, u);
  FieldCells result{everyoneFieldCells(beds, drawn, height, u, reserve), u};
  // Whole rows and columns make the guess inexact, so tighten by 4% at a time. Twelve rounds reach
  // about 0.61 of the first u, and the last grid is returned even if a bed is still short.
  for (int shrink = 0; shrink < 12; ++shrink) {
    if (fieldSeatsEveryone(fieldCapacities(result.cells, beds.size()), drawn)) break;
    result.u *= 0.96;
    result.cells = everyoneFieldCells(beds, drawn, height, result.u, reserve);
  }
  return result;
}

struct FieldKeyedCell {
  std::uint64_t key = 0;
  std::size_t index = 0;
};

bool everyoneCellKeyLess(const FieldKeyedCell& a, const FieldKeyedCell& b) { return a.key < b.key; }

// Seats each bed's plants in its cells with the lowest hash keys: scattered, yet repeatable. On
// the same grid a larger count keeps the cells already taken and adds more.
std::vector<std::size_t> fieldTakenCells(const std::vector<FieldCell>& cells,
                                         const std::vector<std::int64_t>& drawn) {
  std::vector<std::vector<FieldKeyedCell>> groups(drawn.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const FieldCell& c = cells[i];
    groups[static_cast<std::size_t>(c.bed)].push_back(
        {fieldMix(fieldCellHash(c.bed, c.row, c.col)), i});
  }
  std::vector<std::size_t> taken;
  for (std::size_t b = 0; b < groups.size(); ++b) {
    auto& group = groups[b];
    std::stable_sort(group.begin(), group.end(), everyoneCellKeyLess);
    // A bed still short of cells after the tightening draws only as many plants as it has cells.
    const std::size_t n = std::min(static_cast<std::size_t>(drawn[b]), group.size());
    for (std::size_t k = 0; k < n; ++k) taken.push_back(group[k].index);
  }
  // Far rows first: plantSprites keeps this order, so nearer plants come after the ones they
  // overlap.
  std::sort(taken.begin(), taken.end(), [&](std::size_t a, std::size_t b) {
    if (cells[a].y != cells[b].y) return cells[a].y < cells[b].y;
    return cells[a].x < cells[b].x;
  });
  return taken;
}

// Jitter moves the plant up to 0.35 of a step sideways and its foot up to 0.09 * size * u up or
// down. The rectangle is centred on x and stands on y.
Layout::Plant fieldPlant(const FieldCell& c, double u) {
  const MVFieldJitter j = jitterOfHash(fieldCellHash(c.bed, c.row, c.col));
  const double height = c.size * 132 / 124;
  const double x = (c.step * (j.j1 - 0.5)) * 0.7 + c.x - c.size * 0.5;
  const double y = ((0.18 * (c.size * (j.j2 - 0.5))) * u + c.y) - height;
  return {c.bed, ui::Rect(x, y, c.size, height)};
}

// Prefers the bed's plants whose foot lies between 78% and 92% of the height (312 to 368 at height
// 400), else considers them all. The one nearest the bed's middle wins, and a tie keeps the
// earlier in layout order.
std::optional<ui::Rect> fieldYou(const Layout& layout, std::optional<std::int64_t> you) {
  if (!you || *you < 0 || static_cast<std::uint64_t>(*you) >= layout.beds.size()) return {};
  const MVFieldRange bed = layout.beds[static_cast<std::size_t>(*you)];
  const double mid = (bed.lower + bed.upper) * 0.5;
  const double H = layout.size.height;
  std::vector<const ui::Rect*> all;
  std::vector<const ui::Rect*> front;
  for (const Layout::Plant& p : layout.plants) {
    if (p.bed != *you) continue;
    all.push_back(&p.rect);
    const double bottom = p.rect.y + p.rect.height;
    if (bottom > 0.78 * H && bottom < 0.92 * H) front.push_back(&p.rect);
  }
  const auto& candidates = front.empty() ? all : front;
  if (candidates.empty()) return {};
  const ui::Rect* best = candidates.front();
  for (const ui::Rect* r : candidates)
    if (std::abs(r->x + r->width / 2 - mid) < std::abs(best->x + best->width / 2 - mid)) best = r;
  return *best;
}

}  // namespace

std::int64_t everyoneFieldTotal(const std::vector<std::int64_t>& counts) {
  std::int64_t total = 0;
  for (std::int64_t c : counts) {
    const std::int64_t count = std::max<std::int64_t>(c, 0);
    if (total > std::numeric_limits<std::int64_t>::max() - count)
      return std::numeric_limits<std::int64_t>::max();
    total += count;
  }
  return total;
}

MVFieldJitter everyoneFieldJitter(std::int64_t bed, std::int64_t row, std::int64_t col) {
  return jitterOfHash(fieldCellHash(bed, row, col));
}

// Each bed gets 56 points plus a share of the spare width by count, with gaps of 6. At width 800,
// counts 30 and 10 share 682 spare points: beds run 0 to 567.5 and 573.5 to 800.
std::vector<MVFieldRange> MVWideEveryoneFieldLayout::everyoneBedRanges(
    const std::vector<std::int64_t>& counts, double width) {
  std::vector<MVFieldRange> beds;
  const double w = fieldSide(width);
  if (counts.empty() || !(w > 0)) return beds;
  const double n = static_cast<double>(counts.size());
  const std::int64_t total = everyoneFieldTotal(counts);
  // With no members, 1 avoids dividing by zero and the beds come out equal.
  const double denominator = total >= 2 ? fieldShareTotal(counts) : 1;
  const double gaps = 6 * (n - 1);
  double spare = w - gaps - 56 * n;
  if (spare <= 0) spare = 0;
  std::vector<double> raw;
  raw.reserve(counts.size());
  double sum = 0;
  for (std::int64_t c : counts) {
    raw.push_back((static_cast<double>(std::max<std::int64_t>(c, 0)) * spare) / denominator + 56);
    sum += raw.back();
  }
  sum += gaps;
  // Scales beds and gaps alike to fill the width: nine beds need 552 points, so at 300 each
  // shrinks from 56 to about 30.
  const double scale = sum > 0 ? w / sum : 1;
  double x = 0;
  beds.reserve(raw.size());
  for (double wi : raw) {
    beds.push_back({x, scale * wi + x});
    x = (wi + 6) * scale + x;
  }
  return beds;
}

// beds reads size.width, so size must stay declared before it in the class. With a side of 40
// points or less, or no members, no plants are laid out.
MVWideEveryoneFieldLayout::MVWideEveryoneFieldLayout(const std::vector<std::int64_t>& counts,
                                                     std::optional<std::int64_t> you,
                                                     ui::Size proposed)
    : size{fieldSide(proposed.width), fieldSide(proposed.height)},
      beds(everyoneBedRanges(counts, size.width)) {
  const std::int64_t total = everyoneFieldTotal(counts);
  if (!(size.width > 40 && size.height > 40 && total > 0)) return;
  const std::vector<std::int64_t> drawn = everyoneDrawnCounts(counts, total);
  const std::int64_t drawnTotal = everyoneFieldTotal(drawn);
  const auto reserve = static_cast<std::size_t>(std::ceil(static_cast<double>(drawnTotal) * 1.3));
  const FieldCells fit = fieldCellsThatFit(beds, drawn, size.height, reserve);
  const std::vector<std::size_t> taken = fieldTakenCells(fit.cells, drawn);
  plants.reserve(taken.size());
  for (std::size_t i : taken) plants.push_back(fieldPlant(fit.cells[i], fit.u));
  // Needs beds and plants already filled.
  this->you = fieldYou(*this, you);
}

}  // namespace MarvaneWideGarden
