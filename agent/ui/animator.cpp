#include "agent/ui/animator.hpp"

#include <algorithm>
#include <optional>

#include "agent/ui/internal/node.hpp"
#include "agent/ui/motion.hpp"

namespace ui {

namespace {

double mix(double a, double b, double p) { return a + (b - a) * p; }

RGBA mix(const RGBA& a, const RGBA& b, double p) {
  return {mix(a.red, b.red, p), mix(a.green, b.green, p), mix(a.blue, b.blue, p),
          mix(a.alpha, b.alpha, p)};
}

Rect mix(const Rect& a, const Rect& b, double p) {
  return {mix(a.x, b.x, p), mix(a.y, b.y, p), mix(a.width, b.width, p), mix(a.height, b.height, p)};
}

Transform mix(const Transform& a, const Transform& b, double p) {
  return {mix(a.a, b.a, p), mix(a.b, b.b, p),   mix(a.c, b.c, p),
          mix(a.d, b.d, p), mix(a.tx, b.tx, p), mix(a.ty, b.ty, p)};
}

Paint mix(const Paint& a, const Paint& b, double p) {
  const auto* ca = std::get_if<RGBA>(&a);
  const auto* cb = std::get_if<RGBA>(&b);
  if (ca && cb) return mix(*ca, *cb, p);
  return b;  // gradients change at once
}

// The rectangle around `r` once mapped.
Rect mapped(const Transform& t, const Rect& r) {
  const Point corners[] = {t.apply({r.x, r.y}), t.apply({r.maxX(), r.y}), t.apply({r.x, r.maxY()}),
                           t.apply({r.maxX(), r.maxY()})};
  double x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
  for (const Point& c : corners) {
    x0 = std::min(x0, c.x);
    y0 = std::min(y0, c.y);
    x1 = std::max(x1, c.x);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// The map that takes `shown` to the rectangle `p` of the way from `from` to `to`.
Transform reshaping(const Rect& shown, const Rect& from, const Rect& to, double p) {
  const Rect at = mix(from, to, p);
  const double sx = shown.width > 0 ? at.width / shown.width : 1;
  const double sy = shown.height > 0 ? at.height / shown.height : 1;
  return Transform::translation(-shown.x, -shown.y)
      .concatenating(Transform::scale(sx, sy))
      .concatenating(Transform::translation(at.x, at.y));
}

// `to` as it is `p` of the way from `from`; geometry stays put under reduce motion.
DisplayItem between(const DisplayItem& from, const DisplayItem& to, double p, bool moves) {
  if (from.content.index() != to.content.index()) return to;
  DisplayItem out = to;
  const double g = moves ? p : 1;
  out.transform = mix(from.transform, to.transform, g);  // shapes set their own below
  std::visit(
      [&](auto& c) {
        using T = std::decay_t<decltype(c)>;
        const auto& f = std::get<T>(from.content);
        if constexpr (std::is_same_v<T, FillItem> || std::is_same_v<T, StrokeItem>) {
          // Shapes move as the rectangles they are shown in, so that a change caught
          // half way turns from where it is shown.
          c.paint = mix(f.paint, c.paint, p);
          const Rect shownFrom = mapped(from.transform, f.path.bounds());
          const Rect shownTo = mapped(to.transform, c.path.bounds());
          out.transform = to.transform.concatenating(reshaping(shownTo, shownFrom, shownTo, g));
        } else if constexpr (std::is_same_v<T, TextItem>) {
          c.color = mix(f.color, c.color, p);
          c.origin = {mix(f.origin.x, c.origin.x, g), mix(f.origin.y, c.origin.y, g)};
          // A numeric text's new string fades in over its old one.
          if (c.numeric && f.lines != c.lines)
            c.outgoing = TextCrossFade{f.lines, f.font, f.origin, std::clamp(p, 0.0, 1.0), moves};
        } else if constexpr (std::is_same_v<T, SymbolItem>) {
          c.color = mix(f.color, c.color, p);
          c.rect = mix(f.rect, c.rect, g);
        } else if constexpr (std::is_same_v<T, ImageItem>) {
          c.rect = mix(f.rect, c.rect, g);
          c.opacity = mix(f.opacity, c.opacity, p);
        } else if constexpr (std::is_same_v<T, BeginGroup>) {
          c.opacity = mix(f.opacity, c.opacity, p);
        }
      },
      out.content);
  return out;
}

// An item faded to `v` of its opacity.
DisplayItem fadedItem(DisplayItem item, double v) {
  std::visit(
      [v](auto& c) {
        using T = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<T, FillItem> || std::is_same_v<T, StrokeItem>) {
          c.paint = faded(std::move(c.paint), v);
        } else if constexpr (std::is_same_v<T, TextItem>) {
          c.color.alpha *= v;
          for (auto& line : c.lines)
            for (auto& r : line.runs)
              if (r.color) r.color->alpha *= v;
        } else if constexpr (std::is_same_v<T, SymbolItem>) {
          c.color.alpha *= v;
        } else if constexpr (std::is_same_v<T, ImageItem> || std::is_same_v<T, BeginGroup>) {
          c.opacity *= v;
        }
      },
      item.content);
  return item;
}

// An item `v` of the way in (1: fully there) by a transition around `frame`: moved by its
// geometry, and faded as well when it fades.
DisplayItem entering(DisplayItem item, const Transition& t, const Rect& frame, double v,
                     bool reduceMotion) {
  Transition::Kind kind = t.kind;
  if (reduceMotion && kind != Transition::Kind::identity) kind = Transition::Kind::opacity;
  if (t.fades && kind != Transition::Kind::identity) item = fadedItem(std::move(item), v);
  Transform local;
  switch (kind) {
    case Transition::Kind::identity:
      return item;
    case Transition::Kind::opacity:
      return t.fades ? item : fadedItem(std::move(item), v);
    case Transition::Kind::scale: {
      const Point a = t.anchor.in(frame);
      const double s = mix(t.scale, 1, v);
      local = Transform::translation(-a.x, -a.y)
                  .concatenating(Transform::scale(s, s))
                  .concatenating(Transform::translation(a.x, a.y));
      break;
    }
    case Transition::Kind::move: {
      const double w = frame.width, h = frame.height, u = 1 - v;
      const double dx = t.edge == Edge::leading ? -w : t.edge == Edge::trailing ? w : 0;
      const double dy = t.edge == Edge::top ? -h : t.edge == Edge::bottom ? h : 0;
      local = Transform::translation(dx * u, dy * u);
      break;
    }
    case Transition::Kind::offset:
      local = Transform::translation(t.dx * (1 - v), t.dy * (1 - v));
      break;
  }
  item.transform = item.transform.concatenating(local);
  return item;
}

}  // namespace

std::optional<Animation> Animator::animationFor(std::span<const internal::Identity> ancestry,
                                                const Commit& c) const {
  if (c.transaction && c.transaction->disablesAnimations) return std::nullopt;
  // The innermost animation modifier around the view wins over the transaction.
  if (c.records)
    for (internal::Identity id : ancestry)
      for (const auto& r : *c.records)
        if (r.id == id) return r.animation;
  if (c.transaction) return c.transaction->animation;
  return std::nullopt;
}

std::span<const internal::Identity> Animator::ancestry(
    const Entry& e, const std::vector<internal::Identity>& pool) {
  if (e.own) return e.ownAncestry;
  return {pool.data() + e.ancestryAt, e.ancestryLength};
}

DisplayItem Animator::shown(const Entry& e, double now) const {
  DisplayItem out = [&] {
    auto it = tracks_.find(e.key);
    if (it == tracks_.end()) return *e.item;
    const Track& t = it->second;
    const double elapsed = now - t.start;
    if (elapsed >= animationDuration(t.animation))
      return t.phase == Phase::remove ? t.from : *e.item;
    const double p = animationProgress(t.animation, elapsed);
    switch (t.phase) {
      case Phase::change:
        return between(t.from, *e.item, p, !t.reduceMotion);
      case Phase::insert:
        return entering(*e.item, e.transition, e.transitionFrame, std::clamp(p, 0.0, 1.0),
                        t.reduceMotion);
      case Phase::remove:
        return entering(t.from, e.transition.removing(), e.transitionFrame,
                        std::clamp(1 - p, 0.0, 1.0), t.reduceMotion);
    }
    return *e.item;
  }();
  out.source = nullptr;  // what is shown may outlive the views that drew it
  return out;
}

namespace {

// Keys looked up in a frame, each with what it stands for: sorted once, then searched. Of keys
// given twice the first counts, as for a map's emplace.
template <class Key, class Value>
class KeyIndex {
 public:
  explicit KeyIndex(std::size_t n) { pairs_.reserve(n); }
  // Takes keys already sorted, as release() gave them.
  explicit KeyIndex(std::vector<std::pair<Key, Value>> sorted) : pairs_(std::move(sorted)) {}
  std::vector<std::pair<Key, Value>> release() { return std::move(pairs_); }
  void add(const Key& key, Value value) { pairs_.emplace_back(key, value); }
  void sort() {
    std::stable_sort(pairs_.begin(), pairs_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
  }
  const Value* find(const Key& key) const {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                               [](const auto& p, const Key& k) { return p.first < k; });
    return it != pairs_.end() && it->first == key ? &it->second : nullptr;
  }

 private:
  std::vector<std::pair<Key, Value>> pairs_;
};

}  // namespace

void Animator::commit(const DisplayList& list, const Commit& c) {
  commit(std::make_shared<const DisplayList>(list), c);
}

void Animator::commit(std::shared_ptr<const DisplayList> held, const Commit& c) {
  const DisplayList& list = *held;
  // Where a drawing is shown now, before the new frame replaces it: worked out only for the
  // drawings that start to animate, from the frame's entries, else from those leaving.
  // The last frame's keys were put in order as it was taken.
  KeyIndex<Key, std::size_t> old(std::move(sortedKeys_));
  const auto oldEntry = [&](const Key& key) -> const Entry* {
    const std::size_t* at = old.find(key);
    return at ? &entries_[*at - 1] : nullptr;
  };
  KeyIndex<Key, const Entry*> leaving(removed_.size());
  for (const auto& [at, e] : removed_) leaving.add(e.key, &e);
  leaving.sort();
  const auto shownBefore = [&](const Key& key) -> std::optional<DisplayItem> {
    if (const Entry* e = oldEntry(key)) return shown(*e, c.now);
    if (const auto* e = leaving.find(key)) return shown(**e, c.now);
    return std::nullopt;
  };

  // A view's drawings are told apart by their order among its own: its identity with the
  // number of drawings of the same view before it in the frame.
  std::vector<std::pair<internal::Identity, std::size_t>> order;
  order.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].source) order.emplace_back(list[i].source->id(), i);
  std::sort(order.begin(), order.end());
  std::vector<std::size_t> counts(list.size(), 0);
  for (std::size_t k = 1; k < order.size(); ++k)
    if (order[k].first == order[k - 1].first)
      counts[order[k].second] = counts[order[k - 1].second] + 1;

  std::vector<Entry> next;
  next.reserve(list.size());
  std::vector<internal::Identity> pool;  // the new entries' views
  pool.reserve(ancestries_.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const DisplayItem& item = list[i];
    Entry e;
    e.item = &item;
    const internal::Identity id = item.source ? item.source->id() : 0;
    e.key = {id, item.source ? counts[i] : i};
    e.ancestryAt = static_cast<std::uint32_t>(pool.size());
    for (const Node* n = item.source; n; n = n->parent()) {
      pool.push_back(n->id());
      if (const Transition* t = n->transition(); t && e.transitionFrame == Rect{}) {
        e.transition = *t;
        e.transitionFrame = n->frame();
      }
    }
    if (e.transitionFrame == Rect{} && item.source) e.transitionFrame = item.source->frame();
    e.ancestryLength = static_cast<std::uint32_t>(pool.size() - e.ancestryAt);
    next.push_back(std::move(e));
  }

  std::map<Key, Track> tracks;
  for (const Entry& e : next) {
    if (!e.key.first) continue;
    const Entry* was = oldEntry(e.key);
    if (was && was->item->drawsLike(*e.item)) {
      // Unchanged: an animation under way carries on.
      auto track = tracks_.find(e.key);
      if (track != tracks_.end() && track->second.phase != Phase::remove)
        tracks.emplace(e.key, track->second);
      continue;
    }
    const std::optional<Animation> animation =
        first_ ? std::nullopt : animationFor(ancestry(e, pool), c);
    if (!animation) continue;
    if (auto from = shownBefore(e.key)) {
      tracks.emplace(e.key,
                     Track{Phase::change, std::move(*from), *animation, c.now, c.reduceMotion});
    } else {
      DisplayItem arriving = *e.item;
      arriving.source = nullptr;
      tracks.emplace(e.key,
                     Track{Phase::insert, std::move(arriving), *animation, c.now, c.reduceMotion});
    }
  }

  // Drawings gone from the frame leave by their transition when an animation covers them;
  // the ones already leaving carry on.
  std::vector<std::pair<std::size_t, Entry>> removed;
  // A leaving drawing keeps its own copy: the frame it was drawn in is let go below.
  auto keepRemoved = [&](std::size_t at, const Entry& e, std::optional<Track> t) {
    if (!t) return;
    tracks.emplace(e.key, *t);
    Entry& kept = removed.emplace_back(at, e).second;
    if (!kept.own) {
      auto own = std::make_shared<DisplayItem>(*e.item);
      own->source = nullptr;
      kept.own = std::move(own);
      kept.item = kept.own.get();
      const auto views = ancestry(e, ancestries_);
      kept.ownAncestry.assign(views.begin(), views.end());
    }
  };
  std::size_t anchor = 0;
  KeyIndex<Key, std::size_t> position(next.size());
  for (std::size_t i = 0; i < next.size(); ++i) position.add(next[i].key, i + 1);
  position.sort();
  for (const auto& e : entries_) {
    if (const auto* p = position.find(e.key)) {
      anchor = *p;
      continue;
    }
    if (!e.key.first) continue;
    std::optional<Animation> animation = animationFor(ancestry(e, ancestries_), c);
    if (!animation) continue;
    keepRemoved(anchor, e,
                Track{Phase::remove, *shownBefore(e.key), *animation, c.now, c.reduceMotion});
  }
  for (const auto& [at, e] : removed_) {
    auto t = tracks_.find(e.key);
    if (position.find(e.key) || t == tracks_.end() ||
        c.now - t->second.start >= animationDuration(t->second.animation))
      continue;
    keepRemoved(std::min(at, next.size()), e, t->second);
  }
  std::stable_sort(removed.begin(), removed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  entries_ = std::move(next);
  ancestries_ = std::move(pool);
  sortedKeys_ = position.release();
  removed_ = std::move(removed);
  list_ = std::move(held);
  tracks_ = std::move(tracks);
  first_ = false;
}

DisplayList Animator::frame(double now) const {
  DisplayList out;
  out.reserve(entries_.size() + removed_.size());
  auto r = removed_.begin();
  auto flushRemoved = [&](std::size_t upTo) {
    for (; r != removed_.end() && r->first <= upTo; ++r) {
      auto t = tracks_.find(r->second.key);
      if (t == tracks_.end() || now - t->second.start >= animationDuration(t->second.animation))
        continue;
      out.push_back(shown(r->second, now));
    }
  };
  flushRemoved(0);
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    out.push_back(shown(entries_[i], now));
    flushRemoved(i + 1);
  }
  flushRemoved(entries_.size() + removed_.size());
  return out;
}

bool Animator::isAnimating(double now) const {
  for (const auto& [key, t] : tracks_)
    if (now - t.start < animationDuration(t.animation)) return true;
  return false;
}

}  // namespace ui
