#include "agent/ui/backends/cairo_damage.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <variant>

#include "agent/ui/backends/internal/cairo_ink.hpp"

namespace ui::backends {

namespace {

using internal::finite;
using internal::inkBounds;
using internal::intersects;

std::optional<Rect> overlap(const Rect& a, const Rect& b) {
  if (!intersects(a, b)) return std::nullopt;
  const double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  return Rect{x0, y0, std::min(a.maxX(), b.maxX()) - x0, std::min(a.maxY(), b.maxY()) - y0};
}

// What each item of a list may change on the canvas; none for an item that draws nothing
// there. A group's beginning and end both stand for all the group draws.
struct DamageReaches {
  std::vector<std::optional<Rect>> of;
  bool unbounded = false;  // a group keeps only where it has ink
};

// `r`, drawn inside `group`, as it lands on what is below the group: cut by its clip, spread
// by its blur and shadow, carried by its turn in depth.
std::optional<Rect> throughGroup(const DisplayItem& item, std::optional<Rect> r) {
  const auto& g = std::get<BeginGroup>(item.content);
  if (!r) return r;
  if (g.clip) {
    const Rect clip = internal::mappedBounds(item.transform, g.clip->bounds());
    // A pixel round the clip's box for its antialiased edge.
    if (finite(clip)) r = overlap(*r, clip.insetBy(-1, -1));
    if (!r) return r;
  }
  const double spread = internal::groupSpread(g);
  Rect out = r->insetBy(-spread, -spread);
  if (g.projection) out = internal::projectedBounds(*g.projection, out).insetBy(-spread, -spread);
  return out;
}

DamageReaches damageReaches(const DisplayList& list) {
  DamageReaches out;
  out.of.assign(list.size(), std::nullopt);
  struct Open {
    std::size_t at;
    std::optional<Rect> inner;  // its items' ink, as drawn in its layer
  };
  std::vector<Open> open;
  const auto widen = [](std::optional<Rect>& into, const std::optional<Rect>& r) {
    if (r) into = into ? into->unionWith(*r) : *r;
  };
  // Through the groups open below `depth`, innermost first.
  const auto landed = [&](std::optional<Rect> r, std::size_t depth) {
    for (std::size_t k = depth; r && k-- > 0;) r = throughGroup(list[open[k].at], r);
    return r;
  };
  const auto close = [&](std::size_t end) {
    const Open done = open.back();
    open.pop_back();
    const auto own = throughGroup(list[done.at], done.inner);
    if (!open.empty()) widen(open.back().inner, own);
    const auto reach = landed(own, open.size());
    out.of[done.at] = reach;
    if (end < list.size()) out.of[end] = reach;
  };
  for (std::size_t i = 0; i < list.size(); ++i) {
    const DisplayItem& item = list[i];
    if (const auto* g = std::get_if<BeginGroup>(&item.content)) {
      out.unbounded = out.unbounded || g->blendMode == BlendMode::destinationIn;
      open.push_back({i, std::nullopt});
    } else if (std::holds_alternative<EndGroup>(item.content)) {
      if (!open.empty()) close(i);
    } else {
      const Rect ink = inkBounds(item);
      if (!finite(ink)) continue;  // not drawn
      if (!open.empty()) widen(open.back().inner, ink);
      out.of[i] = landed(ink, open.size());
    }
  }
  while (!open.empty()) close(list.size());
  return out;
}

// Overlapping areas joined, then all of them into one past the most.
std::vector<Rect> joined(std::vector<Rect> areas) {
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < areas.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < areas.size(); ++j) {
        if (!intersects(areas[i], areas[j])) continue;
        areas[i] = areas[i].unionWith(areas[j]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
        break;
      }
  }
  if (areas.size() > kMostChangedAreas) {
    Rect all = areas[0];
    for (const Rect& r : areas) all = all.unionWith(r);
    areas = {all};
  }
  return areas;
}

}  // namespace

std::vector<Rect> changedAreas(const DisplayList& before, const DisplayList& after, Size canvas) {
  const Rect whole{0, 0, std::isfinite(canvas.width) ? std::max(0.0, canvas.width) : 0,
                   std::isfinite(canvas.height) ? std::max(0.0, canvas.height) : 0};
  if (!(whole.width > 0 && whole.height > 0)) return {};
  const DamageReaches was = damageReaches(before), is = damageReaches(after);
  if (was.unbounded || is.unbounded) return {whole};
  std::vector<Rect> areas;
  const auto add = [&](const DamageReaches& r, std::size_t i) {
    if (!r.of[i]) return;
    if (const auto cut = overlap(*r.of[i], whole)) areas.push_back(*cut);
  };
  // The lists walked side by side. Where they part, the nearer of the next few items that
  // meet again is taken: the items passed over on the way came or went; when none meet,
  // the two items changed.
  constexpr std::size_t kLookAhead = 32;
  const std::size_t nb = before.size(), na = after.size();
  std::size_t i = 0, j = 0;
  while (i < nb && j < na) {
    if (before[i].drawsLike(after[j])) {
      ++i;
      ++j;
      continue;
    }
    std::size_t gone = 0, come = 0;  // before's items gone, or after's come, before they meet
    for (std::size_t k = 1; k <= kLookAhead && gone == 0 && come == 0; ++k) {
      if (i + k < nb && before[i + k].drawsLike(after[j]))
        gone = k;
      else if (j + k < na && before[i].drawsLike(after[j + k]))
        come = k;
    }
    if (gone == 0 && come == 0) {
      add(was, i++);
      add(is, j++);
    }
    for (; gone > 0; --gone) add(was, i++);
    for (; come > 0; --come) add(is, j++);
  }
  while (i < nb) add(was, i++);
  while (j < na) add(is, j++);
  if (areas.empty()) return {};
  areas = joined(std::move(areas));
  double covered = 0;
  for (const Rect& r : areas) covered += r.width * r.height;
  if (covered > 0.6 * whole.width * whole.height) return {whole};
  return areas;
}

}  // namespace ui::backends
